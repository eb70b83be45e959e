#include "core/Typographie.h"

#include <QTextLayout>
#include <QtTest>

// What the player reads: the blanks tied to French signs no longer break.
class TestTypographie : public QObject {
    Q_OBJECT
private slots:
    void espacesInsecables_data();
    void espacesInsecables();
    void questionNeRejettePasSonPointSeul();
};

void TestTypographie::espacesInsecables_data()
{
    // "_" stands for a no-break space in the expected text.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("question mark") << "Quelle est la capitale du Pérou ?" << "Quelle est la capitale du Pérou_?";
    QTest::newRow("exclamation, two blanks") << "Bravo  !" << "Bravo__!";
    QTest::newRow("colon and semicolon") << "Réponse : oui ; non" << "Réponse_: oui_; non";
    QTest::newRow("guillemets") << "le « toit du monde » ?" << "le «_toit du monde_»_?";
    QTest::newRow("sign without blank unchanged") << "Qui?!" << "Qui?!";
    QTest::newRow("sign at the start") << "? seul" << "? seul";
    QTest::newRow("blank after other signs kept") << "Oui ! Non" << "Oui_! Non";
    QTest::newRow("line break before the sign kept") << "fin\r\n?" << "fin\r\n?";
    QTest::newRow("hour with colon") << "12:30" << "12:30";
    QTest::newRow("empty") << "" << "";
}

void TestTypographie::espacesInsecables()
{
    QFETCH(QString, texte);
    QFETCH(QString, attendu);
    attendu.replace(QLatin1Char('_'), Typographie::EspaceInsecable);
    QCOMPARE(Typographie::espacesInsecables(texte), attendu);
    // Display only: the text keeps its length, so lengths the game counts stay.
    QCOMPARE(Typographie::espacesInsecables(texte).size(), texte.size());
}

// Laid out in a narrow column, the "?" always stays with the word before it.
void TestTypographie::questionNeRejettePasSonPointSeul()
{
    const QString question = Typographie::espacesInsecables(QStringLiteral("Quel fleuve traverse Vienne, Bratislava et Budapest ?"));
    QFont police(QStringLiteral("DejaVu Sans"), 12);
    police.setBold(true);
    const QFontMetrics fm(police);
    for (int largeur = fm.horizontalAdvance(QStringLiteral("Bratislava")); largeur < fm.horizontalAdvance(question);
         largeur += 3) {
        QTextLayout mise(question, police);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
            ligne.setLineWidth(largeur);
            const QString texte = question.mid(ligne.textStart(), ligne.textLength()).trimmed();
            QVERIFY2(texte != QStringLiteral("?"), qPrintable(QStringLiteral("lone ? at width %1").arg(largeur)));
            QVERIFY2(!texte.startsWith(QLatin1Char('?')), qPrintable(texte));
        }
        mise.endLayout();
    }
}

QTEST_MAIN(TestTypographie)
#include "tst_typographie.moc"
