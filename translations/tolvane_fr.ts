<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A display field read by a screen reader: what it stands for, then what it shows</extracomment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Gold coins</source>
        <translation>Pièces d&apos;or</translation>
    </message>
    <message>
        <source>Your number came up</source>
        <translation>Votre nombre est sorti</translation>
    </message>
    <message>
        <source>Press F2 to hear where the game stands.</source>
        <translation>Appuyez sur F2 pour entendre l&apos;état du jeu.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Nothing was entered.</source>
        <translation>Rien n&apos;a été saisi.</translation>
    </message>
    <message>
        <source>“%1” is out of range.</source>
        <translation>«&#xa0;%1&#xa0;» est hors limites.</translation>
    </message>
    <message>
        <source>“%1” is not a number.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Please enter a whole number from %1 to %2.</source>
        <translation>Veuillez saisir un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <translation>Vous n&apos;avez plus d&apos;argent&#xa0;! Partie terminée&#xa0;! Appuyez sur Réinitialiser pour commencer une nouvelle partie.</translation>
    </message>
    <message>
        <source>Enter the 3-digit number you wish to play</source>
        <translation>Saisissez le nombre à 3 chiffres que vous voulez jouer</translation>
    </message>
    <message>
        <source>Enter Amount</source>
        <translation>Saisir la mise</translation>
    </message>
    <message>
        <source>Enter amount you wish to play</source>
        <translation>Saisissez la somme que vous voulez miser</translation>
    </message>
    <message>
        <source>%1, a match! You win.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, c&apos;est le bon&#xa0;! Vous gagnez.</translation>
    </message>
    <message>
        <source>%1, no match.</source>
        <extracomment>Said to a screen reader after a spin; %1 is the number drawn</extracomment>
        <translation>%1, raté.</translation>
    </message>
    <message>
        <source>Reset. The counters and boxes are cleared. Your number and money are kept.</source>
        <translation>Réinitialisation. Les compteurs et les cases sont effacés. Votre nombre et votre argent sont conservés.</translation>
    </message>
    <message>
        <source>No number entered, so you play %1.</source>
        <extracomment>Said to a screen reader before any number is entered; %1 is the number played then</extracomment>
        <translation>Aucun nombre saisi, vous jouez donc le %1.</translation>
    </message>
    <message>
        <source>No amount entered.</source>
        <extracomment>Said to a screen reader before any amount is entered</extracomment>
        <translation>Aucune mise saisie.</translation>
    </message>
    <message>
        <source>Spins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins were played</extracomment>
        <translation>Tours joués, %1.</translation>
    </message>
    <message>
        <source>%1 percent of spins won.</source>
        <extracomment>Said to a screen reader; %1 is the share of spins won, with one decimal</extracomment>
        <translation>Vous avez gagné %1 pour cent des tours.</translation>
    </message>
    <message>
        <source>Your number, %1.</source>
        <extracomment>Said to a screen reader; %1 is the number the player plays</extracomment>
        <translation>Votre nombre, %1.</translation>
    </message>
    <message>
        <source>Amount entered, %1.</source>
        <extracomment>Said to a screen reader; %1 is the amount last entered</extracomment>
        <translation>Mise saisie, %1.</translation>
    </message>
    <message>
        <source>Money left, %1.</source>
        <extracomment>Said to a screen reader; %1 is the money left</extracomment>
        <translation>Argent restant, %1.</translation>
    </message>
    <message>
        <source>Wins, %1.</source>
        <extracomment>Said to a screen reader; %1 is how many spins matched</extracomment>
        <translation>Tours gagnés, %1.</translation>
    </message>
    <message>
        <source>You are out of money! Game Over! Press Reset to begin a new game.</source>
        <comment>said</comment>
        <extracomment>The game-over message as a screen reader says it: words only, no quotation marks</extracomment>
        <translation>Vous n&apos;avez plus d&apos;argent&#xa0;! Partie terminée&#xa0;! Appuyez sur Réinitialiser pour commencer une nouvelle partie.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>&amp;End</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Spin</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>Enter &amp;Amount</source>
        <translation>&amp;Miser</translation>
    </message>
    <message>
        <source>Enter &amp;Number</source>
        <translation>Saisir le &amp;nombre</translation>
    </message>
    <message>
        <source>Game status</source>
        <translation>État du jeu</translation>
    </message>
    <message>
        <source>4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1.</source>
        <translation>4.  Gagnez $500 si vous trouvez la Tolvane.  Sinon, vous perdez&#xa0;$1.</translation>
    </message>
    <message>
        <source>3.  Press the &quot;Spin Button to play.</source>
        <translation>3.  Appuyez sur le bouton &quot;Lancer pour jouer.</translation>
    </message>
    <message>
        <source>2.  Press the &quot;Enter Amount&quot; button and enter the amount you wish to bet.</source>
        <translation>2.  Appuyez sur le bouton &quot;Miser&quot; et saisissez la somme que vous voulez miser.</translation>
    </message>
    <message>
        <source>1.  Press the &quot;enter Number&quot; button and enter your 3-digit tolvane.</source>
        <translation>1.  Appuyez sur le bouton &quot;saisir le nombre&quot; et saisissez votre tolvane à 3 chiffres.</translation>
    </message>
    <message>
        <source>Drawn number</source>
        <translation>Nombre tiré</translation>
    </message>
    <message>
        <source>Wins</source>
        <translation>Tours gagnés</translation>
    </message>
    <message>
        <source>Spins</source>
        <translation>Tours joués</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <translation>Taux de réussite</translation>
    </message>
    <message>
        <source>Your number</source>
        <translation>Votre nombre</translation>
    </message>
    <message>
        <source>Amount entered</source>
        <translation>Mise saisie</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Argent restant</translation>
    </message>
    <message>
        <source>RULES</source>
        <translation>RÈGLES</translation>
    </message>
</context>
<context>
    <name>NumberCaptions</name>
    <message>
        <source>Wins: %1</source>
        <translation>Tours gagnés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Spins: %1</source>
        <translation>Tours joués&#xa0;: %1</translation>
    </message>
    <message>
        <source>minus %1</source>
        <comment>said</comment>
        <extracomment>Said to a screen reader: a number below zero, %1 its digits without a sign</extracomment>
        <translation>moins %1</translation>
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
        <translation>Utilisation&#xa0;: tolvane [OPTION]
Choisissez un nombre et une mise, puis lancez&#xa0;: un nombre trouvé rapporte, un coup raté coûte $1.

  -h, --help     afficher cette aide et quitter
  -v, --version  afficher la version et quitter

Les options propres à Qt, comme -platform ou -style, sont aussi acceptées.
</translation>
    </message>
    <message>
        <source>tolvane: &apos;%1&apos; is no option of this game; try &apos;tolvane --help&apos;
</source>
        <translation>tolvane&#xa0;: &apos;%1&apos; n&apos;est pas une option de ce jeu&#xa0;; essayez &apos;tolvane --help&apos;
</translation>
    </message>
</context>
</TS>
