<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>Stubwatch icon</source>
        <translation>Ikona Stubwatch</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Wersja %1.%2.%3</translation>
    </message>
    <message>
        <source>Calculate the amount of time to the second since stopping smoking, along with the number of cigarettes not smoked and the amount of money saved.</source>
        <translation>Oblicza z dokładnością do sekundy czas od rzucenia palenia, a także liczbę niewypalonych papierosów i zaoszczędzone pieniądze.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informacje o &amp;systemie...</translation>
    </message>
    <message>
        <source>System Info</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>See %1 for updates and a free online version. </source>
        <translation>Aktualizacje i bezpłatną wersję online znajdziesz na %1. </translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Informacje o systemie są obecnie niedostępne</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Stubwatch developers</source>
        <translation>Copyright (C) 2026 Twórcy programu Stubwatch</translation>
    </message>
    <message>
        <source>Stubwatch is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Stubwatch jest wolnym oprogramowaniem: możesz je rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU opublikowanej przez Free Software Foundation, w wersji 3 tej licencji lub (według twojego wyboru) dowolnej późniejszej wersji.</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>Cannot create the folder %1: %2 is not a folder.</source>
        <translation>Nie można utworzyć folderu %1: %2 nie jest folderem.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2.</source>
        <translation>Nie można utworzyć folderu %1: %2.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot remove %1: %2.</source>
        <translation>Nie można usunąć %1: %2.</translation>
    </message>
    <message>
        <source>Starts Stubwatch at login</source>
        <translation>Uruchamia Stubwatch po zalogowaniu</translation>
    </message>
</context>
<context>
    <name>ClipboardSummaryOutput</name>
    <message>
        <source>Your figures are on the clipboard</source>
        <translation>Twoje liczby są w schowku</translation>
    </message>
    <message>
        <source>Paste them with Ctrl+V.</source>
        <translation>Wklej je skrótem Ctrl+V.</translation>
    </message>
    <message>
        <source>Stubwatch&apos;s own window had the keyboard, so nothing was typed into it. Paste them with Ctrl+V where you want them.</source>
        <translation>Klawiaturę miało okno samego Stubwatch, więc nic w nim nie wpisano. Wklej liczby skrótem Ctrl+V tam, gdzie chcesz je mieć.</translation>
    </message>
    <message>
        <source>This desktop session gives Stubwatch no clipboard, so your figures could not be copied.</source>
        <translation>Ta sesja pulpitu nie daje programowi Stubwatch schowka, więc nie udało się skopiować Twoich liczb.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version of Stubwatch and ends.</source>
        <translation>Pokazuje wersję programu Stubwatch i kończy działanie.</translation>
    </message>
    <message>
        <source>Starts in the notification area, as the login entry does. When Stubwatch runs already, nothing happens.</source>
        <translation>Uruchamia się w obszarze powiadomień, tak jak wpis logowania. Gdy Stubwatch już działa, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Prints the figures of the current vice and ends. Reads the settings file only: works whether Stubwatch runs or not, without a display.</source>
        <translation>Wypisuje liczby bieżącego nałogu i kończy działanie. Czyta tylko plik ustawień: działa niezależnie od tego, czy Stubwatch jest uruchomiony, także bez ekranu.</translation>
    </message>
    <message>
        <source>With --status or --export: the vice as the vice list names it, instead of the current one.</source>
        <translation>Z --status lub --export: nałóg nazwany tak jak na liście nałogów, zamiast bieżącego.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>With --status: text (the hotpaste sentence, the default), json, waybar, i3blocks or polybar.</source>
        <translation>Z --status: text (zdanie hotpaste, domyślnie), json, waybar, i3blocks lub polybar.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>With --follow: the seconds between two lines (1 by default).</source>
        <translation>Z --follow: liczba sekund między dwoma wierszami (domyślnie 1).</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Stubwatch keeps you company after you quit smoking or another habit: the time since, what you did not consume and the money saved, live in a window and in the tray.</source>
        <translation>Stubwatch dotrzymuje ci towarzystwa po rzuceniu palenia lub innego nałogu: czas, który minął, to, czego nie skonsumowano, i zaoszczędzone pieniądze, na żywo w oknie i w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Stubwatch takes no argument but options: &apos;%1&apos;.</source>
        <translation>Stubwatch przyjmuje tylko opcje, nie argumenty: „%1”.</translation>
    </message>
    <message>
        <source>--status and --export do not go together: give one of them.</source>
        <translation>--status i --export nie idą w parze: podaj jedną z nich.</translation>
    </message>
    <message>
        <source>--autostart starts the program and goes with neither --status nor --export.</source>
        <translation>--autostart uruchamia program i nie łączy się ani z --status, ani z --export.</translation>
    </message>
    <message>
        <source>%1 goes with --status.</source>
        <translation>%1 łączy się tylko z --status.</translation>
    </message>
    <message>
        <source>--vice goes with --status or --export.</source>
        <translation>--vice łączy się tylko z --status lub --export.</translation>
    </message>
    <message>
        <source>--interval goes with --follow.</source>
        <translation>--interval łączy się tylko z --follow.</translation>
    </message>
    <message>
        <source>--vice needs the name of a vice.</source>
        <translation>--vice wymaga nazwy nałogu.</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: give text, json, waybar, i3blocks or polybar.</source>
        <translation>Nieznany format „%1”: podaj text, json, waybar, i3blocks lub polybar.</translation>
    </message>
    <message>
        <source>The interval is a whole number of seconds from 1 to %1, not &apos;%2&apos;.</source>
        <translation>Odstęp to całkowita liczba sekund od 1 do %1, a nie „%2”.</translation>
    </message>
    <message>
        <source>--export needs the name of a file.</source>
        <translation>--export wymaga nazwy pliku.</translation>
    </message>
    <message>
        <source>Try &apos;stubwatch --help&apos; for the options.</source>
        <translation>Opcje pokaże „stubwatch --help”.</translation>
    </message>
    <message>
        <source>With --status: prints a line every second until ended or until nothing reads the lines any more, reading the settings file again when it changes.</source>
        <translation>Z --status: wypisuje wiersz co sekundę aż do zatrzymania albo do chwili, gdy nic już nie czyta wierszy, wczytując plik ustawień ponownie, gdy się zmieni.</translation>
    </message>
    <message>
        <source>Writes the quit attempts to file, as CSV when its name ends in .csv and otherwise as JSON with the quit details and the options, and ends; - writes the JSON to standard output. Reads the settings file only.</source>
        <translation>Zapisuje próby do pliku (jako CSV, gdy jego nazwa kończy się na .csv, a w przeciwnym razie jako JSON z danymi rzucenia i opcjami) i kończy działanie; - wypisuje JSON na standardowe wyjście. Czyta tylko plik ustawień.</translation>
    </message>
