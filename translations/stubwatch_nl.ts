<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Nog geen pogingen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Duur van de pogingen</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Geschiedenis...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>is geen object</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>heeft een &quot;%1&quot; dat geen tekst is</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>heeft een &quot;%1&quot; dat geen getal is</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>heeft geen leesbaar &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>eindigt voordat ze begint</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>heeft een &quot;%1&quot; boven elke prijs</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>heeft een &quot;%1&quot; dat geen geheel getal is</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bij byte %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>de opmaak staat niet op de juiste plek</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>het heeft geen leesbare versie</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>de &quot;%1&quot; of &quot;%2&quot; is niet van de juiste soort</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>item %1 van &quot;%2&quot; heeft geen naam, of de geschiedenis of de stopgegevens zijn niet van de juiste soort</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>in de geschiedenis van %1: poging %2 %3</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Huidige poging:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Langste:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Gemiddeld:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Pogingen:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Onthouding in totaal:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Bespaard in totaal:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Pogingen, nieuwste eerst</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>&amp;Notitie bewerken...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Verwijderen...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>&amp;JSON exporteren...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importeren...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, in totaal:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Begint over %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (de huidige poging)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Nog geen pogingen.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 poging, de huidige, gemarkeerd. Duur: %1. Huidige poging: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 poging. Duur: %1. Huidige poging: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln poging, oudste eerst, de huidige als laatste en gemarkeerd. Langste: %1. Gemiddeld: %2. Huidige poging: %3.</numerusform>
            <numerusform>%Ln pogingen, oudste eerst, de huidige als laatste en gemarkeerd. Langste: %1. Gemiddeld: %2. Huidige poging: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln poging, oudste eerst. Langste: %1. Gemiddeld: %2. Huidige poging: %3.</numerusform>
            <numerusform>%Ln pogingen, oudste eerst. Langste: %1. Gemiddeld: %2. Huidige poging: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Notitie bij de poging van %1 tot %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>De notitie kon niet worden opgeslagen: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Poging verwijderen</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>De poging van %1 tot %2 verwijderen? Ze kan niet worden teruggehaald.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>De poging kon niet worden verwijderd: het instellingenbestand kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Pogingen exporteren als CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Alle gegevens exporteren als JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Gegevens importeren</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>JSON-bestanden (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 is veel te groot voor een Stubwatch-gegevensbestand. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>%1 kon niet worden gelezen: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 is geen Stubwatch-gegevensbestand. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 is geschreven door een nieuwere versie van Stubwatch (gegevensformaat %2; deze versie leest formaat %3). Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 is beschadigd: %2. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>Het instellingenbestand kan niet worden geschreven. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Geïmporteerde pogingen: %1. Al aanwezig en ongewijzigd gelaten: %2.</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Platte tekst, hoogstens %1 tekens.</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>De beëindigde poging blijft in de geschiedenis, en de tellers tellen opnieuw vanaf het nieuwe begin.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>De nieuwe poging &amp;begint:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Wat er gebeurde (optioneel):</translation>
    </message>
</context>
</TS>
