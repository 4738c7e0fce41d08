<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Stubwatch-pictogram</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Versie %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Berekent tot op de seconde de tijd sinds je met roken bent gestopt, samen met het aantal niet gerookte sigaretten en het bespaarde geld.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Systeeminfo</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Ga naar %1 voor updates en een gratis onlineversie. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeeminformatie is op dit moment niet beschikbaar</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 De ontwikkelaars van Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch is vrije software: je mag het verspreiden en/of wijzigen onder de voorwaarden van de GNU General Public License zoals gepubliceerd door de Free Software Foundation, versie 3 van de licentie of (naar keuze) een latere versie.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Kan de map %1 niet maken: %2 is geen map.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Kan de map %1 niet maken: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Kan %1 niet schrijven: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Kan %1 niet verwijderen: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Start Stubwatch bij het aanmelden</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Je cijfers staan op het klembord</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Plak ze met Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>Het venster van Stubwatch zelf had het toetsenbord, dus er is niets in getypt. Plak je cijfers met Ctrl+V waar je ze wilt hebben.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Deze bureaubladsessie geeft Stubwatch geen klembord, dus je cijfers konden niet worden gekopieerd.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Toont de versie van Stubwatch en stopt.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Start in het systeemvak, zoals het aanmeldingsitem. Als Stubwatch al draait, gebeurt er niets.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Drukt de cijfers van de huidige ondeugd af en stopt. Leest alleen het instellingenbestand: werkt of Stubwatch nu draait of niet, zonder scherm.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Met --status of --export: de ondeugd zoals de lijst van ondeugden haar noemt, in plaats van de huidige.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Met --status: text (de hotpaste-zin, de standaard), json, waybar, i3blocks of polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>formaat</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Met --follow: de seconden tussen twee regels (standaard 1).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch houdt je gezelschap nadat je bent gestopt met roken of een andere gewoonte: de tijd sindsdien, wat je niet hebt gebruikt en het bespaarde geld, live in een venster en in het systeemvak.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch neemt alleen opties, geen argumenten: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status en --export gaan niet samen: geef er één van.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart start het programma en gaat niet samen met --status of --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 hoort bij --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice hoort bij --status of --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval hoort bij --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice heeft de naam van een ondeugd nodig.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Onbekend formaat &quot;%1&quot;: geef text, json, waybar, i3blocks of polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Het interval is een geheel aantal seconden van 1 tot %1, niet &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export heeft de naam van een bestand nodig.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Probeer &quot;stubwatch --help&quot; voor de opties.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Met --status: drukt elke seconde een regel af tot het wordt gestopt of tot niets de regels meer leest, en leest het instellingenbestand opnieuw als het verandert.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Schrijft de pogingen naar bestand, als CSV als de naam op .csv eindigt en anders als JSON met de stopgegevens en de opties, en stopt; - schrijft de JSON naar de standaarduitvoer. Leest alleen het instellingenbestand.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Grammen</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>gebruikt</translation>
    </message>
    <message>
        <source>gram</source>
        <comment>The custom vice&apos;s default container: what one buys, after &quot;per&quot;</comment>
        <translation>gram</translation>
    </message>
