/*
 * Drives the game board's save and open buttons against a scratch folder and checks what the disk
 * holds afterwards. Each test builds a Banc, opens a board, queues the file dialog's answer and
 * clicks a button. The tests cover files made read-only, leftover temporaries in a folder of saved
 * games, read errors injected through Fichiers::injecterErreur, and names at the 255-byte limit.
 * Errors are read back from the error form and message boxes through the Banc.
 */
#include "board/FrmCJeu.h"
#include "board/modele/Partie.h"
#include "core/Fichiers.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QDir>
#include <cerrno>
#include <sys/stat.h>

using namespace PlateauAide;

// Registered so Fichiers::Etape can be a column of lectureEnErreur_data and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Fichiers::Etape)

// Saved games at the edges of the disk, as a player meets them: a file made
// read-only, the temporaries of a save that was killed, a read the disk
// fails, the longest names the system takes.
class TestPartiesDisque : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this after each test, so an injected error never outlives the test that set it, even
    // if a check returns early.
    void cleanup() { Fichiers::injecterErreur({}); }
    void lectureSeule_data();
    void lectureSeule();
    void provisoiresRetires_data();
    void provisoiresRetires();
    void lectureEnErreur_data();
    void lectureEnErreur();
    void nomLong_data();
    void nomLong();
};

namespace {

// The exact text, blanks and CRLF breaks included, that lectureEnErreur queues for the message box
// shown when a saved game is refused.
const QString TexteRefus =
    QStringLiteral("Fichier erroné.\r\n\r\nImpossible de charger            \r\nla partie enregistrée.");
const QByteArray AnciennesOptions = "Quest=3\r\nSonYN=1\r\nNomJ1=A\r\nNomJ2=B\r\nNomJ3=C\r\n"
                                    "Minut=1\r\nDuree=120\r\nArretQG=0\r\nAide=2\r\nVitesse=2\r\n";

// Returns permission and special bits (masked with 07777), or mode_t(-1) when stat fails, so a
// missing file never matches an expected mode such as 0444.
mode_t mode(const QString& chemin)
{
    struct stat st {};
    return ::stat(QFile::encodeName(chemin).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

// Lists hidden and system entries too, so a leftover dotfile or fifo would show; sorted so it
// compares with a sorted expected list.
QStringList entrees(const QString& dossier)
{
    QStringList l = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    l.sort();
    return l;
}

// Saves the board's game from its button under the name given.
void enregistrer(Banc& banc, FrmCJeu& p, const QString& chemin)
{
    // Enabled first because a disabled button takes no click, whatever state the fresh board left
    // it in.
    controle(p, QStringLiteral("CmdEnregistre"))->setEnabled(true);
    // The dialog's answer is queued before the click that opens the dialog.
    banc.d.dialogues->prevoir(chemin);
    clic(p, QStringLiteral("CmdEnregistre"));
}

void ouvrirFichier(Banc& banc, FrmCJeu& p, const QString& chemin)
{
    banc.d.dialogues->prevoir(chemin);
    clic(p, QStringLiteral("CmdOuvre"));
}

} // namespace

void TestPartiesDisque::lectureSeule_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::newRow("saved game") << "Ma partie.par";
    QTest::newRow("options at the closing") << "option.ret";
}

// A file the player made read-only is not replaced: the permission is
// refused, told, and the file keeps its bytes and its mode.
void TestPartiesDisque::lectureSeule()
{
    QFETCH(QString, fichier);
    Banc banc;
    const QByteArray ancien = fichier == QLatin1String("option.ret") ? AnciennesOptions : QByteArray("ancienne");
    banc.ecrireFichier(fichier, ancien);
    // Checked, so the test cannot pass merely because the file stayed writable.
    QVERIFY(::chmod(QFile::encodeName(banc.chemin(fichier)).constData(), 0444) == 0);
    FrmCJeu& p = ouvrir(banc, 1);

    // For the options row, But2 is the click that writes option.ret; the refusal is expected as a
    // message box whose text ends with the system's cause.
    if (fichier == QLatin1String("option.ret")) {
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("« option.ret »"));
        clic(p, "But2");
        QVERIFY(!banc.d.messages->boites().isEmpty());
        QVERIFY(banc.d.messages->boites().last().texte.endsWith(QStringLiteral("Permission refusée")));
    } else {
        enregistrer(banc, p, banc.chemin(fichier));
        QVERIFY(banc.prog->frmErr().Charge());
        QCOMPARE(int(banc.E().NumeroInterne), 103);
        // 70 with "Permission refusée" is the same pair the EACCES row of lectureEnErreur expects;
        // 103 is what this save records as its internal number.
        QCOMPARE(int(banc.E().NumeroErreur), 70);
        QCOMPARE(banc.E().TexteErreur, QStringLiteral("Permission refusée"));
        QVERIFY(actif(p, "CmdEnregistre")); // not on disk: still to save
    }
    // In both rows the file keeps mode 0444 and its old bytes, so it was neither replaced nor
    // given new permissions.
    QCOMPARE(mode(banc.chemin(fichier)), mode_t(0444));
    QCOMPARE(banc.lireFichier(fichier), ancien);
    QVERIFY(banc.messagesEnOrdre());
}

