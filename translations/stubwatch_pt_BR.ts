<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Ícone do Stubwatch</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versão %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Calcula, com precisão de segundos, o tempo desde que você parou de fumar, além do número de cigarros não fumados e do dinheiro economizado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informações do &amp;sistema...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informações do sistema</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Acesse %1 para obter atualizações e uma versão on-line gratuita. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>As informações do sistema não estão disponíveis no momento</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Os desenvolvedores do Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU publicada pela Free Software Foundation, na versão 3 da licença ou (a seu critério) em qualquer versão posterior.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Não é possível criar a pasta %1: %2 não é uma pasta.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Não é possível criar a pasta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Não é possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Não é possível remover %1: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Inicia o Stubwatch ao entrar na sessão</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Seus números estão na área de transferência</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Cole-os com Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>A própria janela do Stubwatch estava com o teclado, então nada foi digitado nela. Cole seus números com Ctrl+V onde quiser.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Esta sessão da área de trabalho não dá ao Stubwatch uma área de transferência, então seus números não puderam ser copiados.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e encerra.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Mostra a versão do Stubwatch e encerra.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Inicia na área de notificação, como a entrada de login. Se o Stubwatch já estiver em execução, nada acontece.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Imprime os números do vício atual e encerra. Lê apenas o arquivo de configurações: funciona com ou sem o Stubwatch em execução, sem tela.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Com --status ou --export: o vício como a lista de vícios o nomeia, em vez do atual.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Com --status: text (a frase do hotpaste, o padrão), json, waybar, i3blocks ou polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Com --follow: os segundos entre duas linhas (1 por padrão).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>O Stubwatch faz companhia a você depois que você parou de fumar ou largou outro hábito: o tempo desde então, o que você não consumiu e o dinheiro economizado, ao vivo em uma janela e na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>O Stubwatch aceita apenas opções, não argumentos: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status e --export não combinam: informe apenas uma delas.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart inicia o programa e não combina com --status nem com --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 acompanha --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice acompanha --status ou --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval acompanha --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice precisa do nome de um vício.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Formato desconhecido &quot;%1&quot;: informe text, json, waybar, i3blocks ou polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>O intervalo é um número inteiro de segundos de 1 a %1, não &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export precisa do nome de um arquivo.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Experimente &quot;stubwatch --help&quot; para ver as opções.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Com --status: imprime uma linha por segundo até ser encerrado ou até que nada mais leia as linhas, lendo o arquivo de configurações de novo quando ele muda.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Grava as tentativas em arquivo, como CSV quando o nome termina em .csv e, nos outros casos, como JSON com os dados da parada e as opções, e encerra; - grava o JSON na saída padrão. Lê apenas o arquivo de configurações.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Gramas</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>consumidos</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>grama</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Rótulos do Duri-r-ezare [tm]</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Rótulos próprios</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Unidades, no plural</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Verbo de consumo</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Digite um número</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Preço por</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Digite o preço</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>compra</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>Nenhuma pasta de dados (%2) contém os sons de marcos (%1) nem skins: o Stubwatch fica em silêncio e mostra as molduras de janela da área de trabalho.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>Nenhuma pasta de dados (%2) contém os sons de marcos (%1): o Stubwatch fica em silêncio.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>Nenhuma pasta de dados (%2) contém o som de marco %1 nem skins: o Stubwatch não toca som nesses marcos e mostra as molduras de janela da área de trabalho.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>Nenhuma pasta de dados (%2) contém o som de marco %1: o Stubwatch não toca som nesses marcos.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>Nenhuma pasta de dados (%1) contém skins: o Stubwatch mostra as molduras de janela da área de trabalho.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>outra cópia do Stubwatch em execução mantém o arquivo bloqueado</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>outra cópia do Stubwatch em execução não para de alterar o arquivo temporário dele</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 ano</numerusform>
            <numerusform>%1 anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mês</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 semana</numerusform>
            <numerusform>%1 semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuto</numerusform>
            <numerusform>%1 minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 segundo</numerusform>
            <numerusform>%1 segundos</numerusform>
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
        <translation>d</translation>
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
        <translation>20 minutos</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Sua pulsação já começa a voltar ao normal.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Seus níveis de oxigênio estão se recuperando, e o monóxido de carbono no seu sangue caiu pela metade.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 horas</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>O monóxido de carbono foi eliminado; seus pulmões estão expelindo o muco, e seu paladar e olfato estão melhorando.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 horas</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Respirar pode parecer mais fácil porque seus brônquios começaram a relaxar, e sua energia está aumentando.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 a 12 semanas</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Sua circulação melhorou, e o sangue chega muito melhor ao coração e aos músculos.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>3 a 9 meses</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>Tosse, chiado no peito e problemas respiratórios melhoram à medida que sua função pulmonar aumenta em até 10%.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Seu risco de ataque cardíaco caiu pela metade em comparação com o de um fumante.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>5 a 10 anos</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Seu risco adicional de câncer de boca, garganta e laringe cai pela metade, e seu risco de AVC diminui.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 anos</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Seu risco de morrer de câncer de pulmão caiu pela metade em comparação com o de um fumante.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 anos</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Seu risco de doença coronariana é próximo ao de um não fumante.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Linha do tempo da saúde...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Alcançada em %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Linha do tempo da saúde</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Seu corpo começa a se recuperar a partir do momento em que você para de fumar. Estas são as etapas, contadas a partir do momento em que você parou.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Etapas da recuperação</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Uma linha por etapa: o tempo depois de parar, o que acontece, se foi alcançada e quem afirma isso.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Depois de parar</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>O que acontece</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Pela frente</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Progresso até a próxima etapa</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Uma etapa dada como um intervalo de tempo, como 2 a 12 semanas, conta como alcançada no início do intervalo. São tempos típicos: cada pessoa se recupera no seu próprio ritmo.
