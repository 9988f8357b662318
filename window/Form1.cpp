#include "Form1.h"

#include "CoinPicture.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

enum class Kind { Button, Label, Picture };
enum class Colours { System, RedOnBlack };
enum class Face { Default, Rule, GameOver, Heading };
using enum Kind;
using enum Colours;
using enum Face;

struct Control
{
    const char *name;
    Kind kind;
    QRect twips; // left, top, width and height in 1/1440 inch
    Colours colours;
    Face face;
    bool border;
    int tabIndex; // buttons only
    bool shownAtStart;
    std::optional<Field> field; // the display field it is, if any
    void (Game::*click)();      // what a click runs, for the game's buttons
    const char *description;    // what a screen reader says the field shows
    const char *caption;
};

// Every control, in the order it is created.
// clang-format off
constexpr Control Controls[] = {
//   name                kind     left  top   width height   colours     face      border tab shown field                    click               description
    {"cmdEnd",           Button,  {6120, 1320, 1215, 495},   System,     Default,  false,  4, true,  {},                      nullptr,            nullptr,
     "&End"},
    {"cmdReset",         Button,  {6120, 360,  1215, 495},   System,     Default,  false,  3, true,  {},                      &Game::reset,       nullptr,
     "&Reset"},
    {"cmdSpin",          Button,  {120,  3720, 1215, 495},   System,     Default,  false,  2, true,  {},                      &Game::spin,        nullptr,
     "&Spin"},
    {"cmdAmount",        Button,  {120,  1320, 1215, 495},   System,     Default,  false,  1, true,  {},                      &Game::enterAmount, nullptr,
     "Enter &Amount"},
    {"cmdEnterNumber",   Button,  {120,  360,  1215, 495},   System,     Default,  false,  0, true,  {},                      &Game::enterNumber, nullptr,
     "Enter &Number"},
    {"lblGameOver",      Label,   {4320, 3960, 5655, 1095},  RedOnBlack, GameOver, false, -1, true,  Field::lblGameOver,      nullptr,            "Game status",
     ""},
    {"Image1",           Picture, {1680, 5640, 2115, 3930},  System,     Default,  false, -1, false, {},                      nullptr,            nullptr,
     ""},
    {"lbl4",             Label,   {4440, 8400, 5295, 495},   RedOnBlack, Rule,     false, -1, true,  {},                      nullptr,            nullptr,
     "4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1."},
    {"lbl3",             Label,   {4440, 7560, 2895, 495},   RedOnBlack, Rule,     false, -1, true,  {},                      nullptr,            nullptr,
     "3.  Press the \"Spin Button to play."},
    {"lbl2",             Label,   {4440, 6720, 5655, 495},   RedOnBlack, Rule,     false, -1, true,  {},                      nullptr,            nullptr,
     "2.  Press the \"Enter Amount\" button and enter the amount you wish to bet."},
    {"lbl1",             Label,   {4440, 5880, 5655, 495},   RedOnBlack, Rule,     false, -1, true,  {},                      nullptr,            nullptr,
     "1.  Press the \"enter Number\" button and enter your 3-digit tolvane."},
    {"Label1",           Label,   {1800, 3720, 1215, 495},   System,     Default,  true,  -1, true,  Field::Label1,           nullptr,            "Drawn number",
     ""},
    {"lblWins",          Label,   {120,  5400, 1215, 495},   RedOnBlack, Rule,     false, -1, true,  Field::lblWins,          nullptr,            "Wins",
     "Wins: 0"},
    {"lblSpins",         Label,   {120,  6240, 1215, 495},   RedOnBlack, Rule,     false, -1, true,  Field::lblSpins,         nullptr,            "Spins",
     "Spins: 0"},
    {"lblPercentage",    Label,   {120,  7080, 1215, 495},   RedOnBlack, Rule,     false, -1, true,  Field::lblPercentage,    nullptr,            "Win percentage",
     "0.0%"},
    {"lblNumberEntered", Label,   {3000, 360,  1215, 495},   System,     Default,  true,  -1, true,  Field::lblNumberEntered, nullptr,            "Your number",
     ""},
    {"lblAmountEntered", Label,   {3000, 1320, 1215, 495},   System,     Default,  true,  -1, true,  Field::lblAmountEntered, nullptr,            "Amount entered",
     ""},
    {"lblAmountLeft",    Label,   {3000, 2280, 1215, 495},   System,     Default,  true,  -1, true,  Field::lblAmountLeft,    nullptr,            "Money left",
     ""},
    {"Rules",            Label,   {6360, 5280, 975,  375},   RedOnBlack, Heading,  false, -1, true,  {},                      nullptr,            nullptr,
     "RULES"},
};
// clang-format on

