<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Icône de Stubwatch</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Calcule à la seconde près le temps écoulé depuis l’arrêt du tabac, ainsi que le nombre de cigarettes non fumées et l’argent économisé.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Infos système</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Rendez-vous sur %1 pour les mises à jour et une version en ligne gratuite. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossible de créer le dossier %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Impossible de supprimer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Affiche la version de Stubwatch et se termine.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Démarre dans la zone de notification, comme l’entrée d’ouverture de session. Si Stubwatch est déjà lancé, rien ne se passe.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Affiche les chiffres de l’habitude en cours et se termine. Ne lit que le fichier de réglages&#xa0;: fonctionne que Stubwatch soit lancé ou non, sans affichage.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Avec --status ou --export&#xa0;: l’habitude telle que la liste des habitudes la nomme, au lieu de celle en cours.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Avec --status&#xa0;: text (la phrase hotpaste, par défaut), json, waybar, i3blocks ou polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended, reading the settings file again when it changes.</source>
        <translation>Avec --status&#xa0;: affiche une ligne chaque seconde jusqu’à l’arrêt, en relisant le fichier de réglages quand il change.</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Avec --follow&#xa0;: les secondes entre deux lignes (1 par défaut).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and as JSON otherwise, and ends. Reads the settings file only.</source>
        <translation>Écrit les tentatives dans fichier, en CSV si son nom se termine par .csv et en JSON sinon, puis se termine. Ne lit que le fichier de réglages.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch vous tient compagnie après l’arrêt du tabac ou d’une autre habitude&#xa0;: le temps écoulé, ce que vous n’avez pas consommé et l’argent économisé, en direct dans une fenêtre et dans la zone de notification.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch ne prend que des options, pas d’argument&#xa0;: «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status et --export ne vont pas ensemble&#xa0;: donnez l’une des deux.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart démarre le programme et ne va ni avec --status ni avec --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 va avec --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice va avec --status ou --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval va avec --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice demande le nom d’une habitude.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Format inconnu «&#xa0;%1&#xa0;»&#xa0;: indiquez text, json, waybar, i3blocks ou polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>L’intervalle est un nombre entier de secondes de 1 à %1, pas «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export demande le nom d’un fichier.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Essayez «&#xa0;stubwatch --help&#xa0;» pour voir les options.</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Duri-r-ezare [tm] – Éditeur de libellés</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Libellés personnalisés</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Unités, au pluriel</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Verbe de consommation</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Saisir un nombre</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Prix par</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Saisir le prix</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 an</numerusform>
            <numerusform>%1 ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semaine</numerusform>
            <numerusform>%1 semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minute</numerusform>
            <numerusform>%1 minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>y</source>
        <comment>years, short, after the number</comment>
        <translation>a</translation>
    </message>
    <message>
        <source>m</source>
        <comment>months, short, after the number</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>w</source>
        <comment>weeks, short, after the number</comment>
        <translation>sem</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days, short, after the number</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>h</source>
        <comment>hours, short, after the number</comment>
        <translation>h</translation>
    </message>
    <message>
        <source>m</source>
        <comment>minutes, short, after the number</comment>
        <translation>min</translation>
    </message>
    <message>
        <source>s</source>
        <comment>seconds, short, after the number</comment>
        <translation>s</translation>
    </message>
    <message>
        <source> and</source>
        <extracomment>Put in place of the comma before the last unit: &quot;2 days, 3 hours and 4 minutes&quot;.</extracomment>
        <translation> et</translation>
    </message>
