<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>عملات ذهبية</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>ظهر رقمك</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>اضغط F2 لسماع حالة اللعبة.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>لم تُدخل شيئًا.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«⁨%1⁩» خارج النطاق.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«⁨%1⁩» ليس عددًا.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>الرجاء إدخال عدد صحيح من ⁦%1⁩ إلى ⁦%2⁩.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>نفد مالك! انتهت اللعبة! اضغط «تصفير» لبدء لعبة جديدة.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>أدخل الرقم المكوّن من 3 خانات الذي تريد اللعب به</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>إدخال مبلغ</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>أدخل المبلغ الذي تريد المراهنة به</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩، تطابق! لقد ربحت.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>⁦%1⁩، لا تطابق.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>تصفير. مُسحت العدادات والخانات. يبقى رقمك ومالك كما هما.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>لم تُدخل رقمًا، لذا تلعب بالرقم ⁦%1⁩.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>لم تُدخل مبلغًا.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>الدورات، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>ربحت في ⁦%1⁩ بالمئة من الدورات.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>رقمك، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>المبلغ المُدخل، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>المال المتبقي، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>مرات الفوز، ⁦%1⁩.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>نفد مالك! انتهت اللعبة! اضغط تصفير لبدء لعبة جديدة.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;إنهاء</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;تصفير</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;دوران</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>إدخال &amp;مبلغ</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>إدخال &amp;رقم</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>حالة اللعبة</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  اربح ⁦$500⁩ إذا طابقت Tolvane.  وإلا فستخسر ⁦$1⁩.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  اضغط زر &quot;دوران للعب.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  اضغط زر &quot;إدخال مبلغ&quot; وأدخل المبلغ الذي تريد المراهنة به.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  اضغط زر &quot;إدخال رقم&quot; وأدخل tolvane الخاص بك المكوّن من 3 خانات.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>الرقم المسحوب</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>مرات الفوز</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>الدورات</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>نسبة الفوز</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>رقمك</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>المبلغ المُدخل</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>المال المتبقي</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>القواعد</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>مرات الفوز: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>الدورات: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>سالب %1</translation>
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
        <translation>الاستخدام: tolvane [خيار]
اختر رقمًا ومبلغًا ثم دوِّر: التطابق يربح، والإخفاق يكلّف $1.

  -h, --help     عرض هذه المساعدة والخروج
  -v, --version  عرض الإصدار والخروج

تُقبل أيضًا خيارات Qt نفسها، مثل -platform أو -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; ليس خيارًا في هذه اللعبة؛ جرّب &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
