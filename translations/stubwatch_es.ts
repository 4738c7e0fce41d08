<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Icono de Stubwatch</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versión %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Calcula al segundo el tiempo transcurrido desde que dejaste de fumar, junto con el número de cigarrillos no fumados y el dinero ahorrado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Visita %1 para obtener actualizaciones y una versión en línea gratuita. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Los desarrolladores de Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch es software libre: puedes redistribuirlo y/o modificarlo según los términos de la Licencia Pública General GNU publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a tu elección) cualquier versión posterior.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>No se puede crear la carpeta %1: %2 no es una carpeta.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>No se puede crear la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>No se puede escribir %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>No se puede eliminar %1: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Inicia Stubwatch al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Tus cifras están en el portapapeles</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Pégalas con Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>La propia ventana de Stubwatch tenía el teclado, así que no se escribió nada en ella. Pega tus cifras con Ctrl+V donde las quieras.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Esta sesión del escritorio no le da portapapeles a Stubwatch, así que no se pudieron copiar tus cifras.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Muestra la versión de Stubwatch y termina.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Se inicia en el área de notificación, como la entrada de inicio de sesión. Si Stubwatch ya está en marcha, no pasa nada.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Imprime las cifras del vicio actual y termina. Solo lee el archivo de configuración: funciona tanto si Stubwatch está en marcha como si no, sin pantalla.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Con --status o --export: el vicio tal como lo nombra la lista de vicios, en lugar del actual.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Con --status: text (la frase de hotpaste, por omisión), json, waybar, i3blocks o polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Con --follow: los segundos entre dos líneas (1 por omisión).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch te acompaña después de dejar de fumar u otro hábito: el tiempo transcurrido, lo que no has consumido y el dinero ahorrado, en directo en una ventana y en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch solo admite opciones, no argumentos: «%1».</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status y --export no van juntas: indica una de las dos.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart inicia el programa y no va ni con --status ni con --export.</translation>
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
        <translation>--vice necesita el nombre de un vicio.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Formato desconocido «%1»: indica text, json, waybar, i3blocks o polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>El intervalo es un número entero de segundos de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export necesita el nombre de un archivo.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Prueba «stubwatch --help» para ver las opciones.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Con --status: imprime una línea cada segundo hasta que se detenga o hasta que nada lea ya las líneas, y vuelve a leer el archivo de configuración cuando cambia.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Escribe los intentos en archivo, como CSV si su nombre termina en .csv y, si no, como JSON con los datos del abandono y las opciones, y termina; - escribe el JSON en la salida estándar. Solo lee el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Gramos</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>consumidos</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>gramo</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Rótulos de Duri-r-ezare [tm]</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Rótulos propios</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Unidades, en plural</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Verbo de consumo</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Escribe un número</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Precio por</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Escribe el precio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Ninguna carpeta de datos (%2) contiene los sonidos de hitos (%1) ni skins: Stubwatch funciona en silencio y muestra los marcos de ventana del escritorio.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>Ninguna carpeta de datos (%2) contiene los sonidos de hitos (%1): Stubwatch funciona en silencio.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>Ninguna carpeta de datos (%2) contiene el sonido de hito %1 ni skins: Stubwatch no reproduce sonido en esos hitos y muestra los marcos de ventana del escritorio.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>Ninguna carpeta de datos (%2) contiene el sonido de hito %1: Stubwatch no reproduce sonido en esos hitos.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>Ninguna carpeta de datos (%1) contiene skins: Stubwatch muestra los marcos de ventana del escritorio.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>otra copia de Stubwatch en marcha mantiene el archivo bloqueado</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>otra copia de Stubwatch en marcha no deja de cambiar su archivo temporal</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 año</numerusform>
            <numerusform>%1 años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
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
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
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
        <translation> y</translation>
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
        <translation>Tu pulso ya empieza a volver a la normalidad.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 horas</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Tus niveles de oxígeno se recuperan y el monóxido de carbono de tu sangre se ha reducido a la mitad.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 horas</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>El monóxido de carbono ha desaparecido; tus pulmones expulsan la mucosidad y tus sentidos del gusto y del olfato mejoran.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 horas</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Puede que respires con más facilidad porque tus bronquios han empezado a relajarse, y tu energía aumenta.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 a 12 semanas</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Tu circulación ha mejorado, así que la sangre llega mucho mejor al corazón y a los músculos.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>3 a 9 meses</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>La tos, los silbidos al respirar y los problemas respiratorios mejoran a medida que tu función pulmonar aumenta hasta un 10&#xa0;%.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Tu riesgo de sufrir un infarto se ha reducido a la mitad en comparación con el de un fumador.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>5 a 10 años</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Tu riesgo adicional de cáncer de boca, garganta y laringe se reduce a la mitad, y tu riesgo de ictus disminuye.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 años</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Tu riesgo de morir de cáncer de pulmón se ha reducido a la mitad en comparación con el de un fumador.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 años</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Tu riesgo de enfermedad coronaria es cercano al de una persona que no fuma.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Cronología de la salud...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Alcanzada el %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Cronología de la salud</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Tu cuerpo empieza a recuperarse desde el momento en que dejas de fumar. Estas son las etapas, contadas desde el momento en que lo dejaste.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Etapas de la recuperación</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Una fila por etapa: el tiempo tras dejarlo, qué ocurre, si se ha alcanzado y quién lo dice.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Tras dejarlo</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Qué ocurre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Progreso hacia la siguiente etapa</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Una etapa indicada como un intervalo, como 2 a 12 semanas, cuenta como alcanzada al comienzo del intervalo. Son tiempos habituales: cada persona se recupera a su propio ritmo.
