// The game's window: its controls built from the layout, wired to the game, and the game's view.
#include "Form1.h"

#include "Announcer.h"
#include "CoinPicture.h"
#include "GameIcon.h"
#include "InstantButton.h"
#include "Prompts.h"
#include "WindowLabel.h"

#include <QAccessible>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// The window has a fixed size, so it offers no maximize button.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

} // namespace

Form1::Form1(RandomSource &random, const QLocale &locale, QWidget *parent)
    : QWidget(parent, WindowFlags), m_game(*this, random, locale)
{
    setObjectName(u"Form1"_s);
    Layout::dressWindow(this);
    setWindowIcon(gameIcon());

    for (const Layout::Control &control : Layout::Controls) {
        const QString caption = Layout::caption(control);
        if (const auto *role = std::get_if<Layout::Button>(&control.role)) {
            auto *button = new InstantButton(QString(), this);
            m_buttons[std::size_t(*role)] = button;
            Layout::dressControl(button, control);
            button->setCaption(caption);
        } else if (std::holds_alternative<Layout::Picture>(control.role)) {
            m_image1 = new CoinPicture(this);
            m_image1->setAccessibleName(tr("Gold coins"));
            Layout::dressControl(m_image1, control);
        } else {
            auto *label = new WindowLabel(control, this);
            if (const auto *field = std::get_if<Field>(&control.role)) {
                m_fields[std::size_t(*field)] = label;
                label->setAccessibleDescription(Layout::meaning(control));
            }
            Layout::dressControl(label, control);
            label->setCaption(caption);
        }
    }

    // Last, so that the layout's controls come first to a screen reader.
    m_announcer = new Announcer(this);

    using Layout::Button;
    connect(button(Button::cmdEnterNumber), &QPushButton::clicked, this, [this] {
        askForEntry(this, Game::numberPrompt(),
                    [this](QStringView typed) { return m_game.enterNumber(typed); });
    });
    connect(button(Button::cmdAmount), &QPushButton::clicked, this, [this] {
        askForEntry(this, Game::amountPrompt(),
                    [this](QStringView typed) { return m_game.enterAmount(typed); });
    });
    connect(button(Button::cmdSpin), &QPushButton::clicked, this, [this] { m_game.spin(); });
    connect(button(Button::cmdReset), &QPushButton::clicked, this, [this] { m_game.reset(); });
    connect(button(Button::cmdEnd), &QPushButton::clicked, this, &QWidget::close);
    // A function key, so that it is the same in every keyboard layout and leaves every letter to
    // the access keys; a prompt, being modal, keeps it from the window.
    connect(new QShortcut(Qt::Key_F2, this), &QShortcut::activated, this,
            [this] { m_game.tellWhereTheGameStands(); });
    setAccessibleDescription(tr("Press F2 to hear where the game stands."));

    // The buttons are kept in their tab order.
    for (std::size_t i = 1; i < m_buttons.size(); ++i)
        setTabOrder(m_buttons[i - 1], m_buttons[i]);
    m_buttons.front()->setFocus();

    m_game.start();
}

void Form1::setCaption(Field field, const QString &text)
{
    m_fields[int(field)]->setCaption(text);
}

void Form1::showGameOver(bool shown)
{
    m_fields[int(Field::lblGameOver)]->setVisible(shown);
}

void Form1::showPicture(bool shown)
{
    m_image1->setVisible(shown);
}

void Form1::focusAmountButton()
{
    button(Layout::Button::cmdAmount)->setFocus(Qt::OtherFocusReason);
}

void Form1::beep()
{
    // The desktop's bell sound: the toolkit's beep is silent on Wayland and on most X11 desktops.
    m_sound.play("bell", tr("Your number came up"));
}

bool Form1::isHeard() const
{
    return QAccessible::isActive();
}

void Form1::announce(const QString &text)
{
    m_announcer->announce(text);
}
