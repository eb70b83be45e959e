#include "core/Fichiers.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/modele/Scores.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QListWidget>
#include <QRegularExpression>

using namespace PlateauAide;

namespace {

// A file whose 30th best score is 90: only 90 and above enter.
void fichierPlein(Banc& banc)
{
    QByteArray b;
    for (int i = 0; i < 30; ++i)
        b += Scores::FicheScore(QStringLiteral("90"), QStringLiteral("01/01/15"), QStringLiteral("10:00"),
                                QStringLiteral("Ancien"), 2)
                 .toLatin1() +
             "\r\n";
    banc.ecrireFichier("bestscor.ret", b);
}

// The board at the win: its counts as the game left them, disabled, then
// its hand-over to the end screen.
FrmFin& gagner(Banc& banc, int typePartie, int joueur, const QString& score, const QString& justes = "17",
               const QString& posees = "20")
{
    FrmCJeu& p = ouvrir(banc, typePartie);
    banc.E().JoueurQuiJoue = static_cast<std::uint8_t>(joueur);
    banc.E().Questionnaire = 3;
    const QString cote = joueur == 2 ? QStringLiteral("2") : QStringLiteral("1");
    p.controle<QLabel>("LblScor" + cote)->setText(score);
    p.controle<QLabel>("LblQuesR" + cote)->setText(justes);
    p.controle<QLabel>("LblQues" + cote)->setText(posees);
    p.setEnabled(false);
    banc.d.son->joues.clear();
    p.ouvrirEcranFin();
    banc.horloge->advance(250);
    return banc.prog->frmFin();
}

QString ligne(const FrmFin& f, int i) { return Banc::texte(f, Controle::tableau(QStringLiteral("Lbl"), i)); }

} // namespace

// The end screen: texts by band, qualification, blinking, the ring, the
// recording question and what follows it.
class TestEcranFin : public QObject {
    Q_OBJECT
private slots:
    void bandes_data();
    void bandes();
    void enregistrement_data();
    void enregistrement();
    void joueur1Gagne();
    void nonQualifie();
    void anneau();
    void ajoutImpossible();
    void fichierScoresTropGrand();
    void parLaMinuterieDeVictoire();
};

void TestEcranFin::bandes_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("plein"); // 30 scores of 90 recorded
    QTest::addColumn<bool>("qualifie");
    QTest::addColumn<QString>("commentaire");
    QTest::newRow("50, very average") << "50" << false << true << "Votre score de 50 % reste cependant très moyen.";
    QTest::newRow("51, respectable") << "51" << false << true << "Votre score de 51 % est tout à fait respectable,";
    QTest::newRow("74, respectable") << "74" << true << false << "Votre score de 74 % est tout à fait respectable,";
    QTest::newRow("75, not enough")
        << "75" << true << false << "Félicitations !  Votre résultat, qui est de 75 % , est tout";
    QTest::newRow("75, qualified")
        << "75" << false << true << "Votre score de 75 % est tout à fait remarquable, et sera";
    QTest::newRow("90, equal to the 30th") << "90" << true << true
                                           << "Votre score de 90 % est tout à fait remarquable, et sera";
}

void TestEcranFin::bandes()
{
    QFETCH(QString, score);
    QFETCH(bool, plein);
    QFETCH(bool, qualifie);
    QFETCH(QString, commentaire);
    Banc banc;
    if (plein)
        fichierPlein(banc);
    FrmFin& f = gagner(banc, 1, 0, score);
    QVERIFY(f.Visible());
    QCOMPARE(sons(banc), QStringList{"WSon06.wav"});
    QCOMPARE(ligne(f, 0), QStringLiteral("Bravo Solène !"));
    QCOMPARE(ligne(f, 1), QStringLiteral("Vous avez répondu correctement"));
    QCOMPARE(ligne(f, 2), QStringLiteral("à  la  dernière  question  de  la  partie."));
    QCOMPARE(ligne(f, 3), "Votre score, en pourcentage, est de " + score + " %.");
    QCOMPARE(ligne(f, 4), QStringLiteral("Soit 17 bonnes réponses pour 20 questions posées."));
    QCOMPARE(ligne(f, 5), commentaire);
    QCOMPARE(f.Qualifie, qualifie ? 1 : 0);
    QCOMPARE(visible(f, "Lin(0)"), qualifie);
    QCOMPARE(visible(f, "Lin(1)"), qualifie);
    QCOMPARE(f.TimCligno.enMarche(), qualifie);
}

void TestEcranFin::enregistrement_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("yes records and shows the scores") << int(ServiceMessages::Oui);
    QTest::newRow("no records nothing") << int(ServiceMessages::Non);
}

