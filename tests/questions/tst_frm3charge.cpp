/*
 * Drives the question loader frame on a fake clock: each test builds a Banc with question files,
 * sets shared state through preparer, calls Load, then advances banc.horloge. It then checks the
 * shared state E, the width of the gauge control Sha, which frames are loaded or visible, the
 * message boxes recorded in banc.d.messages and the program ends counted in banc.d.fin. Cases run
 * from a full read to unreadable, damaged or half-switched question files. Faults come from
 * BasculeQuestions::injecter and Fichiers::injecterErreurLecture, which cleanup clears after every
 * test.
 */
#include "board/FrmCJeu.h"
#include "core/Fichiers.h"
#include "platform/Controles.h"
#include "questions/Frm3Charge.h"
#include "questions/modele/BasculeQuestions.h"
#include "questions/modele/FichierQuestions.h"
#include "quiz/FrmEntraine.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/QuestionsAide.h"

#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// What start-up and the home screen's play button leave behind: the shared
// state of a game of the given kind on the given questionnaire, the frame
// shown.
void preparer(Banc& banc, int questionnaire, int typePartie)
{
    EtatPartage& E = banc.E();
    E.DossierProgramme = QDir(banc.dossier.path()).absolutePath() + QLatin1Char('/');
    E.SautLigne = QStringLiteral("\r\n");
    E.TitreProgramme = QStringLiteral("Tolvane");
    E.Questionnaire = static_cast<std::uint8_t>(questionnaire);
    E.TypePartie = static_cast<std::uint8_t>(typePartie);
    // Shown before any Load: chargementComplet checks the loader's position against this frame's
    // width and height, centred across and a third of the way down.
    banc.prog->modale1().Show();
}

// Width of the loader's gauge control Sha: 195 before any category is read, then 570 more per
// category, so 195 + 6 × 570 = 3615 once all six are in.
float largeurSha(Banc& banc)
{
    return Controle::Width(banc.prog->frm3Charge().controle<QWidget>(QStringLiteral("Sha")));
}

// True once the loader reports Charge() false; in a full load that comes 1000 ms after the last
// category, when NbChargements moves from 0 to 1.
bool lance(Banc& banc) { return !banc.prog->frm3Charge().Charge(); }
} // namespace

class TestFrm3Charge : public QObject {
    Q_OBJECT
private slots:
    void chargementComplet();
    void questionnaireDejaEnMemoire();
    void retourSurPlateauOuvert();
    void questionnaireHorsLimites();
    void fichierManquant_data();
    void fichierManquant();
    void fichierEndommage_data();
    void fichierEndommage();
    void basculeEnSuspens_data();
    void basculeEnSuspens();
    void cleanup();
};

// Runs after each test function, so faults left by a test that stopped on a failed check, before
// its own clearing, do not reach the next one.
void TestFrm3Charge::cleanup()
{
    BasculeQuestions::injecter({});
    Fichiers::injecterErreurLecture({});
}

