#include "board/FrmCJeu.h"
#include "core/Fichiers.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <cerrno>

using namespace PlateauAide;

Q_DECLARE_METATYPE(Fichiers::Etape)

// A write that fails on the board tells the player what the system said:
// the options and the positions at the closing, a saved game in the error
// window. The old file stays whole.
class TestEcritureSignalee : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { Fichiers::injecterErreur({}); }
    void optionsALaFermeture_data();
    void optionsALaFermeture();
    void positionsALaFermeture();
    void partieEnregistree();
};

namespace {
const QByteArray AnciennesOptions = "Quest=3\r\nSonYN=1\r\nNomJ1=A\r\nNomJ2=B\r\nNomJ3=C\r\n"
                                    "Minut=1\r\nDuree=120\r\nArretQG=0\r\nAide=2\r\nVitesse=2\r\n";

void injecter(Fichiers::Etape etape, int erreur)
{
    Fichiers::injecterErreur([etape, erreur](Fichiers::Etape e) { return e == etape ? erreur : 0; });
}
} // namespace

void TestEcritureSignalee::optionsALaFermeture_data()
{
    QTest::addColumn<Fichiers::Etape>("etape");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("cause");
    QTest::newRow("I/O error on sync") << Fichiers::Etape::Synchronisation << EIO
                                       << "Erreur d'entrée/sortie de périphérique";
    QTest::newRow("full disk") << Fichiers::Etape::Ecriture << ENOSPC << "Disque plein";
    QTest::newRow("read-only") << Fichiers::Etape::Ouverture << EROFS << "Permission refusée";
}

void TestEcritureSignalee::optionsALaFermeture()
{
    QFETCH(Fichiers::Etape, etape);
    QFETCH(int, erreur);
    QFETCH(QString, cause);
    Banc banc;
    banc.ecrireFichier("option.ret", AnciennesOptions);
    FrmCJeu& p = ouvrir(banc, 1);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("« option.ret »"));
    injecter(etape, erreur);
    clic(p, "But2");
    Fichiers::injecterErreur({});
    QVERIFY(banc.d.messages->boites().last().texte.endsWith(cause));
    QCOMPARE(banc.lireFichier("option.ret"), AnciennesOptions);
    QCOMPARE(banc.d.reglages->ecritures, 6); // the positions are still written
    QVERIFY(banc.messagesEnOrdre());
}

void TestEcritureSignalee::positionsALaFermeture()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    banc.d.reglages->enEchec = true;
    banc.d.reglages->raison = QStringLiteral("Permission refusée");
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("positions des questions"));
    clic(p, "But2");
    QVERIFY(banc.d.messages->boites().last().texte.endsWith(QStringLiteral("\r\n\r\nPermission refusée")));
    QVERIFY(banc.messagesEnOrdre());
}

void TestEcritureSignalee::partieEnregistree()
{
    Banc banc;
    banc.ecrireFichier("Ma partie.par", "ancienne");
    FrmCJeu& p = ouvrir(banc, 1);
    controle(p, QStringLiteral("CmdEnregistre"))->setEnabled(true);
    banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("Ma partie.par")));
    injecter(Fichiers::Etape::Synchronisation, EIO);
    clic(p, "CmdEnregistre");
    Fichiers::injecterErreur({});
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(int(banc.E().NumeroInterne), 103);
    QCOMPARE(int(banc.E().NumeroErreur), 57);
    QCOMPARE(banc.E().TexteErreur, QStringLiteral("Erreur d'entrée/sortie de périphérique"));
    QVERIFY(FrmErr::texteRapport(banc.E()).endsWith(QStringLiteral("Erreur d'entrée/sortie de périphérique")));
    QCOMPARE(banc.lireFichier("Ma partie.par"), QByteArray("ancienne"));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestEcritureSignalee)
#include "tst_ecrituresignalee.moc"
