#include "CaptionCheck.h"
#include "Translations.h"
#include "WindowDriver.h"

#include "Game.h"
#include "Identity.h"
#include "Layout.h"
#include "RecordingView.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGlyphRun>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>

#include <algorithm>

using namespace Qt::StringLiterals;
using Layout::Button;

namespace {

// Whether every negative number in a text read from the right is drawn with its minus sign in
// front, at its left, as in the boxes: "-32768", never "32768-".
bool signsDrawnInFront(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    static const QRegularExpression negative(u"-\\d"_s);
    bool found = false;
    for (const QRegularExpressionMatch &number : negative.globalMatch(text)) {
        found = true;
        const int minus = number.capturedStart();
        if (line.cursorToX(minus) >= line.cursorToX(minus + 1))
            return false;
    }
    return found;
}

// A game in a language on the fake window, started, with a screen reader listening.
struct ListenedGame
{
    RecordingView view;
    ScriptedRandom random;
    Game game;

    explicit ListenedGame(const QString &language) : game(view, random, QLocale(language))
    {
        view.heard = true;
        game.start();
    }
};

// Whether the word that says a number's sign is drawn where a reader of a language written right
// to left meets it first: at the right of the number's digits.
bool signWordReadFirst(const QString &text, const QString &spoken, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    static const QRegularExpression letter(u"\\p{L}"_s), digit(u"\\d"_s);
    // Where a character's glyph is drawn: at a boundary between runs a cursor's place is not.
    const auto drawnAt = [&layout](qsizetype character) {
        const QList<QGlyphRun> runs = layout.glyphRuns(int(character), 1);
        return runs.isEmpty() ? qreal(-1) : runs.front().boundingRect().center().x();
    };
    const qsizetype at = text.indexOf(spoken);
    return at >= 0 && drawnAt(text.indexOf(letter, at)) > drawnAt(text.indexOf(digit, at));
}

// A text's words alone, as they are compared across the places it is met: without numbers,
// punctuation, signs or marks of direction, in lower case, blanks as one space.
QString wordsOf(QString text)
{
    static const QRegularExpression other(u"[\\p{N}\\p{P}\\p{S}\\p{Cf}]"_s);
    return text.remove(other).toLower().simplified();
}

using Languages = QList<std::pair<const char *, QString>>;

const Languages RightToLeft = {{"Arabic", u"ar"_s}, {"Hebrew", u"he"_s}, {"Persian", u"fa"_s}};

// A row of test data for each language, named, in a column "language".
void addARowForEach(const Languages &languages)
{
    QTest::addColumn<QString>("language");
    for (const auto &[name, language] : languages)
        QTest::newRow(name) << language;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void germanPlayerGetsGermanButtonsAndDecimalCommas();
    void rightToLeftLanguagesMirrorTheWindow_data();
    void rightToLeftLanguagesMirrorTheWindow();
    void warningsReadInTheLanguagesDirectionWhateverIsTyped_data();
    void warningsReadInTheLanguagesDirectionWhateverIsTyped();
    void everyLanguageKeepsItsAccessKeysApartAndWorking_data();
    void everyLanguageKeepsItsAccessKeysApartAndWorking();
    void everyAnnouncementIsWordsOnlyInEveryLanguage_data();
    void everyAnnouncementIsWordsOnlyInEveryLanguage();
    void numbersBelowZeroAreSaidInTheLanguagesOwnWords_data();
    void numbersBelowZeroAreSaidInTheLanguagesOwnWords();
    void whatIsSaidKeepsToTheLanguagesScript_data();
    void whatIsSaidKeepsToTheLanguagesScript();
    void fieldsBelowZeroNameTheirSignInTheLanguagesOwnWords_data();
    void fieldsBelowZeroNameTheirSignInTheLanguagesOwnWords();
    void eachCounterIsNamedAlikeShownNamedAndSaid_data();
    void eachCounterIsNamedAlikeShownNamedAndSaid();
    void noCounterIsNamedByAButtonsWord_data();
    void noCounterIsNamedByAButtonsWord();
    void everyButtonDrawsItsWordsWhole_data();
    void everyButtonDrawsItsWordsWhole();
    void noLineHoldsAFragmentAlone_data();
    void noLineHoldsAFragmentAlone();
    void noCaptionWrapsByItselfWhereAnyTwoLettersMayBreak_data();
    void noCaptionWrapsByItselfWhereAnyTwoLettersMayBreak();
    void everyLanguageNamesEachDisplayFieldOnce_data();
    void everyLanguageNamesEachDisplayFieldOnce();
    void everyLanguageTellsAListenerAboutF2AsTheGameStarts_data();
    void everyLanguageTellsAListenerAboutF2AsTheGameStarts();
    void everyWarningIsTitledAsItsPrompt_data();
    void everyWarningIsTitledAsItsPrompt();
    void everyLanguageAsksForTheRangeFromItsLowEnd_data();
    void everyLanguageAsksForTheRangeFromItsLowEnd();
};

void TranslationsTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
}

