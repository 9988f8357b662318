#include "Form1.h"

#include "Accessible.h"
#include "Announcer.h"
#include "CaptionFit.h"
#include "CoinPicture.h"
#include "GameIcon.h"
#include "InstantButton.h"
#include "Layout.h"

#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMetaEnum>

#include <algorithm>

using namespace Qt::StringLiterals;
using Layout::Face;
using Layout::Kind;

namespace {

// The window has a fixed size, so it offers no maximize button; the prompts and warnings offer
// only to close.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;
constexpr Qt::WindowFlags DialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Whether a rule caption fits by design, as the tests hold it to: the English words, in one of the
// narrow faces the rules were set for, at the 96 dots to the inch the window's places were made
// for. Another language, large text (a font DPI above the screen's scale) and a wider stand-in
// face need measuring; the rest would cost every start for nothing.
bool fitsByDesign(const QWidget *control, const Layout::Control &row, const QString &caption)
{
    const QFont font = control->font();
    return caption == QLatin1StringView(row.caption) &&
           control->logicalDpiY() == Layout::DesignDpi &&
           font.families().contains(QFontInfo(font).family());
}

// Shows a prompt or warning over the window, modal as long as it is open, and lets it go once
// closed.
void openModal(QDialog *dialog)
{
    QObject::connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

} // namespace

Form1::Form1(RandomSource &random, const QLocale &locale, QWidget *parent)
    : QWidget(parent, WindowFlags), m_game(*this, random, locale)
{
    setObjectName(u"Form1"_s);
    installAccessibleInterfaces();
    Layout::dressWindow(this);
    setWindowIcon(gameIcon());

    const QMetaEnum fields = QMetaEnum::fromType<Field>();
    m_fields.resize(fields.keyCount());
    QList<QWidget *> tabOrder;
    for (const Layout::Control &control : Layout::Controls) {
        QWidget *widget = nullptr;
        if (control.kind == Kind::Button) {
            widget = new InstantButton(QString(), this);
            tabOrder.resize(std::max(tabOrder.size(), qsizetype(control.tabIndex) + 1));
            tabOrder[control.tabIndex] = widget;
        } else if (control.kind == Kind::Label) {
            auto *label = new QLabel(this);
            bool isField = false;
            if (const int field = fields.keyToValue(control.name, &isField); isField)
                m_fields[field].label = label;
            widget = label;
        } else {
            m_image1 = new CoinPicture(this);
            m_image1->setAccessibleName(tr("Gold coins"));
            widget = m_image1;
        }
        Layout::dressControl(widget, control);
        if (control.description)
            widget->setAccessibleDescription(
                QCoreApplication::translate("Layout", control.description));
        const QString caption = QCoreApplication::translate("Layout", control.caption);
        if (!caption.isEmpty() &&
            (control.face == Face::Default || !fitsByDesign(widget, control, caption)))
            shrinkToFit(widget, caption);
    }

    // Last, so that the layout's controls come first to a screen reader.
    m_announcer = new Announcer(this);

    connect(button("cmdEnterNumber"), &QPushButton::clicked, this,
            [this] { ask(Game::numberPrompt(), &Game::enterNumber); });
    connect(button("cmdAmount"), &QPushButton::clicked, this,
            [this] { ask(Game::amountPrompt(), &Game::enterAmount); });
    connect(button("cmdSpin"), &QPushButton::clicked, this, [this] { m_game.spin(); });
    connect(button("cmdReset"), &QPushButton::clicked, this, [this] { m_game.reset(); });
    connect(button("cmdEnd"), &QPushButton::clicked, this, &QWidget::close);

    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    tabOrder.front()->setFocus();

    m_game.start();
}

QPushButton *Form1::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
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

void Form1::ask(const EntryPrompt &prompt, Entering enter)
{
    auto *dialog = new QInputDialog(this, DialogFlags);
    dialog->setWindowTitle(prompt.title);
    dialog->setLabelText(prompt.question);
    dialog->setInputMode(QInputDialog::TextInput);
    // A one-line prompt gains nothing from growing, so window managers offer no resize or
    // maximize for it. Asking for its size hint has it build its layout first.
    dialog->sizeHint();
    dialog->layout()->setSizeConstraint(Layout::sizesCanBeFixed() ? QLayout::SetFixedSize
                                                                  : QLayout::SetMinimumSize);
    // Only OK hands the text over: Cancel leaves everything as it was.
    connect(dialog, &QInputDialog::textValueSelected, this,
            [this, enter, title = prompt.title](const QString &typed) {
                if (const std::optional<QString> refusal = (m_game.*enter)(typed))
                    warn(title, *refusal);
            });
    openModal(dialog);
}

void Form1::warn(const QString &title, const QString &message)
{
    auto *box =
        new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, this, DialogFlags);
    box->setTextFormat(Qt::PlainText);
    openModal(box);
}
