/*
 * Drives FrmCJeu through the Banc harness to check saved games end to end. Each test queues the
 * answers of the file dialogs, message boxes and dice, clicks the board's buttons, and compares
 * written bytes, widgets and EtatPartage. The helpers build the board as the loader leaves it, and
 * write game files with a fixed modification time so the board's saved-on text is predictable.
 * They also photograph every named widget and game field, so that a refused open or a failed save
 * can be shown to leave the board untouched. Each test ends by checking banc.messagesEnOrdre().
 */
#include "board/FrmCJeu.h"
#include "board/modele/Partie.h"
#include "core/Fichiers.h"
#include "shell/Frm2Dem.h"
#include "questions/Frm3Charge.h"
#include "questions/modele/FichierQuestions.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"
#include "support/QuestionsAide.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PlateauAide;

// Saved games through the board: saving and opening as a player does, the
// save prompt of the open, files the open refuses (the board then comes back
// exactly as it was), a folder that cannot be written.
class TestParties : public QObject {
    Q_OBJECT
private slots:
    void unJoueurEnregistrePuisRepris();
    void deuxJoueursEnregistrePuisRepris();
    void partieFinie_data();
    void partieFinie();
    void autreQuestionnaire();
    void fichierRefuse_data();
    void fichierRefuse();
    void invitationAEnregistrer_data();
    void invitationAEnregistrer();
    void dossierNonInscriptible();
    void nomsEtTitres_data();
    void nomsEtTitres();
    void echecEnregistrement_data();
    void echecEnregistrement();
    void refusRedessine_data();
    void refusRedessine();
};

namespace {

// The titles and filter that every open and save dialog call must pass. TexteRefus is the box text
// expected for each refused file, blanks included.
const QString TitreOuvrir = QStringLiteral("Ouvrir une partie enregistrée ...");
const QString TitreEnregistrer = QStringLiteral("Enregistrer la partie sous ...");
const QString Filtre = QStringLiteral("Tolvane (*.par)");
const QString TexteRefus =
    QStringLiteral("Fichier erroné.\r\n\r\nImpossible de charger            \r\nla partie enregistrée.");
// Stamped on written files as their modification time; the board prints it in LblInfo2.
const QDateTime Enregistre(QDate(2026, 3, 5), QTime(14, 7, 9));

// The board as the loader opens it, with names of our choosing.
FrmCJeu& plateau(Banc& banc, int typePartie, const QString& nom1, const QString& nom2 = QStringLiteral("Maëlle"))
{
    // NomJ1 names the player of a one-player game, and NomJ2 and NomJ3 name players 1 and 2 of a
    // two-player game. nom1 therefore goes into both NomJ1 and NomJ2, so that it names the first
    // player whichever type is loaded.
    banc.demarrer();
    EtatPartage& E = banc.E();
    E.TypePartie = static_cast<std::uint8_t>(typePartie);
    E.NomJ1 = nom1;
    E.NomJ2 = nom1;
    E.NomJ3 = nom2;
    E.DelaiPion = 350;
    E.NbChargements = 1;
    // The start window is unloaded before the board loads.
    banc.prog->frm2Dem().Unload();
    if (typePartie == 2) {
        // For two players, Load draws who starts and announces it in a box; 0.2 and the queued OK
        // answer both.
        banc.d.hasard->prevoir(0.2); // player 1 starts
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    }
    FrmCJeu& p = banc.prog->frmCJeu();
    p.Load();
    banc.horloge->advance(250);
    return p;
}

// The question window closed unanswered: a wrong answer is counted, the game changed, saving allowed.
void apresReponse(Banc& banc)
{
    // The changed flag and both buttons are set directly, so that afterwards a save is offered and
    // an open prompts first.
    retourDeQuestion(banc);
    banc.prog->frmCJeu().PartieModifiee = 1;
    controle(banc.prog->frmCJeu(), QStringLiteral("CmdEnregistre"))->setEnabled(true);
    controle(banc.prog->frmCJeu(), QStringLiteral("CmdOuvre"))->setEnabled(true);
}

QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray b;
    for (const QByteArray& x : l)
        b += x + "\r\n";
    return b + "\r\n";
}

// Token positions as a file stores them: the board coordinate of square c, truncated to an
// integer.
QByteArray pionTop(int c) { return QByteArray::number(static_cast<int>(Plateau::PionTop(c))); }
QByteArray pionLeft(int c) { return QByteArray::number(static_cast<int>(Plateau::PionLeft(c))); }

// A two-player game in progress: player 2 to play, wedges on both sides.
QByteArray deuxJoueursEnCours(const QByteArray& q = "2", const QByteArray& finie = "0")
{
    // Camp 1 stands on square 13 with heading 14-15, and camp 2 on square 40 with heading 38-39. q
    // and finie replace the questionnaire and finished lines.
    return lignes({"2", q, finie, "2", "Ilan", "Zo\xE9, \"la\"", "14", "5", "4", "1", "80", "6", "3", "3", "50",
                   "===================================================1", pionTop(13), pionLeft(13), pionTop(40),
                   pionLeft(40), "===================================================2", "14-15", "38-39", "13",
                   "40", "N110000N", "N000101N"});
}

QByteArray unJoueurEnCours(const QByteArray& finie = "0")
{
    // Square 6, heading 1-2, wedges of two colours; finie replaces the finished line.
    return lignes({"1", "2", finie, "Sol\xE8ne", "6", "4", "3", "1", "75",
                   "===================================================1", pionTop(6), pionLeft(6), "1-2", "6",
                   "N011000N"});
}

