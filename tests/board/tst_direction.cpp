#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

using namespace PlateauAide;

// The direction window: its arrows and its place by the token's square, the
// word of the arrow clicked, and the hand-back that starts the move.
class TestDirection : public QObject {
    Q_OBJECT
private slots:
    void flechesEtPlace_data();
    void flechesEtPlace();
    void lePlateauAttend();
    void autreFlecheAvantLaFermeture();
    void memeFlecheDeuxFois();
    void leDeResteEnVue_data();
    void leDeResteEnVue();
};

namespace {

// What the roll does off a fork: the square, the window, the board disabled.
FrmDir& ouvrirDirection(Banc& banc, int casePion)
{
    FrmCJeu& p = ouvrir(banc, 1);
    banc.E().CasePion = static_cast<std::int16_t>(casePion);
    FrmDir& d = banc.prog->frmDir();
    d.Load();
    p.setEnabled(false);
    return d;
}

} // namespace

void TestDirection::flechesEtPlace_data()
{
    QTest::addColumn<int>("casePion");
    QTest::addColumn<bool>("verticale");
    QTest::addColumn<float>("dTop");
    QTest::addColumn<float>("dLeft");
    QTest::newRow("17: upper left") << 17 << false << 1200.0f << 500.0f;
    QTest::newRow("40: lower right") << 40 << true << 5600.0f << 5400.0f;
    QTest::newRow("3: upper left") << 3 << true << 1200.0f << 500.0f;
    QTest::newRow("71: upper left") << 71 << false << 1200.0f << 500.0f;
    QTest::newRow("52: upper right") << 52 << false << 1200.0f << 5400.0f;
    QTest::newRow("69: upper right") << 69 << false << 1200.0f << 5400.0f;
    QTest::newRow("19: lower left") << 19 << true << 5600.0f << 500.0f;
    QTest::newRow("33: lower left") << 33 << false << 5600.0f << 500.0f;
    QTest::newRow("34: lower right") << 34 << false << 5600.0f << 5400.0f;
    QTest::newRow("48: lower right") << 48 << true << 5600.0f << 5400.0f;
}

void TestDirection::flechesEtPlace()
{
    QFETCH(int, casePion);
    QFETCH(bool, verticale);
    QFETCH(float, dTop);
    QFETCH(float, dLeft);
    Banc banc;
    FrmDir& d = ouvrirDirection(banc, casePion);
    const FrmCJeu& p = banc.prog->frmCJeu();

    QCOMPARE(d.Width(), 3750.0f);
    QCOMPARE(d.Height(), 2205.0f);
    QCOMPARE(d.Top(), p.Top() + dTop);
    QCOMPARE(d.Left(), p.Left() + dLeft);
    QCOMPARE(Banc::texte(d, "Lbl(0)"), QStringLiteral("Choisissez la direction que"));
    QCOMPARE(Banc::texte(d, "Lbl(1)"), QStringLiteral("doit prendre  le camembert"));

    QVERIFY(!d.Visible());
    banc.horloge->advance(99);
    QVERIFY(!d.Visible());
    banc.horloge->advance(1);
    QVERIFY(d.Visible());

    for (const char* n : {"ImgH1", "ImgH2", "ImgB1", "ImgB2"})
        QCOMPARE(visible(d, QString::fromLatin1(n)), verticale);
    for (const char* n : {"ImgG1", "ImgG2", "ImgD1", "ImgD2"})
        QCOMPARE(visible(d, QString::fromLatin1(n)), !verticale);
    // Only the clickable copies show the hand.
    QCOMPARE(d.controle<QWidget>("ImgH2")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(d.controle<QWidget>("ImgG2")->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(d.controle<QWidget>("ImgH1")->cursor().shape() != Qt::PointingHandCursor);
}

// While the window waits, the board takes no click; the arrow gives it back
// 350 ms later with the move engine started.
void TestDirection::lePlateauAttend()
{
    Banc banc;
    FrmDir& d = ouvrirDirection(banc, 17);
    FrmCJeu& p = banc.prog->frmCJeu();
    banc.horloge->advance(60000);
    QVERIFY(d.Visible());
    QVERIFY(!p.Enabled());
    Banc::cliquer(p, QStringLiteral("CmdLance"));
    QCOMPARE(p.NbTours, 0);
    QVERIFY(!p.minuterieCoup().enMarche());

    clic(d, QStringLiteral("ImgG2"));
    QCOMPARE(banc.E().Direction, QStringLiteral("Gauche"));
    QVERIFY(!visible(d, QStringLiteral("ImgG2")));
    QVERIFY(visible(d, QStringLiteral("ImgG1")));
    banc.horloge->advance(349);
    QVERIFY(d.Charge());
    QVERIFY(!p.Enabled());
    banc.horloge->advance(1);
    QVERIFY(!d.Charge());
    QVERIFY(p.Enabled());
    QCOMPARE(p.minuterieCoup().Interval(), 350);
    QVERIFY(p.minuterieCoup().enMarche());
}

// A click on the other arrow within the 350 ms replaces the word and starts
// the 350 ms again.
void TestDirection::autreFlecheAvantLaFermeture()
{
    Banc banc;
    FrmDir& d = ouvrirDirection(banc, 40);
    banc.horloge->advance(100);
    clic(d, QStringLiteral("ImgH2"));
    banc.horloge->advance(200);
    clic(d, QStringLiteral("ImgB2"));
    QCOMPARE(banc.E().Direction, QStringLiteral("Bas"));
    banc.horloge->advance(349);
    QVERIFY(d.Charge());
    banc.horloge->advance(1);
    QVERIFY(!d.Charge());
    QCOMPARE(banc.E().Direction, QStringLiteral("Bas"));
}

// Where the clicked arrow was, only its drawn copy is left: a second click
// there does nothing.
void TestDirection::memeFlecheDeuxFois()
{
    Banc banc;
    FrmDir& d = ouvrirDirection(banc, 40);
    banc.horloge->advance(100);
    clic(d, QStringLiteral("ImgH2"));
    banc.horloge->advance(200);
    banc.E().Direction = QStringLiteral("NEANT");
    Banc::cliquer(d, QStringLiteral("ImgH1"));
    QCOMPARE(banc.E().Direction, QStringLiteral("NEANT"));
    banc.horloge->advance(150);
    QVERIFY(!d.Charge());
}

void TestDirection::leDeResteEnVue_data()
{
    QTest::addColumn<int>("casePion");
    QTest::newRow("17: upper left") << 17;
    QTest::newRow("52: upper right") << 52;
    QTest::newRow("19: lower left") << 19;
    QTest::newRow("34: lower right") << 34;
    QTest::newRow("40: lower right") << 40;
    QTest::newRow("48: lower right") << 48;
}

// Rolled off a fork, the player reads the die while choosing the way: in
// every quarter the window leaves it in view, whatever the face.
void TestDirection::leDeResteEnVue()
{
    QFETCH(int, casePion);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    // The token stands on the square: the roll opens the window there.
    p.campQuiJoue().Case = casePion;
    lancer(banc, 3);
    FrmDir& d = banc.prog->frmDir();
    QVERIFY(d.Charge());
    banc.horloge->advance(100);
    QVERIFY(d.Visible());
    QVERIFY(visible(p, "ImDe(3)"));
    QCOMPARE(desCaches(p, d), QList<int>());
}

QTEST_MAIN(TestDirection)
#include "tst_direction.moc"