constexpr int TwipsPerPixel = 15; // at 96 dots per inch; Qt scales for denser screens
constexpr QSize ClientSize(10605 / TwipsPerPixel, 9030 / TwipsPerPixel);

QRect pixels(const QRect &twips)
{
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

// The rule face is a narrow display face that few machines have; Yanone Kaffeesatz, as narrow
// and made for headings, stands in for it.
QFont faceFont(Face face, const QFont &windowFont)
{
    if (face == Default)
        return windowFont;
    QFont font(QStringList{u"OkayD"_s, u"Yanone Kaffeesatz"_s});
    font.setPointSizeF(face == Heading ? 18 : face == GameOver ? 14.25 : 12);
    font.setWeight(face == Heading ? QFont::Bold : QFont::Normal);
    return font;
}

// Labels paint their background and text with the Window roles. Starting from the application's
// palette keeps the system's button colours for the buttons.
QPalette coloured(const QColor &text, const QColor &background)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

} // namespace

Form1::Form1(RandomSource &random, const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_game(*this, random, locale)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tolvane"_s);
    setFixedSize(ClientSize);
    // The controls have fixed sizes, made for a small face: at the desktop's usual 10 or 11 points
    // the button captions would be cut.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    const QPalette system = QApplication::palette();
    const QPalette redOnBlack = coloured(Qt::red, Qt::black);
    const QPalette systemColours =
        coloured(system.color(QPalette::ButtonText), system.color(QPalette::Button));
    setPalette(redOnBlack);
    setAutoFillBackground(true);

    std::array<QPushButton *, 5> tabOrder{};
    for (const Control &control : Controls) {
        QWidget *widget = nullptr;
        if (control.kind == Button) {
            auto *button = new QPushButton(QString::fromUtf8(control.caption), this);
            if (control.click)
                connect(button, &QPushButton::clicked, this,
                        [this, click = control.click] { (m_game.*click)(); });
            else
                connect(button, &QPushButton::clicked, this, &QWidget::close);
            tabOrder[control.tabIndex] = button;
            widget = button;
        } else if (control.kind == Label) {
            auto *label = new QLabel(QString::fromUtf8(control.caption), this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setAutoFillBackground(true);
            if (control.border)
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setFont(faceFont(control.face, font()));
            if (control.field)
                m_fields[int(*control.field)] = label;
            widget = label;
        } else {
            m_image1 = new CoinPicture(this);
            m_image1->setAccessibleName(u"Gold coins"_s);
            widget = m_image1;
        }
        widget->setObjectName(QString::fromLatin1(control.name));
        widget->setGeometry(pixels(control.twips));
        widget->setPalette(control.colours == RedOnBlack ? redOnBlack : systemColours);
        if (control.description)
            widget->setAccessibleDescription(QString::fromUtf8(control.description));
        // The rest show with the window.
        if (!control.shownAtStart)
            widget->hide();
    }
    // In the player's own decimal format, as after every spin.
    setCaption(Field::lblPercentage, m_game.textForms().winPercentage(0, 0));

    m_cmdAmount = findChild<QPushButton *>(u"cmdAmount"_s);
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    tabOrder.front()->setFocus();

    m_game.start();
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // A focused button takes Enter as well as Space, as in a dialog. Buttons pass Enter up to here
    // because none of them is a default button, and none should look like one.
    auto *button = qobject_cast<QPushButton *>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::setCaption(Field field, const QString &text)
{
    m_fields[int(field)]->setText(text);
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
    m_cmdAmount->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> Form1::askEntry(const QString &message, const QString &title)
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(title);
    dialog.setLabelText(message);
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void Form1::beep()
{
    // The desktop's bell sound: the toolkit's beep is silent on Wayland and on most X11 desktops.
    m_sound.play("bell", u"Your number came up"_s);
}

void Form1::warn(const QString &title, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
