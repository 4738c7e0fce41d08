<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Aún no hay intentos</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Duración de los intentos</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>no es un objeto</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>tiene un «%1» que no es un texto</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>tiene un «%1» que no es un número</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>no tiene un «%1» legible</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>termina antes de empezar</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>tiene un «%1» fuera de todo precio</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>tiene un «%1» que no es un número entero</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 en el byte %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>su formato no está donde debe</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>no tiene una versión legible</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>su «%1» o su «%2» no es del tipo debido</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>la entrada %1 de «%2» no tiene nombre, o su historial o sus datos del abandono no son del tipo debido</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>en el historial de %1, el intento %2 %3</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Intento actual:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>El más largo:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Intentos:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Abstinencia en total:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Ahorrado en total:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Intentos, los más recientes primero</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>Editar &amp;nota...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON...</source>
        <translation>Exportar &amp;JSON...</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>%1, in all:</source>
        <translation>%1, en total:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Empieza dentro de %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (el intento actual)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Aún no hay intentos.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 intento, el actual, marcado. Duración: %1. Intento actual: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 intento. Duración: %1. Intento actual: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln intento, el más antiguo primero, el actual al final y marcado. El más largo: %1. Media: %2. Intento actual: %3.</numerusform>
            <numerusform>%Ln intentos, los más antiguos primero, el actual al final y marcado. El más largo: %1. Media: %2. Intento actual: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln intento, el más antiguo primero. El más largo: %1. Media: %2. Intento actual: %3.</numerusform>
            <numerusform>%Ln intentos, los más antiguos primero. El más largo: %1. Media: %2. Intento actual: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Nota sobre el intento del %1 al %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>No se pudo guardar la nota: no se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Eliminar intento</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>¿Eliminar el intento del %1 al %2? No se podrá recuperar.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>No se pudo eliminar el intento: no se puede escribir el archivo de configuración.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Exportar los intentos como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Exportar todos los datos como JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importar datos</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 es demasiado grande para ser un archivo de datos de Stubwatch. No se importó nada.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>No se pudo leer %1: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 no es un archivo de datos de Stubwatch. No se importó nada.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 fue escrito por una versión más reciente de Stubwatch (formato de datos %2; esta versión lee el formato %3). No se importó nada.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 está dañado: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>No se puede escribir el archivo de configuración. No se importó nada.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Intentos importados: %1. Ya guardados, y dejados como estaban: %2.</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Texto sin formato, como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>El intento que terminó se guarda en el historial, y los contadores vuelven a contar desde el nuevo inicio.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>El nuevo intento &amp;empieza:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;Qué pasó (opcional):</translation>
    </message>
</context>
</TS>
