#include "board/FrmCJeu.h"
#include "board/modele/Partie.h"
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
};

namespace {

const QString TitreOuvrir = QStringLiteral("Ouvrir une partie enregistrée ...");
const QString TitreEnregistrer = QStringLiteral("Enregistrer la partie sous ...");
const QString Filtre = QStringLiteral("Tolvane (*.par)");
const QString TexteRefus =
    QStringLiteral("Fichier erroné.\r\n\r\nImpossible de charger            \r\nla partie enregistrée.");
const QDateTime Enregistre(QDate(2026, 3, 5), QTime(14, 7, 9));

// The board as the loader opens it, with names of our choosing.
FrmCJeu& plateau(Banc& banc, int typePartie, const QString& nom1, const QString& nom2 = QStringLiteral("Maëlle"))
{
    banc.demarrer();
    EtatPartage& E = banc.E();
    E.TypePartie = static_cast<std::uint8_t>(typePartie);
    E.NomJ1 = nom1;
    E.NomJ2 = nom1;
    E.NomJ3 = nom2;
    E.DelaiPion = 350;
    E.NbChargements = 1;
    banc.prog->frm2Dem().Unload();
    if (typePartie == 2) {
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

QByteArray pionTop(int c) { return QByteArray::number(static_cast<int>(Plateau::PionTop(c))); }
QByteArray pionLeft(int c) { return QByteArray::number(static_cast<int>(Plateau::PionLeft(c))); }

// A two-player game in progress: player 2 to play, wedges on both sides.
QByteArray deuxJoueursEnCours(const QByteArray& q = "2", const QByteArray& finie = "0")
{
    return lignes({"2", q, finie, "2", "Ilan", "Zo\xE9, \"la\"", "14", "5", "4", "1", "80", "6", "3", "3", "50",
                   "===================================================1", pionTop(13), pionLeft(13), pionTop(40),
                   pionLeft(40), "===================================================2", "14-15", "38-39", "13",
                   "40", "N110000N", "N000101N"});
}

QByteArray unJoueurEnCours(const QByteArray& finie = "0")
{
    return lignes({"1", "2", finie, "Sol\xE8ne", "6", "4", "3", "1", "75",
                   "===================================================1", pionTop(6), pionLeft(6), "1-2", "6",
                   "N011000N"});
}

void ecrire(Banc& banc, const QString& nom, const QByteArray& octets)
{
    banc.ecrireFichier(nom, octets);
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
    auto t = [](const std::array<std::uint8_t, 6>& a) {
        QString s;
        for (auto x : a)
            s += QString::number(x);
        return s;
    };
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
    explicit DossierVerrouille(const QString& chemin) : chemin_(QFile::encodeName(chemin))
    {
        ::chmod(chemin_.constData(), 0555);
        if (::geteuid() == 0)
            changerImmuable(true);
    }
    ~DossierVerrouille()
    {
        if (::geteuid() == 0)
            changerImmuable(false);
        ::chmod(chemin_.constData(), 0755);
    }
    bool verrouille() const
    {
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
        lancer(banc, 3);
        clic(p, fleche(0));
        QCOMPARE(marche(banc), QStringList({"1", "2", "3"}));
        apresReponse(banc);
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
        QCOMPARE(a.nomPropose, QStringLiteral("Partie 1"));
        QCOMPARE(a.filtre, Filtre);

        fichier = banc.lireFichier(QStringLiteral("Ma partie.par"));
        QCOMPARE(fichier, lignes({"1", QByteArray::number(banc.E().Questionnaire), "0", "O'Hara, \"Jo\"", "1", "1",
                                  "0", "1", "0", "===================================================1",
                                  pionTop(3), pionLeft(3), "1-2", "3", "N010000N"}));
        QCOMPARE(p.PartieModifiee, 0);
        QVERIFY(!actif(p, "CmdEnregistre"));
        QCOMPARE(p.FichierPartie, banc.chemin(QStringLiteral("Ma partie.par")));
        QCOMPARE(banc.E().DossierParties, QDir(banc.dossier.path()).absolutePath() + QLatin1Char('/'));

        // The next save proposes the same file.
        apresReponse(banc);
        banc.d.dialogues->prevoir(std::nullopt);
        clic(p, QStringLiteral("CmdEnregistre"));
        QCOMPARE(banc.d.dialogues->appels().last().nomPropose, banc.chemin(QStringLiteral("Ma partie.par")));
        QCOMPARE(p.PartieModifiee, 0);
        QVERIFY(actif(p, "CmdEnregistre")); // a cancel leaves it
        QVERIFY(banc.messagesEnOrdre());
    }

    // The program started again, a two-player game on the board: the file
    // brings back the one-player game, and it goes on from square 3.
    Banc banc;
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
    QCOMPARE(Banc::texte(p, "LblInfo2"), QStringLiteral("\r\nMa partie\r\nenregistré le:\r\n05/03/2026\r\n14:07:09"));
    QCOMPARE(E.Triangles1, (std::array<std::uint8_t, 6>{0, 1, 0, 0, 0, 0}));
    QCOMPARE(E.NbTriangles1, 1);
    QVERIFY(visible(p, "ImgCamR1"));
    QCOMPARE(left(p, "ImgCamR1"), left(p, "ImgCam1"));
    QVERIFY(!visible(p, "ImgCamB1"));
    QCOMPARE(p.PartieModifiee, 0);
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
        FrmCJeu& p = plateau(banc, 2, QStringLiteral("Ilan"), QStringLiteral("Zoé, \"la\""));
        lancer(banc, 3);
        clic(p, fleche(0));
        QCOMPARE(marche(banc), QStringList({"1", "2", "3"}));
        apresReponse(banc);
        banc.d.dialogues->prevoir(banc.chemin(QStringLiteral("Duo.par")));
        clic(p, QStringLiteral("CmdEnregistre"));
        fichier = banc.lireFichier(QStringLiteral("Duo.par"));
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
    ecrire(banc, QStringLiteral("Duo.par"), fichier);
    ouvrirFichier(banc, banc.chemin(QStringLiteral("Duo.par")));
    const EtatPartage& E = banc.E();
    QCOMPARE(E.TypePartie, 2);
    QCOMPARE(E.JoueurQuiJoue, 2);
    QCOMPARE(E.NomJ3, QStringLiteral("Zoé, \"la\""));
    QCOMPARE(Banc::texte(p, "LblJ2"), QStringLiteral("Zoé, \"la\""));
    // Names stay text: plain labels, escaped tooltips.
    QCOMPARE(p.controle<QLabel>("LblJ2")->textFormat(), Qt::PlainText);
    QCOMPARE(p.controle<QWidget>("CamB")->toolTip(),
             QStringLiteral("<qt> Camemberg de Zoé, &quot;la&quot; </qt>"));
    QCOMPARE(Banc::texte(p, "LblNJoueur"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblJquiJ"), QStringLiteral("2"));
    QCOMPARE(Banc::texte(p, "LblInfo1"), QStringLiteral("Reprise"));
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
    QCOMPARE(flechesVisibles(p), QList<int>({0, 1, 2, 3, 4, 5}));
    clic(p, fleche(0));
    QCOMPARE(marche(banc, 2), QStringList({"1", "2"}));
    QCOMPARE(Banc::texte(p, "LblPos1"), QStringLiteral("3"));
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
    const int q = E.Questionnaire == 5 ? 4 : 5;
    banc.ecrireFichier(FichierQuestions::nomFichier(q), QuestionsAide::fichier(QStringLiteral("Q%1").arg(q)));
    const std::uint8_t chargements = E.NbChargements;
    ecrire(banc, QStringLiteral("autre.par"), deuxJoueursEnCours(QByteArray::number(q)));
    ouvrirFichier(banc, banc.chemin(QStringLiteral("autre.par")));

    QCOMPARE(E.Questionnaire, q);
    QCOMPARE(E.TypePartie, 2);
    QVERIFY(!p.Enabled());
    QVERIFY(banc.prog->frm3Charge().Charge());
    banc.horloge->runUntil([&] { return !banc.prog->frm3Charge().Charge(); }, 20000);
    QVERIFY(!banc.prog->frm3Charge().Charge());
    QVERIFY(p.Enabled());
    QVERIFY(p.Visible());
    QCOMPARE(E.QuestionnaireCharge, q);
    QCOMPARE(E.NbChargements, chargements + 1);
    QVERIFY(E.BanqueB[1].Question.startsWith(QStringLiteral("Q%1").arg(q)));

    // The next save's default name follows the count of loadings.
    p.FichierPartie.clear();
    apresReponse(banc);
    banc.d.dialogues->prevoir(std::nullopt);
    clic(p, QStringLiteral("CmdEnregistre"));
    QCOMPARE(banc.d.dialogues->appels().last().nomPropose, QStringLiteral("Partie %1").arg(chargements + 1));
    QVERIFY(banc.messagesEnOrdre());
}

void TestParties::fichierRefuse_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("numero");

    const QByteArray bon = deuxJoueursEnCours();
    QList<QByteArray> l = bon.split('\n');
    auto avec = [&l](int ligne, const QByteArray& valeur) {
        QList<QByteArray> m = l;
        m[ligne - 1] = valeur + '\r';
        return m.join('\n');
    };
    QTest::newRow("a line missing") << "a.par" << l.mid(0, 26).join('\n') << 62;
    QTest::newRow("number out of range") << "a.par" << avec(4, "300") << 6;
    QTest::newRow("text for a number") << "a.par" << avec(9, "trois") << 13;
    QTest::newRow("first line 3") << "a.par" << avec(1, "3") << 5;
    QTest::newRow("questionnaire 7") << "a.par" << avec(2, "7") << 5;
    QTest::newRow("wedge line short") << "a.par" << avec(26, "N1100") << 13;
    QTest::newRow("square 80") << "a.par" << avec(24, "80") << 5;
    QTest::newRow("unknown heading") << "a.par" << avec(22, "9-9") << 5;
    QTest::newRow("token off the board") << "a.par" << avec(18, "20000") << 5;
    QTest::newRow("line far too long") << "a.par" << avec(5, QByteArray(5000, 'x')) << 5;
    QTest::newRow("far larger than a game") << "a.par" << bon + QByteArray(1 << 20, 'x') << 5;
    QTest::newRow("short title, game unfinished") << "a.p" << bon << 5;
    QTest::newRow("no such file") << "absent.par" << QByteArray() << 53;
    QTest::newRow("a folder") << "dossier.par" << QByteArray() << 75;
    QTest::newRow("a pipe") << "tube.par" << QByteArray() << 75;
}

void TestParties::fichierRefuse()
{
    QFETCH(QString, nom);
    QFETCH(QByteArray, octets);
    QFETCH(int, numero);
    Banc banc;
    plateau(banc, 1, QStringLiteral("Solène"));
    // A game in progress with wedges on both sides, from a good file.
    ecrire(banc, QStringLiteral("bon.par"), unJoueurEnCours());
    ouvrirFichier(banc, banc.chemin(QStringLiteral("bon.par")));
    ecrire(banc, QStringLiteral("deux.par"), deuxJoueursEnCours());
    ouvrirFichier(banc, banc.chemin(QStringLiteral("deux.par")));
    QVERIFY(!banc.prog->frmErr().Charge());
    const QStringList avant = photo(banc);

    if (nom == QLatin1String("dossier.par"))
        QVERIFY(QDir(banc.dossier.path()).mkdir(nom));
    else if (nom == QLatin1String("tube.par"))
        QCOMPARE(::mkfifo(QFile::encodeName(banc.chemin(nom)).constData(), 0644), 0);
    else if (nom != QLatin1String("absent.par"))
        ecrire(banc, nom, octets);
    banc.d.messages->prevoir(ServiceMessages::OK, TexteRefus);
    ouvrirFichier(banc, banc.chemin(nom));

    QCOMPARE(banc.d.messages->boites().size(), 1);
    const MessagesScriptes::Boite boite = banc.d.messages->boites().last();
    QCOMPARE(boite.texte, TexteRefus);
    QCOMPARE(boite.style, ServiceMessages::BoutonOK + ServiceMessages::Critique);
    QCOMPARE(boite.titre, banc.E().TitreProgramme);
    QCOMPARE(int(banc.E().NumeroInterne), 104);
    QCOMPARE(int(banc.E().NumeroErreur), numero);
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(photo(banc), avant);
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

    banc.d.messages->prevoir(reponse, QStringLiteral("Enregistrer les modifications apportées à la partie ?"));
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

    QDir(banc.dossier.path()).mkdir(QStringLiteral("parties"));
    const QString chemin = banc.chemin(QStringLiteral("parties/ancienne.par"));
    const QByteArray ancienne = unJoueurEnCours();
    banc.ecrireFichier(QStringLiteral("parties/ancienne.par"), ancienne);
    {
        DossierVerrouille verrou(QFileInfo(chemin).absolutePath());
        if (!verrou.verrouille())
            QSKIP("this file system lets the folder be written");
        banc.d.dialogues->prevoir(chemin);
        clic(p, QStringLiteral("CmdEnregistre"));
        QCOMPARE(int(banc.E().NumeroInterne), 103);
        QVERIFY(banc.prog->frmErr().Charge());
        QVERIFY(!banc.E().TexteErreur.isEmpty());
    }
    QCOMPARE(banc.lireFichier(QStringLiteral("parties/ancienne.par")), ancienne);
    QCOMPARE(QDir(QFileInfo(chemin).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("ancienne.par")});
    QCOMPARE(p.PartieModifiee, 0);
    QVERIFY(actif(p, "CmdEnregistre"));
    QVERIFY(banc.messagesEnOrdre());
}

QTEST_MAIN(TestParties)
#include "tst_parties.moc"
