#include "platform/LecteurRtf.h"
#include "core/Rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// The RTF reader of the about box: the text it keeps, the formats it
// carries, and what it does with broken documents.
class TestRtf : public QObject {
    Q_OBJECT
private slots:
    void texte_data();
    void texte();
    void formats();
    void unicodeEtRemplacant();
    void documentQt();
    void licenceLivree();
};

void TestRtf::texte_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("valide");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("plain") << QByteArray("{\\rtf1 Bonjour}") << true << "Bonjour";
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 Un\\par Deux\\par}") << true << "Un\nDeux";
    QTest::newRow("empty paragraph kept") << QByteArray("{\\rtf1 Un\\par\\par Deux}") << true << "Un\n\nDeux";
    QTest::newRow("line and tab") << QByteArray("{\\rtf1 a\\line b\\tab c}") << true
                                  << QStringLiteral("a\u2028b\tc");
    QTest::newRow("hex escapes 1252") << QByteArray("{\\rtf1\\ansi l\\'e9t\\'e9 \\'e0 \\'80 \\'9c}") << true
                                      << QStringLiteral("lété à € œ");
    QTest::newRow("raw 1252 bytes") << QByteArray("{\\rtf1 d\xe9j\xe0}") << true << QStringLiteral("déjà");
    QTest::newRow("unicode") << QByteArray("{\\rtf1\\uc1 \\u233?t\\u233?}") << true << QStringLiteral("été");
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3971?}") << true << QStringLiteral("\uF07D");
    QTest::newRow("uc0 keeps next char") << QByteArray("{\\rtf1\\uc0 \\u233 e}") << true << QStringLiteral("ée");
    QTest::newRow("uc2 skips two") << QByteArray("{\\rtf1\\uc2 \\u233\\'65\\'65x}") << true << QStringLiteral("éx");
    QTest::newRow("escaped symbols") << QByteArray("{\\rtf1 \\{a\\}\\\\b\\~c}") << true
                                     << QStringLiteral("{a}\\b\u00A0c");
    QTest::newRow("nested groups") << QByteArray("{\\rtf1 a{b{c{d}e}f}g}") << true << "abcdefg";
    QTest::newRow("font and colour tables") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}"
                                                          "{\\colortbl;\\red0\\green0\\blue0;}Texte}")
                                            << true << "Texte";
    QTest::newRow("starred destination") << QByteArray("{\\rtf1{\\*\\generator Outil 1.0;}{\\*\\inconnu x{y}}ok}")
                                         << true << "ok";
    QTest::newRow("table word after text is no destination") << QByteArray("{\\rtf1{x\\fonttbl y}}") << true << "xy";
    QTest::newRow("info block") << QByteArray("{\\rtf1{\\info{\\title T}{\\author A}}corps}") << true << "corps";
    QTest::newRow("unknown words dropped") << QByteArray("{\\rtf1\\viewkind4\\sa200\\cf2 mot\\highlight3  fin}")
                                           << true << "mot fin";
    QTest::newRow("newlines in source ignored") << QByteArray("{\\rtf1 a\r\nb\nc}") << true << "abc";
    QTest::newRow("backslash newline is par") << QByteArray("{\\rtf1 a\\\nb}") << true << "a\nb";
    QTest::newRow("unterminated group") << QByteArray("{\\rtf1 d\\'e9but {\\b gras") << true
                                        << QStringLiteral("début gras");
    QTest::newRow("truncated escape at end") << QByteArray("{\\rtf1 ab\\'e") << true << "ab";
    QTest::newRow("bad hex escape") << QByteArray("{\\rtf1 a\\'zzb}") << true << "azzb";
    QTest::newRow("lone backslash at end") << QByteArray("{\\rtf1 a\\") << true << "a";
    QTest::newRow("stray closing braces") << QByteArray("{\\rtf1 a}}}b") << true << "ab";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999 a\\u99999999999?b\\uc-5 c}") << true
                                  << "abc";
    QTest::newRow("binary skipped") << QByteArray("{\\rtf1 a\\bin3 }}}b}") << true << "ab";
    QTest::newRow("not RTF") << QByteArray("Bonjour") << false << "";
    QTest::newRow("empty") << QByteArray() << false << "";
}

