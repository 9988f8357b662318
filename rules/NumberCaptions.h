#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

// How the game's numbers read on the window: plain decimal digits with a hyphen-minus in front
// of a negative value, never grouped (7 reads 7, -1 reads -1, 32767 reads 32767), in every
// locale, so that a caption never changes its digits; only the percentage takes the locale's
// decimal separator.
class NumberCaptions
{
    Q_DECLARE_TR_FUNCTIONS(NumberCaptions)

public:
    explicit NumberCaptions(const QLocale &locale);

    QString wholeNumber(qint64 value) const;
    // A whole number as it stands inside a sentence of the player's language: in one written right
    // to left it keeps its minus sign in front, as in its box.
    QString wholeNumberInText(qint64 value) const;
    // A whole number as a screen reader is to speak it inside a sentence: a negative one with the
    // player's language's own word for its sign ("minus 1"), since readers speak "-" in their own
    // language, some in English or as "subtract".
    QString wholeNumberSaid(qint64 value) const;
    // A caption as a screen reader is to speak it: a whole number below zero ("-1") as above, any
    // other caption as it is.
    static QString captionSaid(const QString &caption);
    QString inText(const QString &caption) const;
    // A caption that keeps its minus sign in front amid letters written right to left.
    static QString signKeptInFront(const QString &caption);
    // "Wins: 3"
    QString winsCounter(qint64 wins) const;
    // "Spins: 12"
    QString spinsCounter(qint64 spins) const;
    // Share of spins won with one decimal and a percent sign, "33.3%"; "0.0%" before any spin.
    QString winPercentage(qint64 wins, qint64 spins) const;
    // The share of spins won without its percent sign, "33.3", for a sentence that says "percent".
    QString winShare(qint64 wins, qint64 spins) const;

private:
    // A counter's words in the player's language, split once around its number, so that a spin
    // only joins them.
    struct Counter
    {
        QString before;
        QString after;
    };
    static Counter counter(const QString &translated);

    QString m_decimalPoint;
    bool m_rightToLeft;
    Counter m_wins;
    Counter m_spins;
};
