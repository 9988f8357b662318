// What a typed entry is worth, in the player's number format.
#include "EntryConversion.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace {

// Past this the value is out of range whatever the fraction, so bigger numbers stop growing.
constexpr qint64 Saturation = 1'000'000;

// Removes prefix from the front of text if it stands there.
bool takePrefix(QStringView &text, QStringView prefix)
{
    if (prefix.isEmpty() || !text.startsWith(prefix))
        return false;
    text = text.sliced(prefix.size());
    return true;
}

// Reads one digit, ASCII or the locale's own (which may lie beyond the 16-bit range), from the
// front of text; -1 when there is none.
int takeDigit(QStringView &text, char32_t localeZero)
{
    if (text.isEmpty())
        return -1;
    char32_t c = text.front().unicode();
    qsizetype length = 1;
    if (QChar::isHighSurrogate(c) && text.size() > 1 && text[1].isLowSurrogate()) {
        c = QChar::surrogateToUcs4(text[0], text[1]);
        length = 2;
    }
    int digit = -1;
    if (c >= U'0' && c <= U'9')
        digit = int(c - U'0');
    else if (c >= localeZero && c <= localeZero + 9)
        digit = int(c - localeZero);
    if (digit >= 0)
        text = text.sliced(length);
    return digit;
}

} // namespace

Entry convertEntry(QStringView text, const QLocale &locale)
{
    QStringView rest = text.trimmed();
    if (rest.isEmpty())
        return {Entry::Problem::Empty};

    const QList<uint> zero = locale.zeroDigit().toUcs4();
    const char32_t localeZero = zero.size() == 1 ? zero.front() : U'0';

    const bool negative = takePrefix(rest, u"-") || takePrefix(rest, locale.negativeSign());
    if (!negative && !takePrefix(rest, u"+"))
        takePrefix(rest, locale.positiveSign());

    bool anyDigit = false;
    qint64 whole = 0;
    for (int digit; (digit = takeDigit(rest, localeZero)) >= 0; anyDigit = true)
        whole = std::min(whole * 10 + digit, Saturation);

    int firstDecimal = 0;
    bool restNonZero = false;
    if (takePrefix(rest, locale.decimalPoint())) {
        if (int digit = takeDigit(rest, localeZero); digit >= 0) {
            anyDigit = true;
            firstDecimal = digit;
            for (; (digit = takeDigit(rest, localeZero)) >= 0;)
                restNonZero = restNonZero || digit > 0;
        }
    }
    if (!anyDigit || !rest.isEmpty())
        return {Entry::Problem::NotANumber};

    // Half to even, decided on the typed digits themselves so that no binary rounding creeps in.
    const bool roundUp = firstDecimal > 5 || (firstDecimal == 5 && (restNonZero || whole % 2 == 1));
    const qint64 magnitude = whole + (roundUp ? 1 : 0);
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return {Entry::Problem::OutOfRange};
    return {Entry::Problem::None, static_cast<qint16>(value)};
}