Cada etapa é descrita como sua fonte a descreve: NHS, as páginas &quot;Quit smoking&quot; do NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Todas as etapas foram alcançadas.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Próxima etapa, %1 depois de parar: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Tempo restante: %1</translation>
    </message>
</context>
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
        <translation>a entrada %1 de &quot;%2&quot; não tem nome, ou o histórico ou os dados da parada não são do tipo certo</translation>
    </message>
    <message>
        <source>in the history of %1, attempt %2 %3</source>
        <translation>no histórico de %1, a tentativa %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>tem um &quot;%1&quot; com caracteres de controle ou mais de %Ln caractere</numerusform>
            <numerusform>tem um &quot;%1&quot; com caracteres de controle ou mais de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>a opção &quot;%1&quot; contém caracteres de controle ou mais de %Ln caractere</numerusform>
            <numerusform>a opção &quot;%1&quot; contém caracteres de controle ou mais de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>o nome da entrada %1 de &quot;%2&quot; contém caracteres de controle ou mais de %Ln caractere</numerusform>
            <numerusform>o nome da entrada %1 de &quot;%2&quot; contém caracteres de controle ou mais de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>os dados da parada de %1 têm um &quot;%2&quot; com caracteres de controle ou mais de %Ln caractere</numerusform>
            <numerusform>os dados da parada de %1 têm um &quot;%2&quot; com caracteres de controle ou mais de %Ln caracteres</numerusform>
        </translation>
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
        <translation>Tempo sem consumir no total:</translation>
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
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Dados da parada trazidos do arquivo: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Dados da parada mantidos como você os definiu aqui: %1. As tentativas do arquivo foram importadas mesmo assim.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Opções trazidas do arquivo: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Opções mantidas como você as definiu aqui: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Deixados de fora, porque o Stubwatch não conhece esses vícios: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>tecla %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Pressionar a tecla copia seus números; cole-os com Ctrl+V no programa em que você está escrevendo.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>A tecla hotpaste não está disponível nesta sessão.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Pressionar a tecla digita seus números no programa em que você está escrevendo. Pressionada na própria janela do Stubwatch, ela os copia em vez disso.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Erro no atalho de teclado: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origem: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Controle do atalho de teclado do Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>A tecla hotpaste não está disponível neste tipo de sessão (%1): a área de trabalho não permite que os programas reservem teclas para todo o sistema nem digitem em outros programas.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 cigarro não fumado</numerusform>
            <numerusform>%1 cigarros não fumados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 cigarro restante</numerusform>
            <numerusform>%1 cigarros restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 cerveja não bebida</numerusform>
            <numerusform>%1 cervejas não bebidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 cerveja restante</numerusform>
            <numerusform>%1 cervejas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 dose não consumida</numerusform>
            <numerusform>%1 doses não consumidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 dose restante</numerusform>
            <numerusform>%1 doses restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 leilão não ganho</numerusform>
            <numerusform>%1 leilões não ganhos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 leilão restante</numerusform>
            <numerusform>%1 leilões restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 bilhete não comprado</numerusform>
            <numerusform>%1 bilhetes não comprados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 bilhete restante</numerusform>
            <numerusform>%1 bilhetes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 M&amp;M não comido</numerusform>
            <numerusform>%1 M&amp;Ms não comidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 M&amp;M restante</numerusform>
            <numerusform>%1 M&amp;Ms restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 goma não mascada</numerusform>
            <numerusform>%1 gomas não mascadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 goma restante</numerusform>
            <numerusform>%1 gomas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 barra não comida</numerusform>
            <numerusform>%1 barras não comidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 barra restante</numerusform>
            <numerusform>%1 barras restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 café não bebido</numerusform>
            <numerusform>%1 cafés não bebidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 café restante</numerusform>
            <numerusform>%1 cafés restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 grama não consumido</numerusform>
            <numerusform>%1 gramas não consumidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 grama restante</numerusform>
            <numerusform>%1 gramas restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 economizados.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Custo: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>%1 %2 restantes</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 não %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>PgUp</source>
        <extracomment>The Page Up key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDn</source>
        <extracomment>The Page Down key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>PgDn</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The End key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>End</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The Home key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Home</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Cima</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>PrtSc</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Delete</translation>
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
        <translation>Economizado: %1</translation>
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
        <translation>Oculta os dados da parada.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Mostra os dados da parada.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Oculta os marcos, as opções e a tecla hotpaste.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Mostra os marcos, as opções e a tecla hotpaste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Sons (em pausa)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Escolha o vício:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Escolha o vício a exibir</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Clique para digitar os dados da parada</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinheiro economizado</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Últimos marcos</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Dados da parada</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Digite a data da parada</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Digite a hora da parada</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Digite um número</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>O número é o total de cada dia</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>O número é o total da semana</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Digite o preço</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Deslizes</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>cigarros fumados a mais</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Mostrar contadores</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Tecla hotpaste</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Marque se esta tecla modificadora precisa ser pressionada</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Enter the key to be used to insert your quit stats into your word processor or e-mail program</source>
        <translation>Digite a tecla que insere seus números no editor de texto ou no programa de e-mail</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Escolher vício</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Mostrar ou ocultar os dados da parada</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Mostrar ou ocultar marcos e opções</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Data da parada</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Hora da parada</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Mostrar o tempo em</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Tecla hotpaste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Clique para ver os dados da parada.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Clique para digitar os dados da parada.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Clique para ocultar os dados da parada.</translation>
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
        <translation>Marco alcançado</translation>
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
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocidade do ícone</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Recursos na web</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>Sobre o Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Encerrar o Stubwatch</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Ocultar o Stubwatch</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Mostrar o Stubwatch</translation>
    </message>