void TestFrm3Charge::chargementComplet()
{
    Banc banc;
    banc.ecrireFichier(QStringLiteral("Serie12.txt"), QuestionsAide::fichier(QStringLiteral("Moyen")));
    preparer(banc, 2, 2);
    banc.prog->frm2Dem().Load();
    Frm3Charge& charge = banc.prog->frm3Charge();
    charge.Load();
    const Modale1& cadre = banc.prog->modale1();
    // Load alone lays the loader out but keeps it hidden; showing it waits for the first tick.
    QVERIFY(!charge.Visible());
    QCOMPARE(charge.Height(), 1310.0f);
    QCOMPARE(charge.Left(), (cadre.Width() - charge.Width()) / 2);
    QCOMPARE(charge.Top(), (cadre.Height() - charge.Height()) / 3);
    QCOMPARE(Banc::texte(charge, QStringLiteral("Lbl(0)")), QStringLiteral("Chargement  des questions . . ."));
    QCOMPARE(Controle::Width(charge.controle<QWidget>(QStringLiteral("Picture1"))), 3675.0f);
    QCOMPARE(largeurSha(banc), 195.0f);

    // The home frame stays loaded at 89 ms; the tick at 90 ms closes it, shows the loader with
    // pointer 11 and records questionnaire 2 as loaded before any category is read.
    banc.horloge->advance(89);
    QVERIFY(banc.prog->frm2Dem().Charge());
    banc.horloge->advance(1);
    QVERIFY(!banc.prog->frm2Dem().Charge());
    QVERIFY(charge.Visible());
    QCOMPARE(charge.MousePointer(), 11);
    QCOMPARE(int(banc.E().QuestionnaireCharge), 2);

    // One category per tick, 20 ms apart; the gauge grows by 570 each time.
    for (int k = 0; k < 6; ++k) {
        // Entry 1 of bank k is empty before its tick and entry 75 is filled after it, so each 20
        // ms tick reads one whole category.
        QVERIFY(banc.E().banque(k)[1].Question.isEmpty());
        banc.horloge->advance(20);
        QCOMPARE(largeurSha(banc), 195.0f + 570.0f * float(k + 1));
        QCOMPARE(banc.E().banque(k)[75].Question,
                 QStringLiteral("Moyen %1 n°75, quelle réponse ?").arg(Categories::code(k)));
    }
    QCOMPARE(largeurSha(banc), 3615.0f);
    // The number 3 picks the third proposal, and Reponse holds that proposal's text.
    const FicheQuestion& f = banc.E().BanqueJ[10];
    QCOMPARE(f.Proposition1, QStringLiteral("Moyen QueJ-10, choix 1 à 5 €"));
    QCOMPARE(int(f.NumeroReponse), 3);
    QCOMPARE(f.Reponse, f.Proposition3);

    // The six ticks end at 90 + 120 = 210 ms; the loader closes 1000 ms later, not at 999, and
    // only then counts one load.
    banc.horloge->advance(999);
    QVERIFY(!lance(banc));
    QCOMPARE(int(banc.E().NbChargements), 0);
    banc.horloge->advance(1);
    QVERIFY(lance(banc));
    QCOMPARE(int(banc.E().NbChargements), 1);
    // Game type 2 opens the board, not the quiz.
    QVERIFY(banc.prog->frmCJeu().Charge());
    QVERIFY(!banc.prog->frmEntraine().Charge());
    QCOMPARE(banc.d.fin->fins, 0);
    QVERIFY(banc.messagesEnOrdre());
}

void TestFrm3Charge::questionnaireDejaEnMemoire()
{
    // A quiz after a game of the same questionnaire: no reading (the file on
    // disk differs from the banks, which stay), the loader never shows, and
    // the quiz opens 1090 ms after the load.
    Banc banc;
    banc.ecrireFichier(QStringLiteral("Serie11.txt"), QuestionsAide::fichier(QStringLiteral("Autre")));
    preparer(banc, 1, 3);
    banc.E().Categorie = QStringLiteral("QueO");
    banc.E().NbQuestionsQuizz = 20;
    // Marking questionnaire 1 as loaded, the same one preparer chooses, is the condition this case
    // sets up for skipping the read.
    banc.E().QuestionnaireCharge = 1;
    banc.E().BanqueO[1].Question = QStringLiteral("déjà en mémoire");
    banc.E().NbChargements = 255; // an 8-bit count: the next pass gives 0
    Frm3Charge& charge = banc.prog->frm3Charge();
    charge.Load();
    const qint64 debut = banc.horloge->maintenant();
    // Steps one timer event at a time so the loader's visibility is checked after each; step()
    // returning false, with nothing left pending, fails the test rather than looping forever.
    while (!lance(banc)) {
        QVERIFY(!charge.Visible());
        QVERIFY(banc.horloge->step());
    }
    // 1090 is the 90 ms and 1000 ms waits of a full load without the 6 × 20 ms of reading.
    QCOMPARE(banc.horloge->maintenant() - debut, 1090);
    QCOMPARE(banc.E().BanqueO[1].Question, QStringLiteral("déjà en mémoire"));
    QCOMPARE(int(banc.E().NbChargements), 0);
    QCOMPARE(int(banc.E().OuvertEntraine), 1);
    QVERIFY(banc.prog->frmEntraine().Charge());
    QVERIFY(!banc.prog->frmCJeu().Charge());
}

