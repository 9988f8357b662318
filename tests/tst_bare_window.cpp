#include "BareWindow.h"
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a child shows that the baseline must show alike.
struct Look
{
    QString className;
    QRect geometry;
    QString text;
    QFont font;
    QColor background;
    QColor foreground;
    bool shown;
    QString labelDress; // how a label sets its text: format, alignment, wrapping and frame
};

// The Qt class a child is, or derives from: the game's own widgets are Qt's with behaviour added.
QString qtClassOf(const QWidget *child)
{
    const QMetaObject *meta = child->metaObject();
    while (!QByteArrayView(meta->className()).startsWith("Q"))
        meta = meta->superClass();
    return QString::fromLatin1(meta->className());
}

QString textOf(const QWidget *child)
{
    if (auto *label = qobject_cast<const QLabel *>(child))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(child))
        return button->text();
    return {};
}

// The bare window dresses its labels by plain Qt calls of its own, which must match the game's.
QString labelDressOf(const QWidget *child)
{
    auto *label = qobject_cast<const QLabel *>(child);
    if (!label)
        return {};
    return u"format %1, alignment %2, wrapped %3, background %4, frame %5"_s
        .arg(int(label->textFormat()))
        .arg(int(label->alignment()))
        .arg(label->wordWrap())
        .arg(label->autoFillBackground())
        .arg(label->frameStyle());
}

QMap<QString, Look> looks(const QWidget &window)
{
    QMap<QString, Look> children;
    for (const QWidget *child : controlsOf(window)) {
        children.insert(child->objectName(),
                        {qtClassOf(child), child->geometry(), textOf(child), child->font(),
                         child->palette().color(QPalette::Window),
                         child->palette().color(QPalette::WindowText), child->isVisibleTo(&window),
                         labelDressOf(child)});
    }
    return children;
}

} // namespace

class BareWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bareWindowLooksLikeTheGame();
    void bareWindowShowsTheGamesCaptionsInEveryLanguage_data();
    void bareWindowShowsTheGamesCaptionsInEveryLanguage();
};

void BareWindowTest::initTestCase()
{
    // As main() sets the program up, in English.
    setUpApplication(*qApp, QLocale(QLocale::English));
}

// The benchmarks' baseline is only fair while it shows what the game shows: the same children by
// name, kind, place, text, font, colours, visibility and labels' dress, in a window of the same
// size and font.
void BareWindowTest::bareWindowLooksLikeTheGame()
{
    ScriptedRandom random;
    Form1 game(random, QLocale::c());
    BareWindow bare(QLocale::c());
    QCOMPARE(bare.size(), game.size());
    QCOMPARE(bare.windowTitle(), game.windowTitle());
    QCOMPARE(bare.font(), game.font());

    const QMap<QString, Look> gameLooks = looks(game);
    const QMap<QString, Look> bareLooks = looks(bare);
    QCOMPARE(bareLooks.keys(), gameLooks.keys());
    for (auto [name, want] : gameLooks.asKeyValueRange()) {
        const Look &have = bareLooks[name];
        const QByteArray where = name.toLatin1();
        QVERIFY2(have.geometry == want.geometry, where);
        QVERIFY2(have.text == want.text, where);
        QVERIFY2(have.font == want.font, where + ": " + have.font.toString().toLatin1() + " vs " +
                                             want.font.toString().toLatin1());
        QVERIFY2(have.shown == want.shown, where);
        QVERIFY2(have.className == want.className, where);
        QVERIFY2(have.background == want.background, where);
        QVERIFY2(have.foreground == want.foreground, where);
        QVERIFY2(have.labelDress == want.labelDress,
                 where + ": " + have.labelDress.toLatin1() + " vs " + want.labelDress.toLatin1());
    }
}

void BareWindowTest::bareWindowShowsTheGamesCaptionsInEveryLanguage_data()
{
    addARowForEachLanguage();
}

// The start-up benchmark compares the game with its baseline in the player's language, which is
// only fair while both show the same captions in the same places; only the game fits them.
void BareWindowTest::bareWindowShowsTheGamesCaptionsInEveryLanguage()
{
    QFETCH(QString, language);
    const InLanguage speaking(language);
    ScriptedRandom random;
    Form1 game(random, QLocale(language));
    BareWindow bare{QLocale(language)};

    const QMap<QString, Look> gameLooks = looks(game);
    const QMap<QString, Look> bareLooks = looks(bare);
    QCOMPARE(bareLooks.keys(), gameLooks.keys());
    for (auto [name, want] : gameLooks.asKeyValueRange()) {
        const Look &have = bareLooks[name];
        const QByteArray where = name.toLatin1();
        QVERIFY2(have.text == want.text,
                 where + ": " + have.text.toUtf8() + " vs " + want.text.toUtf8());
        QVERIFY2(have.geometry == want.geometry, where);
        QVERIFY2(have.labelDress == want.labelDress, where);
    }
}

QTEST_MAIN(BareWindowTest)
#include "tst_bare_window.moc"
