/*
 * Checks the two directions numbers travel between player and window: convertEntry reads typed
 * text in a locale into an Entry whose problem says whether it was empty, not a number or out of
 * range, and NumberCaptions turns whole numbers and win shares into shown text. Each _data method
 * builds named rows whose columns the matching test fetches by name. shownNumbersReadBack links
 * the two directions by feeding each shown caption back through convertEntry, so a change to
 * either side can break it.
 */
#include "EntryConversion.h"
#include "NumberCaptions.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets Entry::Problem be a column type for QTest::addColumn and QFETCH, which store values as
// QVariant.
Q_DECLARE_METATYPE(Entry::Problem)

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesConvertLikeTheLocaleReadsThem_data();
    void entriesConvertLikeTheLocaleReadsThem();
    void shownNumbersReadBack_data();
    void shownNumbersReadBack();
    void numbersShowWithoutPaddingOrGrouping_data();
    void numbersShowWithoutPaddingOrGrouping();
    void percentagesShowOneDecimalInTheLocalesFormat_data();
    void percentagesShowOneDecimalInTheLocalesFormat();
    void everyLocaleShowsTheOneFormOfNumbers();
};

// A territory is given so that the comma is this locale's group separator, which the "group
// separator" row relies on to refuse 1,000.
static const QLocale English(QLocale::English, QLocale::UnitedStates);
static const QLocale German(QLocale::German, QLocale::Germany);

void NumbersTest::entriesConvertLikeTheLocaleReadsThem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entry::Problem>("problem");
    QTest::addColumn<int>("value");

    using enum Entry::Problem;
    // The C locale reads a point as the decimal separator, so most rows below stay free of any
    // territory's habits.
    const QLocale c = QLocale::c();
    QTest::newRow("plain") << c << u"42"_s << None << 42;
    QTest::newRow("leading zeros") << c << u"007"_s << None << 7;
    QTest::newRow("blanks around") << c << u"  42\t"_s << None << 42;
    QTest::newRow("no-break space around") << German << u"\u00a042\u00a0"_s << None << 42;
    QTest::newRow("plus sign") << c << u"+5"_s << None << 5;
    QTest::newRow("minus sign") << c << u"-3"_s << None << -3;
    QTest::newRow("beyond three digits") << c << u"5000"_s << None << 5000;
    QTest::newRow("half rounds down to even") << c << u"12.5"_s << None << 12;
    QTest::newRow("half rounds up to even") << c << u"13.5"_s << None << 14;
    // A double would hold this as exactly 12.5 and round it down to 12, so expecting 13 means the
    // digits beyond a double's precision must count.
    QTest::newRow("just over half rounds up") << c << u"12.5000000000000000001"_s << None << 13;
    QTest::newRow("under half rounds down") << c << u"12.49999"_s << None << 12;
    QTest::newRow("negative half to even") << c << u"-2.5"_s << None << -2;
    QTest::newRow("negative rounds away") << c << u"-2.7"_s << None << -3;
    // Rounds to 0, not to a negative zero or a problem; the value compares equal to 0 either way.
    QTest::newRow("minus zero") << c << u"-0.4"_s << None << 0;
    QTest::newRow("fraction only") << c << u".6"_s << None << 1;
    QTest::newRow("trailing separator") << c << u"12."_s << None << 12;
    QTest::newRow("highest") << c << u"32767"_s << None << 32767;
    QTest::newRow("lowest") << c << u"-32768"_s << None << -32768;
    // -32768.5 is a half whose even neighbour is -32768, so it lands back on the lowest value and
    // is accepted.
    QTest::newRow("lowest less a half rounds back in") << c << u"-32768.5"_s << None << -32768;
    QTest::newRow("German decimal comma") << German << u"12,5"_s << None << 12;
    QTest::newRow("German comma rounds up") << German << u"13,5"_s << None << 14;
    QTest::newRow("English decimal point") << English << u"7.9"_s << None << 8;

    // The value column holds 0 for every refused entry; the test compares it only when the problem
    // is None.
    QTest::newRow("empty") << c << u""_s << Empty << 0;
    QTest::newRow("only blanks") << c << u"   "_s << Empty << 0;
    QTest::newRow("letters") << c << u"abc"_s << NotANumber << 0;
    QTest::newRow("digits then letters") << c << u"12abc"_s << NotANumber << 0;
    QTest::newRow("sign alone") << c << u"-"_s << NotANumber << 0;
    QTest::newRow("separator alone") << c << u"."_s << NotANumber << 0;
    QTest::newRow("two signs") << c << u"--5"_s << NotANumber << 0;
    QTest::newRow("blank inside") << c << u"4 2"_s << NotANumber << 0;
    QTest::newRow("exponent") << c << u"1e3"_s << NotANumber << 0;
    QTest::newRow("two separators") << c << u"1.2.3"_s << NotANumber << 0;
    QTest::newRow("group separator") << English << u"1,000"_s << NotANumber << 0;
    // A German point groups thousands, so 12.5 is refused here just as 1,000 is in English.
    QTest::newRow("German reads a point as grouping") << German << u"12.5"_s << NotANumber << 0;
    QTest::newRow("hexadecimal") << c << u"0x10"_s << NotANumber << 0;

    QTest::newRow("just over the top") << c << u"32768"_s << OutOfRange << 0;
    QTest::newRow("just under the bottom") << c << u"-32769"_s << OutOfRange << 0;
    QTest::newRow("forty thousand") << c << u"40000"_s << OutOfRange << 0;
    // 32767.5 rounds half to even up to 32768, one past the top, so rounding happens before the
    // range check.
    QTest::newRow("top plus a half rounds out") << c << u"32767.5"_s << OutOfRange << 0;
    QTest::newRow("huge") << c << u"99999999999999999999999"_s << OutOfRange << 0;
    QTest::newRow("huge negative") << German << u"-99999999999999999999,5"_s << OutOfRange << 0;
}