// Each test starts in English again, left to right.
void TranslationsTest::cleanup()
{
    backToEnglish();
}

// A German player sees Qt's dialog buttons in German, and types and reads a decimal comma.
void TranslationsTest::germanPlayerGetsGermanButtonsAndDecimalCommas()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    installTranslations(*qApp, german);
    ShownWindow w(german);
    QCOMPARE(w.caption(Field::lblPercentage), u"0,0%"_s);

    w.click(Button::cmdAmount);
    const QString cancel = openDialog<QInputDialog>()
                               ->findChild<QDialogButtonBox *>()
                               ->button(QDialogButtonBox::Cancel)
                               ->text()
                               .remove(u'&');
    answerPrompt(u"13,5"_s);
    QCOMPARE(cancel, u"Abbrechen"_s);
    QCOMPARE(w.caption(Field::lblAmountEntered), u"14"_s);

    w.random.draws = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        w.click(Button::cmdSpin);
    QCOMPARE(w.caption(Field::lblPercentage), u"0,0%"_s);
    QCOMPARE(w.caption(Field::lblAmountLeft), u"11"_s);
}

void TranslationsTest::rightToLeftLanguagesMirrorTheWindow_data()
{
    addARowForEach(RightToLeft);
}

// Read from the right, the window is mirrored: each control's left edge becomes the window's width
// less its right edge, every text keeps to the right, the prompt and the warning read from the
// right too, and a refused entry still names the range with its minus sign in front.
void TranslationsTest::rightToLeftLanguagesMirrorTheWindow()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};

    QCOMPARE(w.form.layoutDirection(), Qt::RightToLeft);
    for (const Layout::Control &control : Layout::Controls) {
        QWidget *widget = w.control(control.role);
        const QRect english = Layout::pixels(control.twips);
        QCOMPARE(widget->geometry(), QRect(w.form.width() - english.right() - 1, english.y(),
                                           english.width(), english.height()));
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                         (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter),
                     Qt::AlignRight);
    }

    QList<Qt::LayoutDirection> directions;
    QString warning;
    w.click(Button::cmdAmount);
    refuseEntry([&](QWidget *dialog) {
        directions << dialog->layoutDirection();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            warning = box->text();
    });
    QCOMPARE(directions, QList({Qt::RightToLeft, Qt::RightToLeft}));
    QVERIFY2(warning.contains(u"-32768"_s) && warning.contains(u"32767"_s), qPrintable(warning));
    QVERIFY2(signsDrawnInFront(warning, w.form.font()), qPrintable(warning));

    // A miss with no money: every box shows a number, the money below zero.
    w.random.draws = {5};
    w.click(Button::cmdSpin);
    for (const Field field :
         {Field::Label1, Field::lblAmountLeft, Field::lblPercentage, Field::lblSpins}) {
        const QRect ink = inkOf(w.control(field));
        const QRect box = w.control(field)->contentsRect();
        QVERIFY2(!ink.isNull() && box.right() - ink.right() < ink.left() - box.left(),
                 qPrintable(Layout::name(field)));
    }
    auto *moneyLeft = w.control(Field::lblAmountLeft);
    QCOMPARE(moneyLeft->text(), u"-1"_s);
    // As a screen reader names the field, the sign in words, read before the digits.
    const QString name = QAccessible::queryAccessibleInterface(moneyLeft)->text(QAccessible::Name);
    QVERIFY2(signWordReadFirst(
                 name, QCoreApplication::translate("NumberCaptions", "minus %1", "said").arg(1),
                 w.form.font()),
             qPrintable(name));
}

