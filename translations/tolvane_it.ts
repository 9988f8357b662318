<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Monete d&apos;oro</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>È uscito il tuo numero</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Premi F2 per sentire lo stato della partita.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Non hai inserito nulla.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«%1» è fuori dall&apos;intervallo consentito.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«%1» non è un numero.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Inserisci un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Hai finito i soldi! Partita finita! Premi Azzera per iniziare una nuova partita.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Inserisci il numero di 3 cifre con cui vuoi giocare</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Puntata</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Inserisci quanto vuoi puntare</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, hai indovinato! Hai vinto.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, niente da fare.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Azzerato. I contatori e le caselle sono stati svuotati. Il tuo numero e i tuoi soldi restano.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Nessun numero inserito, quindi giochi con il numero %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Nessuna puntata inserita.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Giri, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Percentuale di vincite, %1 per cento.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Il tuo numero, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Puntata inserita, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Soldi rimasti, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Vincite, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Hai finito i soldi! Partita finita! Premi Azzera per iniziare una nuova partita.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Azzera</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Gira</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;Punta</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Scegli &amp;numero</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>Stato della partita</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Vinci $500 se indovini la Tolvane.  Altrimenti perdi&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Premi il pulsante &quot;Gira per giocare.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Premi il pulsante &quot;Punta&quot; e inserisci la somma che vuoi puntare.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Premi il pulsante &quot;scegli numero&quot; e inserisci la tua tolvane di 3 cifre.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Numero estratto</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Vincite</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Giri</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Percentuale di vincite</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Il tuo numero</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Puntata inserita</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Soldi rimasti</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>REGOLE</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Vincite: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Giri: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>meno %1</translation>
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
        <translation>Uso: tolvane [OPZIONE]
Scegli un numero e una puntata, poi gira: se indovini vinci, se sbagli perdi $1.

  -h, --help     mostra questo aiuto ed esce
  -v, --version  mostra la versione ed esce

Sono accettate anche le opzioni proprie di Qt, come -platform o -style.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane: &apos;%1&apos; non è un&apos;opzione di questo gioco; prova &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
