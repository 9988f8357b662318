<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Zlaté mince</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Padlo tvoje číslo</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Stiskni F2 a uslyšíš stav hry.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Nic nebylo zadáno.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>„%1“ je mimo rozsah.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>„%1“ není číslo.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Zadej celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Došly ti peníze! Konec hry! Stiskni Vynulovat a začni novou hru.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Zadej trojmístné číslo, na které chceš vsadit</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Zadat sázku</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Zadej částku, kterou chceš vsadit</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, shoda! Vyhráváš.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, bez shody.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Vynulováno. Počítadla a pole jsou smazaná. Tvoje číslo i peníze zůstávají.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Žádné číslo není zadané, takže hraješ na %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Žádná sázka není zadaná.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Točení, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Vyhráno %1 procenta točení.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Tvoje číslo, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Zadaná sázka, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Zbývající peníze, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Výhry, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Došly ti peníze! Konec hry! Stiskni Vynulovat a začni novou hru.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Vynulovat</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Točit</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>Zadat &amp;sázku</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>&amp;Zadat číslo</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Stav hry</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Vyhraj $500, když trefíš Tolvane.  Jinak prohraješ&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Pro hru stiskni tlačítko &quot;Točit.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Stiskni tlačítko &quot;Zadat sázku&quot; a zadej částku, kterou chceš vsadit.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Stiskni tlačítko &quot;zadat číslo&quot; a zadej svoje trojmístné tolvane.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Vylosované číslo</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Výhry</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Točení</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Procento výher</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Tvoje číslo</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Zadaná sázka</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Zbývající peníze</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>PRAVIDLA</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Výhry: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Točení: %1</translation>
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
        <translation>Použití: tolvane [VOLBA]
Vyber si číslo a sázku a roztoč to: shoda vyhrává, minutí stojí $1.

  -h, --help     zobrazí tuto nápovědu a skončí
  -v, --version  zobrazí verzi a skončí

Přijímány jsou i vlastní volby Qt, například -platform nebo -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; není volba této hry; zkus &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