void TranslationsTest::warningsReadInTheLanguagesDirectionWhateverIsTyped_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    for (const QString &language : shippedLanguages())
        for (const char *typed : {"-40000", "abc", "40000"})
            QTest::addRow("%s, %s", qPrintable(language), typed)
                << language << QString::fromLatin1(typed);
}

// Every paragraph of a warning is laid out in its language's direction, whatever the entry it
// quotes starts with (a minus sign kept in front, a Latin letter or a digit): from the right in
// Arabic, Hebrew and Persian, from the left in every other language.
void TranslationsTest::warningsReadInTheLanguagesDirectionWhateverIsTyped()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    const InLanguage speaking(language);
    const ShownWindow w{QLocale(language)};
    w.click(Button::cmdAmount);
    QTest::keyClicks(openDialog<QInputDialog>()->focusWidget(), typed);
    QTest::keyClick(openDialog<QInputDialog>()->focusWidget(), Qt::Key_Return);
    auto *box = openDialog<QMessageBox>();
    // The document the message box lays its text out in, as it draws it.
    const auto *laidOut = box->findChild<QTextDocument *>();
    QVERIFY(laidOut);
    // Its plain text gives no-break spaces (French quotes) as spaces.
    QCOMPARE(laidOut->toPlainText(), QString(box->text()).replace(QChar::Nbsp, u' '));
    int paragraphs = 0;
    for (QTextBlock block = laidOut->begin(); block.isValid(); block = block.next()) {
        if (block.text().isEmpty())
            continue;
        ++paragraphs;
        QVERIFY2(block.textDirection() == QLocale(language).textDirection(),
                 qPrintable(block.text()));
    }
    QCOMPARE(paragraphs, 2);
    QTest::keyClick(box, Qt::Key_Return);
}

void TranslationsTest::everyAnnouncementIsWordsOnlyInEveryLanguage_data()
{
    addARowForEachLanguage();
}

// What the game tells a screen reader is said as words only, in every language: at a screen
// reader's default settings a colon, a semicolon, a dash, quotes, brackets or a sign such as % or
// $ are spoken as words ("Money left colon"), and a minus sign in words of the screen reader's own,
// so a number's sign is said in the language's words.
void TranslationsTest::everyAnnouncementIsWordsOnlyInEveryLanguage()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    RecordingView view;
    view.heard = true;
    ScriptedRandom random;
    Game game(view, random, QLocale(language));
    game.start();
    game.tellWhereTheGameStands();
    QVERIFY(!game.enterNumber(u"7"));
    QVERIFY(!game.enterAmount(u"1"));
    // A miss to no money, so that the game-over message is said too, then a match.
    random.draws = {12, 7, 12, 12};
    for (int i = 0; i < 4; ++i)
        game.spin();
    game.tellWhereTheGameStands();
    game.reset();

    // Spoken aloud at the default level of screen readers, in every script.
    static const QRegularExpression spoken(
        u"[:;\"()\\[\\]{}<>|\\\\_`~#$%&*+/=@^\u2010-\u2015\u2018\u201A\u201C-\u201E\u00AB\u00BB"
        u"\u2026\uFF1A\uFF1B\u061B-]"_s);
    QCOMPARE(view.announcements.size(), 9);
    for (const QString &said : std::as_const(view.announcements)) {
        const QRegularExpressionMatch found = spoken.match(said);
        QVERIFY2(!found.hasMatch(),
                 qPrintable(u"“%1” is said in “%2”"_s.arg(found.captured(), said)));
    }
}