</context>
<context>
    <name>HealthTimeline</name>
    <message>
        <source>20 minutes</source>
        <translation>20 minutes</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Votre pouls commence déjà à revenir à la normale.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 heures</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Votre taux d’oxygène se rétablit, et le monoxyde de carbone dans votre sang a diminué de moitié.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 heures</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>Le monoxyde de carbone a disparu&#xa0;; vos poumons évacuent le mucus, et votre goût et votre odorat s’améliorent.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 heures</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Respirer peut sembler plus facile, car vos bronches ont commencé à se détendre, et votre énergie augmente.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 à 12 semaines</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Votre circulation s’est améliorée&#xa0;: le sang irrigue bien mieux votre cœur et vos muscles.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>3 à 9 mois</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>La toux, la respiration sifflante et les problèmes respiratoires s’atténuent, car votre fonction pulmonaire augmente jusqu’à 10&#xa0;%.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Votre risque de crise cardiaque a diminué de moitié par rapport à celui d’un fumeur.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>5 à 10 ans</translation>
    </message>
    <message>
        <source>Your risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Votre risque de cancer de la bouche, de la gorge et du larynx est réduit de moitié, et votre risque d’AVC diminue.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 ans</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Votre risque de mourir d’un cancer du poumon a diminué de moitié par rapport à celui d’un fumeur.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 ans</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Votre risque de maladie coronarienne est proche de celui d’un non-fumeur.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Chronologie de la santé...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Atteinte le %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Chronologie de la santé</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Votre corps commence à se rétablir dès l’instant où vous arrêtez de fumer. Voici les étapes, comptées à partir de votre arrêt.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Étapes du rétablissement</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Une ligne par étape&#xa0;: le temps après l’arrêt, ce qui se passe, si elle est atteinte, et qui l’affirme.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Après l’arrêt</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Progression vers la prochaine étape</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Une étape donnée sous forme d’intervalle, comme 2 à 12 semaines, compte comme atteinte au début de cet intervalle. Ce sont des durées typiques&#xa0;: chacun se rétablit à son propre rythme.