</context>
<context>
    <name>CustomViceWords</name>
    <message>
        <source>Grams</source>
        <comment>The custom vice&apos;s default units: a plural noun, capitalised</comment>
        <translation>Gramy</translation>
    </message>
    <message>
        <source>consumed</source>
        <comment>The custom vice&apos;s default verb: the past participle for the units</comment>
        <translation>zużyte</translation>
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
        <translation>Etykiety Duri-r-ezare [tm]</translation>
    </message>
    <message>
        <source>Custom captions</source>
        <translation>Własne etykiety</translation>
    </message>
    <message>
        <source>Units, plural</source>
        <translation>Jednostki, liczba mnoga</translation>
    </message>
    <message>
        <source>Verb of consuming</source>
        <translation>Czasownik spożywania</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Wpisz liczbę</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Price per</source>
        <translation>Cena za</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Wpisz cenę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>purchase</source>
        <translation>zakup</translation>
    </message>
</context>
<context>
    <name>DataFolders</name>
    <message>
        <source>No milestone sounds (%1) and no skins in any data folder (%2): Stubwatch runs silent and shows the desktop&apos;s window frames.</source>
        <translation>Żaden folder danych (%2) nie zawiera dźwięków kamieni milowych (%1) ani skórek: Stubwatch działa bez dźwięku i pokazuje ramki okien pulpitu.</translation>
    </message>
    <message>
        <source>No milestone sounds (%1) in any data folder (%2): Stubwatch runs silent.</source>
        <translation>Żaden folder danych (%2) nie zawiera dźwięków kamieni milowych (%1): Stubwatch działa bez dźwięku.</translation>
    </message>
    <message>
        <source>No milestone sound %1 and no skins in any data folder (%2): Stubwatch plays no sound for those milestones and shows the desktop&apos;s window frames.</source>
        <translation>Żaden folder danych (%2) nie zawiera dźwięku kamienia milowego %1 ani skórek: Stubwatch nie odtwarza dźwięku dla tych kamieni milowych i pokazuje ramki okien pulpitu.</translation>
    </message>
    <message>
        <source>No milestone sound %1 in any data folder (%2): Stubwatch plays no sound for those milestones.</source>
        <translation>Żaden folder danych (%2) nie zawiera dźwięku kamienia milowego %1: Stubwatch nie odtwarza dźwięku dla tych kamieni milowych.</translation>
    </message>
    <message>
        <source>No skins in any data folder (%1): Stubwatch shows the desktop&apos;s window frames.</source>
        <translation>Żaden folder danych (%1) nie zawiera skórek: Stubwatch pokazuje ramki okien pulpitu.</translation>
    </message>
</context>
<context>
    <name>DurableFile</name>
    <message>
        <source>another running copy keeps it locked</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>inna uruchomiona kopia Stubwatch blokuje plik</translation>
    </message>
    <message>
        <source>its temporary file keeps changing under another running copy</source>
        <extracomment>Why the settings file could not be saved, put after &quot;could not be saved to &lt;file&gt;: &quot;.</extracomment>
        <translation>inna uruchomiona kopia Stubwatch wciąż zmienia jego plik tymczasowy</translation>
    </message>
</context>
<context>
    <name>ElapsedTime</name>
    <message numerus="yes">
        <source>%1 year(s)</source>
        <translation>
            <numerusform>%1 rok</numerusform>
            <numerusform>%1 lata</numerusform>
            <numerusform>%1 lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 miesiąc</numerusform>
            <numerusform>%1 miesiące</numerusform>
            <numerusform>%1 miesięcy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 week(s)</source>
        <translation>
            <numerusform>%1 tydzień</numerusform>
            <numerusform>%1 tygodnie</numerusform>
            <numerusform>%1 tygodni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 day(s)</source>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 hour(s)</source>
        <translation>
            <numerusform>%1 godzina</numerusform>
            <numerusform>%1 godziny</numerusform>
            <numerusform>%1 godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 minute(s)</source>
        <translation>
            <numerusform>%1 minuta</numerusform>
            <numerusform>%1 minuty</numerusform>
            <numerusform>%1 minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 second(s)</source>
        <translation>
            <numerusform>%1 sekunda</numerusform>
            <numerusform>%1 sekundy</numerusform>
            <numerusform>%1 sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>y</source>
        <comment>years, short, after the number</comment>
        <translation>r</translation>
    </message>
    <message>
        <source>m</source>
        <comment>months, short, after the number</comment>
        <translation>mies</translation>
    </message>
    <message>
        <source>w</source>
        <comment>weeks, short, after the number</comment>
        <translation>tyg</translation>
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
        <translation> i</translation>
    </message>
</context>
<context>
    <name>HealthTimeline</name>
    <message>
        <source>20 minutes</source>
        <translation>20 minut</translation>
    </message>
    <message>
        <source>Your pulse rate is already starting to return to normal.</source>
        <translation>Tętno już zaczyna wracać do normy.</translation>
    </message>
    <message>
        <source>8 hours</source>
        <translation>8 godzin</translation>
    </message>
    <message>
        <source>Your oxygen levels are recovering, and the carbon monoxide in your blood has fallen by half.</source>
        <translation>Poziom tlenu wraca do normy, a ilość tlenku węgla we krwi spadła o połowę.</translation>
    </message>
    <message>
        <source>48 hours</source>
        <translation>48 godzin</translation>
    </message>
    <message>
        <source>The carbon monoxide has gone; your lungs are clearing out mucus, and your senses of taste and smell are improving.</source>
        <translation>Tlenek węgla zniknął; płuca oczyszczają się ze śluzu, a zmysł smaku i węchu się poprawia.</translation>
    </message>
    <message>
        <source>72 hours</source>
        <translation>72 godziny</translation>
    </message>
    <message>
        <source>Breathing may feel easier because your bronchial tubes have started to relax, and your energy is increasing.</source>
        <translation>Oddychanie może być łatwiejsze, bo oskrzela zaczęły się rozluźniać, a energii przybywa.</translation>
    </message>
    <message>
        <source>2 to 12 weeks</source>
        <translation>od 2 do 12 tygodni</translation>
    </message>
    <message>
        <source>Your circulation has improved, so blood pumps through to your heart and muscles much better.</source>
        <translation>Krążenie się poprawiło, więc krew znacznie lepiej dociera do serca i mięśni.</translation>
    </message>
    <message>
        <source>3 to 9 months</source>
        <translation>od 3 do 9 miesięcy</translation>
    </message>
    <message>
        <source>Coughs, wheezing and breathing problems are improving as your lung function increases by up to 10%.</source>
        <translation>Kaszel, świszczący oddech i problemy z oddychaniem ustępują, a wydolność płuc wzrasta nawet o 10%.</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>Your risk of a heart attack has halved compared with a smoker&apos;s.</source>
        <translation>Ryzyko zawału serca spadło o połowę w porównaniu z ryzykiem palacza.</translation>
    </message>
    <message>
        <source>5 to 10 years</source>
        <translation>od 5 do 10 lat</translation>
    </message>
    <message>
        <source>Your added risk of cancers of the mouth, throat and voice box is cut in half, and your risk of stroke decreases.</source>
        <translation>Dodatkowe ryzyko nowotworów jamy ustnej, gardła i krtani spada o połowę, a ryzyko udaru maleje.</translation>
    </message>
    <message>
        <source>10 years</source>
        <translation>10 lat</translation>
    </message>
    <message>
        <source>Your risk of dying of lung cancer has halved compared with a smoker&apos;s.</source>
        <translation>Ryzyko zgonu z powodu raka płuc spadło o połowę w porównaniu z ryzykiem palacza.</translation>
    </message>
    <message>
        <source>15 years</source>
        <translation>15 lat</translation>
    </message>
    <message>
        <source>Your risk of coronary heart disease is close to that of a non-smoker.</source>
        <translation>Ryzyko choroby wieńcowej jest zbliżone do ryzyka osoby niepalącej.</translation>
    </message>