void TranslationsTest::numbersBelowZeroAreSaidInTheLanguagesOwnWords_data()
{
    addARowForEachLanguage();
}

// A number below zero is said with the language's own word for its sign, never with a minus sign,
// which a screen reader speaks in a language of its own (English in Arabic, Persian and Japanese,
// "subtract" in Polish): the entries, the miss that leaves the money below zero and F2. In a
// language written right to left the word still reads before the digits.
void TranslationsTest::numbersBelowZeroAreSaidInTheLanguagesOwnWords()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ListenedGame t(language);
    QVERIFY(!t.game.enterNumber(u"-7"));
    QVERIFY(!t.game.enterAmount(u"-20"));
    t.random.draws = {12};
    t.game.spin();
    t.game.tellWhereTheGameStands();

    const QString minus = QCoreApplication::translate("NumberCaptions", "minus %1", "said");
    static const QRegularExpression letter(u"\\p{L}"_s);
    QVERIFY2(minus.contains(letter), qPrintable(minus));
    const QList<QList<int>> numbers = {{7}, {20}, {21}, {7, 20, 21}};
    QCOMPARE(t.view.announcements.size(), numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        const QString &said = t.view.announcements[i];
        QVERIFY2(!said.contains(u'-') && !said.contains(QChar(0x2212)), qPrintable(said));
        for (int number : numbers[i]) {
            const QString spoken = minus.arg(number);
            QVERIFY2(said.contains(spoken), qPrintable(said));
            if (QGuiApplication::layoutDirection() == Qt::RightToLeft)
                QVERIFY2(signWordReadFirst(said, spoken, QApplication::font()), qPrintable(said));
        }
    }
}

void TranslationsTest::whatIsSaidKeepsToTheLanguagesScript_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages())
        if (QLocale(language).script() != QLocale::LatinScript)
            QTest::newRow(language.toLatin1()) << language;
}

// A language written in a script other than Latin is said in its own script: no Latin word in what
// the game announces but the game's own name, or a listener hears English amid it ("残金、minus
// 21。"). Languages written in Latin letters may rightly share a word with English ("minus").
void TranslationsTest::whatIsSaidKeepsToTheLanguagesScript()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ListenedGame t(language);
    t.game.tellWhereTheGameStands();
    QVERIFY(!t.game.enterNumber(u"-7"));
    QVERIFY(!t.game.enterAmount(u"1"));
    // Misses to below zero, the game-over message with them, then a match.
    t.random.draws = {12, 12, 7};
    t.game.spin();
    t.game.spin();
    t.game.tellWhereTheGameStands();
    QVERIFY(!t.game.enterNumber(u"7"));
    t.game.spin();
    t.game.reset();

    static const QRegularExpression latinWord(u"\\p{Latin}+"_s);
    QVERIFY(!t.view.announcements.isEmpty());
    for (const QString &said : std::as_const(t.view.announcements))
        for (const QRegularExpressionMatch &word : latinWord.globalMatch(said))
            QVERIFY2(word.captured() == QLatin1StringView(Identity::Name),
                     qPrintable(u"“%1” in “%2”"_s.arg(word.captured(), said)));
}

void TranslationsTest::fieldsBelowZeroNameTheirSignInTheLanguagesOwnWords_data()
{
    addARowForEachLanguage();
}

// A screen reader that reads a field itself, its review moving onto "Money left" say, hears a
// number below zero with the language's own word for its sign, as the game says it, while the box
// still shows its minus sign.
void TranslationsTest::fieldsBelowZeroNameTheirSignInTheLanguagesOwnWords()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    enterAndSpin(w, u"-7"_s, u"-20"_s, 12);

    const QString minus = QCoreApplication::translate("NumberCaptions", "minus %1", "said");
    const QList<std::pair<Field, int>> fields = {
        {Field::lblNumberEntered, 7}, {Field::lblAmountEntered, 20}, {Field::lblAmountLeft, 21}};
    for (const auto &[field, digits] : fields) {
        const QString shown = w.caption(field);
        QVERIFY2(shown.endsWith(u"-%1"_s.arg(digits)), qPrintable(shown));
        const QString name =
            QAccessible::queryAccessibleInterface(w.control(field))->text(QAccessible::Name);
        QVERIFY2(name.contains(minus.arg(digits)), qPrintable(name));
        QVERIFY2(!name.contains(u'-') && !name.contains(QChar(0x2212)), qPrintable(name));
    }
}

