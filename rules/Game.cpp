// The game's procedures: entering, spinning and resetting.
#include "Game.h"

#include "EntryConversion.h"
#include "Identity.h"
#include "Shortened.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Long pastes are cut so that the warning stays readable.
constexpr qsizetype QuotedEntryLength = 40;

// Says what was typed, what was wrong with it and what would be taken.
QString refusal(QStringView typed, Entry::Problem problem, const NumberCaptions &captions)
{
    const QString quoted = captions.inText(shortened(typed.trimmed(), QuotedEntryLength));
    const QString what = problem == Entry::Problem::Empty ? Game::tr("Nothing was entered.")
                         : problem == Entry::Problem::OutOfRange
                             ? Game::tr("“%1” is out of range.").arg(quoted)
                             : Game::tr("“%1” is not a number.").arg(quoted);
    return what + u"\n\n"_s +
           Game::tr("Please enter a whole number from %1 to %2.")
               .arg(captions.wholeNumberInText(std::numeric_limits<qint16>::min()),
                    captions.wholeNumberInText(std::numeric_limits<qint16>::max()));
}

} // namespace

Game::Game(GameView &view, RandomSource &random, const QLocale &locale)
    : m_view(view), m_random(random), m_locale(locale), m_captions(locale),
      m_gameOverMessage(tr("You are out of money! Game Over! Press Reset to begin a new game.")),
      //: The game-over message as a screen reader says it: words only, no quotation marks
      m_gameOverSaid(
          tr("You are out of money! Game Over! Press Reset to begin a new game.", "said"))
{}

void Game::start()
{
    m_random.seedFromClock();
    showCountersAtZero();
}

EntryPrompt Game::numberPrompt()
{
    return {QString::fromLatin1(Identity::Name), tr("Enter the 3-digit number you wish to play")};
}

EntryPrompt Game::amountPrompt()
{
    return {tr("Enter Amount"), tr("Enter amount you wish to play")};
}

std::optional<QString> Game::enterNumber(QStringView typed)
{
    const Entry entry = convertEntry(typed, m_locale);
    if (entry.problem != Entry::Problem::None)
        return refusal(typed, entry.problem, m_captions);
    m_record.Tolvane = entry.value;
    m_numberEntered = true;
    m_view.setCaption(Field::lblNumberEntered, m_captions.wholeNumber(m_record.Tolvane));
    m_view.focusAmountButton();
    if (m_view.isHeard())
        m_view.announce(yourNumberSaid());
    return std::nullopt;
}

std::optional<QString> Game::enterAmount(QStringView typed)
{
    const Entry entry = convertEntry(typed, m_locale);
    if (entry.problem != Entry::Problem::None)
        return refusal(typed, entry.problem, m_captions);
    m_record.Amount = entry.value;
    m_amountEntered = entry.value;
    // The money-left box catches up only on the next spin.
    m_view.setCaption(Field::lblAmountEntered, m_captions.wholeNumber(m_record.Amount));
    if (m_view.isHeard())
        m_view.announce(amountEnteredSaid());
    return std::nullopt;
}