</context>
<context>
    <name>HealthTimelineEntry</name>
    <message>
        <source>Health Timeline...</source>
        <translation>Oś czasu zdrowia...</translation>
    </message>
</context>
<context>
    <name>HealthTimelineWindow</name>
    <message>
        <source>Reached %1</source>
        <extracomment>A stage&apos;s status: reached on this date and time.</extracomment>
        <translation>Osiągnięty %1</translation>
    </message>
    <message>
        <source>Health Timeline</source>
        <translation>Oś czasu zdrowia</translation>
    </message>
    <message>
        <source>Your body starts to recover from the moment you stop smoking. These are the stages, counted from your quit moment.</source>
        <translation>Organizm zaczyna się regenerować od chwili, gdy rzucasz palenie. Oto kolejne etapy, liczone od momentu rzucenia.</translation>
    </message>
    <message>
        <source>Stages of recovery</source>
        <translation>Etapy regeneracji</translation>
    </message>
    <message>
        <source>One row a stage: the time after quitting, what happens, whether it is reached, and who says so.</source>
        <translation>Jeden wiersz na etap: czas od rzucenia, co się dzieje, czy etap został osiągnięty i kto tak podaje.</translation>
    </message>
    <message>
        <source>After quitting</source>
        <translation>Po rzuceniu</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Co się dzieje</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>Przed tobą</translation>
    </message>
    <message>
        <source>Progress to the next stage</source>
        <translation>Postęp do następnego etapu</translation>
    </message>
    <message>
        <source>A stage given as a range of time, such as 2 to 12 weeks, counts as reached at the start of its range. These are typical times: everyone recovers at their own pace.
Each stage is told as its source tells it: NHS, the &quot;Quit smoking&quot; pages of NHS Better Health; American Cancer Society, &quot;Benefits of quitting smoking over time&quot;.</source>
        <translation>Etap podany jako przedział czasu, np. od 2 do 12 tygodni, liczy się jako osiągnięty na początku tego przedziału. To typowe czasy: każdy wraca do zdrowia we własnym tempie.
Każdy etap opisano tak, jak opisuje go źródło: NHS, strony „Quit smoking” serwisu NHS Better Health; American Cancer Society, „Benefits of quitting smoking over time”.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Every stage is reached.</source>
        <translation>Wszystkie etapy zostały osiągnięte.</translation>
    </message>
    <message>
        <source>Next stage, %1 after quitting: %2 (%3)</source>
        <translation>Następny etap, %1 po rzuceniu: %2 (%3)</translation>
    </message>
    <message>
        <source>%1 to go</source>
        <extracomment>The time left until the next stage (&quot;3 days, 4 hours and 5 minutes&quot;).</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
</context>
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
        <translation>w historii %1, próba %2 %3</translation>
    </message>
    <message numerus="yes">
        <source>has a &quot;%1&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>ma pole „%1” ze znakami sterującymi lub dłuższe niż %Ln znak</numerusform>
            <numerusform>ma pole „%1” ze znakami sterującymi lub dłuższe niż %Ln znaki</numerusform>
            <numerusform>ma pole „%1” ze znakami sterującymi lub dłuższe niż %Ln znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the option &quot;%1&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>opcja „%1” zawiera znaki sterujące lub więcej niż %Ln znak</numerusform>
            <numerusform>opcja „%1” zawiera znaki sterujące lub więcej niż %Ln znaki</numerusform>
            <numerusform>opcja „%1” zawiera znaki sterujące lub więcej niż %Ln znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the name of entry %1 of &quot;%2&quot; has control characters or more than %Ln characters</source>
        <translation>
            <numerusform>nazwa wpisu %1 w „%2” zawiera znaki sterujące lub więcej niż %Ln znak</numerusform>
            <numerusform>nazwa wpisu %1 w „%2” zawiera znaki sterujące lub więcej niż %Ln znaki</numerusform>
            <numerusform>nazwa wpisu %1 w „%2” zawiera znaki sterujące lub więcej niż %Ln znaków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the quit details of %1 have a &quot;%2&quot; with control characters or more than %Ln characters</source>
        <translation>
            <numerusform>dane rzucenia dla %1 mają pole „%2” ze znakami sterującymi lub dłuższe niż %Ln znak</numerusform>
            <numerusform>dane rzucenia dla %1 mają pole „%2” ze znakami sterującymi lub dłuższe niż %Ln znaki</numerusform>
            <numerusform>dane rzucenia dla %1 mają pole „%2” ze znakami sterującymi lub dłuższe niż %Ln znaków</numerusform>
        </translation>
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
    <message>
        <source>Quit details taken from the file: %1.</source>
        <translation>Dane rzucenia przejęte z pliku: %1.</translation>
    </message>
    <message>
        <source>Quit details kept as they were set here: %1. The file&apos;s attempts came in all the same.</source>
        <translation>Dane rzucenia zachowane tak, jak ustawiono je tutaj: %1. Próby z pliku mimo to zaimportowano.</translation>
    </message>
    <message>
        <source>Options taken from the file: %1.</source>
        <translation>Opcje przejęte z pliku: %1.</translation>
    </message>
    <message>
        <source>Options kept as they were set here: %1.</source>
        <translation>Opcje zachowane tak, jak ustawiono je tutaj: %1.</translation>
    </message>
    <message>
        <source>Left out, since Stubwatch has no such vice: %1.</source>
        <translation>Pominięto, bo Stubwatch nie zna takich nałogów: %1.</translation>
    </message>
</context>
<context>
    <name>HotKeyControl</name>
    <message>
        <source>key %1</source>
        <translation>klawisz %1</translation>
    </message>
</context>
<context>
    <name>HotKeyDeliveryTip</name>
    <message>
        <source>Pressing the key copies your figures; paste them with Ctrl+V into the program you are writing in.</source>
        <translation>Naciśnięcie klawisza kopiuje twoje liczby; wklej je skrótem Ctrl+V do programu, w którym piszesz.</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this session.</source>
        <translation>Klawisz hotpaste jest niedostępny w tej sesji.</translation>
    </message>
    <message>
        <source>Pressing the key types your figures into the program you are writing in. Pressed in Stubwatch&apos;s own window, it copies them instead.</source>
        <translation>Naciśnięcie klawisza wpisuje Twoje liczby do programu, w którym piszesz. Naciśnięty w oknie samego Stubwatch, zamiast tego je kopiuje.</translation>
    </message>