// An entry is read in the player's number format, rounded half to even, and kept within 16 bits.
void NumbersTest::entriesConvertLikeTheLocaleReadsThem()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(Entry::Problem, problem);
    QFETCH(int, value);

    const Entry entry = convertEntry(text, locale);
    QCOMPARE(entry.problem, problem);
    // A refused entry carries no meaningful value, so only an accepted one is compared.
    if (problem == Entry::Problem::None)
        QCOMPARE(entry.value, value);
}

void NumbersTest::shownNumbersReadBack_data()
{
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("C") << QLocale::c();
    QTest::newRow("German") << German;
    QTest::newRow("Persian digits") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    // Adlam and Chakma digits lie outside the Basic Multilingual Plane, so each takes two UTF-16
    // code units and the text is longer than its digit count.
    QTest::newRow("Adlam digits, beyond 16 bits")
        << QLocale(QLocale::Fulah, QLocale::AdlamScript, QLocale::Senegal);
    QTest::newRow("Chakma digits, beyond 16 bits") << QLocale(QLocale::Chakma, QLocale::Bangladesh);
}

// Whatever number the window shows, and whatever the player writes in the locale's own digits
// and sign, reads back; the values hold every digit from 0 to 9 between them.
void NumbersTest::shownNumbersReadBack()
{
    QFETCH(QLocale, locale);

    const NumberCaptions captions(locale);
    // A copy without group separators gives the locale's own digits in an unbroken run, a second
    // spelling that must read back besides the caption's plain form.
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(QLocale::OmitGroupSeparator);
    const qint16 values[] = {-32768, -1, 0, 7, 1459, 32767};
    for (const qint16 value : values) {
        for (const QString &shown : {captions.wholeNumber(value), ungrouped.toString(value)}) {
            const Entry entry = convertEntry(shown, locale);
            QCOMPARE(entry.problem, Entry::Problem::None);
            QCOMPARE(entry.value, value);
        }
    }
    // The locale writes -12.5 with its own separator and digits; half to even turns it into -12,
    // not -13.
    const Entry half = convertEntry(locale.toString(-12.5, 'f', 1), locale);
    QCOMPARE(half.problem, Entry::Problem::None);
    QCOMPARE(half.value, -12);
}

