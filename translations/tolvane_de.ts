<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Goldmünzen</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Deine Zahl wurde gezogen</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Drücke F2, um den Spielstand zu hören.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Es wurde nichts eingegeben.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>„%1“ liegt außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Bitte gib eine ganze Zahl von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Du hast kein Geld mehr! Spiel vorbei! Drücke „Zurücksetzen“, um ein neues Spiel zu beginnen.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Gib die dreistellige Zahl ein, mit der du spielen willst</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Betrag eingeben</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Gib den Betrag ein, den du setzen willst</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, Volltreffer! Du gewinnst.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, kein Treffer.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Zurückgesetzt. Die Zähler und Felder sind geleert. Deine Zahl und dein Geld bleiben erhalten.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Keine Zahl eingegeben, also spielst du mit der Zahl %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Kein Betrag eingegeben.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Runden, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>%1 Prozent der Runden gewonnen.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Deine Zahl, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Gesetzter Betrag, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Guthaben, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Treffer, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Du hast kein Geld mehr! Spiel vorbei! Drücke Zurücksetzen, um ein neues Spiel zu beginnen.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>Be&amp;trag eingeben</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Zahl &amp;eingeben</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Gewinne $500, wenn du die Tolvane triffst.  Sonst verlierst du&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Drücke den &quot;Drehen-Knopf, um zu spielen.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Drücke den Knopf &quot;Betrag eingeben&quot; und gib den Betrag ein, den du setzen willst.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Drücke den Knopf &quot;zahl eingeben&quot; und gib deine dreistellige tolvane ein.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Gezogene Zahl</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Trefferquote</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Deine Zahl</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Gesetzter Betrag</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGELN</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Runden: %1</translation>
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
        <translation>Aufruf: tolvane [OPTION]
Wähle eine Zahl und einen Einsatz und dreh dann: Ein Treffer zahlt sich aus, eine Niete kostet $1.

  -h, --help     diese Hilfe anzeigen und beenden
  -v, --version  die Version anzeigen und beenden

Die Qt-eigenen Optionen wie -platform oder -style werden ebenfalls angenommen.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; ist keine Option dieses Spiels; versuche es mit &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