</context>
<context>
    <name>HotKeyError</name>
    <message>
        <source>Hotkey error: %1</source>
        <translation>Błąd skrótu klawiszowego: %1</translation>
    </message>
    <message>
        <source>Source: %1</source>
        <translation>Źródło: %1</translation>
    </message>
</context>
<context>
    <name>HotKeyPlatform</name>
    <message>
        <source>Stubwatch hot-key control</source>
        <translation>Obsługa skrótu klawiszowego Stubwatch</translation>
    </message>
    <message>
        <source>The hotpaste key is not available in this kind of session (%1): the desktop does not let programs claim system-wide keys or type into other programs.</source>
        <extracomment>%1 names the kind of session: &quot;Wayland&quot;, &quot;X11&quot;, or a display platform&apos;s name.</extracomment>
        <translation>Klawisz hotpaste jest niedostępny w tego rodzaju sesji (%1): pulpit nie pozwala programom przejmować klawiszy w całym systemie ani pisać w innych programach.</translation>
    </message>
</context>
<context>
    <name>HotPasteSentence</name>
    <message numerus="yes">
        <source>%1 cigarettes not smoked</source>
        <translation>
            <numerusform>%1 niewypalony papieros</numerusform>
            <numerusform>%1 niewypalone papierosy</numerusform>
            <numerusform>%1 niewypalonych papierosów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 cigarettes remaining</source>
        <translation>
            <numerusform>%1 pozostały papieros</numerusform>
            <numerusform>%1 pozostałe papierosy</numerusform>
            <numerusform>%1 pozostałych papierosów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers not drunk</source>
        <translation>
            <numerusform>%1 niewypite piwo</numerusform>
            <numerusform>%1 niewypite piwa</numerusform>
            <numerusform>%1 niewypitych piw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 beers remaining</source>
        <translation>
            <numerusform>%1 pozostałe piwo</numerusform>
            <numerusform>%1 pozostałe piwa</numerusform>
            <numerusform>%1 pozostałych piw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks not consumed</source>
        <translation>
            <numerusform>%1 niewypity drink</numerusform>
            <numerusform>%1 niewypite drinki</numerusform>
            <numerusform>%1 niewypitych drinków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 drinks remaining</source>
        <translation>
            <numerusform>%1 pozostały drink</numerusform>
            <numerusform>%1 pozostałe drinki</numerusform>
            <numerusform>%1 pozostałych drinków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions not won</source>
        <translation>
            <numerusform>%1 niewygrana aukcja</numerusform>
            <numerusform>%1 niewygrane aukcje</numerusform>
            <numerusform>%1 niewygranych aukcji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 auctions remaining</source>
        <translation>
            <numerusform>%1 pozostała aukcja</numerusform>
            <numerusform>%1 pozostałe aukcje</numerusform>
            <numerusform>%1 pozostałych aukcji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets not bought</source>
        <translation>
            <numerusform>%1 niekupiony los</numerusform>
            <numerusform>%1 niekupione losy</numerusform>
            <numerusform>%1 niekupionych losów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 tickets remaining</source>
        <translation>
            <numerusform>%1 pozostały los</numerusform>
            <numerusform>%1 pozostałe losy</numerusform>
            <numerusform>%1 pozostałych losów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms not eaten</source>
        <translation>
            <numerusform>%1 niezjedzony M&amp;Ms</numerusform>
            <numerusform>%1 niezjedzone M&amp;Msy</numerusform>
            <numerusform>%1 niezjedzonych M&amp;Msów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 M&amp;Ms remaining</source>
        <translation>
            <numerusform>%1 pozostały M&amp;Ms</numerusform>
            <numerusform>%1 pozostałe M&amp;Msy</numerusform>
            <numerusform>%1 pozostałych M&amp;Msów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces not chewed</source>
        <translation>
            <numerusform>%1 nieprzeżuta guma</numerusform>
            <numerusform>%1 nieprzeżute gumy</numerusform>
            <numerusform>%1 nieprzeżutych gum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 pieces remaining</source>
        <translation>
            <numerusform>%1 pozostała guma</numerusform>
            <numerusform>%1 pozostałe gumy</numerusform>
            <numerusform>%1 pozostałych gum</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars not eaten</source>
        <translation>
            <numerusform>%1 niezjedzony baton</numerusform>
            <numerusform>%1 niezjedzone batony</numerusform>
            <numerusform>%1 niezjedzonych batonów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 bars remaining</source>
        <translation>
            <numerusform>%1 pozostały baton</numerusform>
            <numerusform>%1 pozostałe batony</numerusform>
            <numerusform>%1 pozostałych batonów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees not drunk</source>
        <translation>
            <numerusform>%1 niewypita kawa</numerusform>
            <numerusform>%1 niewypite kawy</numerusform>
            <numerusform>%1 niewypitych kaw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 coffees remaining</source>
        <translation>
            <numerusform>%1 pozostała kawa</numerusform>
            <numerusform>%1 pozostałe kawy</numerusform>
            <numerusform>%1 pozostałych kaw</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams not consumed</source>
        <translation>
            <numerusform>%1 niezużyty gram</numerusform>
            <numerusform>%1 niezużyte gramy</numerusform>
            <numerusform>%1 niezużytych gramów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 grams remaining</source>
        <translation>
            <numerusform>%1 pozostały gram</numerusform>
            <numerusform>%1 pozostałe gramy</numerusform>
            <numerusform>%1 pozostałych gramów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2. %3 saved.</source>
        <extracomment>The hotpaste sentence counting up: the time, the units not consumed with their words, the money saved (&quot;2 days and 3 hours. 123 cigarettes not smoked. $9.23 saved.&quot;).</extracomment>
        <translation>%1. %2. Zaoszczędzono %3.</translation>
    </message>
    <message>
        <source>%1. %2. %3 cost.</source>
        <extracomment>The hotpaste sentence counting down to a quit moment ahead: the time left, the units left with their words, what they cost (&quot;2 days and 3 hours. 123 cigarettes remaining. $9.23 cost.&quot;).</extracomment>
        <translation>%1. %2. Koszt: %3.</translation>
    </message>
    <message>
        <source>%1 %2 remaining</source>
        <extracomment>The count and the user&apos;s own units (plural, as typed): &quot;5 cigars remaining&quot;.</extracomment>
        <translation>Pozostało: %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 not %3</source>
        <extracomment>The count, the user&apos;s own units (plural) and verb, as typed: &quot;5 cigars not smoked&quot;.</extracomment>
        <translation>%1 %2 nie %3</translation>
    </message>