Cada etapa se cuenta tal como la cuenta su fuente: NHS, las páginas «Quit smoking» de NHS Better Health; American Cancer Society, «Benefits of quitting smoking over time».</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Se han alcanzado todas las etapas.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Siguiente etapa, %1 después de dejarlo: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Tiempo restante: %1</translation>
    </message>
</context>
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
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>tiene un «%1» con caracteres de control o de más de %Ln carácter</numerusform>
            <numerusform>tiene un «%1» con caracteres de control o de más de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>la opción «%1» contiene caracteres de control o más de %Ln carácter</numerusform>
            <numerusform>la opción «%1» contiene caracteres de control o más de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>el nombre de la entrada %1 de «%2» contiene caracteres de control o más de %Ln carácter</numerusform>
            <numerusform>el nombre de la entrada %1 de «%2» contiene caracteres de control o más de %Ln caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>los datos del abandono de %1 tienen un «%2» con caracteres de control o de más de %Ln carácter</numerusform>
            <numerusform>los datos del abandono de %1 tienen un «%2» con caracteres de control o de más de %Ln caracteres</numerusform>
        </translation>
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
        <translation>Tiempo sin consumir en total:</translation>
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
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Datos del abandono tomados del archivo: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Datos del abandono conservados tal como los fijaste aquí: %1. Los intentos del archivo se importaron de todos modos.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Opciones tomadas del archivo: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Opciones conservadas tal como las fijaste aquí: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Omitidos, porque Stubwatch no conoce estos vicios: %1.</translation>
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
        <translation>Al pulsar la tecla se copian tus cifras; pégalas con Ctrl+V en el programa en el que estás escribiendo.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>La tecla hotpaste no está disponible en esta sesión.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Al pulsar la tecla, tus cifras se escriben en el programa en el que estás escribiendo. Pulsada en la propia ventana de Stubwatch, las copia en su lugar.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Error del atajo de teclado: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Origen: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Control del atajo de teclado de Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>La tecla hotpaste no está disponible en este tipo de sesión (%1): el escritorio no permite que los programas reserven teclas para todo el sistema ni que escriban en otros programas.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 cigarrillo no fumado</numerusform>
            <numerusform>%1 cigarrillos no fumados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 cigarrillo restante</numerusform>
            <numerusform>%1 cigarrillos restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 cerveza no bebida</numerusform>
            <numerusform>%1 cervezas no bebidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 cerveza restante</numerusform>
            <numerusform>%1 cervezas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 copa no tomada</numerusform>
            <numerusform>%1 copas no tomadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 copa restante</numerusform>
            <numerusform>%1 copas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 subasta no ganada</numerusform>
            <numerusform>%1 subastas no ganadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 subasta restante</numerusform>
            <numerusform>%1 subastas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 billete no comprado</numerusform>
            <numerusform>%1 billetes no comprados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 billete restante</numerusform>
            <numerusform>%1 billetes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 M&amp;M no comido</numerusform>
            <numerusform>%1 M&amp;Ms no comidos</numerusform>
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
            <numerusform>%1 chicle no masticado</numerusform>
            <numerusform>%1 chicles no masticados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 chicle restante</numerusform>
            <numerusform>%1 chicles restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 barrita no comida</numerusform>
            <numerusform>%1 barritas no comidas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 barrita restante</numerusform>
            <numerusform>%1 barritas restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 café no bebido</numerusform>
            <numerusform>%1 cafés no bebidos</numerusform>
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
            <numerusform>%1 gramo no consumido</numerusform>
            <numerusform>%1 gramos no consumidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 gramo restante</numerusform>
            <numerusform>%1 gramos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 ahorrados.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Coste: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>%1 %2 restantes</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 no %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>PgUp</source>
        <extracomment>The Page Up key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>PgDn</source>
        <extracomment>The Page Down key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>End</source>
        <extracomment>The End key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The Home key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <extracomment>The left arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Impr Pant</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Supr</translation>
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
        <translation>Ahorrado: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Tiempo: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Oculta los datos del abandono.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Muestra los datos del abandono.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Oculta los hitos, las opciones y la tecla hotpaste.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Muestra los hitos, las opciones y la tecla hotpaste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Efectos de sonido (en pausa)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Elige el vicio:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Elige el vicio que se muestra</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Haz clic para escribir los datos del abandono</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Dinero ahorrado</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Últimos hitos</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Abandono</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Escribe tu fecha de abandono</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Escribe tu hora de abandono</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Escribe un número</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>El número es el total de cada día</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>El número es el total de la semana</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Escribe el precio</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Deslices</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>cigarrillos fumados de más</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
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
        <translation>Marca si hay que pulsar esta tecla modificadora</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Enter the key to be used to insert your quit stats into your word processor or e-mail program</source>
        <translation>Escribe la tecla que inserta tus cifras en tu procesador de textos o programa de correo</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Elegir vicio</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Mostrar u ocultar los datos del abandono</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Mostrar u ocultar los hitos y las opciones</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Fecha de abandono</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Hora de abandono</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Mostrar el tiempo en</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Tecla hotpaste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Haz clic para ver los datos del abandono.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Haz clic para escribir los datos del abandono.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Haz clic para ocultar los datos del abandono.</translation>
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
        <translation>Hito alcanzado</translation>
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
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocidad del icono</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Recursos en la web</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>Acerca de Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Cerrar Stubwatch</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Ocultar Stubwatch</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Mostrar Stubwatch</translation>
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
            <numerusform>%1 día</numerusform>
            <numerusform>%1 días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Escribir tus cifras desde el abandono</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>No hay ningún portal del escritorio en esta sesión de Wayland, y sin él ningún programa puede tener aquí una tecla para todo el sistema.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>El portal del escritorio no ofrece atajos globales, así que la tecla hotpaste no puede funcionar en esta sesión de Wayland.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Rechazaste la tecla hotpaste en el diálogo del escritorio. Vuelve a elegir la tecla para que se te pregunte otra vez.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>El portal del escritorio no respondió, así que la tecla hotpaste no funciona por ahora.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>El escritorio guarda el atajo hotpaste de Stubwatch sin tecla, así que por ahora ninguna tecla da tus cifras. Dale una tecla en la configuración de atajos de teclado del propio escritorio (en Plasma: Preferencias del sistema, Accesos rápidos, «stubwatch»), o elige otra combinación en la ventana de Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>El escritorio terminó el atajo global de la tecla hotpaste. Vuelve a elegir la tecla para reclamarla otra vez.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>El escritorio mantiene %1 como tecla hotpaste y no aceptó %2. La tecla se cambia en la configuración de atajos de teclado del propio escritorio.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>El escritorio no aceptó %1 como tecla hotpaste: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>El escritorio no aceptó %1 como tecla hotpaste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Empezar de nuevo...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch no puede guardar su configuración</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Tus cambios se mantienen mientras Stubwatch está en marcha, pero no se pudieron guardar en %1: %2. Stubwatch lo volverá a intentar en el próximo guardado.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch terminó sin guardar tus últimos cambios en %1: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Velocidad del icono</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Efectos de sonido</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Tecla hotpaste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Notificaciones de hitos</translation>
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
        <translation>&amp;Empezar de nuevo...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch no responde</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch ya está en marcha en este escritorio pero no ha respondido, así que no se pudo traer su ventana al frente, y este inicio termina. Si sigue así, cierra el Stubwatch que está en marcha (en el monitor del sistema, por ejemplo) e inícialo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Mantener siempre encima</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Dejar de mantener siempre encima</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>&amp;Desactivar skin</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Verde helecho</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Azul puerto</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Rojo amapola</translation>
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
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>No hay ningún archivo de configuración en %1: Stubwatch aún no se ha iniciado o el archivo se ha movido.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 es una carpeta, no un archivo de configuración.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 es demasiado grande para ser un archivo de configuración.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>No se puede leer el archivo de configuración %1: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>No hay ningún vicio «%1»: indica uno de estos: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>Los intentos van a un archivo propio, no encima del archivo de configuración %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>No se pudo escribir en la salida estándar: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 no es un archivo normal (es una tubería con nombre, un dispositivo o un socket), así que Stubwatch no lo abre.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 no es un archivo normal, así que los intentos no van ahí; indica el nombre de un archivo, o - para la salida estándar.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Muy lenta</translation>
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
        <translation>Muy rápida</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Periodo desconocido: no cuenta nada</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Periodo desconocido: cuenta como %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Cantidad por %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 no %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>%1 restantes</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Precio por %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch sin %1</translation>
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
        <translation>Tabaco</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Cerveza</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Lotería</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch sin tabaco</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch sin cerveza</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch sin alcohol</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch sin eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch sin lotería</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch sin M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch sin Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch sin Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch sin Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Cigarrillos fumados</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Cigarrillos no fumados</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Cigarrillos restantes</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Cigarrillos fumados de más</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Precio por paquete</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Cervezas bebidas</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Cervezas no bebidas</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Cervezas restantes</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Cervezas bebidas de más</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Precio por </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Copas tomadas</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Copas no tomadas</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Copas restantes</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Copas tomadas de más</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Precio por botella</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Subastas ganadas</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Subastas no ganadas</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Subastas restantes</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Subastas ganadas de más</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Precio por subasta</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Billetes comprados</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Billetes no comprados</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Billetes restantes</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Billetes comprados de más</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Precio por billete</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>M&amp;Ms comidos</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>M&amp;Ms no comidos</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>M&amp;Ms restantes</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>M&amp;Ms comidos de más</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Precio por bolsa</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Chicles masticados</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Chicles no masticados</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Chicles restantes</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Chicles masticados de más</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Precio por caja</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Barritas comidas</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Barritas no comidas</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Barritas restantes</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Barritas comidas de más</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Precio por barrita</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Cafés bebidos</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Cafés no bebidos</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Cafés restantes</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Cafés bebidos de más</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Precio por taza</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Gramos consumidos</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Gramos no consumidos</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Gramos restantes</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Gramos consumidos de más</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Precio por gramo</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Años transcurridos</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Meses transcurridos</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Semanas transcurridas</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Días transcurridos</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Horas transcurridas</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Minutos transcurridos</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Segundos transcurridos</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Años restantes</translation>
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
        <translation>Días restantes</translation>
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
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Ahorrado</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>por hora</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>al día</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>a la semana</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>al año</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Años</translation>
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
        <translation>Días</translation>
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
        <translation>Smokefree.gov (Instituto Nacional del Cáncer de EE.&#xa0;UU.)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australia)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: dejar de fumar</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: dejar de fumar</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: ayuda con las adicciones</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Control del atajo de teclado de Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>No se puede acceder a la pantalla X, así que no se puede reservar %1</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>No se puede leer el teclado de la pantalla X, así que no se puede reservar %1</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>No se puede reservar %1: el código de tecla %2 no corresponde a ninguna tecla de este escritorio</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>No se puede reservar %1: el teclado no tiene esa tecla</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 ya lo usa otro programa</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>No se puede reservar %1: el servidor X lo ha rechazado (error %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>No se pudieron escribir las cifras: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>no se puede leer el teclado de la pantalla X.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>una tecla seguía pulsada al cabo de tres segundos.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>el foco del teclado está en la propia ventana de Stubwatch.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>el teclado no tiene tecla para un carácter, ni ningún código de tecla libre.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n carácter no tiene ninguna tecla que lo produzca.</numerusform>
            <numerusform>%n caracteres no tienen ninguna tecla que los produzca.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Escritura de Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>no se puede acceder a la pantalla X.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>el servidor X no ofrece la extensión XTest o la XKB.</translation>
    </message>
</context>
</TS>
