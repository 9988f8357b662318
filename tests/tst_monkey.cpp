#include "Application.h"
#include "ControlOf.h"
#include "Form1.h"
#include "RandomSource.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QtGlobal>

#include <algorithm>
#include <random>

using namespace Qt::StringLiterals;
using Layout::Button;

namespace {

const QString GameOverText = u"You are out of money! Game Over! Press Reset to begin a new game."_s;
const QList<Button> TabOrder = {Button::cmdEnterNumber, Button::cmdAmount, Button::cmdSpin,
                                Button::cmdReset, Button::cmdEnd};

// What the player should see, reckoned here on its own, apart from the game, so that the two can
// disagree.
struct Expected
{
    qint64 tolvane = 0;
    qint64 amount = 0;
    qint64 wins = 0;
    qint64 spins = 0;
    QString drawn, numberEntered, amountEntered, amountLeft;
    bool gameOverShown = true; // shown at start, but blank until a game ends
    QString gameOver;
    bool picture = false;
    Button focus = TabOrder.front();
};

// Something to type or paste into a prompt, and what it must come to: nullopt text presses
// Cancel; nullopt value means the entry must be refused with a warning.
struct Answer
{
    std::optional<QString> text;
    std::optional<qint16> value;
};

std::optional<qint16> inRange(qint64 value)
{
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return qint16(value);
}

// Draws from the monkey's own generator, hitting the player's number often enough to matter.
class MonkeyRandom final : public RandomSource
{
public:
    MonkeyRandom(std::mt19937 &rng, const Expected &expected) : m_rng(rng), m_expected(expected) {}

    void seedFromClock() override {}
    int draw(int count) override
    {
        const bool aim = m_rng() % 8 == 0 && m_expected.tolvane >= 0 && m_expected.tolvane < count;
        last = aim ? int(m_expected.tolvane) : std::uniform_int_distribution(0, count - 1)(m_rng);
        return last;
    }
    int last = -1;

private:
    std::mt19937 &m_rng;
    const Expected &m_expected;
};

// An entry a German player might type or paste, with the value it must come to, worked out from
// the way it was made rather than by reading it.
Answer randomAnswer(std::mt19937 &rng)
{
    auto between = [&rng](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(rng);
    };
    auto blanks = [&] { return QString(int(between(0, 2)), rng() % 2 ? u' ' : u'\t'); };
    switch (rng() % 8) {
    case 0:
        return {std::nullopt, std::nullopt};
    case 1:
        return {blanks(), std::nullopt};
    case 2: { // in range, maybe padded with zeros, signed or blank around
        const qint64 value = between(-32768, 32767);
        const QString sign = value < 0 ? u"-"_s : rng() % 4 ? QString() : u"+"_s;
        const QString digits = QString(int(between(0, 2)), u'0') + QString::number(qAbs(value));
        return {blanks() + sign + digits + blanks(), inRange(value)};
    }
    case 3: { // a decimal comma and up to four decimals, rounded half to even
        const qint64 whole = between(0, 33000);
        const bool negative = rng() % 2;
        const int decimals = int(between(1, 4));
        qint64 fraction = between(0, 9999) % qint64(std::pow(10, decimals));
        if (rng() % 3 == 0) // exactly half, the case that needs the even neighbour
            fraction = 5 * qint64(std::pow(10, decimals - 1));
        const qint64 half = 5 * qint64(std::pow(10, decimals - 1));
        const bool up = fraction > half || (fraction == half && whole % 2 == 1);
        const qint64 magnitude = whole + (up ? 1 : 0);
        const QString text = (negative ? u"-"_s : QString()) + QString::number(whole) + u',' +
                             QString::number(fraction).rightJustified(decimals, u'0');
        return {text, inRange(negative ? -magnitude : magnitude)};
    }
    case 4: // far out of range
        return {QString::number(between(32768, 99999999999) * (rng() % 2 ? 1 : -1)), std::nullopt};
    case 5: // three digits or fewer, as the rules ask
        return [&] {
            const qint64 value = between(0, 999);
            return Answer{QString::number(value), inRange(value)};
        }();
    case 6: // a German point groups thousands, which an entry may not
        return {QString::number(between(1, 32)) + u'.' + QString::number(between(100, 999)),
                std::nullopt};
    default: { // junk around at least one letter, so never a number
        static const QString pool = u"0123456789 +-.,eE abcXYZ\u00a0\u2212\u0663é€%<b>&\t"_s;
        QString text;
        for (qint64 n = between(0, 30); n > 0; --n)
            text += pool.at(qsizetype(between(0, pool.size() - 1)));
        text.insert(qsizetype(between(0, text.size())), u"xyz€"_s.at(between(0, 3)));
        if (rng() % 16 == 0)
            text += u"😀"_s;
        return {text, std::nullopt};
    }
    }
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomPlayNeverBreaksWhatThePlayerSees();
};

void MonkeyTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
}