void TestPartiesDisque::provisoiresRetires_data()
{
    QTest::addColumn<bool>("ouverture");
    QTest::newRow("saving there") << false;
    QTest::newRow("opening there") << true;
}

// What a save killed half way left in a folder of saved games goes when the
// game next saves or opens there: the writer's temporaries of saved games,
// and nothing else.
void TestPartiesDisque::provisoiresRetires()
{
    QFETCH(bool, ouverture);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    // A folder of its own, so the listing holds only what this test puts there.
    QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("parties")));
    const QString dossier = banc.chemin(QStringLiteral("parties"));
    // First save, so Ma partie.par exists for the opening row and both rows act on the same
    // folder.
    enregistrer(banc, p, dossier + QStringLiteral("/Ma partie.par"));
    QVERIFY(!banc.prog->frmErr().Charge());

    // Shapes expected to be removed: a name ending in ".par", six characters and ".tmp",
    // upper-case ".PAR" included, and one built from a 255-character name with nomProvisoire.
    const QStringList restes{QStringLiteral("Partie 1.par.ab12CD.tmp"), QStringLiteral("Duo.PAR.000000.tmp"),
                             QStringLiteral("Ma partie.par.Zz9Zz9.tmp"),
                             Fichiers::nomProvisoire(QString(251, u'L') + QStringLiteral(".par")) +
                                 QStringLiteral(".aaaaaa.tmp")};
    // Near misses that must stay: another extension, no ".tmp", five characters instead of six,
    // and a suffix after ".tmp".
    const QStringList autres{QStringLiteral("notes.txt.ab12CD.tmp"), QStringLiteral("Partie 1.par.ab12CD"),
                             QStringLiteral("Partie 1.par.ab12C.tmp"), QStringLiteral("Partie 1.par.ab12CD.tmp.bak")};
    for (const QString& nom : restes + autres)
        banc.ecrireFichier(QStringLiteral("parties/") + nom, "reste");
    // A fifo and a folder named like temporaries must also stay; only regular files of the right
    // shape go.
    QCOMPARE(::mkfifo(QFile::encodeName(dossier + QStringLiteral("/Tube.par.fifo00.tmp")).constData(), 0600), 0);
    QVERIFY(QDir(dossier).mkdir(QStringLiteral("Dossier.par.doss00.tmp")));

    if (ouverture)
        ouvrirFichier(banc, p, dossier + QStringLiteral("/Ma partie.par"));
    else
        enregistrer(banc, p, dossier + QStringLiteral("/Ma partie.par"));
    QVERIFY(!banc.prog->frmErr().Charge());

    // Expected afterwards: the near misses, the saved game, the fifo and the folder; every name in
    // restes is gone.
    QStringList attendus = autres + QStringList{QStringLiteral("Ma partie.par"), QStringLiteral("Tube.par.fifo00.tmp"),
                                                QStringLiteral("Dossier.par.doss00.tmp")};
    attendus.sort();
    QCOMPARE(entrees(dossier), attendus);
    // The saved game still parses after the clean-up.
    QVERIFY(Partie::lire(banc.lireFichier(QStringLiteral("parties/Ma partie.par"))).fiche);
    QVERIFY(banc.messagesEnOrdre());
}