</context>
<context>
    <name>CustomizeDialog</name>
    <message>
        <source>Duri-r-ezare [tm] Caption Editor</source>
        <translation>Bijschriften van Duri-r-ezare [tm]</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Eigen bijschriften</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Eenheden, meervoud</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Werkwoord voor gebruiken</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Prijs per</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Voer de prijs in</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>aankoop</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>In geen enkele gegevensmap (%2) staan mijlpaalgeluiden (%1) of skins: Stubwatch blijft stil en toont de vensterranden van het bureaublad.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>In geen enkele gegevensmap (%2) staan mijlpaalgeluiden (%1): Stubwatch blijft stil.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>In geen enkele gegevensmap (%2) staan het mijlpaalgeluid %1 of skins: Stubwatch speelt bij die mijlpalen geen geluid en toont de vensterranden van het bureaublad.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>In geen enkele gegevensmap (%2) staat het mijlpaalgeluid %1: Stubwatch speelt bij die mijlpalen geen geluid.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>In geen enkele gegevensmap (%1) staan skins: Stubwatch toont de vensterranden van het bureaublad.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>een andere actieve kopie van Stubwatch houdt het bestand vergrendeld</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>een andere actieve kopie van Stubwatch blijft het tijdelijke bestand ervan wijzigen</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 jaar</numerusform>
            <numerusform>%1 jaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 maand</numerusform>
            <numerusform>%1 maanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 week</numerusform>
            <numerusform>%1 weken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 dag</numerusform>
            <numerusform>%1 dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 uur</numerusform>
            <numerusform>%1 uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuut</numerusform>
            <numerusform>%1 minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 seconde</numerusform>
            <numerusform>%1 seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>y</source>
        <comment>years, short, after the number</comment>
        <translation>j</translation>
    </message>
    <message>
        <source>m</source>
        <comment>months, short, after the number</comment>
        <translation>m</translation>
    </message>
    <message>
        <source>w</source>
        <comment>weeks, short, after the number</comment>
        <translation>w</translation>
    </message>
    <message>
        <source>d</source>
        <comment>days, short, after the number</comment>
        <translation>d</translation>
    </message>
    <message>
        <source>h</source>
        <comment>hours, short, after the number</comment>
        <translation>u</translation>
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
        <translation> en</translation>
    </message>
</context>
<context>
    <name>HealthTimeline</name>
    <message>
        <source>20 minutes</source>
        <translation>20 minuten</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Je hartslag begint al weer normaal te worden.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 uur</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Je zuurstofgehalte herstelt zich en het koolmonoxide in je bloed is gehalveerd.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 uur</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>Het koolmonoxide is verdwenen; je longen ruimen slijm op en je smaak en reuk worden beter.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 uur</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Ademhalen kan makkelijker aanvoelen doordat je luchtwegen zich zijn gaan ontspannen, en je energie neemt toe.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>2 tot 12 weken</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Je bloedsomloop is verbeterd, zodat je bloed veel beter naar je hart en spieren wordt gepompt.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>3 tot 9 maanden</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>Hoesten, piepende ademhaling en ademhalingsproblemen nemen af doordat je longfunctie met tot wel 10% toeneemt.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 jaar</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Je risico op een hartaanval is gehalveerd ten opzichte van dat van een roker.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>5 tot 10 jaar</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Je extra risico op kanker van mond, keel en strottenhoofd wordt gehalveerd, en je risico op een beroerte neemt af.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 jaar</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Je risico om aan longkanker te overlijden is gehalveerd ten opzichte van dat van een roker.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 jaar</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Je risico op coronaire hartziekte ligt dicht bij dat van een niet-roker.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Gezondheidstijdlijn...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Bereikt op %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Gezondheidstijdlijn</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Je lichaam begint te herstellen vanaf het moment dat je stopt met roken. Dit zijn de fasen, gerekend vanaf je stopmoment.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Fasen van herstel</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Eén rij per fase: de tijd na het stoppen, wat er gebeurt, of de fase bereikt is en wie dat zegt.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Na het stoppen</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Wat er gebeurt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Nog te gaan</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Voortgang naar de volgende fase</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Een fase die als tijdsspanne is opgegeven, zoals 2 tot 12 weken, telt als bereikt aan het begin van die spanne. Dit zijn gangbare tijden: iedereen herstelt in zijn eigen tempo.
Elke fase staat er zoals de bron haar beschrijft: NHS, de pagina&apos;s &quot;Quit smoking&quot; van NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Alle fasen zijn bereikt.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Volgende fase, %1 na het stoppen: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Nog %1</translation>
    </message>