void TranslationsTest::noCounterIsNamedByAButtonsWord_data()
{
    addARowForEachLanguage();
}

// A counter is named by what it counts, never by a button's own word ("Spin: 5" would read as a
// second caption for the Spin button, and F2 would say "Spin, 5."), in every language.
void TranslationsTest::noCounterIsNamedByAButtonsWord()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    GameWindow w{QLocale(language)};
    for (const Layout::Control &control : Layout::Controls) {
        const Field *counter = std::get_if<Field>(&control.role);
        if (!counter || (*counter != Field::lblWins && *counter != Field::lblSpins))
            continue;
        const QString word = Layout::meaning(control);
        for (QPushButton *button : w.form.findChildren<QPushButton *>()) {
            const QString name =
                QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
            // A name may carry its access key after the word, as in "旋转(S)".
            QVERIFY2(!name.startsWith(word, Qt::CaseInsensitive),
                     qPrintable(u"the counter “%1” is named as the button “%2”"_s.arg(word, name)));
        }
    }
}

void TranslationsTest::eachCounterIsNamedAlikeShownNamedAndSaid_data()
{
    addARowForEachLanguage();
}

// A counter names what it counts in the same words wherever it is met: in its box ("Wins: 3"), as
// the field a screen reader names ("Wins") and in what is said ("Wins, 3."), so that a listener
// hears the word a sighted player reads.
void TranslationsTest::eachCounterIsNamedAlikeShownNamedAndSaid()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    const ListenedGame t(language);
    for (const auto &[field, said] :
         {std::pair{Field::lblWins, "Wins, %1."}, std::pair{Field::lblSpins, "Spins, %1."}}) {
        const Layout::Control &row =
            *std::ranges::find_if(Layout::Controls, [field = field](const Layout::Control &c) {
                return c.role == Layout::Role(field);
            });
        const QStringList words = {wordsOf(t.view.caption(field)), wordsOf(Layout::meaning(row)),
                                   wordsOf(QCoreApplication::translate("Game", said))};
        QVERIFY2(!words.front().isEmpty() && words.count(words.front()) == words.size(),
                 qPrintable(words.join(u" / ")));
    }
}

void TranslationsTest::everyButtonDrawsItsWordsWhole_data()
{
    addARowForEachLanguage();
}

// In a script whose letters join, every button, the window's and the prompt's, draws its caption
// exactly as its words without an access key: Qt shapes a marked letter apart from its neighbours,
// which breaks the word, so no mark may show there. The access key still works (as the test of
// access keys shows).
void TranslationsTest::everyButtonDrawsItsWordsWhole()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    QList<QPushButton *> buttons = w.form.findChildren<QPushButton *>();
    w.click(Button::cmdAmount);
    buttons << openDialog<QInputDialog>()->findChildren<QPushButton *>();
    static const QRegularExpression joining(u"[\\x{0600}-\\x{06FF}\\x{0750}-\\x{077F}]"_s);
    for (QPushButton *button : std::as_const(buttons)) {
        const QString caption = button->text();
        if (!caption.contains(joining))
            continue;
        const QImage marked = button->grab().toImage();
        button->setText(QString(caption).remove(QRegularExpression(u"&(?!&)"_s)));
        const QImage plain = button->grab().toImage();
        button->setText(caption);
        QVERIFY2(marked == plain,
                 qPrintable(u"“%1” is drawn otherwise than its words"_s.arg(caption)));
    }
    answerPrompt(std::nullopt);
}

