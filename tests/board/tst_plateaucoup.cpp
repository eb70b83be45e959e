#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "platform/Palette.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

using namespace PlateauAide;

// A turn on the board: the roll, the fork arrows, the walk of the token, the
// halts at forks, the stop on headquarters, the end of a move on a white or
// a coloured square, and the two tokens meeting.
class TestPlateauCoup : public QObject {
    Q_OBJECT
private slots:
    void premierLancer();
    void deAleatoire_data();
    void deAleatoire();
    void secondClicAvantLeDe();
    void coupDepuisLaCase3_data();
    void coupDepuisLaCase3();
    void flecheApresUneHalteJusquACaseBlanche();
    void departDUnQuartierGeneral();
    void sansSon();
    void directionNonChoisie();
    void premierCoupADeux_data();
    void premierCoupADeux();
    void pionsQuiSeRencontrent_data();
    void pionsQuiSeRencontrent();
};

namespace {

const QString TexteHalte = QStringLiteral("Choisissez la direction à prendre.");
const QString TexteQuelleDirection = QStringLiteral("\r\nQuelle  direction\r\nvoulez - vous\r\nprendre ?");

// One-player game; the token walks 1, 2, 3 from the centre (heading "1-2"),
// answers its question and waits on square 3 for the next roll. questions
// counts the hand-overs to the question window.
FrmCJeu& surLaCase3(Banc& banc, int& questions)
{
    FrmCJeu& p = ouvrir(banc, 1);
    p.surOuvertureQuestion = [&questions] { ++questions; };
    lancer(banc, 3);
    clic(p, fleche(0));
    const QStringList cases = marche(banc);
    if (cases != QStringList({"1", "2", "3"}))
        qWarning() << "walk to square 3:" << cases;
    retourDeQuestion(banc);
    return p;
}

} // namespace

void TestPlateauCoup::premierLancer()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.E().ValeurDeForcee = 4;
    clic(p, QStringLiteral("CmdLance"));

    // Rolling: the bubble empties, the faces go, no saving or opening.
    QCOMPARE(p.NbTours, 1);
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QString());
    QCOMPARE(Banc::texte(p, "LblInfo2"), QString());
    for (int v = 1; v <= 6; ++v)
        QVERIFY(!visible(p, Controle::tableau(QStringLiteral("ImDe"), v)));
    QVERIFY(!actif(p, "CmdEnregistre"));
    QVERIFY(!actif(p, "CmdOuvre"));
    QVERIFY(actif(p, "CmdLance"));
    QCOMPARE(sons(banc).last(), QStringLiteral("WSon05.wav"));

    banc.horloge->advance(999);
    QVERIFY(actif(p, "CmdLance"));
    banc.horloge->advance(1);

    QCOMPARE(Banc::texte(p, "LblCoup"), QStringLiteral("4"));
    for (int v = 1; v <= 6; ++v)
        QCOMPARE(visible(p, Controle::tableau(QStringLiteral("ImDe"), v)), v == 4);
    QVERIFY(!actif(p, "CmdLance"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Solène"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("\r\nCliquez sur la flèche qui\r\ncorrespond au parcours\r\n"
                                                        "que vous voulez\r\nemprunter."));
    QCOMPARE(p.controle<QWidget>("LblInfo2")->palette().color(QPalette::WindowText), Palette::jaune());
    QCOMPARE(flechesVisibles(p), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(banc.E().CasePion, 0);
    QVERIFY(p.Enabled());
    QVERIFY(!banc.prog->frmDir().Charge());
    QVERIFY(!p.TimAnim1.enMarche());

    // The arrow sets the heading and starts the walk; one player never sets
    // the waiting token aside.
    clic(p, fleche(2));
    QCOMPARE(p.Parcours1, QStringLiteral("30-29"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QString());
    QCOMPARE(p.minuterieCoup().Interval(), 350);
    QVERIFY(!p.TimAnim1.enMarche());
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoup::deAleatoire_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("de");
    QTest::newRow("lowest") << 0.0 << 1;
    QTest::newRow("middle") << 0.5 << 4;
    QTest::newRow("highest") << 0.9999 << 6;
}

void TestPlateauCoup::deAleatoire()
{
    QFETCH(double, r);
    QFETCH(int, de);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    const int melanges = banc.d.hasard->melanges;
    banc.d.hasard->prevoir(r);
    lancer(banc, 0);
    QCOMPARE(Banc::texte(p, "LblCoup"), QString::number(de));
    QVERIFY(visible(p, Controle::tableau(QStringLiteral("ImDe"), de)));
    QVERIFY(banc.d.hasard->script.empty());
    QCOMPARE(banc.d.hasard->melanges, melanges + 1);
}

// A second click while the die rolls is ignored: one roll counted, one die
// thrown, and on a fork the help of the first roll.
void TestPlateauCoup::secondClicAvantLeDe()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.d.hasard->prevoir(0.5);
    banc.d.hasard->prevoir(0.0);
    clic(p, QStringLiteral("CmdLance"));
    banc.horloge->advance(500);
    clic(p, QStringLiteral("CmdLance"));
    banc.horloge->advance(499);
    QCOMPARE(Banc::texte(p, "LblCoup"), QStringLiteral("- -"));
    banc.horloge->advance(1);
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("1"));
    QCOMPARE(p.NbTours, 1);
    QCOMPARE(Banc::texte(p, "LblCoup"), QStringLiteral("4"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("\r\nCliquez sur la flèche qui\r\ncorrespond au parcours\r\n"
                                                        "que vous voulez\r\nemprunter."));
    QCOMPARE(banc.d.hasard->script.size(), size_t(1));
    QCOMPARE(sons(banc).count(QStringLiteral("WSon05.wav")), 1);
    banc.horloge->advance(5000);
    QCOMPARE(banc.d.hasard->script.size(), size_t(1));
}