// Player 2 of a two-player game wins: the record carries NomJ3 and 63.
void TestEcranFin::enregistrement()
{
    QFETCH(int, reponse);
    Banc banc;
    FrmFin& f = gagner(banc, 2, 2, "63", "12", "19");
    FrmCJeu& p = banc.prog->frmCJeu();
    QCOMPARE(ligne(f, 0), QStringLiteral("Bravo Maëlle !"));
    QCOMPARE(ligne(f, 4), QStringLiteral("Soit 12 bonnes réponses pour 19 questions posées."));
    QVERIFY(QRegularExpression("^63   \\d\\d/\\d\\d/\\d\\d  \\d\\d:\\d\\d  Maëlle       63    3$")
                .match(f.LigneScore)
                .hasMatch());

    // The notice blinks: shown after odd ticks, for 15 seconds.
    banc.horloge->advance(500);
    QVERIFY(visible(f, "LblCligno"));
    banc.horloge->advance(500);
    QVERIFY(!visible(f, "LblCligno"));

    const QString S = banc.E().SautLigne;
    banc.d.messages->prevoir(reponse, QStringLiteral("VOUS ENTREZ DANS LES 30 MEILLEURS SCORES"));
    clic(f, "CmdFerme");
    const auto boite = banc.d.messages->boites().last();
    QCOMPARE(boite.titre, QStringLiteral("Enregistrement..."));
    QCOMPARE(boite.style, ServiceMessages::OuiNon + ServiceMessages::Exclamation);
    QCOMPARE(boite.texte, "                                Bravo !" + S + S +
                              "VOUS ENTREZ DANS LES 30 MEILLEURS SCORES              " + S + S +
                              "Voulez-vous inscrire ce résultat dans le tableau" + S +
                              "           récapitulant les meilleurs scores ?" + S + S);
    const bool oui = reponse == ServiceMessages::Oui;
    const QByteArray attendu = oui ? Scores::FicheScore("63", f.LigneScore.mid(5, 8), f.LigneScore.mid(15, 5),
                                                        QStringLiteral("Maëlle"), 3)
                                             .toLatin1() +
                                         "\r\n"
                                   : QByteArray();
    QCOMPARE(banc.lireFichier("bestscor.ret"), attendu);

    banc.horloge->advance(499);
    QVERIFY(f.Charge());
    banc.horloge->advance(1);
    QVERIFY(!f.Charge());
    QVERIFY(p.Enabled());
    banc.horloge->advance(499);
    FrmDetailScor& scores = banc.prog->frmDetailScor();
    QVERIFY(!scores.Charge());
    banc.horloge->advance(1);
    QCOMPARE(scores.Charge(), oui);
    if (oui) {
        banc.horloge->advance(200);
        auto* lst = scores.controle<QListWidget>("LST");
        QCOMPARE(lst->count(), 1);
        QVERIFY(lst->item(0)->text().startsWith("001  "));
        QVERIFY(lst->item(0)->text().contains("Maëlle"));
        QVERIFY(!p.Enabled());
    }
    QVERIFY(banc.messagesEnOrdre());
}

// Player 1 of a two-player game wins: his name and the counts of side 1,
// while side 2 shows other counts.
void TestEcranFin::joueur1Gagne()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 2);
    banc.E().JoueurQuiJoue = 1;
    banc.E().Questionnaire = 3;
    const QStringList cote1{"70", "14", "20"}, cote2{"40", "8", "20"};
    const QStringList noms{"LblScor", "LblQuesR", "LblQues"};
    for (int i = 0; i < 3; ++i) {
        p.controle<QLabel>(noms[i] + "1")->setText(cote1[i]);
        p.controle<QLabel>(noms[i] + "2")->setText(cote2[i]);
    }
    p.setEnabled(false);
    p.ouvrirEcranFin();
    banc.horloge->advance(250);
    FrmFin& f = banc.prog->frmFin();
    QCOMPARE(ligne(f, 0), QStringLiteral("Bravo Ilan !"));
    QCOMPARE(ligne(f, 3), QStringLiteral("Votre score, en pourcentage, est de 70 %."));
    QCOMPARE(ligne(f, 4), QStringLiteral("Soit 14 bonnes réponses pour 20 questions posées."));
    QCOMPARE(ligne(f, 5), QStringLiteral("Votre score de 70 % est tout à fait respectable,"));
    QCOMPARE(f.LigneScore, Scores::FicheScore(QStringLiteral("70"), f.LigneScore.mid(5, 8), f.LigneScore.mid(15, 5),
                                              QStringLiteral("Ilan"), 3));
    banc.d.messages->prevoir(ServiceMessages::Oui, QStringLiteral("VOUS ENTREZ DANS LES 30 MEILLEURS SCORES"));
    clic(f, "CmdFerme");
    QCOMPARE(banc.lireFichier("bestscor.ret"), f.LigneScore.toLatin1() + "\r\n");
    QVERIFY(banc.messagesEnOrdre());
}