</context>
<context>
    <name>KeyTable</name>
    <message>
        <source>Space</source>
        <extracomment>The space bar, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>Spacja</translation>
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
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>The up arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Right</source>
        <extracomment>The right arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>The down arrow key, as the keyboards of the language print it, short for a small box</extracomment>
        <translation>W dół</translation>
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
        <translation>Zaoszczędzono: %1</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <extracomment>A milestone of the time meter, the time since quitting (&quot;1 day&quot;).</extracomment>
        <translation>Czas: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Hides the quit details.</source>
        <translation>Ukrywa dane rzucenia.</translation>
    </message>
    <message>
        <source>Shows the quit details.</source>
        <translation>Pokazuje dane rzucenia.</translation>
    </message>
    <message>
        <source>Hides the milestones, options and hotpaste key.</source>
        <translation>Ukrywa kamienie milowe, opcje i klawisz hotpaste.</translation>
    </message>
    <message>
        <source>Shows the milestones, options and hotpaste key.</source>
        <translation>Pokazuje kamienie milowe, opcje i klawisz hotpaste.</translation>
    </message>
    <message>
        <source>Sound Effects (paused)</source>
        <translation>Dźwięki (czekają)</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Choose Vice:</source>
        <translation>Wybierz nałóg:</translation>
    </message>
    <message>
        <source>Select vice to be displayed</source>
        <translation>Wybierz nałóg do wyświetlenia</translation>
    </message>
    <message>
        <source>Click to enter quit details</source>
        <translation>Kliknij, aby wpisać dane rzucenia</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Time Passed</source>
        <translation>Miniony czas</translation>
    </message>
    <message>
        <source>Money saved</source>
        <translation>Zaoszczędzone pieniądze</translation>
    </message>
    <message>
        <source>Last milestones</source>
        <translation>Ostatnie kamienie milowe</translation>
    </message>
    <message>
        <source>Quit Info</source>
        <translation>Rzucenie</translation>
    </message>
    <message>
        <source>Enter your quit date</source>
        <translation>Wpisz datę rzucenia</translation>
    </message>
    <message>
        <source>Enter your quit time</source>
        <translation>Wpisz godzinę rzucenia</translation>
    </message>
    <message>
        <source>Enter number</source>
        <translation>Wpisz liczbę</translation>
    </message>
    <message>
        <source>Number is total for each day</source>
        <translation>Liczba to suma na każdy dzień</translation>
    </message>
    <message>
        <source>Number is total for week</source>
        <translation>Liczba to suma na tydzień</translation>
    </message>
    <message>
        <source>Enter price</source>
        <translation>Wpisz cenę</translation>
    </message>
    <message>
        <source>Slippage</source>
        <translation>Wpadki</translation>
    </message>
    <message>
        <source>additional cigarettes smoked</source>
        <translation>dodatkowo wypalone papierosy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Pokaż liczniki</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Klawisz hotpaste</translation>
    </message>
    <message>
        <source>Check if modifier key needs to be pressed</source>
        <translation>Zaznacz, jeśli trzeba nacisnąć ten klawisz modyfikujący</translation>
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
        <translation>Wpisz klawisz, który wstawi twoje liczby do edytora tekstu lub programu pocztowego</translation>
    </message>
    <message>
        <source>Choose Vice</source>
        <translation>Wybierz nałóg</translation>
    </message>
    <message>
        <source>Show or hide quit details</source>
        <translation>Pokaż lub ukryj dane rzucenia</translation>
    </message>
    <message>
        <source>Show or hide milestones and options</source>
        <translation>Pokaż lub ukryj kamienie milowe i opcje</translation>
    </message>
    <message>
        <source>Quit date</source>
        <translation>Data rzucenia</translation>
    </message>
    <message>
        <source>Quit time</source>
        <translation>Godzina rzucenia</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Pokaż czas w</translation>
    </message>
    <message>
        <source>Hotpaste key</source>
        <translation>Klawisz hotpaste</translation>
    </message>
    <message>
        <source>Click to view quit details.</source>
        <translation>Kliknij, aby zobaczyć dane rzucenia.</translation>
    </message>
    <message>
        <source>Click to enter quit details.</source>
        <translation>Kliknij, aby wpisać dane rzucenia.</translation>
    </message>
    <message>
        <source>Click to hide quit details.</source>
        <translation>Kliknij, aby ukryć dane rzucenia.</translation>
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
        <translation>Osiągnięto kamień milowy</translation>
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
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Duri-r-ezare &lt;tm&gt;...</source>
        <translation>Duri-r-ezare &lt;tm&gt;...</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Szybkość ikony</translation>
    </message>
    <message>
        <source>Web Resources</source>
        <translation>Zasoby w sieci</translation>
    </message>
    <message>
        <source>About Stubwatch</source>
        <translation>O programie Stubwatch</translation>
    </message>
    <message>
        <source>Shutdown Stubwatch</source>
        <translation>Zamknij Stubwatch</translation>
    </message>
    <message>
        <source>Hide Stubwatch</source>
        <translation>Ukryj Stubwatch</translation>
    </message>
    <message>
        <source>Show Stubwatch</source>
        <translation>Pokaż Stubwatch</translation>
    </message>
