<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>HistoryChart</name>
    <message>
        <source>No attempts yet</source>
        <translation>Nenhuma tentativa ainda</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Lengths of the attempts</source>
        <translation>Duração das tentativas</translation>
    </message>
</context>
<context>
    <name>HistoryEntry</name>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
</context>
<context>
    <name>HistoryExport</name>
    <message>
        <source>is not an object</source>
        <translation>não é um objeto</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a text</source>
        <translation>tem um &quot;%1&quot; que não é um texto</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is not a number</source>
        <translation>tem um &quot;%1&quot; que não é um número</translation>
    </message>
    <message>
        <source>has no readable &quot;%1&quot;</source>
        <translation>não tem um &quot;%1&quot; legível</translation>
    </message>
    <message>
        <source>ends before it starts</source>
        <translation>termina antes de começar</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; beyond any price</source>
        <translation>tem um &quot;%1&quot; além de qualquer preço</translation>
    </message>
    <message>
        <source>has a &quot;%1&quot; that is no whole number</source>
        <translation>tem um &quot;%1&quot; que não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 no byte %2</translation>
    </message>
    <message>
        <source>its format is not where it belongs</source>
        <translation>o formato não está onde deveria</translation>
    </message>
    <message>
        <source>it has no readable version</source>
        <translation>não tem uma versão legível</translation>
    </message>
    <message>
        <source>its &quot;%1&quot; or &quot;%2&quot; is not of its kind</source>
        <translation>o &quot;%1&quot; ou o &quot;%2&quot; não é do tipo certo</translation>
    </message>
    <message>
        <source>entry %1 of &quot;%2&quot; has no name, or its history or quit details are not of their kind</source>
        <translation>a entrada %1 de &quot;%2&quot; não tem nome, ou o histórico ou os dados do abandono não são do tipo certo</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>no histórico de %1, a tentativa %2 %3</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Current attempt:</source>
        <translation>Tentativa atual:</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>A mais longa:</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>Média:</translation>
    </message>
    <message>
        <source>Attempts:</source>
        <translation>Tentativas:</translation>
    </message>
    <message>
        <source>Time free in all:</source>
        <translation>Abstinência no total:</translation>
    </message>
    <message>
        <source>Saved in all:</source>
        <translation>Economizado no total:</translation>
    </message>
    <message>
        <source>Attempts, newest first</source>
        <translation>Tentativas, as mais recentes primeiro</translation>
    </message>
    <message>
        <source>Edit &amp;Note...</source>
        <translation>Editar &amp;nota...</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Excluir...</translation>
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
        <translation>%1, no total:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinheiro economizado</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <translation>Começa em %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>%1 (the current attempt)</source>
        <translation>%1 (a tentativa atual)</translation>
    </message>
    <message>
        <source>No attempts yet.</source>
        <translation>Nenhuma tentativa ainda.</translation>
    </message>
    <message>
        <source>1 attempt, the current one, marked. Length: %1. Current attempt: %2.</source>
        <translation>1 tentativa, a atual, destacada. Duração: %1. Tentativa atual: %2.</translation>
    </message>
    <message>
        <source>1 attempt. Length: %1. Current attempt: %2.</source>
        <translation>1 tentativa. Duração: %1. Tentativa atual: %2.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first, the current one last and marked. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentativa, da mais antiga, a atual por último e destacada. A mais longa: %1. Média: %2. Tentativa atual: %3.</numerusform>
            <numerusform>%Ln tentativas, da mais antiga, a atual por último e destacada. A mais longa: %1. Média: %2. Tentativa atual: %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln attempts, oldest first. Longest: %1. Average: %2. Current attempt: %3.</source>
        <translation>
            <numerusform>%Ln tentativa, da mais antiga. A mais longa: %1. Média: %2. Tentativa atual: %3.</numerusform>
            <numerusform>%Ln tentativas, da mais antiga. A mais longa: %1. Média: %2. Tentativa atual: %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Note on the attempt from %1 to %2:</source>
        <translation>&amp;Nota sobre a tentativa de %1 a %2:</translation>
    </message>
    <message>
        <source>The note could not be saved: the settings file cannot be written.</source>
        <translation>Não foi possível salvar a nota: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Delete Attempt</source>
        <translation>Excluir tentativa</translation>
    </message>
    <message>
        <source>Delete the attempt from %1 to %2? It cannot be brought back.</source>
        <translation>Excluir a tentativa de %1 a %2? Ela não poderá ser recuperada.</translation>
    </message>
    <message>
        <source>The attempt could not be deleted: the settings file cannot be written.</source>
        <translation>Não foi possível excluir a tentativa: o arquivo de configurações não pode ser gravado.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Export the Attempts as CSV</source>
        <translation>Exportar as tentativas como CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export All Data as JSON</source>
        <translation>Exportar todos os dados como JSON</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Import Data</source>
        <translation>Importar dados</translation>
    </message>
    <message>
        <source>JSON files (*.json);;All files (*)</source>
        <translation>Arquivos JSON (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>%1 is far too large to be a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 é grande demais para ser um arquivo de dados do Stubwatch. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Não foi possível ler %1: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 is not a Stubwatch data file. Nothing was imported.</source>
        <translation>%1 não é um arquivo de dados do Stubwatch. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Stubwatch (data format %2; this version reads format %3). Nothing was imported.</source>
        <translation>%1 foi gravado por uma versão mais nova do Stubwatch (formato de dados %2; esta versão lê o formato %3). Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2. Nothing was imported.</source>
        <translation>%1 está danificado: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>The settings file cannot be written. Nothing was imported.</source>
        <translation>O arquivo de configurações não pode ser gravado. Nada foi importado.</translation>
    </message>
    <message>
        <source>Attempts imported: %1. Already kept, and left as they were: %2.</source>
        <translation>Tentativas importadas: %1. Já guardadas, e deixadas como estavam: %2.</translation>
    </message>
</context>
<context>
    <name>NoteEdit</name>
    <message>
        <source>Plain text, at most %1 characters.</source>
        <translation>Texto simples, no máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>StartAgainDialog</name>
    <message>
        <source>Start Again</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>The attempt that ended is kept in the history, and the meters count again from the new start.</source>
        <translation>A tentativa que terminou fica no histórico, e os contadores voltam a contar a partir do novo início.</translation>
    </message>
    <message>
        <source>The new attempt &amp;starts:</source>
        <translation>A nova tentativa &amp;começa:</translation>
    </message>
    <message>
        <source>&amp;What happened (optional):</source>
        <translation>&amp;O que aconteceu (opcional):</translation>
    </message>
</context>
</TS>
