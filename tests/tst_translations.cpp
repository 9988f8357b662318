#include "QtTranslations.h"
#include "WindowDriver.h"

#include <QDialogButtonBox>

using namespace Qt::StringLiterals;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void germanPlayerGetsGermanButtonsAndDecimalCommas();
};

// A German player sees Qt's dialog buttons in German, and types and reads a decimal comma.
void TranslationsTest::germanPlayerGetsGermanButtonsAndDecimalCommas()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    installQtTranslations(*qApp, german);
    ShownWindow w(german);
    QCOMPARE(w.caption("lblPercentage"), u"0,0%"_s);

    QString cancel;
    whenDialogOpens([&cancel](QWidget *dialog) {
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
        auto *field = dialog->findChild<QLineEdit *>();
        QTest::keyClicks(field, u"13,5"_s);
        QTest::keyClick(field, Qt::Key_Return);
    });
    w.click("cmdAmount");
    QCOMPARE(cancel, u"Abbrechen"_s);
    QCOMPARE(w.caption("lblAmountEntered"), u"14"_s);

    w.random.draws = {1, 2, 3};
    for (int i = 0; i < 3; ++i)
        w.click("cmdSpin");
    QCOMPARE(w.caption("lblPercentage"), u"0,0%"_s);
    QCOMPARE(w.caption("lblAmountLeft"), u"11"_s);
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
