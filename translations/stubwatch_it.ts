<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Icona di Stubwatch</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versione %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Calcola al secondo il tempo trascorso da quando hai smesso di fumare, insieme al numero di sigarette non fumate e al denaro risparmiato.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Visita %1 per gli aggiornamenti e una versione online gratuita. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Le informazioni di sistema non sono disponibili al momento</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Gli sviluppatori di Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a tua scelta) in qualsiasi versione successiva.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Impossibile creare la cartella %1: %2 non è una cartella.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Impossibile creare la cartella %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Impossibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Impossibile rimuovere %1: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Avvia Stubwatch all’accesso</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Le tue cifre sono negli appunti</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Incollale con Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>La finestra di Stubwatch stessa aveva la tastiera, quindi non vi è stato digitato nulla. Incolla le tue cifre con Ctrl+V dove vuoi.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Questa sessione del desktop non mette gli appunti a disposizione di Stubwatch, quindi non è stato possibile copiare le tue cifre.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questo aiuto e termina.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Mostra la versione di Stubwatch e termina.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Si avvia nell’area di notifica, come la voce di accesso. Se Stubwatch è già in esecuzione, non succede nulla.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Stampa le cifre del vizio attuale e termina. Legge solo il file delle impostazioni: funziona che Stubwatch sia in esecuzione o no, senza schermo.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Con --status o --export: il vizio come lo chiama l’elenco dei vizi, invece di quello attuale.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Con --status: text (la frase hotpaste, predefinito), json, waybar, i3blocks o polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Con --follow: i secondi tra due righe (1 se non indicato).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch ti tiene compagnia dopo che hai smesso di fumare o un’altra abitudine: il tempo trascorso, ciò che non hai consumato e il denaro risparmiato, in diretta in una finestra e nell’area di notifica.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch accetta solo opzioni, non argomenti: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status e --export non vanno insieme: indicane una sola.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart avvia il programma e non va né con --status né con --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 va con --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice va con --status o --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval va con --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice richiede il nome di un vizio.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Formato sconosciuto &quot;%1&quot;: indica text, json, waybar, i3blocks o polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>L’intervallo è un numero intero di secondi da 1 a %1, non &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export richiede il nome di un file.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Prova &quot;stubwatch --help&quot; per vedere le opzioni.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Con --status: stampa una riga ogni secondo finché non viene fermato o finché nessuno legge più le righe, rileggendo il file delle impostazioni quando cambia.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Scrive i tentativi in file, come CSV se il nome termina in .csv e altrimenti come JSON con i dati della cessazione e le opzioni, e termina; - scrive il JSON sullo standard output. Legge solo il file delle impostazioni.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Grammi</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>consumati</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>grammo</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Etichette di Duri-r-ezare [tm]</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Etichette proprie</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Unità, al plurale</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Verbo del consumo</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Inserisci un numero</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Prezzo per</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Inserisci il prezzo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>acquisto</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>Nessuna cartella dei dati (%2) contiene i suoni dei traguardi (%1) né skin: Stubwatch resta muto e mostra le cornici delle finestre del desktop.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>Nessuna cartella dei dati (%2) contiene i suoni dei traguardi (%1): Stubwatch resta muto.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>Nessuna cartella dei dati (%2) contiene il suono dei traguardi %1 né skin: Stubwatch non riproduce suoni per quei traguardi e mostra le cornici delle finestre del desktop.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>Nessuna cartella dei dati (%2) contiene il suono dei traguardi %1: Stubwatch non riproduce suoni per quei traguardi.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>Nessuna cartella dei dati (%1) contiene skin: Stubwatch mostra le cornici delle finestre del desktop.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>un’altra copia di Stubwatch in esecuzione tiene il file bloccato</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>un’altra copia di Stubwatch in esecuzione continua a cambiare il suo file temporaneo</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 anno</numerusform>
            <numerusform>%1 anni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mese</numerusform>
            <numerusform>%1 mesi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 settimana</numerusform>
            <numerusform>%1 settimane</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 giorno</numerusform>
            <numerusform>%1 giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 ora</numerusform>
            <numerusform>%1 ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 secondo</numerusform>
            <numerusform>%1 secondi</numerusform>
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
        <translation>sett</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days, short, after the number</comment>
        <translation>g</translation>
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
        <translation> e</translation>
    </message>
