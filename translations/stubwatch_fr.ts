<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Texte brut, %1 caractères au plus.</translation>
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
</TS>