void ecrire(Banc& banc, const QString& nom, const QByteArray& octets)
{
    banc.ecrireFichier(nom, octets);
    // The file is opened again only to set its modification time to Enregistre, which fixes the
    // saved-on text the board shows.
    QFile f(banc.chemin(nom));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(Enregistre, QFileDevice::FileModificationTime));
}

// Opens a file from the board's button; no prompt expected.
void ouvrirFichier(Banc& banc, const QString& chemin)
{
    banc.d.dialogues->prevoir(chemin);
    clic(banc.prog->frmCJeu(), QStringLiteral("CmdOuvre"));
}

// Everything a player can see of the board, and the game's fields.
QStringList photo(Banc& banc)
{
    FrmCJeu& p = banc.prog->frmCJeu();
    const EtatPartage& E = banc.E();
    QStringList l;
    // Only named widgets are kept, in findChildren order, which stays the same between two photos
    // of an unchanged board. WA_Disabled records a control's own disabling, not one inherited from
    // a parent.
    for (QWidget* w : p.client()->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        QString texte;
        if (auto* lbl = qobject_cast<QLabel*>(w))
            texte = lbl->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texte = b->text();
        l << QStringLiteral("%1 [%2] hidden=%3 disabled=%4 at %5,%6 tip=%7")
                 .arg(w->objectName(), texte)
                 .arg(w->isHidden())
                 .arg(w->testAttribute(Qt::WA_Disabled))
                 .arg(Controle::Left(w))
                 .arg(Controle::Top(w))
                 .arg(w->toolTip());
    }
    // Six wedge flags as a digit string, e.g. {0,1,0,0,0,0} gives 010000.
    auto t = [](const std::array<std::uint8_t, 6>& a) {
        QString s;
        for (auto x : a)
            s += QString::number(x);
        return s;
    };
    // The game fields are included as well, so a change the widgets do not show still breaks a
    // before/after comparison.
    l << QStringLiteral("fields %1 %2 %3 %4 %5 %6 %7 %8 %9")
             .arg(E.TypePartie).arg(E.JoueurQuiJoue).arg(p.PartieTerminee).arg(p.NbTours)
             .arg(E.NomJ1, E.NomJ2, E.NomJ3, p.Parcours1, p.Parcours2);
    l << QStringLiteral("counts %1 %2 %3 %4 wedges %5 %6 %7 %8 q %9")
             .arg(p.ReponsesJustes1).arg(p.ReponsesFausses1).arg(p.ReponsesJustes2).arg(p.ReponsesFausses2)
             .arg(t(E.Triangles1), t(E.Triangles2)).arg(E.NbTriangles1).arg(E.NbTriangles2).arg(E.Questionnaire);
    l << QStringLiteral("modified %1 board enabled %2").arg(p.PartieModifiee).arg(p.Enabled());
    return l;
}

// Makes a folder refuse new files, even to the superuser; undone on destruction.
class DossierVerrouille {
public:
    // chmod 0555 removes write permission; a superuser ignores that, so the folder is also marked
    // immutable.
    explicit DossierVerrouille(const QString& chemin) : chemin_(QFile::encodeName(chemin))
    {
        ::chmod(chemin_.constData(), 0555);
        if (::geteuid() == 0)
            changerImmuable(true);
    }
    ~DossierVerrouille()
    {
        // The immutable flag is cleared first, because it would also block the chmod back to 0755.
        if (::geteuid() == 0)
            changerImmuable(false);
        ::chmod(chemin_.constData(), 0755);
    }
    bool verrouille() const
    {
        // Probes by creating a file: if that succeeds the lock did not hold, and the probe is
        // removed.
        const QByteArray essai = chemin_ + "/essai";
        const int fd = ::open(essai.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(essai.constData());
        return false;
    }

private:
    void changerImmuable(bool oui)
    {
        // Reads the inode flags, changes only FS_IMMUTABLE_FL and writes them back. If the open or
        // the read fails, the folder is left as it is, and verrouille tells the test whether the
        // lock held.
        const int fd = ::open(chemin_.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int attributs = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0) {
            attributs = oui ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &attributs);
        }
        ::close(fd);
    }
    QByteArray chemin_;
};

} // namespace

