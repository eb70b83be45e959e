#include "support/Banc.h"
#include "support/PlateauAide.h"

using namespace PlateauAide;

// The answer's follow-up on the board, case by case: counts, the turn,
// wedges and their message, the win.
class TestSuiviPlateau : public QObject {
    Q_OBJECT
private slots:
    void suivi_data();
    void suivi();
    void marqueurs_data();
    void marqueurs();
};

void TestSuiviPlateau::suivi_data()
{
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("code");         // JoueurQuiJoue
    QTest::addColumn<bool>("juste");
    QTest::addColumn<QString>("typeCase");
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QList<int>>("tenus");  // wedges of the side concerned
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("codeTriangle");
    QTest::addColumn<int>("codeApres");
    QTest::addColumn<bool>("gagne");
    QTest::addColumn<QString>("info1");

    const QList<int> cinq{0, 1, 2, 3, 5};
    const QList<int> six{0, 1, 2, 3, 4, 5};
    QTest::newRow("one player, wrong on a headquarters")
        << 1 << 0 << false << "CasQ" << "QueR" << QList<int>{} << false << 0 << 0 << false << "Solène";
    QTest::newRow("one player, right on an ordinary square")
        << 1 << 0 << true << "CasN" << "QueR" << QList<int>{} << false << 0 << 0 << false << "Solène";
    QTest::newRow("headquarters whose wedge is held")
        << 1 << 0 << true << "CasQ" << "QueR" << QList<int>{1} << false << 0 << 0 << false << "Solène";
    QTest::newRow("red player wins a headquarters' wedge")
        << 2 << 1 << true << "CasQ" << "QueJ" << QList<int>{} << true << 13 << 1 << false << "Ilan";
    QTest::newRow("blue player, sixth wedge on the centre")
        << 2 << 2 << true << "CasC" << "QueV" << cinq << true << 25 << 2 << false << "Maëlle";
    QTest::newRow("six wedges, right on the centre: the win")
        << 2 << 2 << true << "CasC" << "QueV" << six << false << 0 << 2 << true << "Maëlle";
    QTest::newRow("six wedges, wrong on the centre: the turn passes")
        << 2 << 2 << false << "CasC" << "QueV" << six << false << 0 << 1 << false << "Ilan";
    QTest::newRow("unknown category awards nothing")
        << 1 << 0 << true << "CasQ" << "QueX" << QList<int>{} << false << 0 << 0 << false << "Solène";
}

void TestSuiviPlateau::suivi()
{
    QFETCH(int, joueurs);
    QFETCH(int, code);
    QFETCH(bool, juste);
    QFETCH(QString, typeCase);
    QFETCH(QString, categorie);
    QFETCH(QList<int>, tenus);
    QFETCH(bool, message);
    QFETCH(int, codeTriangle);
    QFETCH(int, codeApres);
    QFETCH(bool, gagne);
    QFETCH(QString, info1);

    Banc banc;
    FrmCJeu& p = ouvrir(banc, joueurs);
    EtatPartage& E = banc.E();
    int fins = 0;
    p.surOuvertureEcranFin = [&] { ++fins; };
    const int camp = code == 2 ? 2 : 1;
    E.JoueurQuiJoue = static_cast<std::uint8_t>(code);
    for (int k : tenus)
        E.triangles(camp)[k] = 1;
    E.nbTriangles(camp) = static_cast<std::int16_t>(tenus.size());
    const auto avant = E.triangles(camp);
    E.ReponseJuste = juste ? 1 : 0;
    E.TypeCase = typeCase;
    E.Categorie = categorie;
    if (message)
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Bravo ") + info1 + " ! ");

    p.setEnabled(false);
    p.reprendreApresQuestion();
    banc.horloge->advance(50);
    QVERIFY(!p.TimRetQuest.enMarche());
    QCOMPARE(int(p.CodeTriangle), codeTriangle);
    QCOMPARE(int(E.JoueurQuiJoue), codeApres);
    QCOMPARE(Banc::texte(p, "LblInfo1"), info1);
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QString::number(codeApres));
    QCOMPARE(p.PartieModifiee, 1);
    QCOMPARE(p.PartieTerminee, gagne ? 1 : 0);
    QCOMPARE(p.Enabled(), !gagne);
    // The buttons' own state, whatever the window's.
    auto propre = [&](const char* nom) { return controle(p, nom)->isEnabledTo(p.client()); };
    QCOMPARE(propre("CmdLance"), !gagne);
    QVERIFY(propre("CmdOuvre"));
    const QString suffixe = QString::number(camp);
    QCOMPARE(Banc::texte(p, (juste ? "LblQuesR" : "LblQuesF") + suffixe), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblQues" + suffixe), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblScor" + suffixe), juste ? QStringLiteral("100") : QStringLiteral("0"));
    if (codeTriangle) {
        const int k = codeTriangle % 10 - 1;
        QCOMPARE(int(E.triangles(camp)[k]), 1);
        QCOMPARE(int(E.nbTriangles(camp)), tenus.size() + 1);
    } else {
        QCOMPARE(E.triangles(camp), avant);
    }

    // One second later: the won wedge shows, or the end screen opens.
    const QString image = codeTriangle ? QStringLiteral("ImgCam%1%2").arg(QLatin1Char("BRJMVO"[codeTriangle % 10 - 1])).arg(camp)
                                       : QString();
    banc.horloge->advance(999);
    QCOMPARE(fins, 0);
    if (!image.isEmpty())
        QVERIFY(!visible(p, image));
    banc.horloge->advance(1);
    QCOMPARE(fins, gagne ? 1 : 0);
    if (!image.isEmpty())
        QVERIFY(visible(p, image));
    QVERIFY(banc.messagesEnOrdre());
}