// However the buttons, keys and prompts are hit, the window stays open and every field, the
// picture and the focus keep telling the truth about the game.
void MonkeyTest::randomPlayNeverBreaksWhatThePlayerSees()
{
    const quint32 seed = qEnvironmentVariableIsSet("MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("MONKEY_SEED"))
                             : std::random_device()();
    const int events = qEnvironmentVariableIsSet("MONKEY_EVENTS")
                           ? qEnvironmentVariableIntValue("MONKEY_EVENTS")
                           : 100'000;
    qInfo("monkey: seed %u, %d events (replay with MONKEY_SEED=%u)", seed, events, seed);

    std::mt19937 rng(seed);
    Expected expected;
    MonkeyRandom random(rng, expected);
    Form1 form(random, QLocale(QLocale::German, QLocale::Germany));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto label = [&form](Field field) { return Layout::controlOf(form, field); };
    auto button = [&form](Button role) { return Layout::controlOf(form, role); };

    // Answers the prompt and the warning that an event opened, as they open with its click.
    Answer pending;
    QString askedTitle;
    int warnings = 0;
    const auto answerDialogs = [&] {
        if (auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            askedTitle = prompt->windowTitle();
            auto *field = prompt->findChild<QLineEdit *>();
            if (!pending.text) {
                QTest::keyClick(field, Qt::Key_Escape);
                return;
            }
            // QTest types printable ASCII only; the rest arrives as a paste.
            const QString &text = *pending.text;
            const bool typeable = std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.unicode() >= 0x20 && c.unicode() < 0x7f;
            });
            if (typeable && text.size() < 12 && rng() % 2)
                QTest::keyClicks(field, text);
            else
                field->insert(text); // pasted
            QTest::keyClick(field, rng() % 2 ? Qt::Key_Return : Qt::Key_Enter);
        }
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++warnings;
            QTest::keyClick(box, Qt::Key_Return);
        }
    };

    // What a click on each game button must do.
    auto clicked = [&](Button pressed) {
        expected.focus = pressed;
        if (pressed == Button::cmdSpin) {
            const bool match = random.last == expected.tolvane;
            expected.drawn = QString::number(random.last);
            expected.picture = match;
            expected.wins += match;
            expected.amount += match ? 499 : -1;
            ++expected.spins;
            if (expected.amount <= 0) {
                expected.gameOver = GameOverText;
                expected.gameOverShown = true;
            }
            expected.amountLeft = QString::number(expected.amount);
        } else if (pressed == Button::cmdReset) {
            expected.wins = expected.spins = 0;
            expected.drawn.clear();
            expected.numberEntered.clear();
            expected.amountEntered.clear();
            expected.amountLeft.clear();
            expected.gameOverShown = false;
        } else if (pending.text && pending.value) {
            if (pressed == Button::cmdEnterNumber) {
                expected.tolvane = *pending.value;
                expected.numberEntered = QString::number(*pending.value);
                expected.focus = Button::cmdAmount;
            } else {
                expected.amount = *pending.value;
                expected.amountEntered = QString::number(*pending.value);
            }
        }
    };

    const char accessKeys[] = {'N', 'A', 'S', 'R'};
    for (int event = 0; event < events; ++event) {
        pending = randomAnswer(rng);
        askedTitle = QString();
        const int warningsBefore = warnings;
        std::optional<Button> pressed; // the button the event should click, if any
        const unsigned roll = rng() % 1000;
        if (roll < 50) {
            const std::size_t which = rng() % 4;
            pressed = TabOrder[qsizetype(which)];
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(&form, accessKeys[which], Qt::AltModifier);
        } else if (roll < 300) {
            pressed = TabOrder[roll < 100 ? 0 : roll < 150 ? 1 : roll < 270 ? 2 : 3];
            QTest::mouseClick(button(*pressed), Qt::LeftButton);
        } else if (roll < 450) {
            const bool back = rng() % 3 == 0;
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            const qsizetype at = TabOrder.indexOf(expected.focus);
            expected.focus = TabOrder[(at + (back ? TabOrder.size() - 1 : 1)) % TabOrder.size()];
        } else if (expected.focus != Button::cmdEnd) {
            pressed = expected.focus;
            const unsigned key = rng() % 3;
            QTest::keyClick(form.focusWidget(),
                            key == 0   ? Qt::Key_Space
                            : key == 1 ? Qt::Key_Return
                                       : Qt::Key_Enter,
                            key == 2 ? Qt::KeypadModifier : Qt::NoModifier);
        }
        answerDialogs();
        // What the event loop does between a player's presses: deliver what the press posted, and
        // let closed dialogs go.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (pressed)
            clicked(*pressed);

        // Replays: the same seed gives the same stream of events.
        const QByteArray where =
            "seed " + QByteArray::number(seed) + ", event " + QByteArray::number(event) +
            ", pressed " + (pressed ? Layout::name(*pressed).toUtf8() : QByteArray()) +
            ", answered \"" + pending.text.value_or(u"(cancel)"_s).toUtf8() + "\"";
        const bool prompts = pressed == Button::cmdEnterNumber || pressed == Button::cmdAmount;
        QVERIFY2(askedTitle.isNull() != prompts, where);
        if (prompts)
            QVERIFY2(askedTitle ==
                         (pressed == Button::cmdAmount ? u"Enter Amount"_s : u"Tolvane"_s),
                     where);
        const bool refused = prompts && pending.text && !pending.value;
        QVERIFY2(warnings == warningsBefore + (refused ? 1 : 0), where);
        QVERIFY2(form.isVisible(), where);
        QVERIFY2(!QApplication::activeModalWidget(), where);

        const qint64 tenths =
            expected.spins ? (2000 * expected.wins + expected.spins) / (2 * expected.spins) : 0;
        QVERIFY2(label(Field::Label1)->text() == expected.drawn, where);
        QVERIFY2(label(Field::lblNumberEntered)->text() == expected.numberEntered, where);
        QVERIFY2(label(Field::lblAmountEntered)->text() == expected.amountEntered, where);
        QVERIFY2(label(Field::lblAmountLeft)->text() == expected.amountLeft, where);
        QVERIFY2(label(Field::lblWins)->text() == u"Wins: %1"_s.arg(expected.wins), where);
        QVERIFY2(label(Field::lblSpins)->text() == u"Spins: %1"_s.arg(expected.spins), where);
        QVERIFY2(label(Field::lblPercentage)->text() ==
                     u"%1,%2%"_s.arg(tenths / 10).arg(tenths % 10),
                 where);
        QVERIFY2(label(Field::lblGameOver)->text() == expected.gameOver, where);
        QVERIFY2(label(Field::lblGameOver)->isVisible() == expected.gameOverShown, where);
        QVERIFY2(Layout::controlOf(form, Layout::Picture::Image1)->isVisible() == expected.picture,
                 where);
        QVERIFY2(form.focusWidget() && form.focusWidget() == button(expected.focus), where);
    }
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