</context>
<context>
    <name>HealthTimeline</name>
    <message>
        <source>20 minutes</source>
        <translation>20 minuti</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Il battito cardiaco inizia già a tornare normale.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 ore</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>I livelli di ossigeno si stanno riprendendo e il monossido di carbonio nel sangue si è dimezzato.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 ore</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>Il monossido di carbonio è stato eliminato; i polmoni si liberano dal muco e il gusto e l’olfatto migliorano.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 ore</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Respirare può sembrare più facile perché i bronchi hanno iniziato a rilassarsi, e l’energia aumenta.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>da 2 a 12 settimane</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>La circolazione è migliorata, così il sangue arriva molto meglio al cuore e ai muscoli.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>da 3 a 9 mesi</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>Tosse, respiro sibilante e problemi respiratori migliorano, mentre la funzione polmonare aumenta fino al 10%.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Il rischio di infarto si è dimezzato rispetto a quello di un fumatore.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>da 5 a 10 anni</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Il rischio aggiuntivo di tumori della bocca, della gola e della laringe si dimezza, e il rischio di ictus diminuisce.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 anni</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Il rischio di morire di tumore al polmone si è dimezzato rispetto a quello di un fumatore.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 anni</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Il rischio di malattia coronarica è vicino a quello di un non fumatore.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Linea del tempo della salute...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Raggiunta il %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Linea del tempo della salute</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Il tuo corpo inizia a riprendersi dal momento in cui smetti di fumare. Queste sono le tappe, contate dal momento in cui hai smesso.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Tappe della ripresa</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Una riga per tappa: il tempo dopo aver smesso, cosa succede, se è raggiunta e chi lo dice.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Dopo aver smesso</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Cosa succede</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Da raggiungere</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Avanzamento verso la prossima tappa</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Una tappa indicata come intervallo di tempo, come da 2 a 12 settimane, conta come raggiunta all’inizio dell’intervallo. Sono tempi tipici: ognuno si riprende al proprio ritmo.