</context>
<context>
    <name>PeriodLength</name>
    <message numerus="yes">
        <source>%1 hours</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 godzina</numerusform>
            <numerusform>%1 godziny</numerusform>
            <numerusform>%1 godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 days</source>
        <comment>A period&apos;s length</comment>
        <translation>
            <numerusform>%1 dzień</numerusform>
            <numerusform>%1 dni</numerusform>
            <numerusform>%1 dni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PortalHotKeyControl</name>
    <message>
        <source>Type your quit figures</source>
        <translation>Wpisz swoje liczby od rzucenia</translation>
    </message>
    <message>
        <source>No desktop portal runs in this Wayland session, and without one no program can have a system-wide key here.</source>
        <translation>W tej sesji Wayland nie działa portal pulpitu, a bez niego żaden program nie może tu mieć klawisza działającego w całym systemie.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal does not offer global shortcuts, so the hotpaste key cannot work in this Wayland session.</source>
        <translation>Portal pulpitu nie oferuje globalnych skrótów, więc klawisz hotpaste nie może działać w tej sesji Wayland.</translation>
    </message>
    <message>
        <source>You declined the hotpaste key in the desktop&apos;s dialog. Choose the key again to be asked once more.</source>
        <translation>Odrzucono klawisz hotpaste w oknie dialogowym pulpitu. Wybierz klawisz ponownie, aby pytanie pojawiło się jeszcze raz.</translation>
    </message>
    <message>
        <source>The desktop&apos;s portal did not answer, so the hotpaste key is not working for now.</source>
        <translation>Portal pulpitu nie odpowiedział, więc klawisz hotpaste na razie nie działa.</translation>
    </message>
    <message>
        <source>The desktop keeps Stubwatch&apos;s hotpaste shortcut without a key, so no key gives your figures for now. Give it a key in the desktop&apos;s own settings for keyboard shortcuts (on Plasma: System Settings, Shortcuts, &quot;stubwatch&quot;), or choose another combination in Stubwatch&apos;s window.</source>
        <translation>Pulpit przechowuje skrót hotpaste programu Stubwatch bez klawisza, więc na razie żaden klawisz nie podaje Twoich liczb. Przypisz mu klawisz we własnych ustawieniach skrótów klawiszowych pulpitu (w Plasmie: Ustawienia systemowe, Skróty, „stubwatch”) albo wybierz inną kombinację w oknie Stubwatch.</translation>
    </message>
    <message>
        <source>The desktop ended the hotpaste key&apos;s global shortcut. Choose the key again to claim it once more.</source>
        <translation>Pulpit zakończył globalny skrót klawisza hotpaste. Wybierz klawisz ponownie, aby znów go zająć.</translation>
    </message>
    <message>
        <source>The desktop keeps %1 as the hotpaste key and did not take %2. The key is changed in the desktop&apos;s own settings for keyboard shortcuts.</source>
        <translation>Pulpit zachowuje %1 jako klawisz hotpaste i nie przyjął %2. Klawisz zmienia się we własnych ustawieniach skrótów klawiszowych pulpitu.</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key: %2</source>
        <translation>Pulpit nie przyjął %1 jako klawisza hotpaste: %2</translation>
    </message>
    <message>
        <source>The desktop did not accept %1 as the hotpaste key.</source>
        <translation>Pulpit nie przyjął %1 jako klawisza hotpaste.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Start Again...</source>
        <translation>Zacznij od nowa...</translation>
    </message>
    <message>
        <source>Stubwatch cannot save its settings</source>
        <translation>Stubwatch nie może zapisać swoich ustawień</translation>
    </message>
    <message>
        <source>Your changes are kept while Stubwatch runs but could not be saved to %1: %2. Stubwatch tries again at its next save.</source>
        <translation>Twoje zmiany są zachowane, dopóki Stubwatch działa, ale nie udało się ich zapisać w %1: %2. Stubwatch spróbuje ponownie przy następnym zapisie.</translation>
    </message>
    <message>
        <source>Stubwatch ended without saving your latest changes to %1: %2.</source>
        <translation>Stubwatch zakończył działanie bez zapisania Twoich ostatnich zmian w %1: %2.</translation>
    </message>
    <message>
        <source>Icon Speed</source>
        <translation>Szybkość ikony</translation>
    </message>
    <message>
        <source>Sound Effects</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Hotpaste Key</source>
        <translation>Klawisz hotpaste</translation>
    </message>
    <message>
        <source>Milestone Notifications</source>
        <translation>Powiadomienia o kamieniach milowych</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <source>Show Meters</source>
        <translation>Pokaż liczniki</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>&amp;Start Again...</source>
        <translation>&amp;Zacznij od nowa...</translation>
    </message>
</context>
<context>
    <name>ProgramMain</name>
    <message>
        <source>Stubwatch does not answer</source>
        <translation>Stubwatch nie odpowiada</translation>
    </message>
    <message>
        <source>Stubwatch runs already on this desktop but did not answer, so its window could not be brought forward, and this start ends. If it stays so, end the Stubwatch that runs (in the system monitor, for instance) and start it again.</source>
        <translation>Stubwatch działa już na tym pulpicie, ale nie odpowiedział, więc nie udało się przenieść jego okna na pierwszy plan, a to uruchomienie się kończy. Jeśli ten stan się utrzyma, zakończ działający Stubwatch (na przykład w monitorze systemu) i uruchom go ponownie.</translation>
    </message>
</context>
<context>
    <name>SkinTexts</name>
    <message>
        <source>Set as always on top</source>
        <translation>Utrzymuj zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Unset as always on top</source>
        <translation>Nie utrzymuj już na wierzchu</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Disable Skin</source>
        <translation>Wyłącz &amp;skórkę</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Always on &amp;Top</source>
        <translation>Zawsze na &amp;wierzchu</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opcje...</translation>
    </message>
    <message>
        <source>Mi&amp;nimise</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Fern Green</source>
        <translation>Zieleń paproci</translation>
    </message>
    <message>
        <source>Harbour Blue</source>
        <translation>Portowy błękit</translation>
    </message>
    <message>
        <source>Lagoon</source>
        <translation>Laguna</translation>
    </message>
    <message>
        <source>Poppy Red</source>
        <translation>Makowa czerwień</translation>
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
<context>
    <name>StartAtLogin</name>
    <message>
        <source>Start at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
</context>
<context>
    <name>StatusCommand</name>
    <message>
        <source>There is no settings file at %1: Stubwatch has not been started yet, or the file was moved.</source>
        <translation>Brak pliku ustawień w %1: Stubwatch nie był jeszcze uruchomiony albo plik został przeniesiony.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a settings file.</source>
        <translation>%1 to folder, a nie plik ustawień.</translation>
    </message>
    <message>
        <source>%1 is too large to be a settings file.</source>
        <translation>%1 jest za duży, by mógł być plikiem ustawień.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be read: %2.</source>
        <translation>Nie można odczytać pliku ustawień %1: %2.</translation>
    </message>
    <message>
        <source>There is no vice &apos;%1&apos;: give one of %2.</source>
        <translation>Nie ma nałogu „%1”: podaj jeden z: %2.</translation>
    </message>
    <message>
        <source>The attempts go to a file of their own, not over the settings file %1.</source>
        <translation>Próby trafiają do osobnego pliku, a nie w miejsce pliku ustawień %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>Nie udało się zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Standard output could not be written: %1.</source>
        <translation>Nie udało się pisać na standardowe wyjście: %1.</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it is a named pipe, a device or a socket), so Stubwatch does not open it.</source>
        <translation>%1 nie jest zwykłym plikiem (to potok nazwany, urządzenie lub gniazdo), więc Stubwatch go nie otwiera.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so the attempts do not go there; give a file&apos;s name, or - for standard output.</source>
        <translation>%1 nie jest zwykłym plikiem, więc próby tam nie trafią; podaj nazwę pliku albo - dla standardowego wyjścia.</translation>
    </message>
</context>
<context>
    <name>TrayAnimation</name>
    <message>
        <source>Very Slow</source>
        <translation>Bardzo wolno</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Very fast</source>
        <translation>Bardzo szybko</translation>
    </message>
