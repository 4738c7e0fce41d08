<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <translation>sein Format steht nicht an seinem Platz</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>sie hat keine lesbare Version</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>sein „%1“ oder „%2“ hat nicht die richtige Art</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>Eintrag %1 von „%2“ hat keinen Namen, oder sein Verlauf oder seine Aufhördaten haben nicht die richtige Art</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>im Verlauf von %1: Versuch %2 %3</translation>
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
        <translation>Abstinent insgesamt:</translation>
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
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Reiner Text, höchstens %1 Zeichen.</translation>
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
</TS>