void TestFrm3Charge::retourSurPlateauOuvert()
{
    // A saved game of another questionnaire opened on the board: the loader
    // reads, then gives the disabled board back instead of opening another.
    Banc banc;
    banc.ecrireFichier(QStringLiteral("SerieP3.txt"), QuestionsAide::fichier(QStringLiteral("P3")));
    preparer(banc, 6, 2);
    // A disabled board with OuvertCJeu set stands for a board already open under the loader.
    banc.prog->frmCJeu().setEnabled(false);
    banc.E().OuvertCJeu = 1;
    banc.prog->frm3Charge().Load();
    banc.horloge->runUntil([&] { return lance(banc); }, 5000);
    // The same board is enabled again rather than loaded anew, and questionnaire 6 is still read
    // from SerieP3.txt.
    QVERIFY(banc.prog->frmCJeu().Enabled());
    QVERIFY(!banc.prog->frmCJeu().Charge());
    QCOMPARE(banc.E().BanqueV[2].Question, QStringLiteral("P3 QueV n°2, quelle réponse ?"));
    QCOMPARE(int(banc.E().QuestionnaireCharge), 6);
    QCOMPARE(int(banc.E().NbChargements), 1);
}

void TestFrm3Charge::questionnaireHorsLimites()
{
    // Only a damaged options file gives such a number: the default
    // questionnaire is played rather than leaving an empty frame.
    Banc banc;
    banc.ecrireFichier(QStringLiteral("Serie12.txt"), QuestionsAide::fichier(QStringLiteral("Moyen")));
    // 9 is outside the questionnaire numbers, so the loader falls back to questionnaire 2 and
    // reads Serie12.txt, the only file written.
    preparer(banc, 9, 1);
    banc.prog->frm3Charge().Load();
    banc.horloge->runUntil([&] { return lance(banc); }, 5000);
    QCOMPARE(int(banc.E().Questionnaire), 2);
    QCOMPARE(int(banc.E().QuestionnaireCharge), 2);
    QCOMPARE(banc.E().BanqueB[1].Question, QStringLiteral("Moyen QueB n°1, quelle réponse ?"));
    QVERIFY(banc.prog->frmCJeu().Charge());
}

void TestFrm3Charge::fichierManquant_data()
{
    QTest::addColumn<QString>("enPlace");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texte");
    const QString acces = QStringLiteral("Erreur d'accès au chemin ou au fichier");
    // An absent path gives 53; the other rows put something that is not a regular file at the path
    // and expect 75 with the access text.
    QTest::newRow("no file") << QString() << 53 << QStringLiteral("Fichier introuvable");
    // Never a hang on a FIFO, never gigabytes read from a device: none of
    // them is a file that can be read.
    QTest::newRow("a folder") << QStringLiteral("dossier") << 75 << acces;
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << 75 << acces;
    QTest::newRow("a link to /dev/zero") << QStringLiteral("zero") << 75 << acces;
}

