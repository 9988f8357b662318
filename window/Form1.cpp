#include "Form1.h"

#include "CoinPicture.h"

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMetaEnum>
#include <QPushButton>
#include <QResource>
#include <QStyleOptionButton>

#include <functional>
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
    const char *name; // Field names the labels that the game writes
    Kind kind;
    QRect twips; // left, top, width and height in 1/1440 inch
    Colours colours;
    Face face;
    bool border;
    bool shownAtStart;
    const char *description; // what a screen reader says a display field shows
    const char *caption;     // the counters' captions are the game's to write
};

// Every control, in the order it is created. The rule captions' odd quotes, "enter Number" and
// the $500 that a match never pays are the game's own words, kept as they are.
// clang-format off
constexpr Control Controls[] = {
//   name                kind     left  top   width height   colours     face      border shown  description
    {"cmdEnd",           Button,  {6120, 1320, 1215, 495},   System,     Default,  false, true,  nullptr,
     "&End"},
    {"cmdReset",         Button,  {6120, 360,  1215, 495},   System,     Default,  false, true,  nullptr,
     "&Reset"},
    {"cmdSpin",          Button,  {120,  3720, 1215, 495},   System,     Default,  false, true,  nullptr,
     "&Spin"},
    {"cmdAmount",        Button,  {120,  1320, 1215, 495},   System,     Default,  false, true,  nullptr,
     "Enter &Amount"},
    {"cmdEnterNumber",   Button,  {120,  360,  1215, 495},   System,     Default,  false, true,  nullptr,
     "Enter &Number"},
    {"lblGameOver",      Label,   {4320, 3960, 5655, 1095},  RedOnBlack, GameOver, false, true,  "Game status",
     ""},
    {"Image1",           Picture, {1680, 5640, 2115, 3930},  System,     Default,  false, false, nullptr,
     ""},
    {"lbl4",             Label,   {4440, 8400, 5295, 495},   RedOnBlack, Rule,     false, true,  nullptr,
     "4.  Win $500 if you match the Tolvane.  Otherwise, you lose $1."},
    {"lbl3",             Label,   {4440, 7560, 2895, 495},   RedOnBlack, Rule,     false, true,  nullptr,
     "3.  Press the \"Spin Button to play."},
    {"lbl2",             Label,   {4440, 6720, 5655, 495},   RedOnBlack, Rule,     false, true,  nullptr,
     "2.  Press the \"Enter Amount\" button and enter the amount you wish to bet."},
    {"lbl1",             Label,   {4440, 5880, 5655, 495},   RedOnBlack, Rule,     false, true,  nullptr,
     "1.  Press the \"enter Number\" button and enter your 3-digit tolvane."},
    {"Label1",           Label,   {1800, 3720, 1215, 495},   System,     Default,  true,  true,  "Drawn number",
     ""},
    {"lblWins",          Label,   {120,  5400, 1215, 495},   RedOnBlack, Rule,     false, true,  "Wins",
     ""},
    {"lblSpins",         Label,   {120,  6240, 1215, 495},   RedOnBlack, Rule,     false, true,  "Spins",
     ""},
    {"lblPercentage",    Label,   {120,  7080, 1215, 495},   RedOnBlack, Rule,     false, true,  "Win percentage",
     ""},
    {"lblNumberEntered", Label,   {3000, 360,  1215, 495},   System,     Default,  true,  true,  "Your number",
     ""},
    {"lblAmountEntered", Label,   {3000, 1320, 1215, 495},   System,     Default,  true,  true,  "Amount entered",
     ""},
    {"lblAmountLeft",    Label,   {3000, 2280, 1215, 495},   System,     Default,  true,  true,  "Money left",
     ""},
    {"Rules",            Label,   {6360, 5280, 975,  375},   RedOnBlack, Heading,  false, true,  nullptr,
     "RULES"},
};
// clang-format on

constexpr int TwipsPerPixel = 15; // at 96 dots per inch; Qt scales for denser screens
constexpr QSize ClientSize(10605 / TwipsPerPixel, 9030 / TwipsPerPixel);

// The buttons in the order Tab visits them; the focus starts on the first.
constexpr const char *TabOrder[] = {"cmdEnterNumber", "cmdAmount", "cmdSpin", "cmdReset", "cmdEnd"};

// The window has a fixed size, so it offers no maximize button; the prompts and warnings offer
// only to close.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The floor of the steps down; even there a box holds every 64-bit number whole, though no game
// played a click at a time comes near needing it.
constexpr qreal SmallestPoints = 4;

QRect pixels(const QRect &twips)
{
    return {twips.x() / TwipsPerPixel, twips.y() / TwipsPerPixel, twips.width() / TwipsPerPixel,
            twips.height() / TwipsPerPixel};
}

// The game's icon for the title bar and the task switcher, from raw pixels: decoding an SVG or
// even a PNG would load Qt's image plugins at every start. They are the application icon drawn
// at 32 and 64 pixels (rsvg-convert -w N, then ImageMagick's "RGBA:" output).
QIcon gameIcon()
{
    QIcon icon;
    for (const int size : {32, 64}) {
        const QByteArray pixels =
            QResource(u":/assets/icon-%1.rgba"_s.arg(size)).uncompressedData();
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), size,
                                      size, QImage::Format_RGBA8888)));
    }
    return icon;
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

