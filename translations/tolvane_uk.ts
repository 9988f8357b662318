<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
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
        <translation>Золоті монети</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Випало ваше число</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Натисніть F2, щоб почути стан гри.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Нічого не введено.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«%1» поза допустимим діапазоном.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«%1» — не число.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Введіть ціле число від %1 до %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>У вас закінчилися гроші! Гру закінчено! Натисніть «Обнулити», щоб почати нову гру.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Введіть тризначне число, на яке хочете зіграти</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Введіть суму, яку хочете поставити</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, збіг! Ви виграли.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, не збіглося.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Обнулено. Лічильники й поля очищено. Ваше число та гроші збережено.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Число не введено, тож ви граєте на %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Суму ставки не введено.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Спроби, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Виграно %1 відсотка спроб.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Ваше число, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Сума ставки, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Залишок грошей, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Перемоги, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>У вас закінчилися гроші! Гру закінчено! Натисніть Обнулити, щоб почати нову гру.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Обнулити</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Крутити</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;Ставка</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Ввести &amp;число</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Стан гри</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Виграш $500, якщо вгадаєте Tolvane.  Інакше ви втрачаєте&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Натисніть кнопку &quot;Крутити, щоб зіграти.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Натисніть кнопку &quot;Ставка&quot; і введіть суму, яку хочете поставити.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Натисніть кнопку &quot;ввести число&quot; і введіть своє тризначне tolvane.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Число, що випало</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Перемоги</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Спроби</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Відсоток перемог</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Ваше число</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Сума ставки</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Залишок грошей</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ПРАВИЛА</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Перемоги: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Спроби: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>мінус %1</translation>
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
        <translation>Використання: tolvane [ПАРАМЕТР]
Оберіть число і ставку, потім крутіть: збіг приносить виграш, промах коштує $1.

  -h, --help     показати цю довідку й вийти
  -v, --version  показати версію й вийти

Приймаються й власні параметри Qt, як-от -platform чи -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; — не параметр цієї гри; спробуйте &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
