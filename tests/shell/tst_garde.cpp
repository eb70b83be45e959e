#include "platform/Controles.h"
#include "platform/ErreurExecution.h"
#include "platform/Images.h"
#include "platform/Forme.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/FrmQuest.h"
#include "shell/FrmErr.h"
#include "shell/FrmOp.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QtTest>
#include <map>
#include <new>
#include <stdexcept>
#include <vector>

// Failures that escape a handler: the platform catches them at the handler's
// boundary and sends them to the error window with the handler's place code.
namespace {
class FenetreEssai : public Forme {
public:
    explicit FenetreEssai(Horloge& h) : Forme(h, nullptr, QStringLiteral("FrmEssai")), TimEssai(*this, [this] { echouer(); }, QStringLiteral("TimEssai"))
    {
        codesPlace({{QStringLiteral("Form_Load"), 112},
                    {QStringLiteral("CmdEssai_Click"), 107},
                    {QStringLiteral("TimEssai_Timer"), 114}});
    }
    std::function<void()> panne; // what the next handler throws
    bool echouerAuChargement = false;
    bool echouerALaConstruction = false;
    MinuterieForme TimEssai;

protected:
    void creerControles() override
    {
        if (echouerALaConstruction)
            echouer();
        auto* b = Controle::Bouton(client(), QStringLiteral("CmdEssai"), QStringLiteral("Essai"), 0, 0, 1500, 400);
        relier(b, &QPushButton::clicked, QStringLiteral("CmdEssai_Click"), [this] { echouer(); });
        auto* l = Controle::Bouton(client(), Controle::tableau(QStringLiteral("CmdSans"), 2), QStringLiteral("Sans"), 0,
                                   500, 1500, 400);
        relier(l, &QPushButton::clicked, QStringLiteral("CmdSans_Click"), [this](bool) { echouer(); });
    }
    void Form_Load() override
    {
        if (echouerAuChargement)
            echouer();
    }

private:
    void echouer()
    {
        if (panne)
            panne();
    }
};
} // namespace

class TestGarde : public QObject {
    Q_OBJECT
private slots:
    void echecSignale_data();
    void echecSignale();
    void echecDansUneFenetre_data();
    void echecDansUneFenetre();
    void chargementInterrompu_data();
    void chargementInterrompu();
    void optionsImpossiblesAConstruire_data();
    void optionsImpossiblesAConstruire();
};

void TestGarde::echecSignale_data()
{
    QTest::addColumn<QString>("ou");
    QTest::addColumn<int>("genre"); // 0 out_of_range, 1 ErreurExecution 53, 2 anything thrown
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("numero");
    QTest::newRow("click, bank index out of range") << "clic" << 0 << 107 << 5;
    QTest::newRow("click, game error keeps its number") << "clic" << 1 << 107 << 53;
    QTest::newRow("click, not even an exception") << "clic" << 2 << 107 << 5;
    QTest::newRow("click on a handler with no code") << "sans" << 0 << 0 << 5;
    QTest::newRow("timer tick") << "tick" << 0 << 114 << 5;
    QTest::newRow("load") << "chargement" << 1 << 112 << 53;
}

void TestGarde::echecSignale()
{
    QFETCH(QString, ou);
    QFETCH(int, genre);
    QFETCH(int, code);
    QFETCH(int, numero);
    Banc banc;
    FenetreEssai f(*banc.horloge);
    const std::vector<std::function<void()>> pannes{
        [] { (void)std::vector<int>(3).at(7); },
        [] { throw ErreurExecution(ErreurExecution::FichierIntrouvable); },
        [] { throw 42; },
    };
    f.panne = pannes[static_cast<size_t>(genre)];
    f.echouerAuChargement = ou == "chargement";
    f.Show();
    if (ou == "clic")
        Banc::cliquer(f, "CmdEssai");
    else if (ou == "sans")
        Banc::cliquer(f, "CmdSans(2)");
    else if (ou == "tick")
        f.TimEssai.setInterval(50);
    if (ou == "tick")
        banc.horloge->advance(60);
    f.TimEssai.setInterval(0);

    QVERIFY(banc.prog->frmErr().Visible());
    QCOMPARE(int(banc.E().NumeroInterne), code);
    QCOMPARE(int(banc.E().NumeroErreur), numero);
    banc.horloge->advance(200);
    const QString rapport = Banc::texte(banc.prog->frmErr(), "T1");
    QVERIFY2(rapport.contains(QStringLiteral("Interne: %1").arg(code)), qPrintable(rapport));
    QVERIFY2(rapport.startsWith(QStringLiteral("Erreur n° %1").arg(numero)), qPrintable(rapport));
    // The window that failed goes on working.
    QVERIFY(f.Charge());
    QVERIFY(banc.messagesEnOrdre());
}