void TestSuiviPlateau::marqueurs_data()
{
    QTest::addColumn<int>("code"); // JoueurQuiJoue before the answer
    QTest::addColumn<bool>("juste");
    QTest::addColumn<int>("aJouer"); // the side whose orange marker shows after
    QTest::newRow("player 1 wrong: player 2 to play") << 1 << false << 2;
    QTest::newRow("player 2 wrong: player 1 to play") << 2 << false << 1;
    QTest::newRow("player 1 right: plays again") << 1 << true << 1;
    QTest::newRow("player 2 right: plays again") << 2 << true << 2;
}

// The orange marker shows over the grey one of the side to play, and only there.
void TestSuiviPlateau::marqueurs()
{
    QFETCH(int, code);
    QFETCH(bool, juste);
    QFETCH(int, aJouer);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2, code == 1 ? 0.2 : 0.7); // the draw gives the first turn
    QCOMPARE(int(banc.E().JoueurQuiJoue), code);
    QVERIFY(visible(p, QStringLiteral("Img%1Ora").arg(code)));
    QVERIFY(!visible(p, QStringLiteral("Img%1Ora").arg(3 - code)));
    banc.E().ReponseJuste = juste ? 1 : 0;
    banc.E().TypeCase = QStringLiteral("CasN");
    banc.E().Categorie = QStringLiteral("QueB");
    p.setEnabled(false);
    p.reprendreApresQuestion();
    banc.horloge->advance(50);
    QCOMPARE(int(banc.E().JoueurQuiJoue), aJouer);
    QVERIFY(visible(p, QStringLiteral("Img%1Ora").arg(aJouer)));
    QVERIFY(!visible(p, QStringLiteral("Img%1Ora").arg(3 - aJouer)));
    for (const char* gris : {"Img1Gris", "Img2Gris"})
        QVERIFY2(visible(p, QString::fromLatin1(gris)), gris);
    // The orange marker lies over the grey one of its side.
    const QString ora = QStringLiteral("Img%1Ora").arg(aJouer), gris = QStringLiteral("Img%1Gris").arg(aJouer);
    QCOMPARE(left(p, ora), left(p, gris));
    QCOMPARE(top(p, ora), top(p, gris));
    QWidget* parent = controle(p, ora)->parentWidget();
    QVERIFY(parent->children().indexOf(controle(p, ora)) > parent->children().indexOf(controle(p, gris)));
}

QTEST_MAIN(TestSuiviPlateau)
#include "tst_suiviplateau.moc"