void TranslationsTest::noLineHoldsAFragmentAlone_data()
{
    addARowForEachLanguage();
}

// A caption that wraps breaks where its language would, so that no line of it holds a lone
// fragment, one syllable and a full stop ("す。") on a line of its own, and no number is parted
// from the word it counts.
void TranslationsTest::noLineHoldsAFragmentAlone()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    w.random.draws = {5};
    w.click(Button::cmdSpin); // the game-over message too
    static const QRegularExpression letter(u"[\\p{L}\\p{N}]"_s);
    for (QLabel *label : w.form.findChildren<QLabel *>()) {
        // Laid out as the label lays it out, a new line where the text starts one.
        const QString text = QString(label->text()).replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(text, label->font(), label);
        QTextOption option(label->alignment());
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << text.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
        for (const QString &line : std::as_const(lines))
            QVERIFY2(lines.size() == 1 || line.count(letter) > 2,
                     qPrintable(u"%1 breaks “%2” into “%3”"_s.arg(
                         label->objectName(), label->text(), lines.join(u" / "))));
        // Nor does a line end on a number that the next line's word counts ("3 / chiffres").
        static const QRegularExpression endsOnANumber(u"\\p{N}\\s*$"_s);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(!endsOnANumber.match(lines[i]).hasMatch(),
                     qPrintable(u"%1 parts a number from its word: “%2”"_s.arg(
                         label->objectName(), lines.join(u" / "))));
    }
}

void TranslationsTest::noCaptionWrapsByItselfWhereAnyTwoLettersMayBreak_data()
{
    addARowForEach({{"Japanese", u"ja"_s}, {"Chinese", u"zh_CN"_s}});
}

// In Japanese and Chinese a line may break between any two letters, and so inside a word: every
// caption breaks only where its translation does, each of its lines fitting its box whole.
void TranslationsTest::noCaptionWrapsByItselfWhereAnyTwoLettersMayBreak()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    w.random.draws = {5};
    w.click(Button::cmdSpin); // the game-over message too
    QStringList wrapped;
    for (QLabel *label : w.form.findChildren<QLabel *>()) {
        // As tall as its lines are when none is wrapped, however wide.
        if (label->isVisible() &&
            label->heightForWidth(label->width()) != label->heightForWidth(QWIDGETSIZE_MAX))
            wrapped << u"%1 “%2”"_s.arg(label->objectName(), label->text());
    }
    QVERIFY2(wrapped.isEmpty(), qPrintable(u"wrapped by themselves: "_s + wrapped.join(u", ")));
}

void TranslationsTest::everyLanguageNamesEachDisplayFieldOnce_data()
{
    addARowForEachLanguage();
}

// A screen reader names each display field once, in every language: a counter, whose caption
// already says what it counts, as it shows ("Wins: 1"), and any other field by what it stands for
// and then what it shows ("Money left: 0"), never with its word said twice.
void TranslationsTest::everyLanguageNamesEachDisplayFieldOnce()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    enterAndSpin(w, u"7"_s, u"1"_s, 5);

    const QMetaEnum fields = QMetaEnum::fromType<Field>();
    for (int i = 0; i < fields.keyCount(); ++i) {
        const auto field = Field(fields.value(i));
        QLabel *label = w.control(field);
        const QString shown = label->text();
        const QString meaning = label->accessibleDescription();
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        const QByteArray what = QByteArray(fields.key(i)) + " reads " + name.toUtf8();
        QVERIFY2(!shown.isEmpty() && !meaning.isEmpty(), what);
        if (field == Field::lblWins || field == Field::lblSpins) {
            QVERIFY2(name == shown, what);
        } else {
            // Only a separator between the two, such as ": " or "：".
            QVERIFY2(name.startsWith(meaning) && name.endsWith(shown), what);
            QVERIFY2(name.size() - meaning.size() - shown.size() <= 3, what);
        }
    }
}

void TranslationsTest::everyLanguageKeepsItsAccessKeysApartAndWorking_data()
{
    addARowForEachLanguage();
}