void TestParties::unJoueurEnregistrePuisRepris()
{
    const QString nom = QStringLiteral("O'Hara, \"Jo\"");
    QByteArray fichier;
    {
        Banc banc;
        FrmCJeu& p = plateau(banc, 1, nom);
        // A roll of 3 and the first arrow walk the token to square 3; apresReponse then closes the
        // question window unanswered.
        lancer(banc, 3);
        clic(p, fleche(0));
        QCOMPARE(marche(banc), QStringList({"1", "2", "3"}));
        apresReponse(banc);
        // The wedges are set straight in the state, so the file gets a wedge line that is not all
        // zeros.
        banc.E().Triangles1 = {0, 1, 0, 0, 0, 0};
        banc.E().NbTriangles1 = 1;
        const QString dossier = banc.E().DossierParties;

        banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("Ma partie.par")));
        clic(p, QStringLiteral("CmdEnregistre"));
        QCOMPARE(banc.d.dialogues->appels().size(), 1);
        const DialoguesScriptes::Appel a = banc.d.dialogues->appels().first();
        QVERIFY(a.enregistrement);
        QCOMPARE(a.titre, TitreEnregistrer);
        QCOMPARE(a.dossier, dossier);
        // With no file yet, the proposal is Partie followed by NbChargements, here 1.
        QCOMPARE(a.nomPropose, QStringLiteral("Partie 1.par"));
        QCOMPARE(a.filtre, Filtre);

        fichier = banc.lireFichier(QStringLiteral("Ma partie.par"));
        // One roll, one question, no right answer, one wrong and score 0, then the token at square
        // 3 with heading 1-2.
        QCOMPARE(fichier, lignes({"1", QByteArray::number(banc.E().Questionnaire), "0", "O'Hara, \"Jo\"", "1", "1",
                                  "0", "1", "0", "===================================================1",
                                  pionTop(3), pionLeft(3), "1-2", "3", "N010000N"}));
        QCOMPARE(p.PartieModifiee, 0);
        QVERIFY(!actif(p, "CmdEnregistre"));
        // After a save, FichierPartie keeps the full path, and DossierParties becomes the file's
        // absolute folder with a trailing slash.
        QCOMPARE(p.FichierPartie, banc.chemin(QStringLiteral("Ma partie.par")));
        QCOMPARE(banc.E().DossierParties, QDir(banc.dossier.path()).absolutePath() + QLatin1Char('/'));

        // The next save proposes the same file.
        apresReponse(banc);
        // An empty answer cancels the save dialog.
        banc.d.dialogues->prevoir(std::nullopt);
        clic(p, QStringLiteral("CmdEnregistre"));
        QCOMPARE(banc.d.dialogues->appels().last().nomPropose, banc.chemin(QStringLiteral("Ma partie.par")));
        QCOMPARE(p.PartieModifiee, 1); // nothing saved: closing still asks
        QVERIFY(actif(p, "CmdEnregistre")); // a cancel leaves it
        QVERIFY(banc.messagesEnOrdre());
    }

    // The program started again, a two-player game on the board: the file
    // brings back the one-player game, and it goes on from square 3.
    Banc banc;
    // The second board holds a two-player game, so the open must also hide player 2's widgets and
    // move CamB off the board.
    FrmCJeu& p = plateau(banc, 2, QStringLiteral("Ilan"));
    ecrire(banc, QStringLiteral("Ma partie.par"), fichier);
    ouvrirFichier(banc, banc.chemin(QStringLiteral("Ma partie.par")));
    const EtatPartage& E = banc.E();
    QCOMPARE(banc.d.dialogues->appels().last().titre, TitreOuvrir);
    QCOMPARE(banc.d.dialogues->appels().last().filtre, Filtre);
    QVERIFY(!banc.prog->frmErr().Charge());
    QCOMPARE(E.TypePartie, 1);
    QCOMPARE(E.JoueurQuiJoue, 0);
    QCOMPARE(E.NomJ1, nom);
    QCOMPARE(Banc::texte(p, "LblJ1"), nom);
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("3"));
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("1"));
    QCOMPARE(top(p, "CamR"), Plateau::PionTop(3));
    QCOMPARE(left(p, "CamR"), Plateau::PionLeft(3));
    QVERIFY(left(p, "CamB") >= p.Width());
    for (const char* n : {"ImgCam2", "LblJ2", "LblQues2", "LblScor2", "Lbl(54)", "Lbl(58)", "Img2Ora", "Img2Gris"})
        QVERIFY2(!visible(p, QString::fromLatin1(n)), n);
    QVERIFY(visible(p, "Img1Ora"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QString());
    // LblInfo2 shows the file name without .par, then the file's modification time.
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("\r\nMa partie\r\nenregistré le:\r\n05/03/2026\r\n14:07:09"));
    QCOMPARE(E.Triangles1, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 0, 0}));
    QCOMPARE(E.NbTriangles1, 1);
    QVERIFY(visible(p, "ImgCamR1"));
    QCOMPARE(left(p, "ImgCamR1"), left(p, "ImgCam1"));
    QVERIFY(!visible(p, "ImgCamB1"));
    QCOMPARE(p.PartieModifiee, 0);
    // After an open, FichierPartie holds the bare file name, not the path.
    QCOMPARE(p.FichierPartie, QStringLiteral("Ma partie.par"));
    QVERIFY(actif(p, "CmdLance"));
    QVERIFY(!actif(p, "CmdEnregistre"));

    // The game goes on: off a fork, the direction window, then two steps up.
    lancer(banc, 2);
    QVERIFY(banc.prog->frmDir().Charge());
    choisirDirection(banc, QStringLiteral("ImgH2"));
    QCOMPARE(marche(banc), QStringList({"4", "5"}));
    QCOMPARE(Banc::texte(p, "LblTour"), QStringLiteral("2"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::deuxJoueursEnregistrePuisRepris()
{
    QByteArray fichier;
    {
        Banc banc;
        // Player 2's name holds a comma and quotes, to test both the file line and the labels.
        FrmCJeu& p = plateau(banc, 2, QStringLiteral("Ilan"), QStringLiteral("Zoé, \"la\""));
        lancer(banc, 3);
        clic(p, fleche(0));
        QCOMPARE(marche(banc), QStringList({"1", "2", "3"}));
        apresReponse(banc);
        banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("Duo.par")));
        clic(p, QStringLiteral("CmdEnregistre"));
        fichier = banc.lireFichier(QStringLiteral("Duo.par"));
        // Camp 2 has not moved, so its token sits at LabTop(0) + 180 and LabLeft(0) + 270, with an
        // empty heading and square 0. After player 1's wrong answer, the file names player 2 to
        // play.
        const float top0 = Plateau::LabTop(0), left0 = Plateau::LabLeft(0);
        QCOMPARE(fichier,
                 lignes({"2", QByteArray::number(banc.E().Questionnaire), "0", "2", "Ilan", "Zo\xE9, \"la\"", "1",
                         "1", "0", "1", "0", "0", "0", "0", "0", "===================================================1",
                         pionTop(3), pionLeft(3), QByteArray::number(int(top0 + 180)),
                         QByteArray::number(int(left0 + 270)), "===================================================2",
                         "1-2", "", "3", "0", "N000000N", "N000000N"}));
        QVERIFY(banc.messagesEnOrdre());
    }

    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    // The file sits in a subfolder, so the open is seen to move DossierParties there.
    QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("parties")));
    ecrire(banc, QStringLiteral("parties/Duo.par"), fichier);
    ouvrirFichier(banc, banc.chemin(QStringLiteral("parties/Duo.par")));
    const EtatPartage& E = banc.E();
    // The folder and the file's name, for the next save.
    const QString dossierParties = QDir(banc.dossier.path()).absoluteFilePath(QStringLiteral("parties")) + '/';
    QCOMPARE(E.DossierParties, dossierParties);
    QCOMPARE(p.FichierPartie, QStringLiteral("Duo.par"));
    QCOMPARE(E.TypePartie, 2);
    QCOMPARE(E.JoueurQuiJoue, 2);
    QCOMPARE(E.NomJ3, QStringLiteral("Zoé, \"la\""));
    QCOMPARE(Banc::texte(p, "LblJ2"), QStringLiteral("Zoé, \"la\""));
    // Names stay text: plain labels, escaped tooltips.
    QCOMPARE(p.controle<QLabel>("LblJ2")->textFormat(), Qt::PlainText);
    // The tooltip is rich text, so the quotes appear as &quot;.
    QCOMPARE(p.controle<QWidget>("CamB")->toolTip(),
             QStringLiteral("<qt> Camemberg de Zoé, &quot;la&quot; </qt>"));
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Reprise"));
    // For a two-player game in progress, LblInfo2 names who rolls, then gives the game name and
    // saved-on time.
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("C' est Zoé, \"la\" qui\r\nlance le dé.\r\n\r\nDuo\r\n"
                                                        "enregistré le:\r\n05/03/2026\r\n14:07:09"));
    for (const char* n : {"ImgCam2", "LblJ2", "LblQues2", "LblScor2", "Lbl(54)", "Lbl(58)", "Img2Ora", "Img1Gris",
                          "CamB"})
        QVERIFY2(visible(p, QString::fromLatin1(n)), n);
    QVERIFY(!visible(p, "Img1Ora"));
    QVERIFY(!visible(p, "Img2Gris"));
    QCOMPARE(top(p, "CamR"), Plateau::PionTop(3));
    QCOMPARE(top(p, "CamB"), Plateau::LabTop(0) + 180);
    QVERIFY(actif(p, "CmdLance"));

    // Player 2 rolls from the centre: the centre's six arrows, then the walk.
    lancer(banc, 2);
    // From square 0, all six arrows are offered.
    QCOMPARE(flechesVisibles(p), QList<int>({0, 1, 2, 3, 4, 5}));
    clic(p, fleche(0));
    QCOMPARE(marche(banc, 2), QStringList({"1", "2"}));
    // LblPos1 stays at 3 because only camp 2 moved.
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("3"));

    // The next save proposes the opened file, in its folder.
    apresReponse(banc);
    banc.d.dialogues->prevoir(std::nullopt);
    clic(p, QStringLiteral("CmdEnregistre"));
    QCOMPARE(banc.d.dialogues->appels().last().dossier, dossierParties);
    // The proposal is the bare name, in the folder the file was opened from.
    QCOMPARE(banc.d.dialogues->appels().last().nomPropose, QStringLiteral("Duo.par"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::partieFinie_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<bool>("deux");
    QTest::newRow("one player") << unJoueurEnCours("1") << false;
    QTest::newRow("two players") << deuxJoueursEnCours("2", "1") << true;
}

void TestParties::partieFinie()
{
    QFETCH(QByteArray, octets);
    QFETCH(bool, deux);
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    // A three-character title is no obstacle to a finished game.
    ecrire(banc, QStringLiteral("f.p"), octets);
    ouvrirFichier(banc, banc.chemin(QStringLiteral("f.p")));
    QVERIFY(!banc.prog->frmErr().Charge());
    // A finished game leaves LblInfo1 empty, prints the end time in LblInfo2, and disables rolling
    // and both tokens.
    QCOMPARE(p.PartieTerminee, 1);
    QCOMPARE(Banc::texte(p, "LblInfo1"), QString());
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("\r\nPartie finie le:\r\n\r\n05/03/2026\r\n  à  \r\n14:07:09"));
    QVERIFY(!actif(p, "CmdLance"));
    QVERIFY(!actif(p, "CamR"));
    QVERIFY(!actif(p, "CamB"));
    QVERIFY(visible(p, "Img1Ora"));
    QCOMPARE(visible(p, "Img2Ora"), deux);
    QVERIFY(!visible(p, "Img1Gris"));
    QVERIFY(!visible(p, "Img2Gris"));
    // Held wedges of the file: B and R for side 1 (two players), R and J (one player).
    QCOMPARE(visible(p, "ImgCamB1"), deux);
    QVERIFY(visible(p, "ImgCamR1"));
    QCOMPARE(visible(p, "ImgCamM2"), deux);
    QCOMPARE(visible(p, "ImgCamO2"), deux);
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::autreQuestionnaire()
{
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    EtatPartage& E = banc.E();
    // Any questionnaire other than the current one, so the open has to load another question file.
    const int q = E.Questionnaire == 5 ? 4 : 5;
    // The new file's questions begin with Q and its number, which BanqueB then shows.
    banc.ecrireFichier(FichierQuestions::nomFichier(q), QuestionsAide::fichier(QStringLiteral("Q%1").arg(q)));
    const std::uint8_t chargements = E.NbChargements;
    ecrire(banc, QStringLiteral("autre.par"), deuxJoueursEnCours(QByteArray::number(q)));
    ouvrirFichier(banc, banc.chemin(QStringLiteral("autre.par")));

    QCOMPARE(E.Questionnaire, q);
    QCOMPARE(E.TypePartie, 2);
    QVERIFY(!p.Enabled());
    QVERIFY(banc.prog->frm3Charge().Charge());
    // The loading window runs on the simulated clock; up to 20000 ms are played until it closes.
    banc.horloge->runUntil([&] { return !banc.prog->frm3Charge().Charge(); }, 20000);
    QVERIFY(!banc.prog->frm3Charge().Charge());
    QVERIFY(p.Enabled());
    QVERIFY(p.Visible());
    QCOMPARE(E.QuestionnaireCharge, q);
    // Each loading raises NbChargements, which the next default save name uses.
    QCOMPARE(E.NbChargements, chargements + 1);
    QVERIFY(E.BanqueB[1].Question.startsWith(QStringLiteral("Q%1").arg(q)));

    // The next save's default name follows the count of loadings.
    p.FichierPartie.clear();
    apresReponse(banc);
    banc.d.dialogues->prevoir(std::nullopt);
    clic(p, QStringLiteral("CmdEnregistre"));
    QCOMPARE(banc.d.dialogues->appels().last().nomPropose, QStringLiteral("Partie %1.par").arg(chargements + 1));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::fichierRefuse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("numero");
    QTest::addColumn<bool>("ouvert"); // the file could be opened: its name is kept

    const QByteArray bon = deuxJoueursEnCours();
    // Splitting on LF leaves each line its CR, so avec puts the CR back on the replaced line, and
    // join restores the CR LF ends.
    QList<QByteArray> l = bon.split('\n');
    auto avec = [&l](int ligne, const QByteArray& valeur) {
        QList<QByteArray> m = l;
        m[ligne - 1] = valeur + '\r';
        return m.join('\n');
    };
    // The numbers match those the reader tests name Fin (62), Depassement (6), Type (13) and
    // Argument (5).
    QTest::newRow("a line missing") << "a.par" << l.mid(0, 26).join('\n') << 62 << true;
    QTest::newRow("number out of range") << "a.par" << avec(4, "300") << 6 << true;
    QTest::newRow("text for a number") << "a.par" << avec(9, "trois") << 13 << true;
    QTest::newRow("first line 3") << "a.par" << avec(1, "3") << 5 << true;
    QTest::newRow("questionnaire 7") << "a.par" << avec(2, "7") << 5 << true;
    QTest::newRow("wedge line short") << "a.par" << avec(26, "N1100") << 13 << true;
    QTest::newRow("square 80") << "a.par" << avec(24, "80") << 5 << true;
    QTest::newRow("unknown heading") << "a.par" << avec(22, "9-9") << 5 << true;
    QTest::newRow("token off the board") << "a.par" << avec(18, "20000") << 5 << true;
    // A 5000-byte line and a file over a megabyte are both refused with 5.
    QTest::newRow("line far too long") << "a.par" << avec(5, QByteArray(5000, 'x')) << 5 << true;
    QTest::newRow("far larger than a game") << "a.par" << bon + QByteArray(1 << 20, 'x') << 5 << true;
    // A three-character name is refused for a game still in progress, though partieFinie takes one
    // for a finished game.
    QTest::newRow("short title, game unfinished") << "a.p" << bon << 5 << true;
    // The last three rows cannot be read as files; ouvert false means the board keeps its previous
    // file name.
    QTest::newRow("no such file") << "absent.par" << QByteArray() << 53 << false;
    QTest::newRow("a folder") << "dossier.par" << QByteArray() << 75 << false;
    QTest::newRow("a pipe") << "tube.par" << QByteArray() << 75 << false;
}

void TestParties::fichierRefuse()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);
    QFETCH(int, numero);
    QFETCH(bool, ouvert);
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    // A game in progress with wedges on both sides, from a good file.
    ecrire(banc, QStringLiteral("bon.par"), unJoueurEnCours());
    ouvrirFichier(banc, banc.chemin(QStringLiteral("bon.par")));
    ecrire(banc, QStringLiteral("deux.par"), deuxJoueursEnCours());
    ouvrirFichier(banc, banc.chemin(QStringLiteral("deux.par")));
    QVERIFY(!banc.prog->frmErr().Charge());
    // The message texts are written again for the restored game (below).
    auto sansMessages = [](QStringList l) {
        l.removeIf([](const QString& x) { return x.startsWith(QLatin1String("LblInfo")); });
        return l;
    };
    const QStringList avant = sansMessages(photo(banc));

    // The refused file sits in a folder of its own.
    QVERIFY(QDir(banc.dossier.path()).mkdir(QStringLiteral("refus")));
    const QString relatif = QStringLiteral("refus/") + nom;
    // The refused path becomes a folder, a named pipe, nothing at all, or a file holding the row's
    // bytes.
    if (nom == QLatin1String("dossier.par"))
        QVERIFY(QDir(banc.dossier.path()).mkdir(relatif));
    else if (nom == QLatin1String("tube.par"))
        QCOMPARE(::mkfifo(QFile::encodeName(banc.chemin(relatif)).constData(), 0644), 0);
    else if (nom != QLatin1String("absent.par"))
        ecrire(banc, relatif, octets);
    banc.d.messages->prevoir(ServiceMessages::OK, TexteRefus);
    ouvrirFichier(banc, banc.chemin(relatif));

    QCOMPARE(banc.d.messages->boites().size(), 1);
    const MessagesScriptes::Boite boite = banc.d.messages->boites().last();
    QCOMPARE(boite.texte, TexteRefus);
    // The refusal is a critical box with only OK, titled with the program's title, and the error
    // form opens as well.
    QCOMPARE(boite.style, ServiceMessages::BoutonOK + ServiceMessages::Critique);
    QCOMPARE(boite.titre, banc.E().TitreProgramme);
    QCOMPARE(int(banc.E().NumeroInterne), 104);
    QCOMPARE(int(banc.E().NumeroErreur), numero);
    QVERIFY(banc.prog->frmErr().Charge());
    // Apart from the message labels, the board and the fields are exactly as they were before the
    // open.
    QCOMPARE(sansMessages(photo(banc)), avant);
    // Player 2's turn comes back, without the saved text.
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Reprise"));
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("C' est Zoé, \"la\" qui\r\nlance le dé.\r\n"));
    // The folder chosen stays; the name follows a file that could be opened.
    QCOMPARE(banc.E().DossierParties, QDir(banc.dossier.path()).absoluteFilePath(QStringLiteral("refus")) + '/');
    QCOMPARE(p.FichierPartie, ouvert ? nom : QStringLiteral("deux.par"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::invitationAEnregistrer_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("Cancel") << int(ServiceMessages::Annuler);
    QTest::newRow("Yes") << int(ServiceMessages::Oui);
    QTest::newRow("No") << int(ServiceMessages::Non);
}

void TestParties::invitationAEnregistrer()
{
    QFETCH(int, reponse);
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    lancer(banc, 3);
    clic(p, fleche(0));
    marche(banc);
    apresReponse(banc);
    ecrire(banc, QStringLiteral("deux.par"), deuxJoueursEnCours());

    // Opening a changed game first asks whether to save; the scripted answer decides what follows.
    banc.d.messages->prevoir(reponse, QStringLiteral("Enregistrer les modifications apportées à la partie ?"));
    // Yes brings a save dialog before the open dialog; Yes and No both reach the open dialog.
    if (reponse == ServiceMessages::Oui)
        banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("avant.par")));
    if (reponse != ServiceMessages::Annuler)
        banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("deux.par")));
    clic(p, QStringLiteral("CmdOuvre"));

    QCOMPARE(banc.d.messages->boites().size(), 1);
    const MessagesScriptes::Boite boite = banc.d.messages->boites().last();
    QCOMPARE(boite.style, ServiceMessages::OuiNonAnnuler + ServiceMessages::Question);
    QCOMPARE(boite.titre, banc.E().TitreProgramme);
    QVERIFY(!actif(p, "CmdEnregistre"));
    QCOMPARE(QFileInfo::exists(banc.chemin(QStringLiteral("avant.par"))), reponse == ServiceMessages::Oui);
    // Cancel ends the open before any dialog, and the one-player game stays on square 3.
    if (reponse == ServiceMessages::Annuler) {
        QVERIFY(banc.d.dialogues->appels().isEmpty());
        QCOMPARE(p.PartieModifiee, 1); // closing the board will ask again
        QCOMPARE(banc.E().TypePartie, 1);
        QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("3"));
    } else {
        QCOMPARE(banc.d.dialogues->appels().size(), reponse == ServiceMessages::Oui ? 2 : 1);
        QCOMPARE(banc.d.dialogues->appels().last().titre, TitreOuvrir);
        QCOMPARE(p.PartieModifiee, 0);
        QCOMPARE(banc.E().TypePartie, 2);
        // Yes or No reach the open, which shows camp 2 on square 40 from deux.par.
        QCOMPARE(Banc::texte(p, "LblPos2"), QStringLiteral("40"));
    }
    if (reponse == ServiceMessages::Oui)
        QVERIFY(Partie::lire(banc.lireFichier(QStringLiteral("avant.par"))).fiche);
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::dossierNonInscriptible()
{
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    lancer(banc, 3);
    clic(p, fleche(0));
    marche(banc);
    apresReponse(banc);

    // The old file exists before locking, so a failed save would have a file to damage.
    QDir(banc.dossier.path()).mkdir(QStringLiteral("parties"));
    const QString chemin = banc.chemin(QStringLiteral("parties/ancienne.par"));
    const QByteArray ancienne = unJoueurEnCours();
    banc.ecrireFichier(QStringLiteral("parties/ancienne.par"), ancienne);
    {
        DossierVerrouille verrou(QFileInfo(chemin).absolutePath());
        // Some file systems or users ignore both locks; the test is then skipped rather than
        // failed.
        if (!verrou.verrouille())
            QSKIP("this file system lets the folder be written");
        banc.d.dialogues->prevoir(chemin);
        clic(p, QStringLiteral("CmdEnregistre"));
        // A save that cannot write reports internal number 103, with a message on the error form.
        QCOMPARE(int(banc.E().NumeroInterne), 103);
        QVERIFY(banc.prog->frmErr().Charge());
        QVERIFY(!banc.E().TexteErreur.isEmpty());
    }
    // The old file is untouched, and no other file, hidden or not, is left in the folder.
    QCOMPARE(banc.lireFichier(QStringLiteral("parties/ancienne.par")), ancienne);
    QCOMPARE(QDir(QFileInfo(chemin).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ancienne.par")});
    QCOMPARE(p.PartieModifiee, 1); // not on disk: closing will ask
    QVERIFY(actif(p, "CmdEnregistre"));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::nomsEtTitres_data()
{
    QTest::addColumn<QString>("fichier"); // the name chosen in the dialog, empty for the proposal
    QTest::addColumn<QString>("titre");   // the name the board shows after opening it
    QTest::newRow("the proposal") << QString() << "Partie 1";
    QTest::newRow("typed without the extension") << "Partie 2" << "Partie 2";
    QTest::newRow("extension in capitals") << "Duo.PAR" << "Duo";
    QTest::newRow("a dot in the name") << "Partie du 3.5" << "Partie du 3.5";
}

// The proposal carries ".par", so that the open dialog's filter lists the
// file; a name typed without it is written as typed. Either way the board
// shows the game's name whole when the file is opened again.
void TestParties::nomsEtTitres()
{
    QFETCH(QString, fichier);
    QFETCH(QString, titre);
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    lancer(banc, 3);
    clic(p, fleche(0));
    marche(banc);
    apresReponse(banc);

    // An empty row takes the proposal as given.
    const QString nom = fichier.isEmpty() ? QStringLiteral("Partie 1.par") : fichier;
    banc.d.dialogues->prevoir(banc.chemin(nom));
    clic(p, QStringLiteral("CmdEnregistre"));
    QCOMPARE(banc.d.dialogues->appels().last().nomPropose, QStringLiteral("Partie 1.par"));
    // The name is written as typed: the *.par listing has it only when it ends in .par, in either
    // case.
    QCOMPARE(QDir(banc.dossier.path()).entryList({QStringLiteral("*.par")}, QDir::Files).contains(nom),
             nom.endsWith(QLatin1String(".par"), Qt::CaseInsensitive));
    // Whatever the name, the file written is a game the reader takes.
    QVERIFY(Partie::lire(banc.lireFichier(nom)).fiche);
    QCOMPARE(p.FichierPartie, banc.chemin(nom));

    // Rewritten only to stamp the fixed modification time before opening.
    ecrire(banc, nom, banc.lireFichier(nom));
    ouvrirFichier(banc, banc.chemin(nom));
    QVERIFY(!banc.prog->frmErr().Charge());
    // The title drops a .par ending in either case and keeps other dots, e.g. Partie du 3.5 whole.
    QCOMPARE(Banc::texte(p, "LblInfo2"),
             QStringLiteral("\r\n") + titre + QStringLiteral("\r\nenregistré le:\r\n05/03/2026\r\n14:07:09"));
    QCOMPARE(p.FichierPartie, nom);
    QVERIFY(banc.messagesEnOrdre());
}

namespace {
// Every write of a data file fails while it lives, as on a full disk.
struct DisquePlein {
    DisquePlein()
    {
        // The hook answers true only for the Ecriture step, so that step is made to fail.
        Fichiers::injecterEchec([](Fichiers::Etape e) { return e == Fichiers::Etape::Ecriture; });
    }
    // An empty hook stops the injected failures.
    ~DisquePlein() { Fichiers::injecterEchec({}); }
};
} // namespace

void TestParties::echecEnregistrement_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("annule"); // the save dialog is cancelled instead
    QTest::newRow("button, write fails") << "bouton" << false;
    QTest::newRow("closing prompt, write fails") << "CmdQuitte" << false;
    QTest::newRow("close image, write fails") << "But2" << false;
    QTest::newRow("new game prompt, write fails") << "CmdNew" << false;
    QTest::newRow("open prompt, write fails") << "CmdOuvre" << false;
    QTest::newRow("button, dialog cancelled") << "bouton" << true;
    QTest::newRow("closing prompt, dialog cancelled") << "CmdQuitte" << true;
    QTest::newRow("close image, dialog cancelled") << "But2" << true;
    QTest::newRow("new game prompt, dialog cancelled") << "CmdNew" << true;
    QTest::newRow("open prompt, dialog cancelled") << "CmdOuvre" << true;
}

// A save that fails is reported, a cancelled save dialog is not; either way
// the game is not on disk and stays marked as changed, and when the closing
// prompt or the open's prompt asked for the save, that closing or that open
// stops and the board stays as it was.
void TestParties::echecEnregistrement()
{
    QFETCH(QString, route);
    QFETCH(bool, annule);
    Banc banc;
    FrmCJeu& p = plateau(banc, 1, QStringLiteral("Solène"));
    lancer(banc, 3);
    clic(p, fleche(0));
    marche(banc);
    apresReponse(banc);
    ecrire(banc, QStringLiteral("deux.par"), deuxJoueursEnCours());
    const QStringList avant = photo(banc);
    const int ecrituresAvant = banc.d.reglages->ecritures;
    const QString cible = banc.chemin(QStringLiteral("Partie 1.par"));

    {
        // Held in an optional so that the cancelled rows run without injected failures, and the
        // failures stop when the block ends.
        std::optional<DisquePlein> plein;
        if (!annule)
            plein.emplace();
        // CmdQuitte, But2 and CmdNew ask whether to save before closing the game, and CmdOuvre
        // asks with its own text. The save button saves without asking.
        const bool fermeture = route != QLatin1String("bouton") && route != QLatin1String("CmdOuvre");
        if (route == QLatin1String("CmdOuvre"))
            banc.d.messages->prevoir(ServiceMessages::Oui,
                                     QStringLiteral("Enregistrer les modifications apportées à la partie ?"));
        else if (fermeture)
            banc.d.messages->prevoir(ServiceMessages::Oui, QStringLiteral("Voulez-vous enregistrer la partie"));
        // The save dialog either gets Partie 1.par or is cancelled.
        banc.d.dialogues->prevoir(annule ? std::nullopt : std::optional<QString>(cible));
        clic(p, route == QLatin1String("bouton") ? QStringLiteral("CmdEnregistre") : route);
        banc.horloge->advance(400); // " Quitter" closes 350 ms after its click
    }

    // Nothing written, and the board exactly as it was: still changed, the
    // save still offered. Only a failure is reported.
    QCOMPARE(banc.prog->frmErr().Charge(), !annule);
    if (!annule)
        QCOMPARE(int(banc.E().NumeroInterne), 103);
    QVERIFY(!QFileInfo::exists(cible));
    QVERIFY(p.Visible());
    // The same photo as before the click: nothing on the board changed.
    QCOMPARE(photo(banc), avant);
    QCOMPARE(banc.d.dialogues->appels().size(), 1); // the open's dialog never came
    // The settings store saw no writes.
    QCOMPARE(banc.d.reglages->ecritures, ecrituresAvant);
    // CmdNew did not reach the start window, and the board did not flag a new game.
    QVERIFY(!banc.prog->frm2Dem().Charge());
    QCOMPARE(p.NouvellePartie, 0);
    // A further second of clock shows no delayed ending of the program.
    banc.horloge->advance(1000);
    QCOMPARE(banc.d.fin->fins, 0);

    // " Quitter" asks again; No closes and ends the program.
    banc.d.messages->prevoir(ServiceMessages::Non, QStringLiteral("Voulez-vous enregistrer la partie"));
    clic(p, QStringLiteral("CmdQuitte"));
    banc.horloge->advance(1000);
    QVERIFY(!p.Charge());
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::refusRedessine_data()
{
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<double>("tirage"); // 0.2: player 1 starts, 0.7: player 2
    QTest::addColumn<bool>("finie");    // a finished game, opened from a file, is on the board
    QTest::newRow("two players, player 1 to play") << 2 << 0.2 << false;
    QTest::newRow("two players, player 2 to play") << 2 << 0.7 << false;
    QTest::newRow("two players, finished") << 2 << 0.2 << true;
    QTest::newRow("one player") << 1 << 0.2 << false;
}

// After a refused file the game on the board is drawn again as an open draws
// it: a two-player game in progress is taken up with "Reprise", whose turn it
// is and the to-play markers; a finished one or a one-player game keeps its texts.
void TestParties::refusRedessine()
{
    QFETCH(int, joueurs);
    QFETCH(double, tirage);
    QFETCH(bool, finie);
    Banc banc;
    // The board opens a new game with that many players; tirage decides who starts.
    FrmCJeu& p = PlateauAide::ouvrir(banc, joueurs, tirage);
    if (finie) {
        // In the finished row, a finished two-player game with player 2 to play goes on the board
        // first.
        ecrire(banc, QStringLiteral("finie.par"), deuxJoueursEnCours("2", "1"));
        ouvrirFichier(banc, banc.chemin(QStringLiteral("finie.par")));
    }
    const QString info1 = Banc::texte(p, "LblInfo1"), info2 = Banc::texte(p, "LblInfo2");
    const int qui = banc.E().JoueurQuiJoue;
    // The player to play is 2 from the finished file and 0 for one player; otherwise it is 1 when
    // the draw is below 0.5, else 2.
    QCOMPARE(qui, finie ? 2 : (joueurs == 1 ? 0 : (tirage < 0.5 ? 1 : 2)));

    // The file is refused on its last line, once the board has taken most of it.
    QList<QByteArray> l = unJoueurEnCours().split('\n');
    // Keeping the first 14 lines drops the wedge line, so the file ends early.
    ecrire(banc, QStringLiteral("mauvais.par"), l.mid(0, 14).join('\n'));
    banc.d.messages->prevoir(ServiceMessages::OK, TexteRefus);
    ouvrirFichier(banc, banc.chemin(QStringLiteral("mauvais.par")));
    QVERIFY(banc.prog->frmErr().Charge());
    // The type and the player to play come back as before the refused open, even though the file
    // was one-player.
    QCOMPARE(int(banc.E().TypePartie), joueurs);
    QCOMPARE(int(banc.E().JoueurQuiJoue), qui);

    if (joueurs == 2 && !finie) {
        const QString nom = qui == 1 ? banc.E().NomJ2 : banc.E().NomJ3;
        QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Reprise"));
        QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("C' est ") + nom + QStringLiteral(" qui\r\nlance le dé.\r\n"));
    } else {
        QCOMPARE(Banc::texte(p, "LblInfo1"), info1);
        QCOMPARE(Banc::texte(p, "LblInfo2"), info2);
    }
    // Img1Ora shows for one player, for a finished game, or when player 1 is to play. Img2Ora
    // shows for two players when the game is finished or player 2 is to play. The Gris images mark
    // the other side in a two-player game.
    const bool marqueur1 = joueurs == 1 || finie || qui == 1;
    const bool marqueur2 = joueurs == 2 && (finie || qui != 1);
    QCOMPARE(visible(p, "Img1Ora"), marqueur1);
    QCOMPARE(visible(p, "Img2Ora"), marqueur2);
    QCOMPARE(visible(p, "Img1Gris"), joueurs == 2 && !marqueur1);
    QCOMPARE(visible(p, "Img2Gris"), joueurs == 2 && !marqueur2);
    QCOMPARE(visible(p, "LblJ2"), joueurs == 2);
    if (joueurs == 2)
        QVERIFY(visible(p, "CamB"));
    else
        QVERIFY(left(p, "CamB") >= p.Width());
    // Rolling stays disabled only for the finished game.
    QCOMPARE(actif(p, "CmdLance"), !finie);
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestParties)
#include "tst_parties.moc"