void TestPlateauCoup::coupDepuisLaCase3_data()
{
    QTest::addColumn<int>("de");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("arret");
    QTest::addColumn<QList<int>>("triangles"); // categories held by the side
    QTest::addColumn<QStringList>("cases");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("typeCase");     // empty: halted at a fork
    QTest::addColumn<QString>("categorie");
    QTest::addColumn<QList<int>>("fleches");
    QTest::addColumn<QString>("coupsRestants");
    QTest::addColumn<QString>("sonFinal");

    const QStringList haut{"4", "5", "6"};
    const QStringList bas{"2", "1", "0"};
    QTest::newRow("3 up: ends on headquarters 6")
        << 3 << "ImgH2" << 0 << QList<int>{} << haut << 4 << "CasQ" << "QueR" << QList<int>{} << "0" << "WSon03.wav";
    QTest::newRow("5 up: halts on 6 with 2 left")
        << 5 << "ImgH2" << 0 << QList<int>{} << haut << 4 << "" << "QueM" << QList<int>{6, 7, 8} << "2"
        << "WSon01.wav";
    QTest::newRow("5 up, stop rule, wedge missing")
        << 5 << "ImgH2" << 1 << QList<int>{0, 2, 3, 4, 5} << haut << 5 << "CasQ" << "QueR" << QList<int>{} << "0"
        << "WSon03.wav";
    QTest::newRow("5 up, stop rule, wedge held")
        << 5 << "ImgH2" << 1 << QList<int>{1} << haut << 4 << "" << "QueM" << QList<int>{6, 7, 8} << "2"
        << "WSon01.wav";
    QTest::newRow("5 down, stop rule: the centre stops every side")
        << 5 << "ImgB2" << 1 << QList<int>{0, 1, 2, 3, 4, 5} << bas << 5 << "CasC" << "QueM" << QList<int>{} << "0"
        << "WSon04.wav";
    QTest::newRow("3 down: last step onto the centre")
        << 3 << "ImgB2" << 0 << QList<int>{} << bas << 4 << "CasC" << "QueM" << QList<int>{} << "0" << "WSon04.wav";
    QTest::newRow("5 down: halts on the centre")
        << 5 << "ImgB2" << 0 << QList<int>{} << bas << 4 << "" << "QueM" << QList<int>{0, 1, 2, 3, 4, 5} << "2"
        << "WSon01.wav";
    QTest::newRow("2 up: ordinary square")
        << 2 << "ImgH2" << 1 << QList<int>{} << QStringList{"4", "5"} << 3 << "CasN" << "QueB" << QList<int>{} << "0"
        << "WSon03.wav";
}