void TestEcranFin::nonQualifie()
{
    Banc banc;
    fichierPlein(banc);
    FrmFin& f = gagner(banc, 1, 0, "85");
    QCOMPARE(ligne(f, 6), QStringLiteral("à fait remarquable, mais insuffisant pour entrer dans la"));
    QCOMPARE(ligne(f, 7), QStringLiteral("liste des meilleurs scores. Une prochaine fois peut-être."));
    banc.horloge->advance(30000);
    QVERIFY(!visible(f, "LblCligno"));
    QVERIFY(f.TimAnime.enMarche()); // the ring never stops
    const QByteArray avant = banc.lireFichier("bestscor.ret");
    clic(f, "CmdFerme");
    banc.horloge->advance(500);
    QVERIFY(!f.Charge());
    QVERIFY(banc.prog->frmCJeu().Enabled());
    QCOMPARE(banc.lireFichier("bestscor.ret"), avant);
    banc.horloge->advance(2000);
    QVERIFY(!banc.prog->frmDetailScor().Charge());
    QVERIFY(banc.messagesEnOrdre());
}

// Each tick moves every colour one place on; the ring stops ten ticks after the blinking.
void TestEcranFin::anneau()
{
    Banc banc;
    FrmFin& f = gagner(banc, 1, 0, "80");
    auto place = [&f](int i) { return f.controle<QLabel>(Controle::tableau("Img", i))->pixmap().cacheKey(); };
    const char* const modeles[] = {"ImgModBle", "ImgModJau", "ImgModMar", "ImgModRos", "ImgModVer", "ImgModOra"};
    auto couleur = [&f, &modeles](int c) { return f.controle<QLabel>(modeles[c])->pixmap().cacheKey(); };
    for (int tick = 1; tick <= 6; ++tick) {
        banc.horloge->advance(220);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(place((c + tick) % 6 + 1), couleur(c));
    }
    QCOMPARE(f.PositionAnneau, 6);
    // 31 blinks end at 15.5 s; the ring stops ten of its ticks later.
    banc.horloge->runUntil([&f] { return !f.TimCligno.enMarche(); }, 20000);
    QCOMPARE(f.NbClignotements, 31);
    QVERIFY(!visible(f, "LblCligno") && !visible(f, "Lin(0)") && !visible(f, "Lin(1)"));
    banc.horloge->advance(220 * 12);
    QVERIFY(!f.TimAnime.enMarche());
    QCOMPARE(f.NbClignotements, 41);
}

// A result that cannot be written is reported; nothing opens the scores.
void TestEcranFin::ajoutImpossible()
{
    Banc banc;
    FrmFin& f = gagner(banc, 1, 0, "80");
    banc.d.messages->prevoir(ServiceMessages::Oui);
    Fichiers::injecterEchec([](Fichiers::Etape e) { return e == Fichiers::Etape::Ecriture; });
    clic(f, "CmdFerme");
    Fichiers::injecterEchec({});
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(banc.E().NumeroInterne, 119);
    QVERIFY(!QFile::exists(banc.chemin("bestscor.ret")));
    banc.prog->frmErr().Unload();
    banc.horloge->advance(2000);
    QVERIFY(!f.Charge());
    QVERIFY(!banc.prog->frmDetailScor().Charge());
    QVERIFY(banc.messagesEnOrdre());
}

// A scores file past the reader's bound: the report says so, and the file
// is left as it was rather than rewritten from its first part.
void TestEcranFin::fichierScoresTropGrand()
{
    Banc banc;
    QByteArray b = Scores::FicheScore(QStringLiteral("50"), QStringLiteral("01/01/15"), QStringLiteral("10:00"),
                                      QStringLiteral("Ancien"), 2)
                       .toLatin1() +
                   "\r\n";
    b += QByteArray(Scores::MaxOctets, 'x') + "\r\n";
    banc.ecrireFichier("bestscor.ret", b);
    FrmFin& f = gagner(banc, 1, 0, "80");
    banc.d.messages->prevoir(ServiceMessages::Oui);
    clic(f, "CmdFerme");
    QVERIFY(banc.prog->frmErr().Charge());
    QCOMPARE(banc.E().NumeroInterne, 119);
    QVERIFY(banc.E().TexteErreur.contains(QStringLiteral("Fichier des scores trop grand")));
    QVERIFY(!banc.E().TexteErreur.contains(QStringLiteral("accès")));
    QCOMPARE(QFileInfo(banc.chemin("bestscor.ret")).size(), b.size());
    QVERIFY(banc.messagesEnOrdre());
}

// The board's timer armed at the win opens the end screen a second later.
void TestEcranFin::parLaMinuterieDeVictoire()
{
    Banc banc;
    FrmCJeu& p = ouvrir(banc, 1);
    p.setEnabled(false);
    p.TimFrmFin.setInterval(1000);
    banc.horloge->advance(999);
    QVERIFY(!banc.prog->frmFin().Charge());
    banc.horloge->advance(1);
    QVERIFY(banc.prog->frmFin().Charge());
    banc.horloge->advance(250);
    QVERIFY(banc.prog->frmFin().Visible());
    QCOMPARE(ligne(banc.prog->frmFin(), 0), QStringLiteral("Bravo Solène !"));
}

QTEST_MAIN(TestEcranFin)
#include "tst_ecranfin.moc"