void NumbersTest::numbersShowWithoutPaddingOrGrouping_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("seven") << English << qint64(7) << u"7"_s;
    QTest::newRow("minus one") << English << qint64(-1) << u"-1"_s;
    QTest::newRow("no English grouping") << English << qint64(32999) << u"32999"_s;
    // wholeNumber takes 64 bits, so values outside the game's 16-bit range are shown too.
    QTest::newRow("no German grouping") << German << qint64(-1234567) << u"-1234567"_s;
    // Locales with digits or a minus sign of their own still show the one form everywhere.
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran) << qint64(-1234567890)
                             << u"-1234567890"_s;
    QTest::newRow("Arabic, Egypt")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << qint64(-1234567890) << u"-1234567890"_s;
    QTest::newRow("Arabic, Algeria")
        << QLocale(QLocale::Arabic, QLocale::Algeria) << qint64(-1) << u"-1"_s;
    QTest::newRow("Croatian") << QLocale(QLocale::Croatian, QLocale::Croatia) << qint64(-1)
                              << u"-1"_s;
    QTest::newRow("Estonian") << QLocale(QLocale::Estonian, QLocale::Estonia) << qint64(-1)
                              << u"-1"_s;
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden) << qint64(-32768)
                             << u"-32768"_s;
    // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit literal
    // and could not be negated as one.
    QTest::newRow("beyond 16 bits")
        << German << qint64(-9223372036854775807 - 1) << u"-9223372036854775808"_s;
}

// Whole numbers read as plain decimal digits with a hyphen-minus in front, in every locale: 7,
// never 007 or 7.0, no thousands separators, and no digits that change with the locale.
void NumbersTest::numbersShowWithoutPaddingOrGrouping()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, value);
    QFETCH(QString, shown);

    QCOMPARE(NumberCaptions(locale).wholeNumber(value), shown);
}

void NumbersTest::percentagesShowOneDecimalInTheLocalesFormat_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("wins");
    QTest::addColumn<qint64>("spins");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a third") << English << qint64(1) << qint64(3) << u"33.3%"_s;
    QTest::newRow("none won") << English << qint64(0) << qint64(5) << u"0.0%"_s;
    QTest::newRow("all won") << English << qint64(1) << qint64(1) << u"100.0%"_s;
    // 2 of 3 spins is 66.666…%, which rounds up to 66.7 at one decimal.
    QTest::newRow("two thirds round up") << English << qint64(2) << qint64(3) << u"66.7%"_s;
    // With no spins, no division takes place and 0.0% is shown.
    QTest::newRow("before any spin") << English << qint64(0) << qint64(0) << u"0.0%"_s;
    QTest::newRow("German comma") << German << qint64(1) << qint64(3) << u"33,3%"_s;
    // One of eight is exactly 12.5%, so only the separator differs from the English form while the
    // digits stay ASCII.
    QTest::newRow("Persian separator, plain digits")
        << QLocale(QLocale::Persian, QLocale::Iran) << qint64(1) << qint64(8) << u"12٫5%"_s;
    QTest::newRow("Arabic separator, plain digits")
        << QLocale(QLocale::Arabic, QLocale::Egypt) << qint64(1) << qint64(3) << u"33٫3%"_s;
    // Forty thousand spins pass the 16-bit range, and the 100 still shows without grouping.
    QTest::newRow("many spins, no grouping")
        << German << qint64(40000) << qint64(40000) << u"100,0%"_s;
}

// The share of spins won reads with exactly one decimal, the locale's separator and plain digits.
void NumbersTest::percentagesShowOneDecimalInTheLocalesFormat()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, wins);
    QFETCH(qint64, spins);
    QFETCH(QString, shown);

    QCOMPARE(NumberCaptions(locale).winPercentage(wins, spins), shown);
}

// In every locale Qt knows, whole numbers show in the one plain form and the percentage differs
// only by the locale's decimal separator.
void NumbersTest::everyLocaleShowsTheOneFormOfNumbers()
{
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a short or empty list, over which the loop would pass without checking
    // anything.
    QVERIFY(locales.size() > 300);
    for (const QLocale &locale : locales) {
        const NumberCaptions captions(locale);
        QCOMPARE(captions.wholeNumber(-1234567890), u"-1234567890"_s);
        // 1/8 gives exactly 12.5, so every locale's text must be 12, its decimal point, then 5%,
        // with no rounding to differ on.
        QCOMPARE(captions.winPercentage(1, 8), u"12"_s + locale.decimalPoint() + u"5%"_s);
    }
}

// Starts a QCoreApplication only, since these checks create no widgets.
QTEST_GUILESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
