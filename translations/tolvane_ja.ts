<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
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
        <translation>金貨</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>あなたの数字が出ました</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>F2 キーを押すと、ゲームの状況を聞けます。</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>何も入力されていません。</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>「%1」は範囲外です。</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>「%1」は数値ではありません。</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>お金がなくなりました！ゲームオーバー！
「リセット」を押すと
新しいゲームを始められます。</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>賭ける 3 桁の数字を入力してください</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>金額入力</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>賭ける金額を入力してください</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1、当たり！あなたの勝ちです。</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1、はずれ。</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>リセット。カウンターと表示欄をクリアしました。あなたの数字と所持金はそのままです。</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>数字が入力されていないので、%1 に賭けます。</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>賭け金が入力されていません。</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>回数、%1。</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>勝率、%1 パーセント。</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>あなたの数字、%1。</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>賭け金、%1。</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>残金、%1。</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>勝ち数、%1。</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>お金がなくなりました！ゲームオーバー！リセットを押すと新しいゲームを始められます。</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>終了(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>スピン(&amp;S)</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>金額入力(&amp;A)</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>数字入力(&amp;N)</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>ゲームの状況</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4. Tolvane が当たれば $500 獲得。
外れると $1 を失います。</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3. &quot;スピンボタンを押して、
プレイします。</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2. &quot;金額入力&quot; ボタンを押して、
賭ける金額を入力します。</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1. &quot;数字入力&quot; ボタンを押して、
3 桁の tolvane を入力します。</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>出た数字</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>勝ち数</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>勝率</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>あなたの数字</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>賭け金</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>残金</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>ルール</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>勝ち数：%1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>回数：%1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>マイナス%1</translation>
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
        <translation>使い方: tolvane [オプション]
数字と賭け金を選んでスピン: 当たれば配当、外れると $1 を失います。

  -h, --help     このヘルプを表示して終了
  -v, --version  バージョンを表示して終了

-platform や -style など、Qt 自体のオプションも使えます。
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; はこのゲームのオプションではありません。&apos;tolvane --help&apos; を試してください
</translation>
    </message>
</context>
</TS>
