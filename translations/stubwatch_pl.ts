<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Brak prób</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Długość prób</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Historia...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>nie jest obiektem</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>ma „%1”, które nie jest tekstem</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>ma „%1”, które nie jest liczbą</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>nie ma czytelnego „%1”</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>kończy się, zanim się zaczyna</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>ma „%1” poza wszelką ceną</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>ma „%1”, które nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 w bajcie %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>jego format nie jest na swoim miejscu</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>nie ma czytelnej wersji</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>jego „%1” lub „%2” nie jest właściwego rodzaju</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>wpis %1 w „%2” nie ma nazwy albo jego historia lub dane rzucenia nie są właściwego rodzaju</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>w historii %1 próba %2 %3</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Obecna próba:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Najdłuższa:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Średnio:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Próby:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Abstynencja łącznie:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Zaoszczędzono łącznie:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Próby, od najnowszej</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>Edytuj &amp;notatkę...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Usuń...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Eksportuj &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Eksportuj &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, łącznie:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Początek</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Zaoszczędzone pieniądze</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Zaczyna się za %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (obecna próba)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Brak prób.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 próba, obecna, zaznaczona. Długość: %1. Obecna próba: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 próba. Długość: %1. Obecna próba: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln próba, od najstarszej, obecna na końcu i zaznaczona. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
            <numerusform>%Ln próby, od najstarszej, obecna na końcu i zaznaczona. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
            <numerusform>%Ln prób, od najstarszej, obecna na końcu i zaznaczona. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln próba, od najstarszej. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
            <numerusform>%Ln próby, od najstarszej. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
            <numerusform>%Ln prób, od najstarszej. Najdłuższa: %1. Średnio: %2. Obecna próba: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Notatka do próby od %1 do %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>Nie udało się zapisać notatki: nie można zapisać pliku ustawień.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Usuń próbę</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>Usunąć próbę od %1 do %2? Nie da się jej przywrócić.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>Nie udało się usunąć próby: nie można zapisać pliku ustawień.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Eksportuj próby do CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Eksportuj wszystkie dane do JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importuj dane</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 jest o wiele za duży jak na plik danych Stubwatch. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Nie udało się odczytać %1: %2. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 nie jest plikiem danych Stubwatch. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 zapisała nowsza wersja programu Stubwatch (format danych %2; ta wersja czyta format %3). Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 jest uszkodzony: %2. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>Nie można zapisać pliku ustawień. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Zaimportowane próby: %1. Już zapisane, pozostawione bez zmian: %2.</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Zwykły tekst, najwyżej %1 znaków.</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>Zakończona próba zostaje w historii, a liczniki liczą od nowa od nowego początku.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>Nowa próba &amp;zaczyna się:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Co się stało (opcjonalnie):</translation>
    </message>
</context>
</TS>
