<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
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
        <translation>מטבעות זהב</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>המספר שלכם עלה</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>לחצו על F2 כדי לשמוע את מצב המשחק.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>לא הוזן דבר.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>&quot;⁨%1⁩&quot; מחוץ לטווח.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>&quot;⁨%1⁩&quot; אינו מספר.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>נא להזין מספר שלם בין ⁦%1⁩ ל־⁦%2⁩.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>נגמר לכם הכסף! המשחק נגמר! לחצו על &quot;איפוס&quot; כדי להתחיל משחק חדש.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>הזינו מספר בן 3 ספרות שעליו תרצו לשחק</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>הזנת סכום</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>הזינו את הסכום שתרצו להמר עליו</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩, יש התאמה! זכיתם.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩, אין התאמה.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>איפוס. המונים והתיבות נוקו. המספר והכסף שלכם נשמרו.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>לא הוזן מספר, לכן אתם משחקים על ⁦%1⁩.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>לא הוזן סכום.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>סיבובים, ⁦%1⁩.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>⁦%1⁩ אחוז מהסיבובים הסתיימו בזכייה.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>המספר שלכם, ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>הסכום שהוזן, ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>כסף שנותר, ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>זכיות, ⁦%1⁩.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>נגמר לכם הכסף! המשחק נגמר! לחצו על איפוס כדי להתחיל משחק חדש.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;יציאה</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;איפוס</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;סיבוב</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;הזנת סכום</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>הזנת &amp;מספר</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>מצב המשחק</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  זכו ב־⁦$500⁩ אם תפגעו ב־Tolvane.  אחרת תפסידו ⁦$1⁩.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  לחצו על כפתור &quot;סיבוב כדי לשחק.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  לחצו על הכפתור &quot;הזנת סכום&quot; והזינו את הסכום שתרצו להמר עליו.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  לחצו על הכפתור &quot;הזנת מספר&quot; והזינו את ה־tolvane בן 3 הספרות שלכם.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>המספר שהוגרל</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>זכיות</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>סיבובים</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>אחוז זכיות</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>המספר שלכם</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>הסכום שהוזן</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>כסף שנותר</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>חוקים</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>זכיות: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>סיבובים: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>מינוס %1</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>RTL for a language written right to left, LTR otherwise</extracomment>
        <translation>RTL</translation>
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
        <translation>שימוש: tolvane [אפשרות]
בחרו מספר וסכום הימור, ואז סובבו: התאמה משתלמת, החטאה עולה $1.

  -h, --help     הצגת עזרה זו ויציאה
  -v, --version  הצגת הגרסה ויציאה

גם האפשרויות של Qt עצמו, כמו -platform או -style, מתקבלות.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; אינה אפשרות של משחק זה; נסו &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