void Game::spin()
{
    m_view.showPicture(false);
    const int drawn = m_random.draw(DrawCount);
    m_view.setCaption(Field::Label1, m_captions.wholeNumber(drawn));

    const bool matched = drawn == m_record.Tolvane;
    if (matched) {
        m_view.showPicture(true);
        m_view.beep();
        ++m_record.Wins;
        m_view.setCaption(Field::lblWins, m_captions.winsCounter(m_record.Wins));
        m_record.Amount += MatchPrize;
    } else {
        m_record.Amount -= MissCost;
    }

    ++m_record.Spins;
    m_view.setCaption(Field::lblSpins, m_captions.spinsCounter(m_record.Spins));

    // Only a message: play goes on, and a later match does not take it back.
    const bool gameOverAppears = m_record.Amount <= 0 && !m_gameOverShowing;
    if (m_record.Amount <= 0) {
        m_view.setCaption(Field::lblGameOver, m_gameOverMessage);
        m_view.showGameOver(true);
        m_gameOverShowing = true;
    }
    m_view.setCaption(Field::lblPercentage,
                      m_captions.winPercentage(m_record.Wins, m_record.Spins));
    m_view.setCaption(Field::lblAmountLeft, m_captions.wholeNumber(m_record.Amount));

    if (!m_view.isHeard())
        return;
    // The draw first, as the next spin may cut the rest off. Announcements are worded for the ear:
    // screen readers speak a colon or a semicolon as a word.
    const QString drawnNumber = m_captions.wholeNumber(drawn);
    QStringList said;
    if (matched) {
        //: Said to a screen reader after a spin; %1 is the number drawn
        said << tr("%1, a match! You win.").arg(drawnNumber) << winsSaid();
    } else {
        //: Said to a screen reader after a spin; %1 is the number drawn
        said << tr("%1, no match.").arg(drawnNumber);
    }
    said << moneyLeftSaid();
    if (gameOverAppears)
        said << m_gameOverSaid;
    m_view.announce(said.join(u' '));
}

void Game::reset()
{
    // The player's number, the money and the picture stay as they are.
    m_view.setCaption(Field::Label1, QString());
    showCountersAtZero();
    m_record.Wins = 0;
    m_record.Spins = 0;
    m_view.setCaption(Field::lblAmountEntered, QString());
    m_view.setCaption(Field::lblAmountLeft, QString());
    m_view.showGameOver(false);
    m_gameOverShowing = false;
    m_view.setCaption(Field::lblNumberEntered, QString());
    if (m_view.isHeard())
        m_view.announce(
            tr("Reset. The counters and boxes are cleared. Your number and money are kept."));
}

void Game::tellWhereTheGameStands()
{
    if (!m_view.isHeard())
        return;
    QStringList said;
    //: Said to a screen reader before any number is entered; %1 is the number played then
    said << (m_numberEntered ? yourNumberSaid()
                             : tr("No number entered, so you play %1.")
                                   .arg(m_captions.wholeNumberSaid(m_record.Tolvane)));
    //: Said to a screen reader before any amount is entered
    said << (m_amountEntered ? amountEnteredSaid() : tr("No amount entered."));
    said << moneyLeftSaid();
    //: Said to a screen reader; %1 is how many spins were played
    said << tr("Spins, %1.").arg(m_captions.wholeNumberSaid(m_record.Spins)) << winsSaid();
    //: Said to a screen reader; %1 is the share of spins won, with one decimal
    said << tr("%1 percent of spins won.").arg(m_captions.winShare(m_record.Wins, m_record.Spins));
    if (m_gameOverShowing)
        said << m_gameOverSaid;
    m_view.announce(said.join(u' '));
}

QString Game::yourNumberSaid() const
{
    //: Said to a screen reader; %1 is the number the player plays
    return tr("Your number, %1.").arg(m_captions.wholeNumberSaid(m_record.Tolvane));
}

QString Game::amountEnteredSaid() const
{
    //: Said to a screen reader; %1 is the amount last entered
    return tr("Amount entered, %1.").arg(m_captions.wholeNumberSaid(*m_amountEntered));
}

QString Game::moneyLeftSaid() const
{
    //: Said to a screen reader; %1 is the money left
    return tr("Money left, %1.").arg(m_captions.wholeNumberSaid(m_record.Amount));
}

QString Game::winsSaid() const
{
    //: Said to a screen reader; %1 is how many spins matched
    return tr("Wins, %1.").arg(m_captions.wholeNumberSaid(m_record.Wins));
}

void Game::showCountersAtZero()
{
    m_view.setCaption(Field::lblWins, m_captions.winsCounter(0));
    m_view.setCaption(Field::lblSpins, m_captions.spinsCounter(0));
    m_view.setCaption(Field::lblPercentage, m_captions.winPercentage(0, 0));
}