// Whether the font resolves to one of the narrow faces that the rules were set for.
bool isNarrowFace(const QFont &font)
{
    return font.families().contains(QFontInfo(font).family());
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

// Whether text in font shows whole where control draws it: a label's wrapped lines inside its
// contents, a button's caption inside the part its style keeps for it.
bool showsWhole(const QWidget *control, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font, control);
    if (auto *button = qobject_cast<const QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QRect box =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return box.contains(
            metrics.boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, text));
    }
    const QRect box = static_cast<const QLabel *>(control)->contentsRect();
    return box.contains(
        metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text));
}

// Steps the control's font down half a point at a time until text shows whole.
void shrinkToFit(QWidget *control, const QString &text)
{
    QFont font = control->font();
    while (!showsWhole(control, font, text) && font.pointSizeF() > SmallestPoints)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    if (font != control->font())
        control->setFont(font);
}

} // namespace

Form1::Form1(RandomSource &random, const QLocale &locale, QWidget *parent)
    : QWidget(parent, WindowFlags), m_game(*this, random, locale)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Tolvane"_s);
    setWindowIcon(gameIcon());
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

    const QMetaEnum fields = QMetaEnum::fromType<Field>();
    m_fields.resize(fields.keyCount());
    for (const Control &control : Controls) {
        const QString caption = QString::fromUtf8(control.caption);
        QWidget *widget = nullptr;
        if (control.kind == Button) {
            widget = new QPushButton(caption, this);
            widget->installEventFilter(this);
        } else if (control.kind == Label) {
            auto *label = new QLabel(caption, this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setAutoFillBackground(true);
            if (control.border)
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setFont(faceFont(control.face, font()));
            bool isField = false;
            if (const int field = fields.keyToValue(control.name, &isField); isField)
                m_fields[field].label = label;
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
        // The narrow faces fit the rules by design, as the tests hold them to; only a wider
        // stand-in needs measuring, which would otherwise cost every start.
        if (!caption.isEmpty() && (control.face == Default || !isNarrowFace(widget->font())))
            shrinkToFit(widget, caption);
        // The rest show with the window.
        if (!control.shownAtStart)
            widget->hide();
    }

    connect(button("cmdEnterNumber"), &QPushButton::clicked, this,
            std::bind_front(&Game::enterNumber, &m_game));
    connect(button("cmdAmount"), &QPushButton::clicked, this,
            std::bind_front(&Game::enterAmount, &m_game));
    connect(button("cmdSpin"), &QPushButton::clicked, this, std::bind_front(&Game::spin, &m_game));
    connect(button("cmdReset"), &QPushButton::clicked, this,
            std::bind_front(&Game::reset, &m_game));
    connect(button("cmdEnd"), &QPushButton::clicked, this, &QWidget::close);

    for (std::size_t i = 1; i < std::size(TabOrder); ++i)
        setTabOrder(button(TabOrder[i - 1]), button(TabOrder[i]));
    button(TabOrder[0])->setFocus();

    m_game.start();
}

QPushButton *Form1::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    // Qt's own access-key click plays a 100 ms press and drops the presses that come meanwhile;
    // here every Alt+letter clicks at once, however fast they come.
    if (event->type() == QEvent::Shortcut) {
        auto *pressed = static_cast<QPushButton *>(watched);
        pressed->setFocus(Qt::ShortcutFocusReason);
        pressed->click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::keyPressEvent(QKeyEvent *event)
{
    // A focused button takes Enter, on the keypad too, as well as Space, as in a dialog. Buttons
    // pass Enter up to here because none of them is a default button, and none should look like
    // one.
    auto *focused = qobject_cast<QPushButton *>(focusWidget());
    if (focused && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focused->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form1::setCaption(Field field, const QString &text)
{
    FieldLabel &shown = m_fields[int(field)];
    // Measuring every caption would cost each spin; a text no longer than one that fitted fits,
    // as digits are all of one width.
    if (text.size() > shown.fittedLength) {
        shrinkToFit(shown.label, text);
        shown.fittedLength = text.size();
    }
    shown.label->setText(text);
}

void Form1::showGameOver(bool shown)
{
    m_fields[int(Field::lblGameOver)].label->setVisible(shown);
}

void Form1::showPicture(bool shown)
{
    m_image1->setVisible(shown);
}

void Form1::focusAmountButton()
{
    button("cmdAmount")->setFocus(Qt::OtherFocusReason);
}

std::optional<QString> Form1::askEntry(const QString &message, const QString &title)
{
    QInputDialog dialog(this, DialogFlags);
    dialog.setWindowTitle(title);
    dialog.setLabelText(message);
    dialog.setInputMode(QInputDialog::TextInput);
    // A one-line prompt gains nothing from growing, so window managers offer no resize or
    // maximize for it. Asking for its size hint has it build its layout first.
    dialog.sizeHint();
    dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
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
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Ok, this, DialogFlags);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
