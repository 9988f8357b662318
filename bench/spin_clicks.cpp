// Clicks Spin on the game's window or on the bare one, and has each click painted, as the event
// loop would. Under valgrind --tool=callgrind --instr-atstart=no only the measured clicks are
// counted, not the start-up or the warm-up.
//
// spin_clicks game|bare [CLICKS]

#include "Application.h"
#include "BareWindow.h"
#include "ControlOf.h"
#include "Form1.h"
#include "RandomSource.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <valgrind/callgrind.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int WarmUpClicks = 20;

// Draws 1, 2, 3, ... as the bare window shows them; the player's number stays 0, so no spin
// matches within a run.
class CountingRandom final : public RandomSource
{
public:
    void seedFromClock() override {}
    int draw(int count) override { return ++m_draws % count; }

private:
    int m_draws = 0;
};

// Stakes as much as an entry allows through the game's own prompt, so that every measured spin
// is a plain loss with money left, never the game-over path.
void enterStake(QWidget &window)
{
    QTest::mouseClick(Layout::controlOf(window, Layout::Button::cmdAmount), Qt::LeftButton);
    auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    if (!prompt)
        qFatal("spin_clicks: the stake prompt did not open");
    prompt->setTextValue(u"32767"_s);
    prompt->accept();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString which = arguments.value(1);
    const int clicks = arguments.value(2, u"200"_s).toInt();
    if ((which != u"game"_s && which != u"bare"_s) || clicks <= 0)
        qFatal("usage: spin_clicks game|bare [CLICKS]");

    CountingRandom random;
    std::unique_ptr<QWidget> window;
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    if (which == u"game"_s) {
        setUpApplication(app, english);
        window = std::make_unique<Form1>(random, english);
    } else {
        window = std::make_unique<BareWindow>();
    }
    window->show();
    if (which == u"game"_s)
        enterStake(*window);
    // Active, as under the player's pointer: an inactive window paints differently.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("spin_clicks: the window never became active");

    QPushButton *spin = Layout::controlOf(*window, Layout::Button::cmdSpin);
    // The click's repaint waits as an UpdateRequest among the posted events.
    const auto click = [spin] {
        QTest::mouseClick(spin, Qt::LeftButton);
        QCoreApplication::sendPostedEvents();
    };
    for (int i = 0; i < WarmUpClicks; ++i)
        click();
    CALLGRIND_START_INSTRUMENTATION;
    for (int i = 0; i < clicks; ++i)
        click();
    CALLGRIND_STOP_INSTRUMENTATION;

    // Both windows end showing the same, or they did not do the same work.
    const int spins = WarmUpClicks + clicks;
    const auto caption = [&window](Field field) {
        return Layout::controlOf(*window, field)->text();
    };
    if (caption(Field::lblSpins) != u"Spins: %1"_s.arg(spins) ||
        caption(Field::lblAmountLeft) != QString::number(32767 - spins))
        qFatal("spin_clicks: the clicks did not all spin");
    return 0;
}
