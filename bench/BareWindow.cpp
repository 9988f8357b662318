#include "BareWindow.h"

#include "Layout.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using Layout::Kind;

BareWindow::BareWindow(const QLocale &locale, QWidget *parent) : QWidget(parent), m_captions(locale)
{
    Layout::dressWindow(this);
    for (const Layout::Control &control : Layout::Controls) {
        QWidget *widget = control.kind == Kind::Button  ? new QPushButton(this)
                          : control.kind == Kind::Label ? new QLabel(this)
                                                        : new QWidget(this);
        Layout::dressControl(widget, control);
        if (control.tabIndex == 0)
            widget->setFocus();
    }
    m_drawn = findChild<QLabel *>(u"Label1"_s);
    m_spins = findChild<QLabel *>(u"lblSpins"_s);
    m_percentage = findChild<QLabel *>(u"lblPercentage"_s);
    m_moneyLeft = findChild<QLabel *>(u"lblAmountLeft"_s);
    m_picture = findChild<QWidget *>(u"Image1"_s);
    // The counters as the game writes them at its start.
    findChild<QLabel *>(u"lblWins"_s)->setText(m_captions.winsCounter(0));
    m_spins->setText(m_captions.spinsCounter(0));
    m_percentage->setText(m_captions.winPercentage(0, 0));
    connect(findChild<QPushButton *>(u"cmdSpin"_s), &QPushButton::clicked, this, &BareWindow::spin);
    connect(findChild<QPushButton *>(u"cmdEnd"_s), &QPushButton::clicked, this, &QWidget::close);
}

void BareWindow::spin()
{
    // As if the largest stake an entry allows had been laid, as the spin benchmark does in the
    // game; the spin count stands in for the draw.
    constexpr int Stake = 32767;
    ++m_spinCount;
    m_picture->hide();
    m_drawn->setText(m_captions.wholeNumber(m_spinCount % 1000));
    m_spins->setText(m_captions.spinsCounter(m_spinCount));
    m_percentage->setText(m_captions.winPercentage(0, m_spinCount));
    m_moneyLeft->setText(m_captions.wholeNumber(Stake - m_spinCount));
}