</context>
<context>
    <name>ViceCaptions</name>
    <message>
        <source>Unknown period: counts as nothing</source>
        <translation>Nieznany okres: nie jest liczony</translation>
    </message>
    <message>
        <source>Unknown period: counts as %1</source>
        <comment>A length (&quot;2 days&quot;)</comment>
        <translation>Nieznany okres: liczony jako %1</translation>
    </message>
    <message>
        <source>Quantity per %1</source>
        <comment>The editor&apos;s label: the user&apos;s own word for what one buys</comment>
        <translation>Ilość na %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>Units, verb: &quot;Cigars smoked&quot;</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 not %2</source>
        <comment>Units, verb: &quot;Cigars not smoked&quot;</comment>
        <translation>%1 nie %2</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <comment>Units: &quot;Cigars remaining&quot;</comment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Additional %1</source>
        <comment>Units and verb in lower case: &quot;Additional cigars smoked&quot;</comment>
        <translation>Dodatkowo %1</translation>
    </message>
    <message>
        <source>Price per %1</source>
        <comment>What one buys: &quot;Price per box&quot;</comment>
        <translation>Cena za %1</translation>
    </message>
    <message>
        <source>%1 Stubwatch</source>
        <comment>The custom vice&apos;s name</comment>
        <translation>%1 Stubwatch</translation>
    </message>
    <message>
        <source>No %1 Stubwatch</source>
        <comment>A vice&apos;s name</comment>
        <translation>Stubwatch bez %1</translation>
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
        <translation>Palenie</translation>
    </message>
    <message>
        <source>Beer</source>
        <translation>Piwo</translation>
    </message>
    <message>
        <source>Drinking</source>
        <translation>Alkohol</translation>
    </message>
    <message>
        <source>Lottery tickets</source>
        <translation>Losy na loterię</translation>
    </message>
    <message>
        <source>No Smoking Stubwatch</source>
        <translation>Stubwatch bez palenia</translation>
    </message>
    <message>
        <source>No Beer Stubwatch</source>
        <translation>Stubwatch bez piwa</translation>
    </message>
    <message>
        <source>No Drinking Stubwatch</source>
        <translation>Stubwatch bez alkoholu</translation>
    </message>
    <message>
        <source>No eBay Stubwatch</source>
        <translation>Stubwatch bez eBaya</translation>
    </message>
    <message>
        <source>No Lottery tickets Stubwatch</source>
        <translation>Stubwatch bez loterii</translation>
    </message>
    <message>
        <source>No M&amp;Ms Stubwatch</source>
        <translation>Stubwatch bez M&amp;Msów</translation>
    </message>
    <message>
        <source>No Nicorette Stubwatch</source>
        <translation>Stubwatch bez Nicorette</translation>
    </message>
    <message>
        <source>No Snickers Stubwatch</source>
        <translation>Stubwatch bez Snickersów</translation>
    </message>
    <message>
        <source>No Starbucks Stubwatch</source>
        <translation>Stubwatch bez Starbucksa</translation>
    </message>
    <message>
        <source>Cigarettes smoked</source>
        <translation>Wypalone papierosy</translation>
    </message>
    <message>
        <source>Cigarettes not smoked</source>
        <translation>Niewypalone papierosy</translation>
    </message>
    <message>
        <source>Cigarettes remaining</source>
        <translation>Pozostałe papierosy</translation>
    </message>
    <message>
        <source>Additional cigarettes smoked</source>
        <translation>Dodatkowo wypalone papierosy</translation>
    </message>
    <message>
        <source>Price per pack</source>
        <translation>Cena za paczkę</translation>
    </message>
    <message>
        <source>Beers drunk</source>
        <translation>Wypite piwa</translation>
    </message>
    <message>
        <source>Beers not drunk</source>
        <translation>Niewypite piwa</translation>
    </message>
    <message>
        <source>Beers remaining</source>
        <translation>Pozostałe piwa</translation>
    </message>
    <message>
        <source>Additional beers drunk</source>
        <translation>Dodatkowo wypite piwa</translation>
    </message>
    <message>
        <source>Price per </source>
        <translation>Cena za </translation>
    </message>
    <message>
        <source>Drinks consumed</source>
        <translation>Wypite drinki</translation>
    </message>
    <message>
        <source>Drinks not consumed</source>
        <translation>Niewypite drinki</translation>
    </message>
    <message>
        <source>Drinks remaining</source>
        <translation>Pozostałe drinki</translation>
    </message>
    <message>
        <source>Additional drinks consumed</source>
        <translation>Dodatkowo wypite drinki</translation>
    </message>
    <message>
        <source>Price per bottle</source>
        <translation>Cena za butelkę</translation>
    </message>
    <message>
        <source>Auctions won</source>
        <translation>Wygrane aukcje</translation>
    </message>
    <message>
        <source>Auctions not won</source>
        <translation>Niewygrane aukcje</translation>
    </message>
    <message>
        <source>Auctions remaining</source>
        <translation>Pozostałe aukcje</translation>
    </message>
    <message>
        <source>Additional auctions won</source>
        <translation>Dodatkowo wygrane aukcje</translation>
    </message>
    <message>
        <source>Price per auction</source>
        <translation>Cena za aukcję</translation>
    </message>
    <message>
        <source>Tickets bought</source>
        <translation>Kupione losy</translation>
    </message>
    <message>
        <source>Tickets not bought</source>
        <translation>Niekupione losy</translation>
    </message>
    <message>
        <source>Tickets remaining</source>
        <translation>Pozostałe losy</translation>
    </message>
    <message>
        <source>Additional tickets bought</source>
        <translation>Dodatkowo kupione losy</translation>
    </message>
    <message>
        <source>Price per ticket</source>
        <translation>Cena za los</translation>
    </message>
    <message>
        <source>M&amp;Ms eaten</source>
        <translation>Zjedzone M&amp;Msy</translation>
    </message>
    <message>
        <source>M&amp;Ms not eaten</source>
        <translation>Niezjedzone M&amp;Msy</translation>
    </message>
    <message>
        <source>M&amp;Ms remaining</source>
        <translation>Pozostałe M&amp;Msy</translation>
    </message>
    <message>
        <source>Additional m&amp;ms eaten</source>
        <translation>Dodatkowo zjedzone M&amp;Msy</translation>
    </message>
    <message>
        <source>Price per bag</source>
        <translation>Cena za torebkę</translation>
    </message>
    <message>
        <source>Pieces chewed</source>
        <translation>Przeżute gumy</translation>
    </message>
    <message>
        <source>Pieces not chewed</source>
        <translation>Nieprzeżute gumy</translation>
    </message>
    <message>
        <source>Pieces remaining</source>
        <translation>Pozostałe gumy</translation>
    </message>
    <message>
        <source>Additional pieces chewed</source>
        <translation>Dodatkowo przeżute gumy</translation>
    </message>
    <message>
        <source>Price per box</source>
        <translation>Cena za pudełko</translation>
    </message>
    <message>
        <source>Bars eaten</source>
        <translation>Zjedzone batony</translation>
    </message>
    <message>
        <source>Bars not eaten</source>
        <translation>Niezjedzone batony</translation>
    </message>
    <message>
        <source>Bars remaining</source>
        <translation>Pozostałe batony</translation>
    </message>
    <message>
        <source>Additional bars eaten</source>
        <translation>Dodatkowo zjedzone batony</translation>
    </message>
    <message>
        <source>Price per bar</source>
        <translation>Cena za baton</translation>
    </message>
    <message>
        <source>Coffees drunk</source>
        <translation>Wypite kawy</translation>
    </message>
    <message>
        <source>Coffees not drunk</source>
        <translation>Niewypite kawy</translation>
    </message>
    <message>
        <source>Coffees remaining</source>
        <translation>Pozostałe kawy</translation>
    </message>
    <message>
        <source>Additional coffees drunk</source>
        <translation>Dodatkowo wypite kawy</translation>
    </message>
    <message>
        <source>Price per cup</source>
        <translation>Cena za kubek</translation>
    </message>
    <message>
        <source>Grams consumed</source>
        <translation>Zużyte gramy</translation>
    </message>
    <message>
        <source>Grams not consumed</source>
        <translation>Niezużyte gramy</translation>
    </message>
    <message>
        <source>Grams remaining</source>
        <translation>Pozostałe gramy</translation>
    </message>
    <message>
        <source>Additional grams consumed</source>
        <translation>Dodatkowo zużyte gramy</translation>
    </message>
    <message>
        <source>Price per gram</source>
        <translation>Cena za gram</translation>
    </message>
    <message>
        <source>Years passed</source>
        <translation>Minione lata</translation>
    </message>
    <message>
        <source>Months passed</source>
        <translation>Minione miesiące</translation>
    </message>
    <message>
        <source>Weeks passed</source>
        <translation>Minione tygodnie</translation>
    </message>
    <message>
        <source>Days passed</source>
        <translation>Minione dni</translation>
    </message>
    <message>
        <source>Hours passed</source>
        <translation>Minione godziny</translation>
    </message>
    <message>
        <source>Minutes passed</source>
        <translation>Minione minuty</translation>
    </message>
    <message>
        <source>Seconds passed</source>
        <translation>Minione sekundy</translation>
    </message>
    <message>
        <source>Time passed</source>
        <translation>Miniony czas</translation>
    </message>
    <message>
        <source>Years remaining</source>
        <translation>Pozostałe lata</translation>
    </message>
    <message>
        <source>Months remaining</source>
        <translation>Pozostałe miesiące</translation>
    </message>
    <message>
        <source>Weeks remaining</source>
        <translation>Pozostałe tygodnie</translation>
    </message>
    <message>
        <source>Days remaining</source>
        <translation>Pozostałe dni</translation>
    </message>
    <message>
        <source>Hours remaining</source>
        <translation>Pozostałe godziny</translation>
    </message>
    <message>
        <source>Minutes remaining</source>
        <translation>Pozostałe minuty</translation>
    </message>
    <message>
        <source>Seconds remaining</source>
        <translation>Pozostałe sekundy</translation>
    </message>
    <message>
        <source>Time remaining</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Zaoszczędzono</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>na godzinę</translation>
    </message>
    <message>
        <source>per day</source>
        <translation>dziennie</translation>
    </message>
    <message>
        <source>per week</source>
        <translation>tygodniowo</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>miesięcznie</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>rocznie</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Miesiące</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Tygodnie</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Godziny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
