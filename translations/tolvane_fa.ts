<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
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
        <translation>سکه‌های طلا</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>عدد شما درآمد</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>برای شنیدن وضعیت بازی F2 را بزنید.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«⁨%1⁩» خارج از محدوده است.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«⁨%1⁩» عدد نیست.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>لطفاً یک عدد صحیح از ⁦%1⁩ تا ⁦%2⁩ وارد کنید.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>پولتان تمام شد! بازی تمام شد! برای شروع بازی تازه «بازنشانی» را بزنید.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>عدد 3 رقمی‌ای را که می‌خواهید با آن بازی کنید وارد کنید</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>ورود مبلغ</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>مبلغی را که می‌خواهید رویش شرط ببندید وارد کنید</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩، جور شد! بردید.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩، جور نشد.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>بازنشانی. شمارنده‌ها و خانه‌ها پاک شدند. عدد و پولتان سر جایشان می‌مانند.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>عددی وارد نشده است، پس با عدد ⁦%1⁩ بازی می‌کنید.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>مبلغی وارد نشده است.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>چرخش‌ها، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>در ⁦%1⁩ درصد چرخش‌ها بردید.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>عدد شما، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>مبلغ واردشده، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>پول باقی‌مانده، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>بردها، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>پولتان تمام شد! بازی تمام شد! برای شروع بازی تازه بازنشانی را بزنید.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;پایان</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;بازنشانی</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;چرخاندن</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>ورود &amp;مبلغ</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>ورود &amp;عدد</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>وضعیت بازی</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  اگر Tolvane جور شود ⁦$500⁩ می‌برید.  وگرنه ⁦$1⁩ می‌بازید.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  دکمهٔ &quot;چرخاندن را برای بازی بزنید.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  دکمهٔ &quot;ورود مبلغ&quot; را بزنید و مبلغی را که می‌خواهید رویش شرط ببندید وارد کنید.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  دکمهٔ &quot;ورود عدد&quot; را بزنید و tolvane سه‌رقمی خود را وارد کنید.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>عدد درآمده</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>بردها</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>چرخش‌ها</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>درصد برد</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>عدد شما</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>مبلغ واردشده</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>پول باقی‌مانده</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>قوانین</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>بردها: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>چرخش‌ها: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>منفی %1</translation>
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
        <translation>طرز استفاده: tolvane [گزینه]
یک عدد و یک مبلغ انتخاب کنید و بچرخانید: جور شدن پول می‌دهد و جور نشدن $1 هزینه دارد.

  -h, --help     نمایش این راهنما و خروج
  -v, --version  نمایش نسخه و خروج

گزینه‌های خود Qt، مانند -platform یا -style، هم پذیرفته می‌شوند.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; گزینهٔ این بازی نیست؛ &apos;tolvane --help&apos; را امتحان کنید
</translation>
    </message>
</context>
</TS>