void TestRtf::texte()
{
    QFETCH(QByteArray, rtf);
    QFETCH(bool, valide);
    QFETCH(QString, attendu);
    const Rtf::Document doc = Rtf::lire(rtf);
    QCOMPARE(doc.valide, valide);
    QCOMPARE(doc.texte(), attendu);
}

void TestRtf::formats()
{
    const Rtf::Document doc =
        Rtf::lire("{\\rtf1\\pard\\qc{\\b\\fs28 Titre}\\par\\pard normal {\\i pench\\'e9}\\b gras\\b0 {\\ul sous}"
                  "\\ulnone x\\par}");
    QCOMPARE(doc.paragraphes.size(), 2);
    const Rtf::Paragraphe& titre = doc.paragraphes[0];
    QCOMPARE(titre.alignement, Rtf::Alignement::Centre);
    QCOMPARE(titre.fragments.size(), 1);
    QVERIFY(titre.fragments[0].gras);
    QCOMPARE(titre.fragments[0].demiPoints, 28);

    const Rtf::Paragraphe& p = doc.paragraphes[1];
    QCOMPARE(p.alignement, Rtf::Alignement::Gauche);
    struct Attendu {
        const char* texte;
        bool gras, italique, souligne;
    };
    const Attendu attendus[] = {
        {"normal ", false, false, false}, {"penché", false, true, false}, {"gras", true, false, false},
        {"sous", false, false, true},     {"x", false, false, false},
    };
    QCOMPARE(p.fragments.size(), int(std::size(attendus)));
    for (int i = 0; i < p.fragments.size(); ++i) {
        const Rtf::Fragment& f = p.fragments[i];
        QCOMPARE(f.texte, QString::fromUtf8(attendus[i].texte));
        QCOMPARE(f.gras, attendus[i].gras);
        QCOMPARE(f.italique, attendus[i].italique);
        QCOMPARE(f.souligne, attendus[i].souligne);
        QCOMPARE(f.demiPoints, 24); // the title's size ended with its group
    }
}

void TestRtf::unicodeEtRemplacant()
{
    // The stand-in after \uN is skipped even when it is an escape, and the
    // count restarts at each \uN; a group end cancels what is left.
    QCOMPARE(Rtf::lire("{\\rtf1\\uc1 \\u8364\\'80 \\u233?\\u232?}").texte(), QStringLiteral("€ éè"));
    QCOMPARE(Rtf::lire("{\\rtf1\\uc3 {\\u233?}ab}").texte(), QStringLiteral("éab"));
    // A group restores the count of stand-ins of its parent.
    QCOMPARE(Rtf::lire("{\\rtf1\\uc2 {\\uc1 \\u233?}\\u232??x}").texte(), QStringLiteral("éèx"));
}

void TestRtf::documentQt()
{
    QTextDocument d;
    QVERIFY(LecteurRtf::charger(d, "{\\rtf1{\\b Gras}\\par\\qc Centr\\'e9\\par}"));
    QCOMPARE(d.toPlainText(), QStringLiteral("Gras\nCentré"));
    QCOMPARE(d.begin().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(d.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(!LecteurRtf::charger(d, "pas du RTF"));
    QVERIFY(d.isEmpty());
}

void TestRtf::licenceLivree()
{
    QFile f(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/documents/Licence.rtf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // Stored as 7-bit RTF with \'xx escapes for Windows-1252, CR LF lines.
    for (char c : octets)
        QVERIFY(static_cast<unsigned char>(c) < 0x80);
    QVERIFY(octets.contains("\\ansicpg1252"));
    QCOMPARE(octets.count("\r\n"), octets.count('\n'));
    const Rtf::Document doc = Rtf::lire(octets);
    QVERIFY(doc.valide);
    const QString texte = doc.texte();
    for (const char* mot : {"Conditions d'utilisation", "gratuit", "copier", "sans aucune garantie", "questions"})
        QVERIFY2(texte.contains(QString::fromUtf8(mot)), mot);
    QVERIFY(texte.contains(QStringLiteral("é")));
    QVERIFY(!texte.contains(QLatin1Char('\\')));
    QVERIFY(!texte.contains(QChar(0xFFFD)));
}

QTEST_MAIN(TestRtf)
#include "tst_rtf.moc"