</context>
<context>
    <name>WebResources</name>
    <message>
        <source>Smokefree.gov (US National Cancer Institute)</source>
        <translation>Smokefree.gov (Narodowy Instytut Raka, USA)</translation>
    </message>
    <message>
        <source>Quit.org.au (Quitline Australia)</source>
        <translation>Quit.org.au (Quitline, Australia)</translation>
    </message>
    <message>
        <source>MedlinePlus: Quitting Smoking</source>
        <translation>MedlinePlus: rzucanie palenia</translation>
    </message>
    <message>
        <source>NHS: Quit smoking</source>
        <translation>NHS: rzuć palenie</translation>
    </message>
    <message>
        <source>NHS: Addiction support</source>
        <translation>NHS: pomoc w uzależnieniach</translation>
    </message>
</context>
<context>
    <name>X11HotKeyControl</name>
    <message>
        <source>Stubwatch hot-key control (X11)</source>
        <translation>Obsługa skrótu klawiszowego Stubwatch (X11)</translation>
    </message>
    <message>
        <source>The X display cannot be reached, so %1 cannot be claimed</source>
        <translation>Nie można połączyć się z ekranem X, więc nie można przejąć skrótu %1</translation>
    </message>
    <message>
        <source>The keyboard of the X display cannot be read, so %1 cannot be claimed</source>
        <translation>Nie można odczytać klawiatury ekranu X, więc nie można przejąć skrótu %1</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: key code %2 stands for no key of this desktop</source>
        <translation>Nie można przejąć skrótu %1: kod klawisza %2 nie odpowiada żadnemu klawiszowi tego pulpitu</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the keyboard has no such key</source>
        <translation>Nie można przejąć skrótu %1: klawiatura nie ma takiego klawisza</translation>
    </message>
    <message>
        <source>%1 is already in use by another program</source>
        <translation>Skrót %1 jest już używany przez inny program</translation>
    </message>
    <message>
        <source>%1 cannot be claimed: the X server refused it (error %2)</source>
        <translation>Nie można przejąć skrótu %1: serwer X odmówił (błąd %2)</translation>
    </message>
</context>
<context>
    <name>X11SummaryOutput</name>
    <message>
        <source>The figures could not be typed: %1</source>
        <extracomment>%1 is one of the reasons of this file, each starting in lower case and ending with a full stop.</extracomment>
        <translation>Nie udało się wpisać liczb: %1</translation>
    </message>
    <message>
        <source>the keyboard of the X display cannot be read.</source>
        <translation>nie można odczytać klawiatury ekranu X.</translation>
    </message>
    <message>
        <source>a key was still held down after three seconds.</source>
        <translation>po trzech sekundach nadal był wciśnięty klawisz.</translation>
    </message>
    <message>
        <source>the keyboard focus is in Stubwatch&apos;s own window.</source>
        <translation>fokus klawiatury jest w oknie samego Stubwatch.</translation>
    </message>
    <message>
        <source>the keyboard has no key for a character, and no free key code.</source>
        <translation>klawiatura nie ma klawisza dla jednego ze znaków ani wolnego kodu klawisza.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the characters have no key that gives them.</source>
        <translation>
            <numerusform>%n znak nie ma klawisza, który by go dawał.</numerusform>
            <numerusform>%n znaki nie mają klawisza, który by je dawał.</numerusform>
            <numerusform>%n znaków nie ma klawisza, który by je dawał.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stubwatch typing (X11 XTest)</source>
        <translation>Wpisywanie przez Stubwatch (X11 XTest)</translation>
    </message>
    <message>
        <source>the X display cannot be reached.</source>
        <translation>nie można połączyć się z ekranem X.</translation>
    </message>
    <message>
        <source>the X server offers no XTest or no XKB extension.</source>
        <translation>serwer X nie oferuje rozszerzenia XTest lub XKB.</translation>
    </message>
</context>
</TS>