void TestFrm3Charge::fichierManquant()
{
    QFETCH(QString, enPlace);
    QFETCH(int, numero);
    QFETCH(QString, texte);
    Banc banc;
    // The file of questionnaire 3, the one preparer selects below, so whatever is placed here is
    // what the loader tries to read.
    const QString chemin = banc.chemin(FichierQuestions::nomFichier(3));
    if (enPlace == "dossier")
        QVERIFY(QDir().mkdir(chemin));
    else if (enPlace == "fifo")
        QVERIFY(::mkfifo(QFile::encodeName(chemin).constData(), 0600) == 0);
    else if (enPlace == "zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin));
    preparer(banc, 3, 1);
    // Queues the OK answer for the one message box the failure raises.
    banc.d.messages->prevoir(ServiceMessages::OK);
    banc.prog->frm3Charge().Load();
    // 90 ms is the first tick, where reading starts and fails.
    banc.horloge->advance(90);

    const QString message = QStringLiteral("Erreur interne 131 - %1").arg(numero);
    QCOMPARE(banc.d.messages->boites().size(), 1);
    const auto& boite = banc.d.messages->boites().first();
    QCOMPARE(boite.titre, QStringLiteral("Erreur programme."));
    QCOMPARE(boite.style, 16);
    // The box text is the cause, a period and CRLF, the internal message, then a period and
    // trailing spaces.
    QCOMPARE(boite.texte, texte + QStringLiteral(".\r\n") + message + QStringLiteral(".            "));
    QCOMPARE(banc.E().TexteMessage, message);
    QCOMPARE(int(banc.E().ReponseErreur), 1);
    QCOMPARE(int(banc.E().ErreurFatale), 1);
    QCOMPARE(int(banc.E().NumeroInterne), 131);
    QCOMPARE(banc.E().NumeroErreur, float(numero));
    QCOMPARE(banc.E().TexteErreur, texte);
    // QuestionnaireCharge stays 0, so no questionnaire counts as loaded after the failure.
    QCOMPARE(int(banc.E().QuestionnaireCharge), 0);
    QVERIFY(!banc.prog->frm3Charge().Visible());
    QVERIFY(banc.prog->frmErr().Visible());

    // Nothing else is armed by the loader; closing the report ends the program.
    banc.horloge->advance(5000);
    // Five seconds later the loader is still loaded and no board opened; the program ends only
    // when the report's CmdFerme button is clicked.
    QVERIFY(banc.prog->frm3Charge().Charge());
    QVERIFY(!banc.prog->frmCJeu().Charge());
    QCOMPARE(banc.d.fin->fins, 0);
    Banc::cliquer(banc.prog->frmErr(), QStringLiteral("CmdFerme"));
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

void TestFrm3Charge::fichierEndommage_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("categoriesLues");
    // With 75 lines to a category, as the rows' counts show, 449 lines hold five whole categories
    // and stop one line short of the sixth: gauge 195 + 5 × 570 = 3045.
    QTest::newRow("449 lignes") << QuestionsAide::fichierTronque(QStringLiteral("C"), 449)
                                << QStringLiteral("Erreur interne 137 - 62.\r\n"
                                                  "Erreur de lecture du questionnaire, fichier endommagé.      ")
                                << 5;
    // Six tabs only: the line lacks a field, and the error comes before any category is complete.
    QTest::newRow("ligne 3 sans septième tabulation")
        << QuestionsAide::fichierAvecLigne(QStringLiteral("C"), 3, "q\ta\tb\tc\td\t1\tr")
        << QStringLiteral("Erreur interne 132 - 5. \r\nArgument ou appel de procédure incorrect.      ") << 0;
    QTest::newRow("numéro illisible dans les arts")
        << QuestionsAide::fichierAvecLigne(QStringLiteral("C"), 300, "q\ta\tb\tc\td\tdeux\tr\t")
        << QStringLiteral("Erreur interne 135 - 13. \r\nType incompatible.      ") << 3;
}

void TestFrm3Charge::fichierEndommage()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, message);
    QFETCH(int, categoriesLues);
    Banc banc;
    banc.ecrireFichier(QStringLiteral("SerieP1.txt"), contenu);
    preparer(banc, 4, 2);
    banc.d.messages->prevoir(ServiceMessages::OK);
    banc.prog->frm3Charge().Load();
    // Runs until the program ends rather than until the loader closes, since a damaged file ends
    // the program directly.
    banc.horloge->runUntil([&] { return banc.d.fin->fins > 0; }, 5000);

    QCOMPARE(banc.d.messages->boites().size(), 1);
    const auto& boite = banc.d.messages->boites().first();
    QCOMPARE(boite.titre, QStringLiteral("Erreur programme"));
    QCOMPARE(boite.style, 16);
    QCOMPARE(boite.texte, message);
    QCOMPARE(banc.E().TexteMessage, message);
    QCOMPARE(int(banc.E().ReponseErreur), 1);
    QCOMPARE(largeurSha(banc), 195.0f + 570.0f * float(categoriesLues));
    // The program ends at once: no error window, no game, nothing after.
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(!banc.prog->frmErr().Charge());
    QVERIFY(!banc.prog->frmCJeu().Charge());
    // NumeroInterne stays 0: this path skips the error report that fichierManquant sees.
    QCOMPARE(int(banc.E().NumeroInterne), 0);
    QVERIFY(!banc.horloge->step());
    QVERIFY(banc.messagesEnOrdre());
}

