<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Stubwatch-Symbol</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Berechnet sekundengenau die Zeit seit dem Rauchstopp, dazu die Zahl der nicht gerauchten Zigaretten und das gesparte Geld.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeminfo</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Unter %1 gibt es Aktualisierungen und eine kostenlose Online-Version. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Die Stubwatch-Entwickler</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch ist freie Software: Sie können sie unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2 ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>%1 kann nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Startet Stubwatch bei der Anmeldung</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Ihre Zahlen sind in der Zwischenablage</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Fügen Sie sie mit Strg+V ein.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>Das Fenster von Stubwatch selbst hatte die Tastatur, darum wurde nichts hineingetippt. Fügen Sie Ihre Zahlen mit Strg+V dort ein, wo Sie sie haben möchten.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Diese Sitzung der Arbeitsumgebung gibt Stubwatch keine Zwischenablage, darum konnten Ihre Zahlen nicht kopiert werden.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Zeigt die Version von Stubwatch und beendet sich.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Startet im Infobereich, wie der Eintrag für die Anmeldung. Läuft Stubwatch bereits, geschieht nichts.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Gibt die Zahlen des aktuellen Lasters aus und beendet sich. Liest nur die Einstellungsdatei: funktioniert, ob Stubwatch läuft oder nicht, auch ohne Bildschirm.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Mit --status oder --export: das Laster, wie es in der Liste der Laster heißt, statt des aktuellen.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Mit --status: text (der Hotpaste-Satz, die Vorgabe), json, waybar, i3blocks oder polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Mit --follow: die Sekunden zwischen zwei Zeilen (Vorgabe 1).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch leistet Ihnen Gesellschaft, nachdem Sie mit dem Rauchen oder einer anderen Gewohnheit aufgehört haben: die Zeit seitdem, was Sie nicht konsumiert haben, und das gesparte Geld, live in einem Fenster und im Infobereich.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch nimmt nur Optionen, keine Argumente: „%1“.</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status und --export passen nicht zusammen: Geben Sie eine der beiden an.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart startet das Programm und passt weder zu --status noch zu --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 gehört zu --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice gehört zu --status oder --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval gehört zu --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice braucht den Namen eines Lasters.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Unbekanntes Format „%1“: Geben Sie text, json, waybar, i3blocks oder polybar an.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Das Intervall muss eine ganze Zahl von Sekunden zwischen 1 und %1 sein, nicht „%2“.</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export braucht den Namen einer Datei.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Die Optionen zeigt „stubwatch --help“.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Mit --status: gibt jede Sekunde eine Zeile aus, bis es beendet wird oder niemand die Zeilen mehr liest, und liest die Einstellungsdatei neu, wenn sie sich ändert.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Schreibt die Versuche in Datei, als CSV, wenn ihr Name auf .csv endet, sonst als JSON mit den Angaben zum Ausstieg und den Optionen, und beendet sich; - schreibt das JSON in die Standardausgabe. Liest nur die Einstellungsdatei.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Gramm</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>konsumiert</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>Gramm</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Duri-r-ezare [tm] – Beschriftungen</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Eigene Beschriftungen</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Einheiten, Mehrzahl</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Verb für den Konsum</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Preis pro</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Preis eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>Kauf</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>In keinem Datenordner (%2) liegen Meilenstein-Klänge (%1) oder Skins: Stubwatch bleibt stumm und zeigt die Fensterrahmen der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>In keinem Datenordner (%2) liegen Meilenstein-Klänge (%1): Stubwatch bleibt stumm.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>In keinem Datenordner (%2) liegen der Meilenstein-Klang %1 oder Skins: Stubwatch spielt für diese Meilensteine keinen Klang und zeigt die Fensterrahmen der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>In keinem Datenordner (%2) liegt der Meilenstein-Klang %1: Stubwatch spielt für diese Meilensteine keinen Klang.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>In keinem Datenordner (%1) liegen Skins: Stubwatch zeigt die Fensterrahmen der Arbeitsumgebung.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>Eine andere laufende Kopie von Stubwatch hält die Datei gesperrt</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>Eine andere laufende Kopie von Stubwatch ändert ständig die temporäre Datei daneben</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 Jahr</numerusform>
            <numerusform>%1 Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 Woche</numerusform>
            <numerusform>%1 Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 Sekunde</numerusform>
            <numerusform>%1 Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>y</source>
        <comment>years, short, after the number</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>m</source>
        <comment>months, short, after the number</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>w</source>
        <comment>weeks, short, after the number</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days, short, after the number</comment>
        <translation>T</translation>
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
        <translation> und</translation>
    </message>
