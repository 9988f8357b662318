<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Gouden munten</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Je getal is gevallen</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Druk op F2 om te horen hoe het spel ervoor staat.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Er is niets ingevoerd.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>‘%1’ valt buiten het bereik.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>‘%1’ is geen getal.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Voer een geheel getal in van %1 tot en met %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Je geld is op! Game over! Druk op Opnieuw om een nieuw spel te beginnen.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Voer het getal van 3 cijfers in waarmee je wilt spelen</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Inzet invoeren</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Voer het bedrag in dat je wilt inzetten</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, raak! Je wint.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, mis.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Opnieuw begonnen. De tellers en vakken zijn leeggemaakt. Je getal en je geld blijven bewaard.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Geen getal ingevoerd, dus je speelt met het getal %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Geen inzet ingevoerd.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Beurten, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>%1 procent van de beurten was raak.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Je getal, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Ingezet bedrag, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Geld over, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Keer raak, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Je geld is op! Game over! Druk op Opnieuw om een nieuw spel te beginnen.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Draaien</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;Inzetten</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Getal &amp;kiezen</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Spelstatus</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Win $500 als je de Tolvane raadt.  Anders verlies je&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Druk op de &quot;Draaien-knop om te spelen.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Druk op de knop &quot;Inzetten&quot; en voer het bedrag in dat je wilt inzetten.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Druk op de knop &quot;getal kiezen&quot; en voer je tolvane van 3 cijfers in.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Getrokken getal</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Keer raak</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Beurten</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Percentage raak</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Je getal</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Ingezet bedrag</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Geld over</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGELS</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Keer raak: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Beurten: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>min %1</translation>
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
        <translation>Gebruik: tolvane [OPTIE]
Kies een getal en een inzet en draai: raak levert geld op, mis kost $1.

  -h, --help     deze hulp tonen en afsluiten
  -v, --version  de versie tonen en afsluiten

De eigen opties van Qt, zoals -platform of -style, worden ook geaccepteerd.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; is geen optie van dit spel; probeer &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