void TestFrm3Charge::basculeEnSuspens_data()
{
    QTest::addColumn<QString>("arret");
    QTest::addColumn<QString>("panne");
    QTest::addColumn<int>("erreur");
    QTest::addColumn<int>("questionnaire");
    QTest::addColumn<QString>("attendu");
    // Killed after two of its six renames: the switch is completed.
    QTest::newRow("killed between renames") << "renommage" << "" << 0 << 4 << "Neuf";
    // A rename failed, and the undoing was killed: the old set comes back.
    QTest::newRow("killed while undoing") << "retour" << "" << 0 << 1 << "Ancien";
    // The builder is still at it: the game says so and reads nothing.
    QTest::newRow("a build under way") << "en cours" << "" << 75 << 4 << QString();
    // The game's own finishing meets the system's refusal: its number is
    // the system's cause.
    QTest::newRow("journal, I/O error") << "renommage" << "lecture EIO" << 57 << 4 << QString();
    QTest::newRow("journal, no permission") << "renommage" << "lecture EACCES" << 70 << 4 << QString();
    QTest::newRow("rename and undoing, I/O error") << "renommage" << "renommage" << 57 << 4 << QString();
}

// A question builder killed in the middle of replacing the six files leaves
// old and new ones side by side, and the journal of its switch: the game
// never reads such a mix.
void TestFrm3Charge::basculeEnSuspens()
{
    QFETCH(QString, arret);
    QFETCH(QString, panne);
    QFETCH(int, erreur);
    QFETCH(int, questionnaire);
    QFETCH(QString, attendu);
    Banc banc;
    const QString dossier = banc.dossier.path();
    // Six old files are written; neufs holds six new contents for BasculeQuestions::installer.
    std::array<QByteArray, 6> neufs;
    for (int q = 1; q <= 6; ++q) {
        banc.ecrireFichier(FichierQuestions::nomFichier(q), QuestionsAide::fichier(QStringLiteral("Ancien")));
        neufs[size_t(q - 1)] = QuestionsAide::fichier(QStringLiteral("Neuf"));
    }
    // A shared counter, since the lambda captures by copy and must count renames across calls.
    auto renommages = std::make_shared<int>(0);
    // The third rename stops the switch after two are done, or fails for the retour row; any undo
    // step then stops, leaving the journal behind.
    BasculeQuestions::injecter([=](BasculeQuestions::Operation o, const QString&) {
        using BasculeQuestions::Injection;
        if (o == BasculeQuestions::Operation::Renommage && ++*renommages == 3)
            return arret == "retour" ? Injection::Echouer : Injection::Arreter;
        if (o == BasculeQuestions::Operation::Retour)
            return Injection::Arreter;
        return Injection::Continuer;
    });
    BasculeQuestions::Compte compte;
    QVERIFY(!BasculeQuestions::installer(dossier, neufs, compte));
    // Cleared so enSuspens and the file reads below run with no injected fault.
    BasculeQuestions::injecter({});
    QVERIFY(BasculeQuestions::enSuspens(dossier));
    auto contenus = [&] {
        QList<QByteArray> c;
        for (int q = 1; q <= 6; ++q)
            c << banc.lireFichier(FichierQuestions::nomFichier(q));
        return c;
    };
    const QList<QByteArray> melange = contenus();
    // At least one file holds the new content and another the old, the mix the loader must not
    // read.
    QVERIFY(melange.contains(neufs[0]) && melange.contains(QuestionsAide::fichier(QStringLiteral("Ancien"))));

    // A running build holds the folder.
    int tenu = -1;
    if (arret == "en cours") {
        // An exclusive, non-blocking flock on the folder stands for a build still under way; it is
        // released only after the loader has run.
        tenu = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(tenu >= 0);
        QCOMPARE(::flock(tenu, LOCK_EX | LOCK_NB), 0);
    }
    if (attendu.isEmpty())
        banc.d.messages->prevoir(ServiceMessages::OK);
    // Read faults strike only the journal file, so the questions themselves stay readable.
    if (panne.startsWith("lecture")) {
        const int e = panne.endsWith("EIO") ? EIO : EACCES;
        Fichiers::injecterErreurLecture([e](const QString& chemin) {
            return chemin.endsWith(QLatin1String(BasculeQuestions::NomJournal)) ? e : 0;
        });
    } else if (panne == "renommage") {
        // Every rename and undo fails, so the loader cannot finish the switch either way.
        BasculeQuestions::injecter([](BasculeQuestions::Operation o, const QString&) {
            using BasculeQuestions::Operation;
            return o == Operation::Renommage || o == Operation::Retour ? BasculeQuestions::Injection::Echouer
                                                                       : BasculeQuestions::Injection::Continuer;
        });
    }
    preparer(banc, questionnaire, 2);
    banc.prog->frm3Charge().Load();
    banc.horloge->runUntil([&] { return lance(banc) || banc.prog->frmErr().Visible(); }, 5000);
    if (tenu >= 0)
        ::close(tenu);
    // Faults are cleared before checking the files, so the comparisons see the disk as the loader
    // left it.
    BasculeQuestions::injecter({});
    Fichiers::injecterErreurLecture({});

    if (attendu.isEmpty()) {
        QCOMPARE(banc.d.messages->boites().size(), 1);
        QCOMPARE(banc.d.messages->boites().first().texte,
                 QStringLiteral("Remplacement des questionnaires inachevé.\r\nErreur interne 131 - %1.            ")
                     .arg(erreur));
        QVERIFY(banc.prog->frmErr().Visible());
        QVERIFY(!banc.prog->frmCJeu().Charge());
        QCOMPARE(int(banc.E().QuestionnaireCharge), 0);
        // Left for the builder, as it was.
        QCOMPARE(contenus(), melange);
        QVERIFY(BasculeQuestions::enSuspens(dossier));
        QVERIFY(banc.messagesEnOrdre());
        return;
    }
    QVERIFY(banc.prog->frmCJeu().Charge());
    QCOMPARE(banc.E().BanqueB[1].Question, attendu + QStringLiteral(" QueB n°1, quelle réponse ?"));
    QCOMPARE(banc.E().BanqueO[75].Question, attendu + QStringLiteral(" QueO n°75, quelle réponse ?"));
    // The whole folder is one set again, the journal gone.
    const QByteArray un = QuestionsAide::fichier(attendu);
    QCOMPARE(contenus(), QList<QByteArray>(6, un));
    QVERIFY(!BasculeQuestions::enSuspens(dossier));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestFrm3Charge)
#include "tst_frm3charge.moc"
