// The texts of the numbers the window shows.
#include "NumberCaptions.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

NumberCaptions::NumberCaptions(const QLocale &locale)
    : m_decimalPoint(locale.decimalPoint()),
      // Which way the player's language reads, as its translation tells Qt.
      m_rightToLeft(QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") ==
                    u"RTL"),
      m_wins(counter(tr("Wins: %1"))), m_spins(counter(tr("Spins: %1")))
{}

NumberCaptions::Counter NumberCaptions::counter(const QString &translated)
{
    const qsizetype at = translated.indexOf(u"%1");
    return {translated.left(at), translated.mid(at + 2)};
}

QString NumberCaptions::wholeNumber(qint64 value) const
{
    // The C locale's form, ungrouped, which QString::number writes without the option handling
    // that QLocale::toString adds to each call; spinning writes five numbers a click.
    return QString::number(value);
}

QString NumberCaptions::wholeNumberInText(qint64 value) const
{
    return inText(wholeNumber(value));
}

QString NumberCaptions::wholeNumberSaid(qint64 value) const
{
    return captionSaid(wholeNumber(value));
}

QString NumberCaptions::captionSaid(const QString &caption)
{
    const QStringView digits = QStringView(caption).sliced(std::min<qsizetype>(1, caption.size()));
    if (!caption.startsWith(u'-') || digits.isEmpty() ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return caption;
    //: Said to a screen reader: a number below zero, %1 its digits without a sign
    return tr("minus %1", "said").arg(digits);
}

QString NumberCaptions::inText(const QString &caption) const
{
    return m_rightToLeft ? signKeptInFront(caption) : caption;
}

QString NumberCaptions::signKeptInFront(const QString &caption)
{
    // Amid letters written right to left, Qt 6.4 draws a number's minus sign after it even inside
    // a left-to-right isolate; a left-to-right mark in front holds it there.
    return caption.startsWith(u'-') ? QChar(0x200E) + caption : caption;
}

QString NumberCaptions::winsCounter(qint64 wins) const
{
    return m_wins.before % wholeNumber(wins) % m_wins.after;
}

QString NumberCaptions::spinsCounter(qint64 spins) const
{
    return m_spins.before % wholeNumber(spins) % m_spins.after;
}

QString NumberCaptions::winPercentage(qint64 wins, qint64 spins) const
{
    return winShare(wins, spins) % u'%';
}

QString NumberCaptions::winShare(qint64 wins, qint64 spins) const
{
    // Counted in tenths of a percent, so that only whole numbers need writing out.
    const qint64 tenths = spins > 0 ? std::llround(1000.0 * double(wins) / double(spins)) : 0;
    return wholeNumber(tenths / 10) % m_decimalPoint % QChar(char16_t(u'0' + tenths % 10));
}
