// The benchmarks' baseline: the game's window with nothing behind it.
#include "BareWindow.h"

#include "Identity.h"

#include <QLabel>
#include <QPushButton>

BareWindow::BareWindow(const QLocale &locale, QWidget *parent) : QWidget(parent), m_captions(locale)
{
    // Plain Qt throughout: of the game, only the table's places, faces, colours and captions.
    setWindowTitle(QString::fromLatin1(Identity::Name));
    setFixedSize(Layout::ClientSize);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setPalette(Layout::palette(Layout::Colours::RedOnBlack));
    setAutoFillBackground(true);

    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (const Layout::Control &control : Layout::Controls) {
        QWidget *widget = nullptr;
        const QString caption = Layout::caption(control);
        if (const auto *role = std::get_if<Layout::Button>(&control.role)) {
            auto *button = new QPushButton(caption, this);
            if (*role == Layout::Button::cmdSpin)
                connect(button, &QPushButton::clicked, this, &BareWindow::spin);
            else if (*role == Layout::Button::cmdEnd)
                connect(button, &QPushButton::clicked, this, &QWidget::close);
            widget = button;
        } else if (std::holds_alternative<Layout::Picture>(control.role)) {
            widget = m_picture = new QWidget(this);
        } else {
            auto *label = new QLabel(this);
            if (const auto *role = std::get_if<Field>(&control.role))
                m_fields[std::size_t(*role)] = label;
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(mirrored ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop
                                         : Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setAutoFillBackground(true);
            if (control.border)
                label->setFrameStyle(QFrame::Box | QFrame::Plain);
            label->setText(caption);
            widget = label;
        }
        widget->setObjectName(Layout::name(control));
        QRect place = Layout::pixels(control.twips);
        if (mirrored)
            place.moveLeft(Layout::ClientSize.width() - (place.x() + place.width()));
        widget->setGeometry(place);
        widget->setPalette(Layout::palette(control.colours));
        if (control.face != Layout::Face::Default)
            widget->setFont(Layout::font(control.face, font()));
        if (!control.shownAtStart)
            widget->hide();
        if (control.role == Layout::Role(Layout::Button{}))
            widget->setFocus(); // the first in the tab order
    }
    // The counters as the game writes them at its start.
    field(Field::lblWins)->setText(m_captions.winsCounter(0));
    field(Field::lblSpins)->setText(m_captions.spinsCounter(0));
    field(Field::lblPercentage)->setText(m_captions.winPercentage(0, 0));
}

void BareWindow::spin()
{
    // As if the largest stake an entry allows had been laid, as the spin benchmark does in the
    // game; the spin count stands in for the draw.
    constexpr int Stake = 32767;
    ++m_spinCount;
    m_picture->hide();
    field(Field::Label1)->setText(m_captions.wholeNumber(m_spinCount % 1000));
    field(Field::lblSpins)->setText(m_captions.spinsCounter(m_spinCount));
    field(Field::lblPercentage)->setText(m_captions.winPercentage(0, m_spinCount));
    field(Field::lblAmountLeft)->setText(m_captions.wholeNumber(Stake - m_spinCount));
}