</context>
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
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>heeft een &quot;%1&quot; met stuurtekens of van meer dan %Ln teken</numerusform>
            <numerusform>heeft een &quot;%1&quot; met stuurtekens of van meer dan %Ln tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>de optie &quot;%1&quot; bevat stuurtekens of meer dan %Ln teken</numerusform>
            <numerusform>de optie &quot;%1&quot; bevat stuurtekens of meer dan %Ln tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>de naam van item %1 van &quot;%2&quot; bevat stuurtekens of meer dan %Ln teken</numerusform>
            <numerusform>de naam van item %1 van &quot;%2&quot; bevat stuurtekens of meer dan %Ln tekens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>de stopgegevens van %1 hebben een &quot;%2&quot; met stuurtekens of van meer dan %Ln teken</numerusform>
            <numerusform>de stopgegevens van %1 hebben een &quot;%2&quot; met stuurtekens of van meer dan %Ln tekens</numerusform>
        </translation>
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
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Stopgegevens overgenomen uit het bestand: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Stopgegevens behouden zoals je ze hier hebt ingesteld: %1. De pogingen uit het bestand zijn toch geïmporteerd.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Opties overgenomen uit het bestand: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Opties behouden zoals je ze hier hebt ingesteld: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Weggelaten, omdat Stubwatch deze ondeugden niet kent: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>toets %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Een druk op de toets kopieert je cijfers; plak ze met Ctrl+V in het programma waarin je aan het schrijven bent.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>De hotpaste-toets is in deze sessie niet beschikbaar.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Een druk op de toets typt je cijfers in het programma waarin je aan het schrijven bent. In het venster van Stubwatch zelf kopieert een druk ze in plaats daarvan.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Fout in sneltoets: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Bron: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Sneltoetsbeheer van Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>De hotpaste-toets is in dit soort sessie (%1) niet beschikbaar: het bureaublad laat programma&apos;s geen systeembrede toetsen vastleggen en niet in andere programma&apos;s typen.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 niet gerookte sigaret</numerusform>
            <numerusform>%1 niet gerookte sigaretten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 resterende sigaret</numerusform>
            <numerusform>%1 resterende sigaretten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 niet gedronken biertje</numerusform>
            <numerusform>%1 niet gedronken biertjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 resterend biertje</numerusform>
            <numerusform>%1 resterende biertjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 niet gedronken glas</numerusform>
            <numerusform>%1 niet gedronken glazen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 resterend glas</numerusform>
            <numerusform>%1 resterende glazen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 niet gewonnen veiling</numerusform>
            <numerusform>%1 niet gewonnen veilingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 resterende veiling</numerusform>
            <numerusform>%1 resterende veilingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 niet gekocht lot</numerusform>
            <numerusform>%1 niet gekochte loten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 resterend lot</numerusform>
            <numerusform>%1 resterende loten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 niet gegeten M&amp;M</numerusform>
            <numerusform>%1 niet gegeten M&amp;Ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 resterende M&amp;M</numerusform>
            <numerusform>%1 resterende M&amp;Ms</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 niet gekauwd stukje</numerusform>
            <numerusform>%1 niet gekauwde stukjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 resterend stukje</numerusform>
            <numerusform>%1 resterende stukjes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 niet gegeten reep</numerusform>
            <numerusform>%1 niet gegeten repen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 resterende reep</numerusform>
            <numerusform>%1 resterende repen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 niet gedronken koffie</numerusform>
            <numerusform>%1 niet gedronken koffies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 resterende koffie</numerusform>
            <numerusform>%1 resterende koffies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 niet gebruikte gram</numerusform>
            <numerusform>%1 niet gebruikte grammen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 resterende gram</numerusform>
            <numerusform>%1 resterende grammen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. %3 bespaard.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Kosten: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>%1 resterende %2</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 niet %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Spatie</translation>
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
        <translation>Links</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>PrtSc</source>
        <extracomment>The Print Screen key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>PrtSc</translation>
    </message>
    <message>
        <source>Ins</source>
        <extracomment>The Insert key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Del</source>
        <extracomment>The Delete key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Del</translation>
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
        <translation>Bespaard: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Tijd: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Verbergt de stopgegevens.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Toont de stopgegevens.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Verbergt de mijlpalen, opties en hotpaste-toets.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Toont de mijlpalen, opties en hotpaste-toets.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Geluid (wacht)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Kies een ondeugd:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Kies de ondeugd die getoond wordt</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Klik om je stopgegevens in te voeren</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Bespaard geld</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Laatste mijlpalen</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Stopgegevens</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Voer je stopdatum in</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Voer je stoptijd in</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Voer een getal in</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>Het getal is het totaal per dag</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>Het getal is het totaal per week</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Voer de prijs in</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Uitglijders</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>extra gerookte sigaretten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Tellers tonen</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Hotpaste-toets</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Aanvinken als deze hulptoets ingedrukt moet worden</translation>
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
        <translation>Voer de toets in die je cijfers in je tekstverwerker of e-mailprogramma plakt</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Kies een ondeugd</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Stopgegevens tonen of verbergen</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Mijlpalen en opties tonen of verbergen</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Stopdatum</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Stoptijd</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Tijd tonen in</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Hotpaste-toets</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Klik om je stopgegevens te bekijken.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Klik om je stopgegevens in te voeren.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Klik om je stopgegevens te verbergen.</translation>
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
        <translation>Mijlpaal bereikt</translation>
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
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Pictogramsnelheid</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Hulp op het web</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>Over Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Stubwatch afsluiten</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Stubwatch verbergen</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Stubwatch tonen</translation>
    </message>
