<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Moedas de ouro</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Seu número saiu</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Aperte F2 para ouvir a situação do jogo.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Nada foi digitado.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>“%1” está fora do intervalo.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>“%1” não é um número.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Digite um número inteiro de %1 a %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Seu dinheiro acabou! Fim de jogo! Aperte Reiniciar para começar um novo jogo.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Digite o número de 3 algarismos com que você quer jogar</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Apostar</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Digite o valor que você quer apostar</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, acertou! Você ganhou.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, não foi dessa vez.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Reiniciado. Os contadores e as caixas foram limpos. Seu número e seu dinheiro foram mantidos.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Nenhum número digitado, então você joga com o %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Nenhum valor digitado.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Giros, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Você acertou em %1 por cento dos giros.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Seu número, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Valor apostado, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Dinheiro restante, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Acertos, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Seu dinheiro acabou! Fim de jogo! Aperte Reiniciar para começar um novo jogo.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Girar</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;Apostar</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Digitar &amp;número</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Situação do jogo</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Ganhe $500 se acertar a Tolvane.  Se não, você perde&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Aperte o botão &quot;Girar para jogar.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Aperte o botão &quot;Apostar&quot; e digite o valor que você quer apostar.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Aperte o botão &quot;digitar número&quot; e digite sua tolvane de 3 algarismos.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Número sorteado</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giros</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Porcentagem de acertos</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Seu número</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Valor apostado</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Dinheiro restante</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGRAS</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Acertos: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Giros: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>menos %1</translation>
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
        <translation>Uso: tolvane [OPÇÃO]
Escolha um número e uma aposta e gire: se acertar, você ganha; se errar, perde $1.

  -h, --help     mostra esta ajuda e sai
  -v, --version  mostra a versão e sai

As opções do próprio Qt, como -platform ou -style, também são aceitas.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; não é uma opção deste jogo; tente &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
