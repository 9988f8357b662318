#include "NumberCaptions.h"

#include <QStringBuilder>

#include <cmath>

NumberCaptions::NumberCaptions(const QLocale &locale)
    : m_digits(QLocale::c()), m_decimalPoint(locale.decimalPoint())
{
    m_digits.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString NumberCaptions::wholeNumber(qint64 value) const
{
    return m_digits.toString(value);
}

QString NumberCaptions::winsCounter(qint64 wins) const
{
    return u"Wins: " % wholeNumber(wins);
}

QString NumberCaptions::spinsCounter(qint64 spins) const
{
    return u"Spins: " % wholeNumber(spins);
}

QString NumberCaptions::winPercentage(qint64 wins, qint64 spins) const
{
    // Counted in tenths of a percent, so that only whole numbers need writing out.
    const qint64 tenths = spins > 0 ? std::llround(1000.0 * double(wins) / double(spins)) : 0;
    return wholeNumber(tenths / 10) % m_decimalPoint % wholeNumber(tenths % 10) % u'%';
}