void TestPlateauCoup::coupDepuisLaCase3()
{
    QFETCH(int, de);
    QFETCH(QString, direction);
    QFETCH(int, arret);
    QFETCH(QList<int>, triangles);
    QFETCH(QStringList, cases);
    QFETCH(int, ticks);
    QFETCH(QString, typeCase);
    QFETCH(QString, categorie);
    QFETCH(QList<int>, fleches);
    QFETCH(QString, coupsRestants);
    QFETCH(QString, sonFinal);

    Banc banc;
    int questions = 0;
    FrmCJeu& p = surLaCase3(banc, questions);
    EtatPartage& E = banc.E();
    QCOMPARE(questions, 1);
    QCOMPARE(E.TypeCase, QStringLiteral("CasN"));
    QCOMPARE(E.Categorie, QStringLiteral("QueM"));
    E.ArretQG = static_cast<std::int16_t>(arret);
    for (int k : triangles)
        E.Triangles1[k] = 1;
    E.NbTriangles1 = static_cast<std::int16_t>(triangles.size());

    // Off a fork the roll opens the direction window over a disabled board.
    lancer(banc, de);
    QVERIFY(banc.prog->frmDir().Charge());
    QVERIFY(!p.Enabled());
    QCOMPARE(E.CasePion, 3);
    QCOMPARE(Banc::texte(p, "LblInfo2"), QString());
    choisirDirection(banc, direction);
    QVERIFY(!banc.prog->frmDir().Charge());
    QCOMPARE(p.minuterieCoup().Interval(), 350);

    banc.d.son->joues.clear();
    int n = 0;
    QCOMPARE(marche(banc, 1, &n), cases);
    QCOMPARE(n, ticks);
    QVERIFY(!p.minuterieCoup().enMarche());
    QCOMPARE(E.Direction, QStringLiteral("NEANT"));
    QCOMPARE(Banc::texte(p, "LblCoup"), coupsRestants);
    QCOMPARE(flechesVisibles(p), fleches);
    QCOMPARE(E.Categorie, categorie);
    QVERIFY(!actif(p, "CmdLance"));
    QCOMPARE(sons(banc).last(), sonFinal);
    QCOMPARE(sons(banc).count(QStringLiteral("WSon01.wav")), cases.size());

    // The token stands on its last square's marker.
    const QString fin = cases.last();
    QCOMPARE(top(p, "CamR"), top(p, "Lab(" + fin + ")") + 37);
    QCOMPARE(left(p, "CamR"), left(p, "Lab(" + fin + ")") + 17);
    QCOMPARE(Banc::texte(p, "C1Top"), FrmCJeu::texteNombre(top(p, "CamR")));
    QCOMPARE(Banc::texte(p, "C1Lef"), FrmCJeu::texteNombre(left(p, "CamR")));

    if (typeCase.isEmpty()) {
        // Waiting at the fork for the player's arrow.
        QCOMPARE(questions, 1);
        QVERIFY(p.Enabled());
        QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Solène"));
        QCOMPARE(Banc::texte(p, "LblInfo2"), TexteHalte);
        QCOMPARE(E.TypeCase, QStringLiteral("CasN"));
    } else {
        QCOMPARE(questions, 2);
        QVERIFY(!p.Enabled());
        QCOMPARE(E.TypeCase, typeCase);
    }
    QVERIFY(banc.messagesEnOrdre());
}

