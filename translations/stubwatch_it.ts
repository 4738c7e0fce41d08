<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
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
        <translation>la voce %1 di &quot;%2&quot; non ha un nome, oppure la sua cronologia o i dati dello smettere non sono del tipo giusto</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>nella cronologia di %1, il tentativo %2 %3</translation>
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
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Testo semplice, al massimo %1 caratteri.</translation>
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
        <translation>&amp;Cosa è successo (facoltativo):</translation>
    </message>
</context>
</TS>
