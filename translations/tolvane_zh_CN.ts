<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A display field read by a screen reader: what it stands for, then what it shows</extracomment>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Gold coins</source>
        <translation>金币</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>你的号码中了</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>按 F2 可听到当前游戏状态。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>未输入任何内容。</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>“%1”超出范围。</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>“%1”不是数字。</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>你的钱用完了！游戏结束！
按“重置”开始新游戏。</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>请输入你要下注的 3 位数号码</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>输入金额</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>请输入你要下注的金额</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1，中了！你赢了。</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1，没中。</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>已重置。计数器和显示框已清空。你的号码和钱保持不变。</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>未输入号码，因此你下注的号码是 %1。</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>未输入下注金额。</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>旋转次数，%1。</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>中奖率，百分之 %1。</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>你的号码，%1。</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>下注金额，%1。</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>余额，%1。</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>中奖次数，%1。</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>你的钱用完了！游戏结束！按重置开始新游戏。</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>结束(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>旋转(&amp;S)</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>输入金额(&amp;A)</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>输入号码(&amp;N)</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>游戏状态</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4. 猜中 Tolvane 赢 $500，否则输 $1。</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3. 按&quot;旋转按钮开始游戏。</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2. 按&quot;输入金额&quot;按钮，输入你要下注的金额。</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1. 按&quot;输入号码&quot;按钮，输入你的 3 位数 tolvane。</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>开出号码</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>中奖次数</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>旋转次数</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>中奖率</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>你的号码</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>下注金额</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>规则</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>中奖次数：%1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>旋转次数：%1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>负%1</translation>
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
        <translation>用法：tolvane [选项]
选一个号码和下注金额，然后旋转：猜中有奖，没中输 $1。

  -h, --help     显示此帮助并退出
  -v, --version  显示版本并退出

也接受 Qt 自带的选项，如 -platform 或 -style。
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane：&apos;%1&apos; 不是本游戏的选项；请尝试 &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