// A failure that is no game error, inside a handler of the game's windows:
// the error window opens with that handler's place code and error 5, and the
// game goes on. Reached as a player does where a message box the handler
// shows can fail; the other handlers are run by name.
void TestGarde::echecDansUneFenetre_data()
{
    QTest::addColumn<QString>("fenetre");
    QTest::addColumn<QString>("gestionnaire");
    QTest::addColumn<bool>("enJouant");
    QTest::addColumn<int>("code");
    QTest::newRow("best scores, start tick") << "FrmDetailScor" << "TimDeb_Timer" << true << 114;
    QTest::newRow("best scores, clearing") << "FrmDetailScor" << "CmdEffacer_Click" << true << 107;
    QTest::newRow("options, a button with no code") << "FrmOp" << "CmdInfo1_Click" << true << 0;
    QTest::newRow("best scores, load") << "FrmDetailScor" << "Form_Load" << false << 105;
    QTest::newRow("best scores, second filter") << "FrmDetailScor" << "Opt2_Click" << false << 116;
    QTest::newRow("best scores, all filter") << "FrmDetailScor" << "Opt4_Click" << false << 118;
    QTest::newRow("board, save") << "FrmCJeu" << "CmdEnregistre_Click" << false << 103;
    QTest::newRow("board, open") << "FrmCJeu" << "CmdOuvre_Click" << false << 104;
    QTest::newRow("options, load") << "FrmOp" << "Form_Load" << false << 112;
    QTest::newRow("question, load") << "FrmQuest" << "Form_Load" << false << 128;
    QTest::newRow("end screen, start tick") << "FrmFin" << "TimDeb_Timer" << false << 119;
}

void TestGarde::echecDansUneFenetre()
{
    QFETCH(QString, fenetre);
    QFETCH(QString, gestionnaire);
    QFETCH(bool, enJouant);
    QFETCH(int, code);
    Banc banc;
    FrmCJeu& plateau = PlateauAide::ouvrir(banc, 1);
    Programme& p = *banc.prog;
    const std::map<QString, Forme*> fenetres{{QStringLiteral("FrmCJeu"), &plateau},
                                             {QStringLiteral("FrmDetailScor"), &p.frmDetailScor()},
                                             {QStringLiteral("FrmOp"), &p.frmOp()},
                                             {QStringLiteral("FrmQuest"), &p.frmQuest()},
                                             {QStringLiteral("FrmFin"), &p.frmFin()}};
    Forme& f = *fenetres.at(fenetre);
    const auto horsBornes = [] { (void)std::vector<int>(3).at(7); };

    if (enJouant) {
        bool panne = false;
        banc.d.messages->surBoite = [&](const MessagesScriptes::Boite&) {
            if (panne)
                horsBornes();
        };
        if (fenetre == QLatin1String("FrmOp")) {
            PlateauAide::clic(plateau, QStringLiteral("CmdOption"));
            banc.horloge->advance(200);
            PlateauAide::clic(f, QStringLiteral("CmdFra2"));
        } else if (gestionnaire == QLatin1String("CmdEffacer_Click")) {
            banc.ecrireFichier("bestscor.ret", QByteArray());
            PlateauAide::clic(plateau, QStringLiteral("CmdScore"));
            banc.horloge->advance(200);
        }
        banc.d.messages->prevoir(gestionnaire == QLatin1String("CmdEffacer_Click") ? ServiceMessages::Oui
                                                                                    : ServiceMessages::OK);
        panne = true;
        if (gestionnaire == QLatin1String("TimDeb_Timer")) {
            // No scores file: the start tick says so in a box.
            PlateauAide::clic(plateau, QStringLiteral("CmdScore"));
            banc.horloge->advance(200);
        } else {
            PlateauAide::clic(f, gestionnaire.section(QLatin1Char('_'), 0, 0));
        }
        banc.d.messages->surBoite = nullptr;
        QCOMPARE(banc.d.messages->boites().size(), 1);
    } else {
        f.executer(gestionnaire, horsBornes);
    }

    QVERIFY(p.frmErr().Visible());
    QCOMPARE(int(banc.E().NumeroInterne), code);
    QCOMPARE(int(banc.E().NumeroErreur), 5);
    banc.horloge->advance(100);
    const QString rapport = Banc::texte(p.frmErr(), "T1");
    QVERIFY2(rapport.startsWith(QStringLiteral("Erreur n° 5")), qPrintable(rapport));
    QVERIFY2(rapport.contains(QStringLiteral("Interne: %1").arg(code)), qPrintable(rapport));
    if (enJouant)
        QVERIFY(f.Charge());
    QCOMPARE(banc.d.fin->fins, 0);
    // Closing the report ends nothing either.
    Banc::cliquer(p.frmErr(), QStringLiteral("CmdFerme"));
    banc.horloge->advance(1000);
    QVERIFY(!p.frmErr().Charge());
    QCOMPARE(banc.d.fin->fins, 0);
    QVERIFY(banc.messagesEnOrdre());
}