</context>
<context>
    <name>HealthTimeline</name>
    <message>
        <source>20 minutes</source>
        <translation>20 Minuten</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Ihr Puls beginnt bereits, sich zu normalisieren.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 Stunden</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Ihr Sauerstoffgehalt erholt sich, und das Kohlenmonoxid in Ihrem Blut hat sich halbiert.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 Stunden</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>Das Kohlenmonoxid ist verschwunden; Ihre Lunge befreit sich von Schleim, und Geschmacks- und Geruchssinn verbessern sich.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 Stunden</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Das Atmen fällt vielleicht leichter, weil sich Ihre Bronchien zu entspannen beginnen, und Ihre Energie nimmt zu.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 bis 12 Wochen</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Ihre Durchblutung hat sich verbessert, sodass das Blut viel besser zu Herz und Muskeln gepumpt wird.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>3 bis 9 Monate</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>Husten, pfeifende Atmung und Atemprobleme bessern sich, da Ihre Lungenfunktion um bis zu 10&#xa0;% zunimmt.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Ihr Herzinfarktrisiko hat sich im Vergleich zu dem eines Rauchers halbiert.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>5 bis 10 Jahre</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Ihr zusätzliches Risiko für Krebs in Mund, Rachen und Kehlkopf halbiert sich, und Ihr Schlaganfallrisiko sinkt.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 Jahre</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Ihr Risiko, an Lungenkrebs zu sterben, hat sich im Vergleich zu dem eines Rauchers halbiert.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 Jahre</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Ihr Risiko für eine koronare Herzkrankheit ist nahezu so niedrig wie das eines Nichtrauchers.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Gesundheits-Zeitleiste...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Erreicht am %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Gesundheits-Zeitleiste</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Ihr Körper beginnt sich zu erholen, sobald Sie mit dem Rauchen aufhören. Dies sind die Etappen, gezählt ab Ihrem Rauchstopp.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Etappen der Erholung</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Eine Zeile je Etappe: die Zeit nach dem Rauchstopp, was geschieht, ob sie erreicht ist und wer es sagt.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Nach dem Rauchstopp</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Noch offen</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Fortschritt bis zur nächsten Etappe</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Eine Etappe, die als Zeitspanne angegeben ist, etwa 2 bis 12 Wochen, gilt zu Beginn dieser Spanne als erreicht. Das sind typische Zeiten: Jeder erholt sich in seinem eigenen Tempo.
Jede Etappe ist so wiedergegeben, wie ihre Quelle sie beschreibt: NHS, die Seiten „Quit smoking“ von NHS Better Health; American Cancer Society, „Benefits of quitting smoking over time“.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Alle Etappen sind erreicht.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Nächste Etappe, %1 nach dem Rauchstopp: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Noch %1</translation>
    </message>