// Halted on headquarters 6 with two steps left: the arrow to 7 walks 7 and
// 8, and the white square sends the same player back to the die.
void TestPlateauCoup::flecheApresUneHalteJusquACaseBlanche()
{
    Banc banc;
    int questions = 0;
    FrmCJeu& p = surLaCase3(banc, questions);
    EtatPartage& E = banc.E();
    lancer(banc, 5);
    choisirDirection(banc, QStringLiteral("ImgH2"));
    QCOMPARE(marche(banc), QStringList({"4", "5", "6"}));
    QCOMPARE(flechesVisibles(p), QList<int>({6, 7, 8}));

    clic(p, fleche(7));
    QCOMPARE(p.Parcours1, QStringLiteral("7-8"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QString());
    banc.d.son->joues.clear();
    QCOMPARE(marche(banc), QStringList({"7", "8"}));
    QVERIFY(flechesVisibles(p).isEmpty());
    QCOMPARE(Banc::texte(p, "LblCoup"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("Vous tombez sur une case blanche, relancez le dé."));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Solène"));
    QCOMPARE(sons(banc), QStringList({"WSon01.wav", "WSon01.wav", "WSon02.wav"}));
    QVERIFY(p.Enabled());
    QVERIFY(actif(p, "CmdLance"));
    QCOMPARE(questions, 1);
    QCOMPARE(E.TypeCase, QStringLiteral("CasN"));
    QCOMPARE(E.Categorie, QStringLiteral("QueM"));

    // The same player rolls again, from the white square.
    lancer(banc, 1);
    QVERIFY(banc.prog->frmDir().Charge());
    QCOMPARE(E.CasePion, 8);
    QVERIFY(banc.messagesEnOrdre());
}

// A roll that starts on a headquarters shows its three arrows.
void TestPlateauCoup::departDUnQuartierGeneral()
{
    Banc banc;
    int questions = 0;
    FrmCJeu& p = surLaCase3(banc, questions);
    lancer(banc, 3);
    choisirDirection(banc, QStringLiteral("ImgH2"));
    marche(banc);
    QCOMPARE(banc.E().TypeCase, QStringLiteral("CasQ"));
    retourDeQuestion(banc);

    lancer(banc, 2);
    QVERIFY(!banc.prog->frmDir().Charge());
    QCOMPARE(flechesVisibles(p), QList<int>({6, 7, 8}));
    QCOMPARE(Banc::texte(p, "LblInfo2"), TexteQuelleDirection);
    QCOMPARE(banc.E().CasePion, 6);

    // Back down the spoke the token came up.
    clic(p, fleche(6));
    QCOMPARE(marche(banc), QStringList({"5", "4"}));
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueO"));
}

void TestPlateauCoup::sansSon()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    Questions questions(p);
    banc.E().SonYN = 0;
    banc.d.son->joues.clear();
    lancer(banc, 6);
    clic(p, fleche(0));
    marche(banc);
    QCOMPARE(banc.E().TypeCase, QStringLiteral("CasQ"));
    QCOMPARE(questions.ouvertures, 1);
    QVERIFY(banc.d.son->joues.isEmpty());
}

// The direction window closed without a click: the token keeps its heading.
void TestPlateauCoup::directionNonChoisie()
{
    Banc banc;
    int questions = 0;
    FrmCJeu& p = surLaCase3(banc, questions);
    lancer(banc, 2);
    banc.horloge->advance(100);
    banc.prog->frmDir().Unload();
    QVERIFY(p.Enabled());
    QCOMPARE(banc.E().Direction, QStringLiteral("NEANT"));
    QCOMPARE(marche(banc), QStringList({"4", "5"}));
    QCOMPARE(p.Parcours1, QStringLiteral("1-2"));
}

void TestPlateauCoup::premierCoupADeux_data()
{
    QTest::addColumn<double>("tirage");
    QTest::addColumn<int>("premier");
    QTest::newRow("red starts") << 0.2 << 1;
    QTest::newRow("blue starts") << 0.8 << 2;
}

// The first arrow of a two-player game sets the waiting token aside while
// the other walks; the second player's first roll is no longer the game's.
void TestPlateauCoup::premierCoupADeux()
{
    QFETCH(double, tirage);
    QFETCH(int, premier);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2, tirage);
    Questions questions(p);
    EtatPartage& E = banc.E();
    const QString attend = premier == 1 ? QStringLiteral("CamB") : QStringLiteral("CamR");
    const QString attendTop = premier == 1 ? QStringLiteral("C2Top") : QStringLiteral("C1Top");
    const QString attendLef = premier == 1 ? QStringLiteral("C2Lef") : QStringLiteral("C1Lef");
    const QString captionTop = Banc::texte(p, attendTop);
    const QString captionLef = Banc::texte(p, attendLef);

    lancer(banc, 2);
    QCOMPARE(Banc::texte(p, "LblInfo1"), premier == 1 ? QStringLiteral("Ilan") : QStringLiteral("Maëlle"));
    QVERIFY(Banc::texte(p, "LblInfo2").contains(QStringLiteral("Cliquez sur la flèche qui")));
    clic(p, fleche(1));
    QCOMPARE(premier == 1 ? p.Parcours1 : p.Parcours2, QStringLiteral("18-17"));
    QCOMPARE(p.TimAnim1.Interval(), 700);
    banc.horloge->advance(699);
    QVERIFY(left(p, attend) != FrmCJeu::AttenteLeft);
    banc.horloge->advance(1);
    QCOMPARE(left(p, attend), FrmCJeu::AttenteLeft);
    QCOMPARE(top(p, attend), FrmCJeu::AttenteTop);
    QCOMPARE(Banc::texte(p, attendTop), captionTop);
    QCOMPARE(Banc::texte(p, attendLef), captionLef);
    marche(banc, premier);
    QCOMPARE(Banc::texte(p, premier == 1 ? "LblPos1" : "LblPos2"), QStringLiteral("17"));
    QCOMPARE(questions.ouvertures, 1);

    // The turn passes (the answer follow-up's work); the other player's first roll.
    retourDeQuestion(banc);
    E.JoueurQuiJoue = static_cast<std::uint8_t>(3 - premier);
    lancer(banc, 1);
    QCOMPARE(Banc::texte(p, "LblInfo1"), premier == 1 ? QStringLiteral("Maëlle") : QStringLiteral("Ilan"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), TexteQuelleDirection);
    QCOMPARE(flechesVisibles(p), QList<int>({0, 1, 2, 3, 4, 5}));
    clic(p, fleche(4));
    QVERIFY(!p.TimAnim1.enMarche());
    QCOMPARE(marche(banc, 3 - premier), QStringList{"54"});
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoup::pionsQuiSeRencontrent_data()
{
    QTest::addColumn<int>("fleche");
    QTest::addColumn<QString>("rencontre");
    QTest::addColumn<QPointF>("decalageRouge");
    QTest::addColumn<QPointF>("decalageBleu");
    QTest::newRow("square 1: diagonal") << 0 << "1" << QPointF(-120, -120) << QPointF(120, 120);
    QTest::newRow("square 18: up and down") << 1 << "18" << QPointF(0, -180) << QPointF(0, 180);
}

// The blue token steps exactly onto the red one's place: 200 ms later the red
// one moves aside, 400 ms later the blue one; the captions keep the square's place.
void TestPlateauCoup::pionsQuiSeRencontrent()
{
    QFETCH(int, fleche);
    QFETCH(QString, rencontre);
    QFETCH(QPointF, decalageRouge);
    QFETCH(QPointF, decalageBleu);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2, 0.1);
    Questions questions(p);
    EtatPartage& E = banc.E();

    lancer(banc, 1);
    clic(p, PlateauAide::fleche(fleche));
    QCOMPARE(marche(banc, 1), QStringList{rencontre});
    retourDeQuestion(banc);
    E.JoueurQuiJoue = 2;

    lancer(banc, 1);
    clic(p, PlateauAide::fleche(fleche));
    banc.horloge->advance(350);
    QCOMPARE(Banc::texte(p, "LblPos2"), rencontre);
    const float top0 = top(p, "Lab(" + rencontre + ")") + 37;
    const float left0 = left(p, "Lab(" + rencontre + ")") + 17;
    QCOMPARE(top(p, "CamR"), top0);
    QCOMPARE(top(p, "CamB"), top0);
    QCOMPARE(p.CaseCommune, rencontre.toShort());

    banc.horloge->advance(200);
    QCOMPARE(left(p, "CamR"), left0 + float(decalageRouge.x()));
    QCOMPARE(top(p, "CamR"), top0 + float(decalageRouge.y()));
    QCOMPARE(left(p, "CamB"), left0);
    QCOMPARE(top(p, "CamB"), top0);
    banc.horloge->advance(200);
    QCOMPARE(left(p, "CamB"), left0 + float(decalageBleu.x()));
    QCOMPARE(top(p, "CamB"), top0 + float(decalageBleu.y()));
    QCOMPARE(left(p, "CamR"), left0 + float(decalageRouge.x()));

    // The move itself ended at the tick in between, on a coloured square.
    QVERIFY(!p.minuterieCoup().enMarche());
    QCOMPARE(questions.ouvertures, 2);
    for (const char* c : {"C1Top", "C2Top"})
        QCOMPARE(Banc::texte(p, QString::fromLatin1(c)), FrmCJeu::texteNombre(top0));
    for (const char* c : {"C1Lef", "C2Lef"})
        QCOMPARE(Banc::texte(p, QString::fromLatin1(c)), FrmCJeu::texteNombre(left0));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestPlateauCoup)
#include "tst_plateaucoup.moc"
