// The coins shown after a match, drawn from their vector form.
#include "CoinPicture.h"

#include <QPainter>

CoinPicture::CoinPicture(QWidget *parent) : QWidget(parent) {}

void CoinPicture::paintEvent(QPaintEvent *)
{
    if (m_coins.isNull())
        m_coins = QIcon(QStringLiteral(":/assets/coins.svg"));
    QPainter painter(this);
    // The box is the drawing's natural size, so this neither stretches nor moves it.
    m_coins.paint(&painter, rect(), Qt::AlignLeft | Qt::AlignTop);
}