// In every language each button has its own access key, shown in its caption, and Alt with that
// key clicks that button and no other.
void TranslationsTest::everyLanguageKeepsItsAccessKeysApartAndWorking()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    w.random.draws = {1};

    QList<QKeySequence> keys;
    const QList<QPushButton *> buttons = w.form.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QVERIFY2(!key.isEmpty(), qPrintable(button->text()));
        QVERIFY2(!keys.contains(key), qPrintable(button->text() + u" shares its access key"_s));
        keys << key;
    }
    // End last: it closes the window.
    QList<QPushButton *> order = buttons;
    std::stable_partition(order.begin(), order.end(),
                          [&w](const QPushButton *b) { return b != w.control(Button::cmdEnd); });
    for (QPushButton *button : order) {
        QSignalSpy clicked(button, &QPushButton::clicked);
        // Counts the other buttons' clicks for this button's turn only.
        QObject turn;
        int others = 0;
        for (QPushButton *other : buttons)
            if (other != button)
                connect(other, &QPushButton::clicked, &turn, [&others] { ++others; });
        QVERIFY(w.hasTheKeyboardBack());
        // The letter may be of any script, so it goes as the text a keyboard of that script types.
        const QKeyCombination key = QKeySequence::mnemonic(button->text())[0];
        QTest::sendKeyEvent(QTest::Click, &w.form, key.key(),
                            QString(QChar(char16_t(key.key()))).toLower(), key.keyboardModifiers());
        QVERIFY2(clicked.size() == 1 && others == 0, qPrintable(button->text()));
        if (QApplication::activeModalWidget())
            answerPrompt(std::nullopt);
    }
}

void TranslationsTest::everyLanguageTellsAListenerAboutF2AsTheGameStarts_data()
{
    addARowForEachLanguage();
}

// The window's description, which a screen reader reads as the game starts, tells a listener of
// F2 in the listener's language, not in English.
void TranslationsTest::everyLanguageTellsAListenerAboutF2AsTheGameStarts()
{
    QFETCH(QString, language);
    const auto description = [](GameWindow &&w) {
        return QAccessible::queryAccessibleInterface(&w.form)->text(QAccessible::Description);
    };
    const QString english = description(GameWindow());
    const InLanguage speaking(language);
    const QString told = description(GameWindow(QLocale(language)));
    QVERIFY2(english.contains(u"F2"_s), qPrintable(english));
    QVERIFY2(told.contains(u"F2"_s) && told != english, qPrintable(told));
}

void TranslationsTest::everyWarningIsTitledAsItsPrompt_data()
{
    addARowForEachLanguage();
}

// A refused entry's warning carries the title of the prompt it answers, in every language, so
// that a listener knows which entry it is about.
void TranslationsTest::everyWarningIsTitledAsItsPrompt()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    for (const Button button : {Button::cmdEnterNumber, Button::cmdAmount}) {
        QStringList titles;
        w.click(button);
        refuseEntry([&titles](QWidget *dialog) { titles << dialog->windowTitle(); });
        QVERIFY(w.hasTheKeyboardBack());
        QCOMPARE(titles.size(), 2);
        QVERIFY(!titles.front().isEmpty());
        QCOMPARE(titles.back(), titles.front());
    }
}

void TranslationsTest::everyLanguageAsksForTheRangeFromItsLowEnd_data()
{
    addARowForEachLanguage();
}

// Every language's warning asks for a number from the low end of the range to its high end, in
// the order the warning is read: -32768 first, in logical order, which is also the reading order
// of a language written from the right.
void TranslationsTest::everyLanguageAsksForTheRangeFromItsLowEnd()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ShownWindow w{QLocale(language)};
    QString warning;
    w.click(Button::cmdAmount);
    refuseEntry([&warning](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            warning = box->text();
    });
    const qsizetype low = warning.indexOf(u"-32768"_s);
    const qsizetype high = warning.indexOf(u"32767"_s);
    QVERIFY2(low >= 0 && high > low, qPrintable(warning));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