</context>
<context>
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 hora</numerusform>
            <numerusform>%1 horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 dia</numerusform>
            <numerusform>%1 dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Digitar seus números desde que você parou</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>Nenhum portal da área de trabalho está em execução nesta sessão Wayland, e sem ele nenhum programa pode ter aqui uma tecla para todo o sistema.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>O portal da área de trabalho não oferece atalhos globais, então a tecla hotpaste não pode funcionar nesta sessão Wayland.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Você recusou a tecla hotpaste na caixa de diálogo da área de trabalho. Escolha a tecla de novo para que a pergunta seja feita mais uma vez.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>O portal da área de trabalho não respondeu, então a tecla hotpaste não está funcionando por enquanto.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>A área de trabalho mantém o atalho hotpaste do Stubwatch sem tecla, então por enquanto nenhuma tecla dá seus números. Atribua uma tecla a ele nas configurações de atalhos de teclado da própria área de trabalho (no Plasma: Configurações do sistema, Atalhos, &quot;stubwatch&quot;), ou escolha outra combinação na janela do Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>A área de trabalho encerrou o atalho global da tecla hotpaste. Escolha a tecla de novo para reivindicá-la mais uma vez.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>A área de trabalho mantém %1 como tecla hotpaste e não aceitou %2. A tecla é alterada nas configurações de atalhos de teclado da própria área de trabalho.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>A área de trabalho não aceitou %1 como tecla hotpaste: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>A área de trabalho não aceitou %1 como tecla hotpaste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Recomeçar...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>O Stubwatch não consegue salvar suas configurações</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Suas alterações são mantidas enquanto o Stubwatch está em execução, mas não puderam ser salvas em %1: %2. O Stubwatch tentará de novo no próximo salvamento.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>O Stubwatch foi encerrado sem salvar suas últimas alterações em %1: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocidade do ícone</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Tecla hotpaste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Notificações de marcos</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Mostrar contadores</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>&amp;Recomeçar...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>O Stubwatch não responde</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>O Stubwatch já está em execução nesta área de trabalho, mas não respondeu; por isso, a janela dele não pôde ser trazida para a frente, e esta inicialização termina. Se continuar assim, encerre o Stubwatch em execução (no monitor do sistema, por exemplo) e inicie-o de novo.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Manter sempre no topo</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Deixar de manter sempre no topo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>&amp;Desativar skin</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Sempre no &amp;topo</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Verde-samambaia</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Azul-porto</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagoa</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Vermelho-papoula</translation>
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
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Não há arquivo de configurações em %1: o Stubwatch ainda não foi iniciado ou o arquivo foi movido.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 é uma pasta, não um arquivo de configurações.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 é grande demais para ser um arquivo de configurações.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>O arquivo de configurações %1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Não existe o vício &quot;%1&quot;: informe um destes: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>As tentativas vão para um arquivo próprio, não por cima do arquivo de configurações %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Não foi possível gravar %1: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Não foi possível gravar na saída padrão: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 não é um arquivo comum (é um pipe nomeado, um dispositivo ou um socket), então o Stubwatch não o abre.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 não é um arquivo comum, então as tentativas não vão para lá; informe o nome de um arquivo, ou - para a saída padrão.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Muito lenta</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Muito rápida</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Período desconhecido: não conta nada</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Período desconhecido: conta como %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Quantidade por %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 não %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>%1 a mais</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Preço por %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch sem %1</translation>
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
        <translation>Cigarro</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Cerveja</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Bebida</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Loteria</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch sem cigarro</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch sem cerveja</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch sem bebida</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch sem eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch sem loteria</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch sem M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch sem Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch sem Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch sem Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Cigarros fumados</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarros não fumados</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Cigarros restantes</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Cigarros fumados a mais</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Preço por maço</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Cervejas bebidas</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Cervejas não bebidas</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Cervejas restantes</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Cervejas bebidas a mais</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Preço por </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Doses consumidas</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Doses não consumidas</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Doses restantes</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Doses consumidas a mais</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Preço por garrafa</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Leilões ganhos</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Leilões não ganhos</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Leilões restantes</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Leilões ganhos a mais</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Preço por leilão</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Bilhetes comprados</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Bilhetes não comprados</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Bilhetes restantes</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Bilhetes comprados a mais</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Preço por bilhete</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>M&amp;Ms comidos</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>M&amp;Ms não comidos</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>M&amp;Ms restantes</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>M&amp;Ms comidos a mais</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Preço por pacote</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Gomas mascadas</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Gomas não mascadas</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Gomas restantes</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Gomas mascadas a mais</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Preço por caixa</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Barras comidas</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Barras não comidas</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Barras restantes</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Barras comidas a mais</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Preço por barra</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Cafés bebidos</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Cafés não bebidos</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Cafés restantes</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Cafés bebidos a mais</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Preço por copo</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Gramas consumidos</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Gramas não consumidos</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Gramas restantes</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Gramas consumidos a mais</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Preço por grama</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Anos passados</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Meses passados</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Semanas passadas</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Dias passados</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Horas passadas</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Minutos passados</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Segundos passados</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Anos restantes</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Meses restantes</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Semanas restantes</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Dias restantes</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Horas restantes</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Minutos restantes</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Economizado</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>por hora</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>por dia</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>por semana</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>por mês</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>por ano</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Anos</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semanas</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Instituto Nacional do Câncer dos EUA)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Austrália)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: parar de fumar</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: parar de fumar</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: apoio contra a dependência</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Controle do atalho de teclado do Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>Não foi possível acessar a tela X, então %1 não pode ser reservado</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Não foi possível ler o teclado da tela X, então %1 não pode ser reservado</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>%1 não pode ser reservado: o código de tecla %2 não corresponde a nenhuma tecla desta área de trabalho</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>%1 não pode ser reservado: o teclado não tem essa tecla</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 já está em uso por outro programa</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>%1 não pode ser reservado: o servidor X recusou (erro %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>Não foi possível digitar os números: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>não foi possível ler o teclado da tela X.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>uma tecla ainda estava pressionada depois de três segundos.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>o foco do teclado está na própria janela do Stubwatch.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>o teclado não tem tecla para um caractere, nem um código de tecla livre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n caractere não tem tecla que o produza.</numerusform>
            <numerusform>%n caracteres não têm tecla que os produza.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Digitação do Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>não foi possível acessar a tela X.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>o servidor X não oferece a extensão XTest ou a XKB.</translation>
    </message>
</context>
</TS>
