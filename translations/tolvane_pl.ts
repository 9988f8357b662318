<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A display field read by a screen reader: what it stands for, then what it shows</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Gold coins</source>
        <translation>Złote monety</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Wypadła twoja liczba</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Naciśnij F2, aby usłyszeć stan gry.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Nic nie wpisano.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>„%1” jest poza zakresem.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>„%1” nie jest liczbą.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Wpisz liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Skończyły ci się pieniądze! Koniec gry! Naciśnij Wyzeruj, aby zacząć nową grę.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Wpisz trzycyfrową liczbę, na którą chcesz zagrać</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Podaj stawkę</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Wpisz kwotę, którą chcesz postawić</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, trafienie! Wygrywasz.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, pudło.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Wyzerowano. Liczniki i pola zostały wyczyszczone. Twoja liczba i pieniądze zostają.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Nie wpisano liczby, więc grasz na %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Nie podano stawki.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Obroty, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>%1 procent obrotów zakończyło się wygraną.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Twoja liczba, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Podana stawka, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Pozostałe pieniądze, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Wygrane, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Skończyły ci się pieniądze! Koniec gry! Naciśnij Wyzeruj, aby zacząć nową grę.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Wyzeruj</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Zakręć</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>Podaj &amp;stawkę</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Podaj &amp;liczbę</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Stan gry</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Wygrywasz $500, jeśli trafisz Tolvane.  W przeciwnym razie tracisz&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Naciśnij przycisk &quot;Zakręć, aby zagrać.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Naciśnij przycisk &quot;Podaj stawkę&quot; i wpisz kwotę, którą chcesz postawić.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Naciśnij przycisk &quot;podaj liczbę&quot; i wpisz swoją trzycyfrową tolvane.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Wylosowana liczba</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Obroty</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Procent wygranych</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Twoja liczba</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Podana stawka</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Pozostałe pieniądze</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ZASADY</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Wygrane: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Obroty: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>minus %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written right to left, LTR otherwise</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Usage: tolvane [OPTION]
Pick a number and a stake, then spin: a match pays, a miss costs $1.

  -h, --help     show this help and exit
  -v, --version  show the version and exit

Qt&apos;s own options, such as -platform or -style, are taken too.
</source>
        <translation>Użycie: tolvane [OPCJA]
Wybierz liczbę i stawkę, potem zakręć: trafienie się opłaca, pudło kosztuje $1.

  -h, --help     wyświetla tę pomoc i kończy działanie
  -v, --version  wyświetla wersję i kończy działanie

Akceptowane są też opcje samego Qt, takie jak -platform lub -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; nie jest opcją tej gry; spróbuj &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