void TestPartiesDisque::lectureEnErreur_data()
{
    QTest::addColumn<Fichiers::Etape>("etape");
    QTest::addColumn<int>("errno_");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    const QString es = QStringLiteral("Erreur d'entrée/sortie de périphérique");
    // The errno, not the step, fixes the number and text: EIO gives 57 on read or open, and EACCES
    // gives 70.
    QTest::newRow("I/O error on read") << Fichiers::Etape::LectureDonnees << EIO << 57 << es;
    QTest::newRow("I/O error on open") << Fichiers::Etape::OuvertureLecture << EIO << 57 << es;
    QTest::newRow("refused on open") << Fichiers::Etape::OuvertureLecture << EACCES << 70
                                     << QStringLiteral("Permission refusée");
}

// A saved game the disk cannot read is refused like a bad file, and the
// report names the system's cause.
void TestPartiesDisque::lectureEnErreur()
{
    QFETCH(Fichiers::Etape, etape);
    QFETCH(int, errno_);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    enregistrer(banc, p, banc.chemin(QStringLiteral("Ma partie.par")));
    QVERIFY(!banc.prog->frmErr().Charge());

    banc.d.messages->prevoir(ServiceMessages::OK, TexteRefus);
    // Only the chosen step fails, with the row's errno; every other step sees 0.
    Fichiers::injecterErreur([&](Fichiers::Etape e) { return e == etape ? errno_ : 0; });
    ouvrirFichier(banc, p, banc.chemin(QStringLiteral("Ma partie.par")));
    // Reset at once so later opens in this test read normally.
    Fichiers::injecterErreur({});
    QVERIFY(banc.prog->frmErr().Charge());
    // Opening records 104, where the refused save in lectureSeule records 103.
    QCOMPARE(int(banc.E().NumeroInterne), 104);
    QCOMPARE(int(banc.E().NumeroErreur), numero);
    QCOMPARE(banc.E().TexteErreur, texte);
    QVERIFY(FrmErr::texteRapport(banc.E()).endsWith(texte));
    QVERIFY(banc.messagesEnOrdre());
}

void TestPartiesDisque::nomLong_data()
{
    QTest::addColumn<QString>("nom");
    // Byte counts are of the encoded name: 241 'p' plus ".par" makes 245.
    QTest::newRow("245 bytes") << QString(241, u'p') + QStringLiteral(".par");
    QTest::newRow("250 bytes") << QString(246, u'p') + QStringLiteral(".par");
    QTest::newRow("255 bytes") << QString(251, u'p') + QStringLiteral(".par");
    // In UTF-8, 1 + 125 × 2 + 4 = 255 bytes, although the name is only 130 characters.
    QTest::newRow("255 bytes, accented") << QStringLiteral("x") + QString(125, u'é') + QStringLiteral(".par");
}

// The longest names the system takes save and open again, and leave
// nothing beside them.
void TestPartiesDisque::nomLong()
{
    QFETCH(QString, nom);
    // Guards the rows themselves: under another locale encoding a name could exceed 255 bytes and
    // the test would no longer test the limit.
    QCOMPARE(QFile::encodeName(nom).size() <= 255, true);
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("parties")));
    const QString chemin = banc.chemin(QStringLiteral("parties/") + nom);
    enregistrer(banc, p, chemin);
    QVERIFY2(!banc.prog->frmErr().Charge(), qPrintable(banc.E().TexteErreur));
    // Only the saved name is left, so no temporary stays beside a long name.
    QCOMPARE(entrees(QFileInfo(chemin).path()), QStringList{nom});
    QVERIFY(Partie::lire(banc.lireFichier(QStringLiteral("parties/") + nom)).fiche);

    ouvrirFichier(banc, p, chemin);
    QVERIFY(!banc.prog->frmErr().Charge());
    // FichierPartie holds the bare name, not the full path.
    QCOMPARE(p.FichierPartie, nom);
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestPartiesDisque)
#include "tst_partiesdisque.moc"