Chaque étape est rapportée telle que sa source la décrit&#xa0;: NHS, les pages «&#xa0;Quit smoking&#xa0;» de NHS Better Health&#xa0;; American Cancer Society, «&#xa0;Benefits of quitting smoking over time&#xa0;».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prochaine</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Toutes les étapes sont atteintes.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Prochaine étape, %1 après l’arrêt&#xa0;: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Encore %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Aucune tentative pour l’instant</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Durée des tentatives</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>n’est pas un objet</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>a un «&#xa0;%1&#xa0;» qui n’est pas un texte</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>a un «&#xa0;%1&#xa0;» qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>n’a pas de «&#xa0;%1&#xa0;» lisible</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>se termine avant de commencer</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>a un «&#xa0;%1&#xa0;» hors de tout prix</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>a un «&#xa0;%1&#xa0;» qui n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l’octet %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>son format n’est pas à sa place</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>il n’a pas de version lisible</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>son «&#xa0;%1&#xa0;» ou son «&#xa0;%2&#xa0;» n’est pas du bon type</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>l’entrée %1 de «&#xa0;%2&#xa0;» n’a pas de nom, ou son historique ou ses données d’arrêt ne sont pas du bon type</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>dans l’historique de %1, la tentative %2 %3</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Tentative en cours&#xa0;:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>La plus longue&#xa0;:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Moyenne&#xa0;:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Tentatives&#xa0;:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Abstinence au total&#xa0;:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Économisé au total&#xa0;:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Tentatives, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>Modifier la &amp;note...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Supprimer...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Exporter en &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, au total&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Commence dans %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (la tentative en cours)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Aucune tentative pour l’instant.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 tentative, celle en cours, marquée. Durée&#xa0;: %1. Tentative en cours&#xa0;: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 tentative. Durée&#xa0;: %1. Tentative en cours&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentative, la plus ancienne d’abord, celle en cours en dernier et marquée. La plus longue&#xa0;: %1. Moyenne&#xa0;: %2. Tentative en cours&#xa0;: %3.</numerusform>
            <numerusform>%Ln tentatives, les plus anciennes d’abord, celle en cours en dernier et marquée. La plus longue&#xa0;: %1. Moyenne&#xa0;: %2. Tentative en cours&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentative, la plus ancienne d’abord. La plus longue&#xa0;: %1. Moyenne&#xa0;: %2. Tentative en cours&#xa0;: %3.</numerusform>
            <numerusform>%Ln tentatives, les plus anciennes d’abord. La plus longue&#xa0;: %1. Moyenne&#xa0;: %2. Tentative en cours&#xa0;: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Note sur la tentative du %1 au %2&#xa0;:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>La note n’a pas pu être enregistrée&#xa0;: impossible d’écrire le fichier de réglages.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Supprimer la tentative</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>Supprimer la tentative du %1 au %2&#xa0;? Elle ne pourra pas être récupérée.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>La tentative n’a pas pu être supprimée&#xa0;: impossible d’écrire le fichier de réglages.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Exporter les tentatives en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Exporter toutes les données en JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importer des données</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Fichiers JSON (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 est bien trop volumineux pour être un fichier de données Stubwatch. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Impossible de lire %1&#xa0;: %2. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 n’est pas un fichier de données Stubwatch. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 a été écrit par une version plus récente de Stubwatch (format de données %2&#xa0;; cette version lit le format %3). Rien n’a été importé.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 est endommagé&#xa0;: %2. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>Impossible d’écrire le fichier de réglages. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Tentatives importées&#xa0;: %1. Déjà présentes, laissées telles quelles&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key types your figures into the program you are writing in.</source>
        <translation>Appuyer sur la touche saisit vos chiffres dans le programme où vous écrivez.</translation>
    </message>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Appuyer sur la touche copie vos chiffres&#xa0;; collez-les avec Ctrl+V dans le programme où vous écrivez.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>La touche hotpaste n’est pas disponible dans cette session.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Erreur de raccourci clavier&#xa0;: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Source&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message>
        <source>%1. %2 %3. %4 %5.</source>
        <extracomment>The sentence the hotpaste key types: the time, the units not consumed with their heading, the money saved with its heading (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2 %3. %4 %5.</translation>
    </message>
    <message>
        <source>HEADINGS_IN_LOWER_CASE</source>
        <comment>Translate as &quot;first&quot; where only a heading&apos;s first letter goes to lower case mid-sentence, as &quot;no&quot; where a heading keeps its capitals, else as &quot;yes&quot;</comment>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>LastMilestones</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A milestone of the units meter: its heading (&quot;Cigarettes not smoked&quot;) and the count.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <extracomment>A milestone of the money meter, the amount saved.</extracomment>
        <translation>Économisé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Temps&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MeterTick</name>
    <message>
        <source>%1. %2. %3</source>
        <extracomment>The tray icon&apos;s tooltip: the time in short form, the units not consumed, the money saved.</extracomment>
        <translation>%1. %2. %3</translation>
    </message>
</context>
<context>
    <name>MilestoneNotifications</name>
    <message>
        <source>Milestone reached</source>
        <translation>Cap franchi</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Texte brut, %1 caractères au plus.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Vitesse de l’icône</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Ressources en ligne</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>À propos de Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Quitter Stubwatch</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Masquer Stubwatch</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Afficher Stubwatch</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Recommencer...</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>La tentative terminée est conservée dans l’historique, et les compteurs repartent du nouveau début.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>La nouvelle tentative &amp;commence&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Ce qui s’est passé (facultatif)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Il n’y a pas de fichier de réglages à %1&#xa0;: Stubwatch n’a pas encore été lancé, ou le fichier a été déplacé.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 est un dossier, pas un fichier de réglages.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 est trop volumineux pour être un fichier de réglages.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Le fichier de réglages %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Il n’y a pas d’habitude «&#xa0;%1&#xa0;»&#xa0;: indiquez l’une de celles-ci&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>Les tentatives vont dans un fichier à part, pas par-dessus le fichier de réglages %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Très lente</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Très rapide</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Institut national du cancer des États-Unis)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australie)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus&#xa0;: arrêter de fumer</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS&#xa0;: arrêter de fumer</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS&#xa0;: aide face aux addictions</translation>
    </message>
</context>
</TS>