void TestGarde::chargementInterrompu_data()
{
    QTest::addColumn<bool>("construction");
    QTest::addColumn<int>("genre"); // 0 out_of_range, 1 ErreurExecution 53, 2 anything thrown
    QTest::newRow("load, out of range") << false << 0;
    QTest::newRow("load, game error") << false << 1;
    QTest::newRow("load, not even an exception") << false << 2;
    QTest::newRow("controls, out of range") << true << 0;
    QTest::newRow("controls, not even an exception") << true << 2;
}

// A load that a failure stopped half way: once reported, the window shows
// what it could, so that the player reaches its own way out. A window whose
// controls could not be built is dropped, without an unload of its own.
void TestGarde::chargementInterrompu()
{
    QFETCH(bool, construction);
    QFETCH(int, genre);
    Banc banc;
    FenetreEssai f(*banc.horloge);
    const std::vector<std::function<void()>> pannes{
        [] { (void)std::vector<int>(3).at(7); },
        [] { throw ErreurExecution(ErreurExecution::FichierIntrouvable); },
        [] { throw 42; },
    };
    f.panne = pannes[static_cast<size_t>(genre)];
    f.echouerAuChargement = !construction;
    f.echouerALaConstruction = construction;
    f.Load();
    QVERIFY(banc.prog->frmErr().Visible());
    QCOMPARE(int(banc.E().NumeroInterne), 112);
    QCOMPARE(f.Charge(), !construction);
    QCOMPARE(f.Visible(), !construction);
    QCOMPARE(f.ChargementAbandonne(), construction);
    if (!construction)
        QVERIFY(f.controle("CmdEssai"));
    // The next load starts afresh.
    f.Unload();
    f.panne = nullptr;
    f.Load();
    QVERIFY(f.Charge());
    QVERIFY(!f.ChargementAbandonne());
    QVERIFY(banc.messagesEnOrdre());
}

void TestGarde::optionsImpossiblesAConstruire_data()
{
    QTest::addColumn<int>("genre"); // 0 std::bad_alloc, 1 ErreurExecution 53, 2 anything thrown
    QTest::newRow("out of memory") << 0;
    QTest::newRow("game error") << 1;
    QTest::newRow("not even an exception") << 2;
}

// The options window cannot even build its controls (its picture fails): the
// failure is reported with its place code, and closing the report gives the
// board back instead of leaving it disabled under a window that never shows.
void TestGarde::optionsImpossiblesAConstruire()
{
    QFETCH(int, genre);
    Banc banc;
    FrmCJeu& plateau = PlateauAide::ouvrir(banc, 1);
    Programme& p = *banc.prog;
    const QPixmap peau = Images::image(QStringLiteral("FrmOp.ImagMod"));
    struct Remise {
        QPixmap peau;
        ~Remise()
        {
            Images::enregistrer(QStringLiteral("FrmOp.ImagMod"), [p = peau] { return p; });
        }
    } remise{peau};
    Images::enregistrer(QStringLiteral("FrmOp.ImagMod"), [genre]() -> QPixmap {
        if (genre == 0)
            throw std::bad_alloc();
        if (genre == 1)
            throw ErreurExecution(ErreurExecution::FichierIntrouvable);
        throw 42;
    });

    PlateauAide::clic(plateau, QStringLiteral("CmdOption"));
    banc.horloge->advance(300);
    QVERIFY(p.frmErr().Visible());
    QCOMPARE(int(banc.E().NumeroInterne), 112);
    QCOMPARE(int(banc.E().NumeroErreur), genre == 1 ? 53 : 5);
    QVERIFY(!p.frmOp().Charge());
    Banc::cliquer(p.frmErr(), QStringLiteral("CmdFerme"));
    QVERIFY(plateau.Enabled());
    QCOMPARE(banc.d.fin->fins, 0);

    // With its picture back, the window opens and closes as usual.
    Images::enregistrer(QStringLiteral("FrmOp.ImagMod"), [peau] { return peau; });
    PlateauAide::clic(plateau, QStringLiteral("CmdOption"));
    banc.horloge->advance(300);
    QVERIFY(p.frmOp().Visible());
    QVERIFY(!plateau.Enabled());
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestGarde)
#include "tst_garde.moc"
