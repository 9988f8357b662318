#include "Translations.h"
#include "WindowDriver.h"

#include <QDialogButtonBox>
#include <QTranslator>

using namespace Qt::StringLiterals;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void germanPlayerGetsGermanButtonsAndDecimalCommas();
    void rightToLeftLanguagesKeepOneLeftToRightInterface_data();
    void rightToLeftLanguagesKeepOneLeftToRightInterface();
};

// Each test starts with Qt's own English texts again.
void TranslationsTest::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A German player sees Qt's dialog buttons in German, and types and reads a decimal comma.
void TranslationsTest::germanPlayerGetsGermanButtonsAndDecimalCommas()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    installTranslations(*qApp, german);
    ShownWindow w(german);
    QCOMPARE(w.caption("lblPercentage"), u"0,0%"_s);

    w.click("cmdAmount");
    const QString cancel = openDialog<QInputDialog>()
                               ->findChild<QDialogButtonBox *>()
                               ->button(QDialogButtonBox::Cancel)
                               ->text()
                               .remove(u'&');
    answerPrompt(u"13,5"_s);
    QCOMPARE(cancel, u"Abbrechen"_s);
    QCOMPARE(w.caption("lblAmountEntered"), u"14"_s);

    w.random.draws = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        w.click("cmdSpin");
    QCOMPARE(w.caption("lblPercentage"), u"0,0%"_s);
    QCOMPARE(w.caption("lblAmountLeft"), u"11"_s);
}

void TranslationsTest::rightToLeftLanguagesKeepOneLeftToRightInterface_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Hebrew") << QLocale(QLocale::Hebrew, QLocale::Israel);
    QTest::newRow("Persian") << QLocale(QLocale::Persian, QLocale::Iran);
}

// The game's texts are English, so in a right-to-left language the window, its prompts and its
// warnings still read left to right, minus signs in front; only Qt's own buttons are translated.
void TranslationsTest::rightToLeftLanguagesKeepOneLeftToRightInterface()
{
    QFETCH(QLocale, locale);
    installTranslations(*qApp, locale);
    ShownWindow w(locale);

    QList<Qt::LayoutDirection> directions;
    QString cancel;
    QString warning;
    w.click("cmdAmount");
    refuseEntry([&](QWidget *dialog) {
        directions << dialog->layoutDirection();
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            warning = box->text();
        else
            cancel =
                dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->text();
    });

    QVERIFY2(!cancel.remove(u'&').startsWith(u"Cancel"_s), qPrintable(cancel));
    QCOMPARE(directions, QList({Qt::LeftToRight, Qt::LeftToRight}));
    QVERIFY(warning.endsWith(u"from -32768 to 32767."_s));
    for (const QWidget *control : w.form.findChildren<QWidget *>())
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
