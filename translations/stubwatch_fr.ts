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
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Les développeurs de Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch est un logiciel libre&#xa0;: vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU telle que publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.</translation>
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
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Lance Stubwatch à l’ouverture de session</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Vos chiffres sont dans le presse-papiers</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Collez-les avec Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>La fenêtre de Stubwatch elle-même avait le clavier, donc rien n’y a été saisi. Collez vos chiffres avec Ctrl+V là où vous les voulez.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Cette session du bureau ne donne pas de presse-papiers à Stubwatch, vos chiffres n’ont donc pas pu être copiés.</translation>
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
        <translation>Affiche les chiffres du vice en cours et se termine. Ne lit que le fichier de réglages&#xa0;: fonctionne que Stubwatch soit lancé ou non, sans affichage.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Avec --status ou --export&#xa0;: le vice tel que la liste des vices le nomme, au lieu de celui en cours.</translation>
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
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Avec --follow&#xa0;: les secondes entre deux lignes (1 par défaut).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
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
        <translation>--vice demande le nom d’un vice.</translation>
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
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Avec --status&#xa0;: affiche une ligne chaque seconde jusqu’à l’arrêt ou jusqu’à ce que plus rien ne lise les lignes, en relisant le fichier de réglages quand il change.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Écrit les tentatives dans fichier, en CSV si son nom se termine par .csv et sinon en JSON avec les détails de l’arrêt et les options, puis se termine&#xa0;; - écrit le JSON sur la sortie standard. Ne lit que le fichier de réglages.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Grammes</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>consommés</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>gramme</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Libellés de Duri-r-ezare [tm]</translation>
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
    <message>
        <source>purchase</source>
        <translation>achat</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>Aucun dossier de données (%2) ne contient les sons de palier (%1) ni de skins&#xa0;: Stubwatch reste muet et affiche les cadres de fenêtre du bureau.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>Aucun dossier de données (%2) ne contient les sons de palier (%1)&#xa0;: Stubwatch reste muet.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>Aucun dossier de données (%2) ne contient le son de palier %1 ni de skins&#xa0;: Stubwatch ne joue aucun son pour ces paliers et affiche les cadres de fenêtre du bureau.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>Aucun dossier de données (%2) ne contient le son de palier %1&#xa0;: Stubwatch ne joue aucun son pour ces paliers.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>Aucun dossier de données (%1) ne contient de skins&#xa0;: Stubwatch affiche les cadres de fenêtre du bureau.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>une autre copie de Stubwatch en cours d’exécution garde le fichier verrouillé</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>une autre copie de Stubwatch en cours d’exécution modifie sans cesse son fichier temporaire</translation>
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
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Votre risque supplémentaire de cancer de la bouche, de la gorge et du larynx est réduit de moitié, et votre risque d’AVC diminue.</translation>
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
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>a un «&#xa0;%1&#xa0;» qui contient des caractères de contrôle ou plus de %Ln caractère</numerusform>
            <numerusform>a un «&#xa0;%1&#xa0;» qui contient des caractères de contrôle ou plus de %Ln caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>l’option «&#xa0;%1&#xa0;» contient des caractères de contrôle ou plus de %Ln caractère</numerusform>
            <numerusform>l’option «&#xa0;%1&#xa0;» contient des caractères de contrôle ou plus de %Ln caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>le nom de l’entrée %1 de «&#xa0;%2&#xa0;» contient des caractères de contrôle ou plus de %Ln caractère</numerusform>
            <numerusform>le nom de l’entrée %1 de «&#xa0;%2&#xa0;» contient des caractères de contrôle ou plus de %Ln caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>les détails de l’arrêt de %1 ont un «&#xa0;%2&#xa0;» qui contient des caractères de contrôle ou plus de %Ln caractère</numerusform>
            <numerusform>les détails de l’arrêt de %1 ont un «&#xa0;%2&#xa0;» qui contient des caractères de contrôle ou plus de %Ln caractères</numerusform>
        </translation>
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
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Détails de l’arrêt repris du fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Détails de l’arrêt conservés tels qu’ils ont été réglés ici&#xa0;: %1. Les tentatives du fichier ont tout de même été importées.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Options reprises du fichier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Options conservées telles qu’elles ont été réglées ici&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Laissés de côté, car Stubwatch ne connaît pas ces vices&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>touche %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Appuyer sur la touche copie vos chiffres&#xa0;; collez-les avec Ctrl+V dans le programme où vous écrivez.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>La touche hotpaste n’est pas disponible dans cette session.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Appuyer sur la touche saisit vos chiffres dans le programme où vous écrivez. Pressée dans la fenêtre de Stubwatch elle-même, elle les copie à la place.</translation>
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
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Gestion des raccourcis clavier de Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>La touche hotpaste n’est pas disponible dans ce type de session (%1)&#xa0;: le bureau ne permet pas aux programmes de réserver des touches pour tout le système ni de saisir du texte dans d’autres programmes.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 cigarette non fumée</numerusform>
            <numerusform>%1 cigarettes non fumées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 cigarette restante</numerusform>
            <numerusform>%1 cigarettes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 bière non bue</numerusform>
            <numerusform>%1 bières non bues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 bière restante</numerusform>
            <numerusform>%1 bières restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 verre non consommé</numerusform>
            <numerusform>%1 verres non consommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 verre restant</numerusform>
            <numerusform>%1 verres restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 enchère non remportée</numerusform>
            <numerusform>%1 enchères non remportées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 enchère restante</numerusform>
            <numerusform>%1 enchères restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 billet non acheté</numerusform>
            <numerusform>%1 billets non achetés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 billet restant</numerusform>
            <numerusform>%1 billets restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 M&amp;M non mangé</numerusform>
            <numerusform>%1 M&amp;Ms non mangés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 M&amp;M restant</numerusform>
            <numerusform>%1 M&amp;Ms restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 gomme non mâchée</numerusform>
            <numerusform>%1 gommes non mâchées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 gomme restante</numerusform>
            <numerusform>%1 gommes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 barre non mangée</numerusform>
            <numerusform>%1 barres non mangées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 barre restante</numerusform>
            <numerusform>%1 barres restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 café non bu</numerusform>
            <numerusform>%1 cafés non bus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 café restant</numerusform>
            <numerusform>%1 cafés restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 gramme non consommé</numerusform>
            <numerusform>%1 grammes non consommés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 gramme restant</numerusform>
            <numerusform>%1 grammes restants</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 économisés.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Coût&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>Il reste %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 non %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Espace</translation>
    </message>
    <message>
        <source>PgUp</source>
        <extracomment>The Page Up key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Pg préc</translation>
    </message>
    <message>
        <source>PgDn</source>
        <extracomment>The Page Down key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Pg suiv</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The End key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The Home key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Début</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Bas</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Impr écran</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Suppr</translation>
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
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Masque les détails de l’arrêt.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Affiche les détails de l’arrêt.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Masque les paliers, les options et la touche hotpaste.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Affiche les paliers, les options et la touche hotpaste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Effets sonores (en pause)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Choisir le vice&#xa0;:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Choisir le vice à afficher</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Cliquez pour saisir les détails de l’arrêt</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Argent économisé</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Derniers paliers</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Saisir votre date d’arrêt</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Saisir votre heure d’arrêt</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Saisir un nombre</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>Le nombre est le total de chaque jour</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>Le nombre est le total de la semaine</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Saisir le prix</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Écarts</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>cigarettes fumées en plus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Afficher les compteurs</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Touche hotpaste</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Cocher si cette touche de modification doit être enfoncée</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Enter the key to be used to insert your quit stats into your word processor or e-mail program</source>
        <translation>Saisir la touche qui insère vos chiffres dans votre traitement de texte ou votre messagerie</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Choisir le vice</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Afficher ou masquer les détails de l’arrêt</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Afficher ou masquer les paliers et les options</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Date d’arrêt</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Heure d’arrêt</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Afficher le temps en</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Touche hotpaste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Cliquez pour afficher les détails de l’arrêt.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Cliquez pour saisir les détails de l’arrêt.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Cliquez pour masquer les détails de l’arrêt.</translation>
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
        <translation>Palier franchi</translation>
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
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 heure</numerusform>
            <numerusform>%1 heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 jour</numerusform>
            <numerusform>%1 jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Saisir vos chiffres depuis l’arrêt</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>Aucun portail du bureau ne tourne dans cette session Wayland, et sans portail aucun programme ne peut avoir ici de touche pour tout le système.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>Le portail du bureau n’offre pas de raccourcis globaux, la touche hotpaste ne peut donc pas fonctionner dans cette session Wayland.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Vous avez refusé la touche hotpaste dans la boîte de dialogue du bureau. Choisissez de nouveau la touche pour que la question vous soit reposée.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>Le portail du bureau n’a pas répondu, la touche hotpaste ne fonctionne donc pas pour l’instant.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>Le bureau garde le raccourci hotpaste de Stubwatch sans touche, aucune touche ne donne donc vos chiffres pour l’instant. Donnez-lui une touche dans les réglages des raccourcis clavier du bureau (sous Plasma&#xa0;: Configuration du système, Raccourcis, «&#xa0;stubwatch&#xa0;»), ou choisissez une autre combinaison dans la fenêtre de Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>Le bureau a mis fin au raccourci global de la touche hotpaste. Choisissez de nouveau la touche pour la réclamer une fois de plus.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>Le bureau garde %1 comme touche hotpaste et n’a pas pris %2. La touche se change dans les réglages des raccourcis clavier du bureau.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>Le bureau n’a pas accepté %1 comme touche hotpaste&#xa0;: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>Le bureau n’a pas accepté %1 comme touche hotpaste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Recommencer...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch ne peut pas enregistrer ses réglages</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Vos modifications sont conservées tant que Stubwatch tourne, mais n’ont pas pu être enregistrées dans %1&#xa0;: %2. Stubwatch réessaiera au prochain enregistrement.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch s’est terminé sans enregistrer vos dernières modifications dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Vitesse de l’icône</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Touche hotpaste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Notifications des paliers</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Afficher les compteurs</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>&amp;Recommencer...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch ne répond pas</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch est déjà lancé sur ce bureau mais n’a pas répondu&#xa0;: sa fenêtre n’a donc pas pu être mise au premier plan, et ce lancement s’arrête. Si cela dure, arrêtez le Stubwatch en cours (dans le moniteur système, par exemple) et relancez-le.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Garder au premier plan</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Ne plus garder au premier plan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>&amp;Désactiver le skin</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Toujours au &amp;premier plan</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Vert fougère</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Bleu du port</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagon</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Rouge coquelicot</translation>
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
        <translation>Ce qui s’est &amp;passé (facultatif)&#xa0;:</translation>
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
        <translation>Il n’y a pas de vice «&#xa0;%1&#xa0;»&#xa0;: indiquez l’un de ceux-ci&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>Les tentatives vont dans un fichier à part, pas par-dessus le fichier de réglages %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 n’a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>La sortie standard n’a pas pu être écrite&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 n’est pas un fichier ordinaire (c’est un tube nommé, un périphérique ou une socket)&#xa0;: Stubwatch ne l’ouvre donc pas.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 n’est pas un fichier ordinaire, les tentatives n’y vont donc pas&#xa0;; donnez le nom d’un fichier, ou - pour la sortie standard.</translation>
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
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Période inconnue&#xa0;: ne compte rien</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Période inconnue&#xa0;: compte comme %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Quantité par %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 non %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>Restant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>%1 en plus</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Prix par %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch sans %1</translation>
    </message>
    <message>
        <source>OWN_WORDS_IN_LOWER_CASE</source>
        <comment>Translate as &quot;no&quot; where the user&apos;s own words (nouns) keep their capitals mid-sentence, else as &quot;yes&quot;</comment>
        <translation>yes</translation>
    </message>
</context>
<context>
    <name>ViceCatalogue</name>
    <message>
        <source>Smoking</source>
        <translation>Tabac</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Bière</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alcool</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Billets de loterie</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch sans tabac</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch sans bière</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch sans alcool</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch sans eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch sans loterie</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch sans M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch sans Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch sans Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch sans Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Cigarettes fumées</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarettes non fumées</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Cigarettes restantes</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Cigarettes fumées en plus</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Prix par paquet</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Bières bues</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Bières non bues</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Bières restantes</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Bières bues en plus</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Prix par </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Verres consommés</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Verres non consommés</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Verres restants</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Verres consommés en plus</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Prix par bouteille</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Enchères remportées</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Enchères non remportées</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Enchères restantes</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Enchères remportées en plus</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Prix par enchère</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Billets achetés</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Billets non achetés</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Billets restants</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Billets achetés en plus</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Prix par billet</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>M&amp;Ms mangés</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>M&amp;Ms non mangés</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>M&amp;Ms restants</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>M&amp;Ms mangés en plus</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Prix par sachet</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Gommes mâchées</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Gommes non mâchées</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Gommes restantes</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Gommes mâchées en plus</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Prix par boîte</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Barres mangées</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Barres non mangées</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Barres restantes</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Barres mangées en plus</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Prix par barre</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Cafés bus</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Cafés non bus</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Cafés restants</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Cafés bus en plus</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Prix par tasse</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Grammes consommés</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Grammes non consommés</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Grammes restants</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Grammes consommés en plus</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Prix par gramme</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Années écoulées</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Mois écoulés</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Semaines écoulées</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Jours écoulés</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Heures écoulées</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Minutes écoulées</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Secondes écoulées</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Années restantes</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Mois restants</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Semaines restantes</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Jours restants</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Heures restantes</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Minutes restantes</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Secondes restantes</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Économisé</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>par heure</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>par jour</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>par semaine</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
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
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Gestion des raccourcis clavier de Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>L’affichage X est injoignable, %1 ne peut donc pas être réservé</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Le clavier de l’affichage X est illisible, %1 ne peut donc pas être réservé</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>%1 ne peut pas être réservé&#xa0;: le code de touche %2 ne correspond à aucune touche de ce bureau</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>%1 ne peut pas être réservé&#xa0;: le clavier n’a pas cette touche</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 est déjà utilisé par un autre programme</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>%1 ne peut pas être réservé&#xa0;: le serveur X l’a refusé (erreur %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>Les chiffres n’ont pas pu être saisis&#xa0;: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>le clavier de l’affichage X est illisible.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>une touche était encore enfoncée au bout de trois secondes.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>le focus clavier est dans une fenêtre de Stubwatch.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>le clavier n’a aucune touche pour un caractère, ni aucun code de touche libre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n caractère n’a aucune touche qui le produise.</numerusform>
            <numerusform>%n caractères n’ont aucune touche qui les produise.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Saisie par Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>l’affichage X est injoignable.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>le serveur X n’offre pas l’extension XTest ou XKB.</translation>
    </message>
</context>
</TS>