Ogni tappa è riportata come la riporta la sua fonte: NHS, le pagine &quot;Quit smoking&quot; di NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prossima</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Tutte le tappe sono raggiunte.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Prossima tappa, %1 dopo aver smesso: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Tempo rimanente: %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Ancora nessun tentativo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Durata dei tentativi</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Cronologia...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>non è un oggetto</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>ha un &quot;%1&quot; che non è un testo</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>ha un &quot;%1&quot; che non è un numero</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>non ha un &quot;%1&quot; leggibile</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>finisce prima di iniziare</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>ha un &quot;%1&quot; oltre ogni prezzo</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>ha un &quot;%1&quot; che non è un numero intero</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 al byte %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>il suo formato non è al suo posto</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>non ha una versione leggibile</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>il suo &quot;%1&quot; o &quot;%2&quot; non è del tipo giusto</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>la voce %1 di &quot;%2&quot; non ha un nome, oppure la sua cronologia o i suoi dati della cessazione non sono del tipo giusto</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>nella cronologia di %1, il tentativo %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>ha un &quot;%1&quot; con caratteri di controllo o più lungo di %Ln carattere</numerusform>
            <numerusform>ha un &quot;%1&quot; con caratteri di controllo o più lungo di %Ln caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>l’opzione &quot;%1&quot; contiene caratteri di controllo o più di %Ln carattere</numerusform>
            <numerusform>l’opzione &quot;%1&quot; contiene caratteri di controllo o più di %Ln caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>il nome della voce %1 di &quot;%2&quot; contiene caratteri di controllo o più di %Ln carattere</numerusform>
            <numerusform>il nome della voce %1 di &quot;%2&quot; contiene caratteri di controllo o più di %Ln caratteri</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>i dati della cessazione di %1 hanno un &quot;%2&quot; con caratteri di controllo o più lungo di %Ln carattere</numerusform>
            <numerusform>i dati della cessazione di %1 hanno un &quot;%2&quot; con caratteri di controllo o più lungo di %Ln caratteri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Tentativo in corso:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Il più lungo:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Astinenza in totale:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Risparmiato in totale:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Tentativi, i più recenti per primi</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>Modifica &amp;nota...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Elimina...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Esporta &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importa...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, in totale:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Denaro risparmiato</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Inizia tra %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (il tentativo in corso)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Ancora nessun tentativo.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 tentativo, quello in corso, evidenziato. Durata: %1. Tentativo in corso: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 tentativo. Durata: %1. Tentativo in corso: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentativo, dal più vecchio, quello in corso per ultimo ed evidenziato. Il più lungo: %1. Media: %2. Tentativo in corso: %3.</numerusform>
            <numerusform>%Ln tentativi, dal più vecchio, quello in corso per ultimo ed evidenziato. Il più lungo: %1. Media: %2. Tentativo in corso: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentativo, dal più vecchio. Il più lungo: %1. Media: %2. Tentativo in corso: %3.</numerusform>
            <numerusform>%Ln tentativi, dal più vecchio. Il più lungo: %1. Media: %2. Tentativo in corso: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Nota sul tentativo dal %1 al %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>Impossibile salvare la nota: il file delle impostazioni non può essere scritto.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Elimina tentativo</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>Eliminare il tentativo dal %1 al %2? Non potrà essere recuperato.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>Impossibile eliminare il tentativo: il file delle impostazioni non può essere scritto.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Esporta i tentativi in CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Esporta tutti i dati in JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importa dati</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>File JSON (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 è troppo grande per essere un file di dati di Stubwatch. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Impossibile leggere %1: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 non è un file di dati di Stubwatch. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 è stato scritto da una versione più recente di Stubwatch (formato dati %2; questa versione legge il formato %3). Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 è danneggiato: %2. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>Il file delle impostazioni non può essere scritto. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Tentativi importati: %1. Già presenti, lasciati come erano: %2.</translation>
    </message>
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Dati della cessazione presi dal file: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Dati della cessazione mantenuti come li hai impostati qui: %1. I tentativi del file sono stati importati comunque.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Opzioni prese dal file: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Opzioni mantenute come le hai impostate qui: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Tralasciati, perché Stubwatch non conosce questi vizi: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>tasto %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Premendo il tasto le tue cifre vengono copiate; incollale con Ctrl+V nel programma in cui stai scrivendo.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>Il tasto hotpaste non è disponibile in questa sessione.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Premendo il tasto, le tue cifre vengono digitate nel programma in cui stai scrivendo. Premuto nella finestra di Stubwatch stessa, invece, le copia.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Errore della scorciatoia da tastiera: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origine: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Controllo della scorciatoia da tastiera di Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>Il tasto hotpaste non è disponibile in questo tipo di sessione (%1): il desktop non consente ai programmi di riservarsi tasti validi in tutto il sistema né di scrivere in altri programmi.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 sigaretta non fumata</numerusform>
            <numerusform>%1 sigarette non fumate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 sigaretta rimanente</numerusform>
            <numerusform>%1 sigarette rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 birra non bevuta</numerusform>
            <numerusform>%1 birre non bevute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 birra rimanente</numerusform>
            <numerusform>%1 birre rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 bicchiere non bevuto</numerusform>
            <numerusform>%1 bicchieri non bevuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 bicchiere rimanente</numerusform>
            <numerusform>%1 bicchieri rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 asta non vinta</numerusform>
            <numerusform>%1 aste non vinte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 asta rimanente</numerusform>
            <numerusform>%1 aste rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 biglietto non comprato</numerusform>
            <numerusform>%1 biglietti non comprati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 biglietto rimanente</numerusform>
            <numerusform>%1 biglietti rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 M&amp;M non mangiato</numerusform>
            <numerusform>%1 M&amp;Ms non mangiati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 M&amp;M rimanente</numerusform>
            <numerusform>%1 M&amp;Ms rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 gomma non masticata</numerusform>
            <numerusform>%1 gomme non masticate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 gomma rimanente</numerusform>
            <numerusform>%1 gomme rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 barretta non mangiata</numerusform>
            <numerusform>%1 barrette non mangiate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 barretta rimanente</numerusform>
            <numerusform>%1 barrette rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 caffè non bevuto</numerusform>
            <numerusform>%1 caffè non bevuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 caffè rimanente</numerusform>
            <numerusform>%1 caffè rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 grammo non consumato</numerusform>
            <numerusform>%1 grammi non consumati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 grammo rimanente</numerusform>
            <numerusform>%1 grammi rimanenti</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 risparmiati.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Costo: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>%1 %2 rimanenti</translation>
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
        <translation>Spazio</translation>
    </message>
    <message>
        <source>PgUp</source>
        <extracomment>The Page Up key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Pag↑</translation>
    </message>
    <message>
        <source>PgDn</source>
        <extracomment>The Page Down key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Pag↓</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The End key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The Home key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Su</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Giù</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Stamp</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Canc</translation>
    </message>
</context>
<context>
    <name>LastMilestones</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A milestone of the units meter: its heading (&quot;Cigarettes not smoked&quot;) and the count.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Saved: %1</source>
        <extracomment>A milestone of the money meter, the amount saved.</extracomment>
        <translation>Risparmiato: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Tempo: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Nasconde i dati della cessazione.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Mostra i dati della cessazione.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Nasconde i traguardi, le opzioni e il tasto hotpaste.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Mostra i traguardi, le opzioni e il tasto hotpaste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Effetti sonori (in pausa)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Scegli il vizio:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Scegli il vizio da mostrare</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Fai clic per inserire i dati della cessazione</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Denaro risparmiato</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Ultimi traguardi</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Cessazione</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Inserisci la data di cessazione</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Inserisci l’ora di cessazione</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Inserisci un numero</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>Il numero è il totale di ogni giorno</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>Il numero è il totale della settimana</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Inserisci il prezzo</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Sgarri</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>sigarette fumate in più</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Mostra contatori</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Tasto hotpaste</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Seleziona se va premuto questo tasto modificatore</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Enter the key to be used to insert your quit stats into your word processor or e-mail program</source>
        <translation>Inserisci il tasto che inserisce le tue cifre nel programma di videoscrittura o di posta elettronica</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Scegli il vizio</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Mostra o nascondi i dati della cessazione</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Mostra o nascondi traguardi e opzioni</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Data di cessazione</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Ora di cessazione</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Mostra il tempo in</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Tasto hotpaste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Fai clic per vedere i dati della cessazione.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Fai clic per inserire i dati della cessazione.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Fai clic per nascondere i dati della cessazione.</translation>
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
        <translation>Traguardo raggiunto</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Testo semplice, al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocità dell’icona</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Risorse sul web</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>Informazioni su Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Chiudi Stubwatch</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Nascondi Stubwatch</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Mostra Stubwatch</translation>
    </message>
</context>
<context>
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 ora</numerusform>
            <numerusform>%1 ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 giorno</numerusform>
            <numerusform>%1 giorni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Digita le tue cifre da quando hai smesso</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>In questa sessione Wayland non è in esecuzione alcun portale del desktop, e senza portale nessun programma può avere qui un tasto valido per tutto il sistema.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>Il portale del desktop non offre scorciatoie globali, quindi il tasto hotpaste non può funzionare in questa sessione Wayland.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Hai rifiutato il tasto hotpaste nella finestra di dialogo del desktop. Scegli di nuovo il tasto perché ti venga chiesto ancora una volta.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>Il portale del desktop non ha risposto, quindi per ora il tasto hotpaste non funziona.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>Il desktop conserva la scorciatoia hotpaste di Stubwatch senza un tasto, quindi per ora nessun tasto dà le tue cifre. Assegnale un tasto nelle impostazioni delle scorciatoie da tastiera del desktop (in Plasma: Impostazioni di sistema, Scorciatoie, &quot;stubwatch&quot;), oppure scegli un’altra combinazione nella finestra di Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>Il desktop ha chiuso la scorciatoia globale del tasto hotpaste. Scegli di nuovo il tasto per reclamarlo ancora una volta.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>Il desktop mantiene %1 come tasto hotpaste e non ha accettato %2. Il tasto si cambia nelle impostazioni delle scorciatoie da tastiera del desktop.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>Il desktop non ha accettato %1 come tasto hotpaste: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>Il desktop non ha accettato %1 come tasto hotpaste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Ricomincia...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch non riesce a salvare le impostazioni</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Le tue modifiche restano finché Stubwatch è in esecuzione, ma non è stato possibile salvarle in %1: %2. Stubwatch riproverà al prossimo salvataggio.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch è terminato senza salvare le tue ultime modifiche in %1: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocità dell’icona</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Effetti sonori</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Tasto hotpaste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Notifiche dei traguardi</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Mostra contatori</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>&amp;Ricomincia...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch non risponde</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch è già in esecuzione su questo desktop ma non ha risposto, quindi non è stato possibile portare in primo piano la sua finestra, e questo avvio termina. Se resta così, chiudi lo Stubwatch in esecuzione (nel monitor di sistema, per esempio) e avvialo di nuovo.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Mantieni sempre in primo piano</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Non mantenere più in primo piano</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>Disattiva &amp;skin</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Sempre in &amp;primo piano</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>Ri&amp;duci a icona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Verde felce</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Blu porto</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Rosso papavero</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>Il tentativo concluso resta nella cronologia, e i contatori ripartono dal nuovo inizio.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>Il nuovo tentativo &amp;inizia:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Cos’è successo (facoltativo):</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Non c’è alcun file delle impostazioni in %1: Stubwatch non è ancora stato avviato, oppure il file è stato spostato.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 è una cartella, non un file delle impostazioni.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 è troppo grande per essere un file delle impostazioni.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Il file delle impostazioni %1 non può essere letto: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Non esiste il vizio &quot;%1&quot;: indicane uno tra %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>I tentativi vanno in un file a parte, non sopra il file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Non è stato possibile scrivere %1: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Non è stato possibile scrivere sullo standard output: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 non è un file normale (è una pipe con nome, un dispositivo o un socket), quindi Stubwatch non lo apre.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 non è un file normale, quindi i tentativi non vanno lì; indica il nome di un file, oppure - per lo standard output.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Molto lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Molto veloce</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Periodo sconosciuto: non conta nulla</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Periodo sconosciuto: conta come %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Quantità per %1</translation>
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
        <translation>%1 rimanenti</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>%1 in più</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Prezzo per %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch senza %1</translation>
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
        <translation>Fumo</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Birra</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alcol</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Lotteria</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch senza fumo</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch senza birra</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch senza alcol</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch senza eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch senza lotteria</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch senza M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch senza Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch senza Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch senza Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Sigarette fumate</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Sigarette non fumate</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Sigarette rimanenti</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Sigarette fumate in più</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Prezzo per pacchetto</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Birre bevute</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Birre non bevute</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Birre rimanenti</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Birre bevute in più</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Prezzo per </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Bicchieri bevuti</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Bicchieri non bevuti</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Bicchieri rimanenti</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Bicchieri bevuti in più</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Prezzo per bottiglia</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Aste vinte</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Aste non vinte</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Aste rimanenti</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Aste vinte in più</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Prezzo per asta</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Biglietti comprati</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Biglietti non comprati</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Biglietti rimanenti</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Biglietti comprati in più</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Prezzo per biglietto</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>M&amp;Ms mangiati</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>M&amp;Ms non mangiati</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>M&amp;Ms rimanenti</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>M&amp;Ms mangiati in più</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Prezzo per sacchetto</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Gomme masticate</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Gomme non masticate</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Gomme rimanenti</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Gomme masticate in più</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Prezzo per scatola</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Barrette mangiate</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Barrette non mangiate</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Barrette rimanenti</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Barrette mangiate in più</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Prezzo per barretta</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Caffè bevuti</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Caffè non bevuti</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Caffè rimanenti</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Caffè bevuti in più</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Prezzo per tazza</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Grammi consumati</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Grammi non consumati</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Grammi rimanenti</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Grammi consumati in più</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Prezzo per grammo</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Anni trascorsi</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Mesi trascorsi</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Settimane trascorse</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Giorni trascorsi</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Ore trascorse</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Minuti trascorsi</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Secondi trascorsi</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Anni rimanenti</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Mesi rimanenti</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Settimane rimanenti</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Giorni rimanenti</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Ore rimanenti</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Minuti rimanenti</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Secondi rimanenti</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Risparmiato</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>all’ora</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>al giorno</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>alla settimana</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>al mese</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>all’anno</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anni</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mesi</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Settimane</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Istituto nazionale dei tumori degli USA)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australia)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: smettere di fumare</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: smettere di fumare</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: supporto per le dipendenze</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Controllo della scorciatoia da tastiera di Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>Il display X non è raggiungibile, quindi non è possibile riservare %1</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Non è possibile leggere la tastiera del display X, quindi non è possibile riservare %1</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>Non è possibile riservare %1: il codice tasto %2 non corrisponde ad alcun tasto di questo desktop</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>Non è possibile riservare %1: la tastiera non ha questo tasto</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 è già usato da un altro programma</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>Non è possibile riservare %1: il server X l’ha rifiutato (errore %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>Non è stato possibile digitare le cifre: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>non è possibile leggere la tastiera del display X.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>un tasto era ancora premuto dopo tre secondi.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>il focus della tastiera è in una finestra di Stubwatch stesso.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>la tastiera non ha alcun tasto per un carattere, né alcun codice tasto libero.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n carattere non ha alcun tasto che lo produca.</numerusform>
            <numerusform>%n caratteri non hanno alcun tasto che li produca.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Digitazione di Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>il display X non è raggiungibile.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>il server X non offre l’estensione XTest o XKB.</translation>
    </message>
</context>
</TS>
