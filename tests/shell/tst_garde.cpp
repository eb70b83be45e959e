#include "platform/Controles.h"
#include "platform/ErreurExecution.h"
#include "platform/Forme.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"

#include <QtTest>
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
    MinuterieForme TimEssai;

protected:
    void creerControles() override
    {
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

QTEST_MAIN(TestGarde)
#include "tst_garde.moc"
