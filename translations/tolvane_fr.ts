<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Form1</name>
    <message>
        <source>Gold coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your number: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, a match! You win. Wins: %2. Money left: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, no match. Money left: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset: the counters and boxes are cleared; your number and money are kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RULES</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written right to left, LTR otherwise</extracomment>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