</context>
<context>
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 uur</numerusform>
            <numerusform>%1 uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 dag</numerusform>
            <numerusform>%1 dagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Je cijfers sinds het stoppen typen</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>In deze Wayland-sessie draait geen bureaubladportaal, en zonder portaal kan geen enkel programma hier een systeembrede toets krijgen.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>Het portaal van het bureaublad biedt geen globale sneltoetsen, dus de hotpaste-toets kan in deze Wayland-sessie niet werken.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Je hebt de hotpaste-toets geweigerd in het dialoogvenster van het bureaublad. Kies de toets opnieuw om het nog een keer gevraagd te worden.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>Het portaal van het bureaublad heeft niet geantwoord, dus de hotpaste-toets werkt voorlopig niet.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>Het bureaublad bewaart de hotpaste-sneltoets van Stubwatch zonder toetscombinatie, dus voorlopig geeft geen enkele toets je cijfers. Geef hem een toetscombinatie in de eigen instellingen voor sneltoetsen van het bureaublad (in Plasma: Systeeminstellingen, Sneltoetsen, &quot;stubwatch&quot;), of kies een andere combinatie in het venster van Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>Het bureaublad heeft de globale sneltoets van de hotpaste-toets beëindigd. Kies de toets opnieuw om hem weer te claimen.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>Het bureaublad houdt %1 als hotpaste-toets en heeft %2 niet overgenomen. De toets wordt gewijzigd in de eigen instellingen voor sneltoetsen van het bureaublad.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>Het bureaublad heeft %1 niet geaccepteerd als hotpaste-toets: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>Het bureaublad heeft %1 niet geaccepteerd als hotpaste-toets.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Opnieuw beginnen...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch kan zijn instellingen niet opslaan</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Je wijzigingen blijven bewaard zolang Stubwatch draait, maar konden niet worden opgeslagen in %1: %2. Stubwatch probeert het opnieuw bij de volgende keer opslaan.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch is gestopt zonder je laatste wijzigingen op te slaan in %1: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Pictogramsnelheid</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Hotpaste-toets</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Mijlpaalmeldingen</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Tellers tonen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>Opnieuw &amp;beginnen...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch reageert niet</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch draait al op dit bureaublad maar heeft niet geantwoord, dus het venster kon niet naar voren worden gehaald, en deze start stopt. Blijft dat zo, beëindig dan de Stubwatch die draait (bijvoorbeeld via de systeemmonitor) en start hem opnieuw.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Altijd bovenop houden</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Niet meer altijd bovenop houden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>Skin &amp;uitschakelen</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Altijd &amp;bovenop</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opties...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimaliseren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Varengroen</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Havenblauw</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Lagune</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Klaprozenrood</translation>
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
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Er is geen instellingenbestand op %1: Stubwatch is nog niet gestart, of het bestand is verplaatst.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 is een map, geen instellingenbestand.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 is te groot voor een instellingenbestand.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Het instellingenbestand %1 kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Er is geen ondeugd &quot;%1&quot;: geef een van %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>De pogingen gaan naar een eigen bestand, niet over het instellingenbestand %1 heen.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>%1 kon niet worden geschreven: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>De standaarduitvoer kon niet worden geschreven: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 is geen gewoon bestand (het is een named pipe, een apparaat of een socket), dus Stubwatch opent het niet.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 is geen gewoon bestand, dus de pogingen gaan daar niet heen; geef de naam van een bestand, of - voor de standaarduitvoer.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Zeer langzaam</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langzaam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Zeer snel</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Onbekende periode: telt als niets</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Onbekende periode: telt als %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Aantal per %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 niet %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>Resterende %1</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>Extra %1</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Prijs per %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch zonder %1</translation>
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
        <translation>Roken</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Bier</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alcohol</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Loten</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch zonder roken</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch zonder bier</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch zonder alcohol</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch zonder eBay</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch zonder loten</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch zonder M&amp;Ms</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch zonder Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch zonder Snickers</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch zonder Starbucks</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Gerookte sigaretten</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niet gerookte sigaretten</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Resterende sigaretten</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Extra gerookte sigaretten</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Prijs per pakje</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Gedronken biertjes</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Niet gedronken biertjes</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Resterende biertjes</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Extra gedronken biertjes</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Prijs per </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Gedronken glazen</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Niet gedronken glazen</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Resterende glazen</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Extra gedronken glazen</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Prijs per fles</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Gewonnen veilingen</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Niet gewonnen veilingen</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Resterende veilingen</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Extra gewonnen veilingen</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Prijs per veiling</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Gekochte loten</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Niet gekochte loten</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Resterende loten</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Extra gekochte loten</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Prijs per lot</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>Gegeten M&amp;Ms</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>Niet gegeten M&amp;Ms</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>Resterende M&amp;Ms</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>Extra gegeten M&amp;Ms</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Prijs per zakje</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Gekauwde stukjes</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Niet gekauwde stukjes</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Resterende stukjes</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Extra gekauwde stukjes</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Prijs per doosje</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Gegeten repen</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Niet gegeten repen</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Resterende repen</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Extra gegeten repen</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Prijs per reep</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Gedronken koffies</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Niet gedronken koffies</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Resterende koffies</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Extra gedronken koffies</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Prijs per beker</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Gebruikte grammen</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Niet gebruikte grammen</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Resterende grammen</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Extra gebruikte grammen</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Prijs per gram</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Verstreken jaren</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Verstreken maanden</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Verstreken weken</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Verstreken dagen</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Verstreken uren</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Verstreken minuten</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Verstreken seconden</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Verstreken tijd</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Resterende jaren</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Resterende maanden</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Resterende weken</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Resterende dagen</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Resterende uren</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Resterende minuten</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Resterende seconden</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Bespaard</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>per uur</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>per dag</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>per week</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>per maand</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per jaar</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jaren</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Maanden</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Weken</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Uren</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconden</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Amerikaans Nationaal Kankerinstituut)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australië)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: stoppen met roken</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: stoppen met roken</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: hulp bij verslaving</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Sneltoetsbeheer van Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>Het X-scherm is niet bereikbaar, dus %1 kan niet worden vastgelegd</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Het toetsenbord van het X-scherm kan niet worden gelezen, dus %1 kan niet worden vastgelegd</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>%1 kan niet worden vastgelegd: toetscode %2 hoort bij geen enkele toets van dit bureaublad</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>%1 kan niet worden vastgelegd: het toetsenbord heeft zo&apos;n toets niet</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>%1 wordt al door een ander programma gebruikt</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>%1 kan niet worden vastgelegd: de X-server heeft het geweigerd (fout %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>De cijfers konden niet worden getypt: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>het toetsenbord van het X-scherm kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>na drie seconden werd er nog een toets ingedrukt gehouden.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>de toetsenbordfocus ligt in het eigen venster van Stubwatch.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>het toetsenbord heeft voor een teken geen toets en geen vrije toetscode.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n teken heeft geen toets die het geeft.</numerusform>
            <numerusform>%n tekens hebben geen toets die ze geeft.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Typen door Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>het X-scherm is niet bereikbaar.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>de X-server biedt geen XTest- of geen XKB-extensie.</translation>
    </message>
</context>
</TS>