</context>
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Noch keine Versuche</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Dauer der Versuche</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>hat ein „%1“, das kein Text ist</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>hat ein „%1“, das keine Zahl ist</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>hat kein lesbares „%1“</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>hat ein „%1“ jenseits jedes Preises</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>hat ein „%1“, das keine ganze Zahl ist</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>ihr Format steht nicht an seiner Stelle</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>sie hat keine lesbare Version</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>ihr „%1“ oder „%2“ hat nicht den richtigen Typ</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>Eintrag %1 von „%2“ hat keinen Namen, oder sein Verlauf oder seine Angaben zum Ausstieg haben nicht den richtigen Typ</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>im Verlauf von %1: Versuch %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>hat ein „%1“ mit Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
            <numerusform>hat ein „%1“ mit Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>die Option „%1“ enthält Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
            <numerusform>die Option „%1“ enthält Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>der Name des Eintrags %1 von „%2“ enthält Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
            <numerusform>der Name des Eintrags %1 von „%2“ enthält Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>die Angaben zum Ausstieg von %1 haben ein „%2“ mit Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
            <numerusform>die Angaben zum Ausstieg von %1 haben ein „%2“ mit Steuerzeichen oder mehr als %Ln Zeichen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Aktueller Versuch:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Längster:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Durchschnitt:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Versuche:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Abstinenz insgesamt:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Gespart insgesamt:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Versuche, neueste zuerst</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>&amp;Notiz bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>&amp;JSON exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, insgesamt:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Beginnt in %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (der aktuelle Versuch)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Noch keine Versuche.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 Versuch, der aktuelle, markiert. Dauer: %1. Aktueller Versuch: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 Versuch. Dauer: %1. Aktueller Versuch: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln Versuch, älteste zuerst, der aktuelle zuletzt und markiert. Längster: %1. Durchschnitt: %2. Aktueller Versuch: %3.</numerusform>
            <numerusform>%Ln Versuche, älteste zuerst, der aktuelle zuletzt und markiert. Längster: %1. Durchschnitt: %2. Aktueller Versuch: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln Versuch, älteste zuerst. Längster: %1. Durchschnitt: %2. Aktueller Versuch: %3.</numerusform>
            <numerusform>%Ln Versuche, älteste zuerst. Längster: %1. Durchschnitt: %2. Aktueller Versuch: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Notiz zum Versuch vom %1 bis %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>Die Notiz konnte nicht gespeichert werden: Die Einstellungsdatei lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Versuch löschen</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>Den Versuch vom %1 bis %2 löschen? Er lässt sich nicht zurückholen.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>Der Versuch konnte nicht gelöscht werden: Die Einstellungsdatei lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Versuche als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Alle Daten als JSON exportieren</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Daten importieren</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-Dateien (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 ist viel zu groß für eine Stubwatch-Datendatei. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>%1 konnte nicht gelesen werden: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 ist keine Stubwatch-Datendatei. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 wurde von einer neueren Version von Stubwatch geschrieben (Datenformat %2; diese Version liest Format %3). Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 ist beschädigt: %2. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>Die Einstellungsdatei lässt sich nicht schreiben. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Importierte Versuche: %1. Schon vorhanden und unverändert gelassen: %2.</translation>
    </message>
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Aus der Datei übernommene Angaben zum Ausstieg: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Beibehaltene, hier festgelegte Angaben zum Ausstieg: %1. Die Versuche aus der Datei wurden trotzdem importiert.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Aus der Datei übernommene Optionen: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Beibehaltene, hier festgelegte Optionen: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Ausgelassen, da Stubwatch diese Laster nicht kennt: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Ein Druck auf die Taste kopiert Ihre Zahlen; fügen Sie sie mit Strg+V in das Programm ein, in dem Sie gerade schreiben.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>Die Hotpaste-Taste ist in dieser Sitzung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Ein Druck auf die Taste tippt Ihre Zahlen in das Programm, in dem Sie gerade schreiben. Wird sie im Fenster von Stubwatch selbst gedrückt, kopiert sie die Zahlen stattdessen.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Tastenkürzel-Fehler: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Quelle: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Tastenkürzel-Steuerung von Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>Die Hotpaste-Taste ist in dieser Art von Sitzung (%1) nicht verfügbar: Die Arbeitsumgebung lässt Programme weder systemweite Tasten belegen noch in andere Programme tippen.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 nicht gerauchte Zigarette</numerusform>
            <numerusform>%1 nicht gerauchte Zigaretten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 verbleibende Zigarette</numerusform>
            <numerusform>%1 verbleibende Zigaretten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 nicht getrunkenes Bier</numerusform>
            <numerusform>%1 nicht getrunkene Biere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 verbleibendes Bier</numerusform>
            <numerusform>%1 verbleibende Biere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 nicht getrunkenes Glas</numerusform>
            <numerusform>%1 nicht getrunkene Gläser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 verbleibendes Glas</numerusform>
            <numerusform>%1 verbleibende Gläser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 nicht gewonnene Auktion</numerusform>
            <numerusform>%1 nicht gewonnene Auktionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 verbleibende Auktion</numerusform>
            <numerusform>%1 verbleibende Auktionen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 nicht gekauftes Los</numerusform>
            <numerusform>%1 nicht gekaufte Lose</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 verbleibendes Los</numerusform>
            <numerusform>%1 verbleibende Lose</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 nicht gegessenes M&amp;M</numerusform>
            <numerusform>%1 nicht gegessene M&amp;Ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 verbleibendes M&amp;M</numerusform>
            <numerusform>%1 verbleibende M&amp;Ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 nicht gekautes Stück</numerusform>
            <numerusform>%1 nicht gekaute Stücke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 verbleibendes Stück</numerusform>
            <numerusform>%1 verbleibende Stücke</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 nicht gegessener Riegel</numerusform>
            <numerusform>%1 nicht gegessene Riegel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 verbleibender Riegel</numerusform>
            <numerusform>%1 verbleibende Riegel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 nicht getrunkener Kaffee</numerusform>
            <numerusform>%1 nicht getrunkene Kaffees</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 verbleibender Kaffee</numerusform>
            <numerusform>%1 verbleibende Kaffees</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 nicht konsumiertes Gramm</numerusform>
            <numerusform>%1 nicht konsumierte Gramm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 verbleibendes Gramm</numerusform>
            <numerusform>%1 verbleibende Gramm</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 gespart.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Kosten: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>%1 verbleibende %2</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 nicht %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>PgUp</source>
        <extracomment>The Page Up key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Bild↑</translation>
    </message>
    <message>
        <source>PgDn</source>
        <extracomment>The Page Down key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Bild↓</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The End key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The Home key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Runter</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Entf</translation>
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
        <translation>Gespart: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Zeit: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Blendet die Angaben zum Ausstieg aus.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Zeigt die Angaben zum Ausstieg.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Blendet Meilensteine, Optionen und Hotpaste-Taste aus.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Zeigt Meilensteine, Optionen und Hotpaste-Taste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Klänge (pausiert)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Laster wählen:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Laster zur Anzeige wählen</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Klicken Sie, um die Angaben zum Ausstieg einzugeben</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Vergangene Zeit</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Gespartes Geld</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Letzte Meilensteine</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Ausstieg</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Ausstiegsdatum eingeben</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Ausstiegszeit eingeben</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Zahl eingeben</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>Die Zahl gilt für jeden Tag</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>Die Zahl gilt für die Woche</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Preis eingeben</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Ausrutscher</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>zusätzlich gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Zähler anzeigen</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Hotpaste-Taste</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Ankreuzen, wenn diese Zusatztaste gedrückt werden muss</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Enter the key to be used to insert your quit stats into your word processor or e-mail program</source>
        <translation>Geben Sie die Taste ein, die Ihre Zahlen in Ihre Textverarbeitung oder Ihr E-Mail-Programm einfügt</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Laster wählen</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Angaben zum Ausstieg zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Meilensteine und Optionen zeigen oder ausblenden</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Ausstiegsdatum</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Ausstiegszeit</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Zeit anzeigen in</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Hotpaste-Taste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Klicken Sie, um die Angaben zum Ausstieg anzuzeigen.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Klicken Sie, um die Angaben zum Ausstieg einzugeben.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Klicken Sie, um die Angaben zum Ausstieg auszublenden.</translation>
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
        <translation>Meilenstein erreicht</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Reiner Text, höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Symbolgeschwindigkeit</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Hilfe im Web</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>Über Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Stubwatch beenden</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Stubwatch ausblenden</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Stubwatch anzeigen</translation>
    </message>
</context>
<context>
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 Stunde</numerusform>
            <numerusform>%1 Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 Tag</numerusform>
            <numerusform>%1 Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Ihre Zahlen seit dem Ausstieg tippen</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>In dieser Wayland-Sitzung läuft kein Desktop-Portal, und ohne eines kann hier kein Programm eine systemweite Taste haben.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>Das Portal der Arbeitsumgebung bietet keine globalen Kurzbefehle, darum kann die Hotpaste-Taste in dieser Wayland-Sitzung nicht funktionieren.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Sie haben die Hotpaste-Taste im Dialog der Arbeitsumgebung abgelehnt. Wählen Sie die Taste erneut, um noch einmal gefragt zu werden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>Das Portal der Arbeitsumgebung hat nicht geantwortet, darum funktioniert die Hotpaste-Taste vorerst nicht.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>Die Arbeitsumgebung führt den Hotpaste-Kurzbefehl von Stubwatch ohne Taste, darum gibt vorerst keine Taste Ihre Zahlen aus. Geben Sie ihm eine Taste in den Einstellungen der Arbeitsumgebung für Tastenkürzel (unter Plasma: Systemeinstellungen, Kurzbefehle, „stubwatch“), oder wählen Sie im Fenster von Stubwatch eine andere Kombination.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>Die Arbeitsumgebung hat den globalen Kurzbefehl der Hotpaste-Taste beendet. Wählen Sie die Taste erneut, um sie wieder zu beanspruchen.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>Die Arbeitsumgebung behält %1 als Hotpaste-Taste und hat %2 nicht übernommen. Die Taste wird in den Einstellungen der Arbeitsumgebung für Tastenkürzel geändert.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>Die Arbeitsumgebung hat %1 nicht als Hotpaste-Taste angenommen: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>Die Arbeitsumgebung hat %1 nicht als Hotpaste-Taste angenommen.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Neu anfangen...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch kann seine Einstellungen nicht speichern</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Ihre Änderungen bleiben erhalten, solange Stubwatch läuft, konnten aber nicht in %1 gespeichert werden: %2. Stubwatch versucht es beim nächsten Speichern erneut.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch wurde beendet, ohne Ihre letzten Änderungen in %1 zu speichern: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Symbolgeschwindigkeit</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Hotpaste-Taste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Meilenstein-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Zähler anzeigen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>Neu &amp;anfangen...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch antwortet nicht</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch läuft in dieser Arbeitsumgebung bereits, hat aber nicht geantwortet; sein Fenster konnte daher nicht nach vorn geholt werden, und dieser Start endet. Bleibt es dabei, beenden Sie das laufende Stubwatch (etwa in der Systemüberwachung) und starten Sie es neu.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Immer im Vordergrund halten</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Nicht mehr im Vordergrund halten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>Skin &amp;ausschalten</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Farngrün</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Hafenblau</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagune</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Mohnrot</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Neu anfangen</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>Der beendete Versuch bleibt im Verlauf, und die Zähler zählen vom neuen Beginn an neu.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>Der neue Versuch &amp;beginnt:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Was ist passiert (freiwillig):</translation>
    </message>
</context>
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Unter %1 gibt es keine Einstellungsdatei: Stubwatch wurde noch nicht gestartet, oder die Datei wurde verschoben.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 ist ein Ordner, keine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 ist zu groß für eine Einstellungsdatei.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Es gibt kein Laster „%1“: Geben Sie eines von diesen an: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>Die Versuche kommen in eine eigene Datei, nicht über die Einstellungsdatei %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Die Standardausgabe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 ist keine gewöhnliche Datei (sondern eine benannte Pipe, ein Gerät oder ein Socket); Stubwatch öffnet sie daher nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 ist keine gewöhnliche Datei, daher kommen die Versuche nicht dorthin; geben Sie den Namen einer Datei an, oder - für die Standardausgabe.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Sehr langsam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Sehr schnell</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Unbekannter Zeitraum: zählt als nichts</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Unbekannter Zeitraum: zählt als %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Menge pro %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 nicht %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>Verbleibende %1</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>Zusätzlich %1</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Preis pro %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch ohne %1</translation>
    </message>
    <message>
        <source>OWN_WORDS_IN_LOWER_CASE</source>
        <comment>Translate as &quot;no&quot; where the user&apos;s own words (nouns) keep their capitals mid-sentence, else as &quot;yes&quot;</comment>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>ViceCatalogue</name>
    <message>
        <source>Smoking</source>
        <translation>Rauchen</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Lottoscheine</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch ohne Rauchen</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch ohne Bier</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch ohne Alkohol</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch ohne eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch ohne Lottoscheine</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch ohne M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch ohne Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch ohne Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch ohne Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Nicht gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Verbleibende Zigaretten</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Zusätzlich gerauchte Zigaretten</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Preis pro Packung</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Getrunkene Biere</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Nicht getrunkene Biere</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Verbleibende Biere</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Zusätzlich getrunkene Biere</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Preis pro </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Getrunkene Gläser</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Nicht getrunkene Gläser</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Verbleibende Gläser</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Zusätzlich getrunkene Gläser</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Preis pro Flasche</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Gewonnene Auktionen</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Nicht gewonnene Auktionen</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Verbleibende Auktionen</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Zusätzlich gewonnene Auktionen</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Preis pro Auktion</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Gekaufte Lose</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Nicht gekaufte Lose</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Verbleibende Lose</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Zusätzlich gekaufte Lose</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Preis pro Los</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>Gegessene M&amp;Ms</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>Nicht gegessene M&amp;Ms</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>Verbleibende M&amp;Ms</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>Zusätzlich gegessene M&amp;Ms</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Preis pro Tüte</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Gekaute Stücke</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Nicht gekaute Stücke</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Verbleibende Stücke</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Zusätzlich gekaute Stücke</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Preis pro Schachtel</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Gegessene Riegel</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Nicht gegessene Riegel</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Verbleibende Riegel</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Zusätzlich gegessene Riegel</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Preis pro Riegel</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Getrunkene Kaffees</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Nicht getrunkene Kaffees</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Verbleibende Kaffees</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Zusätzlich getrunkene Kaffees</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Preis pro Becher</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Konsumierte Gramm</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Nicht konsumierte Gramm</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Verbleibende Gramm</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Zusätzlich konsumierte Gramm</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Preis pro Gramm</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Vergangene Jahre</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Vergangene Monate</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Vergangene Wochen</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Vergangene Tage</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Vergangene Stunden</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Vergangene Minuten</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Vergangene Sekunden</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Vergangene Zeit</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Verbleibende Jahre</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Verbleibende Monate</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Verbleibende Wochen</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Verbleibende Tage</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Verbleibende Stunden</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Verbleibende Minuten</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespart</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>pro Stunde</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Nationales Krebsinstitut der USA)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australien)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: Mit dem Rauchen aufhören</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: Rauchstopp</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: Hilfe bei Sucht</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Tastenkürzel-Steuerung von Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>Das X-Display ist nicht erreichbar, daher kann %1 nicht belegt werden</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Die Tastatur des X-Displays kann nicht gelesen werden, daher kann %1 nicht belegt werden</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>%1 kann nicht belegt werden: Der Tastencode %2 steht für keine Taste dieser Arbeitsumgebung</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>%1 kann nicht belegt werden: Die Tastatur hat keine solche Taste</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 wird bereits von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>%1 kann nicht belegt werden: Der X-Server hat es abgelehnt (Fehler %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>Die Zahlen konnten nicht getippt werden: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>Die Tastatur des X-Displays kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>Nach drei Sekunden war noch eine Taste gedrückt.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>Der Tastaturfokus liegt in einem Fenster von Stubwatch selbst.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>Die Tastatur hat für ein Zeichen keine Taste und keinen freien Tastencode.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n Zeichen hat keine Taste, die es erzeugt.</numerusform>
            <numerusform>%n Zeichen haben keine Taste, die sie erzeugt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Tippen durch Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>Das X-Display ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>Der X-Server bietet keine XTest- oder keine XKB-Erweiterung.</translation>
    </message>
</context>
</TS>
