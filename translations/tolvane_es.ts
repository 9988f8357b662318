<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Monedas de oro</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Ha salido tu número</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Pulsa F2 para oír el estado de la partida.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>No has introducido nada.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«%1» está fuera de rango.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«%1» no es un número.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Introduce un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>¡Te has quedado sin dinero! ¡Fin de la partida! Pulsa Reiniciar para empezar una partida nueva.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Introduce el número de 3 cifras con el que quieres jugar</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Introducir apuesta</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Introduce la cantidad que quieres apostar</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, ¡acierto! Ganas.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, no has acertado.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Reiniciado. Se han borrado los contadores y las casillas. Tu número y tu dinero se conservan.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>No has introducido ningún número, así que juegas con el %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>No has introducido ninguna cantidad.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Tiradas, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Has acertado en el %1 por ciento de las tiradas.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Tu número, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Cantidad apostada, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Dinero restante, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Aciertos, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>¡Te has quedado sin dinero! ¡Fin de la partida! Pulsa Reiniciar para empezar una partida nueva.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Salir</translation>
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
        <translation>Elegir &amp;número</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Estado de la partida</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Gana $500 si aciertas la Tolvane.  Si no, pierdes&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Pulsa el botón &quot;Girar para jugar.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Pulsa el botón &quot;Apostar&quot; e introduce la cantidad que quieres apostar.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Pulsa el botón &quot;elegir número&quot; e introduce tu tolvane de 3 cifras.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Número sorteado</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tiradas</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Porcentaje de aciertos</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Tu número</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Cantidad apostada</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Dinero restante</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGLAS</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Aciertos: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Tiradas: %1</translation>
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
        <translation>Uso: tolvane [OPCIÓN]
Elige un número y una apuesta y luego gira: si aciertas, cobras; si fallas, pierdes $1.

  -h, --help     muestra esta ayuda y sale
  -v, --version  muestra la versión y sale

También se aceptan las opciones propias de Qt, como -platform o -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; no es una opción de este juego; prueba &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
