#include "board/FrmCJeu.h"
#include "core/Fichiers.h"
#include "play/FrmDetailScor.h"
#include "platform/ErreurExecution.h"
#include "platform/ReglagesFichier.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmErr.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"

#include <QDir>
#include <QMouseEvent>
#include <cerrno>

using namespace PlateauAide;

namespace {

enum Route { BoutonQuitter, ImageFermer, Bureau };

// Starts the closing by one of its routes; only the button waits.
void fermer(Banc& banc, Route route)
{
    FrmCJeu& p = banc.prog->frmCJeu();
    switch (route) {
    case BoutonQuitter:
        clic(p, "CmdQuitte");
        banc.horloge->advance(349);
        QVERIFY(p.Charge());
        banc.horloge->advance(1);
        break;
    case ImageFermer:
        clic(p, "But2");
        break;
    case Bureau:
        banc.prog->modale1().fenetre()->close();
        banc.horloge->advance(350);
        break;
    }
}

void souris(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton bouton = Qt::NoButton,
            Qt::MouseButtons boutons = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

const QByteArray OptionsAttendues = "Quest=4\r\nSonYN=1\r\nNomJ1=Sol\xE8ne\r\nNomJ2=Ilan\r\nNomJ3=Ma\xEBlle\r\n"
                                    "Minut=0\r\nDuree=300\r\nArretQG=0\r\nAide=2\r\nVitesse=2\r\n";

FrmCJeu& ouvrirPlateau(Banc& banc)
{
    FrmCJeu& p = ouvrir(banc, 1);
    banc.E().Questionnaire = 4;
    banc.E().Minut = 0;
    banc.E().Duree = 300;
    banc.E().PositionsQuestions[2][3] = 76;
    banc.E().PositionsQuestions[2][4] = 75;
    banc.d.reglages->ecritures = 0;
    return p;
}

} // namespace

// The board window's shell: the closing sequence by every route, a new
// game, the close images, the rules, the dragging of the board.
class TestPlateauCoque : public QObject {
    Q_OBJECT
private slots:
    void fermeture_data();
    void fermeture();
    void nouvellePartie();
    void optionsNonEcrites();
    void optionsIllisiblesAuDepart_data();
    void optionsIllisiblesAuDepart();
    void positionsNonEcrites();
    void magasinIllisibleAuDepart_data();
    void magasinIllisibleAuDepart();
    void bureauRefuseSousUneFenetre();
    void accueilEtQuizzParLeBureau();
    void imageFermer();
    void regles_data();
    void regles();
    void meilleursScores();
    void glisser_data();
    void glisser();
};

void TestPlateauCoque::fermeture_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<bool>("modifiee");
    QTest::addColumn<int>("reponse"); // 0: no question
    for (auto [route, nom] : {std::pair{BoutonQuitter, "Quitter"}, {ImageFermer, "close image"}, {Bureau, "desktop"}}) {
        QTest::addRow("%s, unchanged game", nom) << int(route) << false << 0;
        QTest::addRow("%s, cancel", nom) << int(route) << true << int(ServiceMessages::Annuler);
        QTest::addRow("%s, no", nom) << int(route) << true << int(ServiceMessages::Non);
        QTest::addRow("%s, yes then dialog cancelled", nom) << int(route) << true << int(ServiceMessages::Oui);
    }
}

void TestPlateauCoque::fermeture()
{
    QFETCH(int, route);
    QFETCH(bool, modifiee);
    QFETCH(int, reponse);
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    p.PartieModifiee = modifiee ? 1 : 0;
    if (reponse)
        banc.d.messages->prevoir(reponse, QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?      "));
    if (reponse == ServiceMessages::Oui)
        banc.d.dialogues->prevoir(std::nullopt);
    fermer(banc, Route(route));
    if (reponse) {
        QCOMPARE(banc.d.messages->boites().last().style, ServiceMessages::OuiNonAnnuler + ServiceMessages::Question);
        QCOMPARE(banc.d.messages->boites().last().titre, banc.E().TitreProgramme);
    }

    // A "Yes" whose save dialog is cancelled keeps the game, as Cancel does.
    if (reponse == ServiceMessages::Annuler || reponse == ServiceMessages::Oui) {
        QVERIFY(p.Visible());
        QVERIFY(!QFile::exists(banc.chemin("option.ret")));
        QCOMPARE(banc.d.reglages->ecritures, 0);
        QCOMPARE(banc.E().PositionsQuestions[2][3], 76);
        banc.horloge->advance(2000);
        QCOMPARE(banc.d.fin->fins, 0);
        QVERIFY(banc.messagesEnOrdre());
        return;
    }
    QVERIFY(!p.Charge());
    QCOMPARE(banc.E().OuvertCJeu, 1);
    QCOMPARE(banc.lireFichier("option.ret"), OptionsAttendues);
    QCOMPARE(banc.d.reglages->ecritures, 6);
    QCOMPARE(banc.d.reglages->valeurs.value("Lance/Quest2").section(':', 3, 4), QStringLiteral("1:75"));
    QVERIFY(!banc.prog->frm2Dem().Charge());
    banc.horloge->advance(499);
    QCOMPARE(banc.d.fin->fins, 0);
    banc.horloge->advance(1);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

// Back to the home screen with the names and choices kept; the program goes on.
void TestPlateauCoque::nouvellePartie()
{
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    p.PartieModifiee = 1;
    // A cancelled closing drops the new-game request: quitting later ends the program.
    banc.d.messages->prevoir(ServiceMessages::Annuler);
    clic(p, "CmdNew");
    QVERIFY(p.Visible());
    QCOMPARE(p.NouvellePartie, 0);

    banc.d.messages->prevoir(ServiceMessages::Non);
    clic(p, "CmdNew");
    QVERIFY(!p.Charge());
    QCOMPARE(banc.E().OuvertCJeu, 0);
    banc.horloge->advance(2000);
    QVERIFY(banc.prog->frm2Dem().Visible());
    QCOMPARE(Banc::texte(banc.prog->frm2Dem(), "TxtJ1"), QStringLiteral("Solène"));
    QCOMPARE(banc.lireFichier("option.ret"), OptionsAttendues);
    QCOMPARE(banc.d.reglages->ecritures, 6);
    QCOMPARE(banc.d.fin->fins, 0);
    QVERIFY(banc.messagesEnOrdre());

    // The next start reads them back.
    Banc suivant;
    suivant.ecrireFichier("option.ret", banc.lireFichier("option.ret"));
    *suivant.d.reglages = *banc.d.reglages;
    suivant.demarrer();
    QCOMPARE(suivant.E().NomJ3, QStringLiteral("Maëlle"));
    QCOMPARE(suivant.E().Questionnaire, 4);
    QCOMPARE(suivant.E().PositionsQuestions[2][3], 1);
    QCOMPARE(suivant.E().PositionsQuestions[2][4], 75);
}

// "option.ret" that cannot be written: the player is told, the rest goes on.
void TestPlateauCoque::optionsNonEcrites()
{
    Banc banc;
    ouvrirPlateau(banc);
    QVERIFY(QDir(banc.dossier.path()).mkdir("option.ret"));
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("option.ret"));
    fermer(banc, ImageFermer);
    QCOMPARE(banc.d.messages->boites().last().style, ServiceMessages::BoutonOK + ServiceMessages::Exclamation);
    QCOMPARE(banc.d.reglages->ecritures, 6);
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoque::optionsIllisiblesAuDepart_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QByteArray>("avant");
    QTest::addColumn<QString>("cause");
    const QByteArray joueur = "Quest=5\r\nSonYN=0\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\nMinut=0\r\nDuree=60\r\n"
                              "ArretQG=1\r\nAide=2\r\nVitesse=1\r\n";
    QTest::newRow("no permission") << int(EACCES) << joueur << "Permission refusée";
    QTest::newRow("I/O error") << int(EIO) << joueur << "Erreur d'entrée/sortie de périphérique";
    // A damaged content is not the same: defaults, and written over.
    QTest::newRow("nine lines") << 0 << joueur.left(joueur.lastIndexOf("Vitesse")) << QString();
}

// "option.ret" is there but could not be read at start: the game plays on
// the defaults and, at the closing, leaves the file as it is (even if it
// could be read by then) and says the options were not saved, with the
// cause seen at start.
void TestPlateauCoque::optionsIllisiblesAuDepart()
{
    QFETCH(int, erreur);
    QFETCH(QByteArray, avant);
    QFETCH(QString, cause);
    Banc banc;
    banc.ecrireFichier("option.ret", avant);
    Fichiers::injecterErreurLecture(
        [=](const QString& chemin) { return chemin.endsWith(QStringLiteral("/option.ret")) ? erreur : 0; });
    ouvrirPlateau(banc);
    Fichiers::injecterErreurLecture({});
    QCOMPARE(banc.E().Aide, 1); // the default; the file says 2
    if (erreur)
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("« option.ret ».\r\n\r\n") + cause);
    fermer(banc, ImageFermer);
    QCOMPARE(banc.lireFichier("option.ret"), erreur ? avant : OptionsAttendues);
    // The positions are another store: written as usual.
    QCOMPARE(banc.d.reglages->ecritures, 6);
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

// A settings store that cannot be written: the player is told, the options
// file is still written and the program still ends.
void TestPlateauCoque::positionsNonEcrites()
{
    Banc banc;
    ouvrirPlateau(banc);
    banc.d.reglages->enEchec = true;
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("positions des questions"));
    fermer(banc, ImageFermer);
    QCOMPARE(banc.d.messages->boites().last().style, ServiceMessages::BoutonOK + ServiceMessages::Exclamation);
    QCOMPARE(banc.lireFichier("option.ret"), OptionsAttendues);
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(!banc.prog->frmErr().Charge());
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoque::magasinIllisibleAuDepart_data()
{
    QTest::addColumn<int>("erreur");
    QTest::addColumn<QString>("cause");
    QTest::newRow("no permission") << int(EACCES) << "Permission refusée";
    QTest::newRow("I/O error") << int(EIO) << "Erreur d'entrée/sortie de périphérique";
}

// The settings store on disk could not be read at its first read: at the
// closing it is left as it is, and the message gives the cause seen then.
void TestPlateauCoque::magasinIllisibleAuDepart()
{
    QFETCH(int, erreur);
    QFETCH(QString, cause);
    Banc banc;
    ouvrirPlateau(banc);
    const QByteArray avant = "[Lance]\nQuest1=9:9:9:9:9:9\n";
    banc.ecrireFichier("DirSav.ini", avant);
    const QString ini = banc.chemin("DirSav.ini");
    banc.d.reglages = nullptr; // the double goes: the store is the real one
    banc.prog->services.reglages = std::make_unique<ReglagesFichier>(ini);
    Fichiers::injecterErreurLecture([=](const QString& chemin) { return chemin == ini ? erreur : 0; });
    QCOMPARE(banc.prog->services.reglages->lire("Lance", "Quest1", "rien"), QString("rien"));
    Fichiers::injecterErreurLecture({});
    banc.d.messages->prevoir(ServiceMessages::OK,
                             QStringLiteral("positions des questions n'ont pas pu être enregistrées.\r\n\r\n") + cause);
    fermer(banc, ImageFermer);
    QCOMPARE(banc.lireFichier("DirSav.ini"), avant);
    banc.horloge->advance(500);
    QCOMPARE(banc.d.fin->fins, 1);
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoque::bureauRefuseSousUneFenetre()
{
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
    clic(p, "CmdScore");
    banc.horloge->advance(200);
    QVERIFY(banc.prog->frmDetailScor().Visible());
    banc.prog->modale1().fenetre()->close();
    banc.horloge->advance(2000);
    QVERIFY(p.Charge());
    QVERIFY(banc.prog->frmDetailScor().Visible());
    QVERIFY(!QFile::exists(banc.chemin("option.ret")));
    QCOMPARE(banc.d.fin->fins, 0);
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoque::accueilEtQuizzParLeBureau()
{
    Banc banc;
    banc.demarrer();
    banc.horloge->advance(200);
    // The error window closes as its "Fermer" does (114: it only closes).
    banc.prog->SignalementErreur(114, ErreurExecution(ErreurExecution::FichierIntrouvable));
    banc.prog->frmErr().fenetre()->close();
    QVERIFY(!banc.prog->frmErr().Charge());
    QCOMPARE(banc.d.fin->fins, 0);
    banc.prog->modale1().fenetre()->close();
    QCOMPARE(banc.d.fin->fins, 1); // "Quitter" of the home screen
}

void TestPlateauCoque::imageFermer()
{
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    QWidget* but22 = p.controle<QWidget>("But22");
    QWidget* fond = p.controle<QWidget>("ImgFond");
    QCOMPARE(p.controle<QWidget>("But2")->toolTip(), QStringLiteral("Quitter le programme"));
    souris(but22, QEvent::MouseMove, QPoint(5, 5));
    QVERIFY(!visible(p, "But22"));
    QVERIFY(visible(p, "But2"));
    souris(fond, QEvent::MouseMove, QPoint(300, 300));
    QVERIFY(visible(p, "But22"));
    QCOMPARE(p.PriseX, 300 * 15.0);
    QCOMPARE(p.PriseY, 300 * 15.0);
}

void TestPlateauCoque::regles_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("ouvre");
    QTest::newRow("F1") << int(Qt::Key_F1) << true;
    QTest::newRow("F2") << int(Qt::Key_F2) << false;
}

void TestPlateauCoque::regles()
{
    QFETCH(int, touche);
    QFETCH(bool, ouvre);
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    const QString regles = banc.E().cheminProgramme("Reglejeu.htm");
    // Whatever control has the focus.
    for (const char* nom : {"Foc", "CmdLance"}) {
        banc.d.shell->ouverts.clear();
        QWidget* w = p.controle<QWidget>(nom);
        w->setFocus();
        QTest::keyClick(w, Qt::Key(touche));
        QCOMPARE(banc.d.shell->ouverts, ouvre ? QStringList{regles} : QStringList{});
    }
    banc.d.shell->ouverts.clear();
    clic(p, "CmdAide");
    QCOMPARE(banc.d.shell->ouverts, QStringList{regles});
    QVERIFY(p.Visible());
}

void TestPlateauCoque::meilleursScores()
{
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Aucun score"));
    clic(p, "CmdScore");
    QVERIFY(!p.Enabled());
    banc.horloge->advance(200);
    clic(banc.prog->frmDetailScor(), "CmdFerme");
    QVERIFY(p.Enabled());
    // Options and about box hand over without leaving the board stuck.
    clic(p, "CmdOption");
    clic(p, "CmdInfo");
    QVERIFY(p.Visible());
    QVERIFY(banc.messagesEnOrdre());
}

void TestPlateauCoque::glisser_data()
{
    QTest::addColumn<QString>("controle");
    QTest::addColumn<int>("bouton");
    QTest::newRow("background, left") << "ImgFond" << int(Qt::LeftButton);
    QTest::newRow("background, right") << "ImgFond" << int(Qt::RightButton);
    QTest::newRow("info, left") << "LblInfo2" << int(Qt::LeftButton);
}

void TestPlateauCoque::glisser()
{
    QFETCH(QString, controle);
    QFETCH(int, bouton);
    Banc banc;
    FrmCJeu& p = ouvrirPlateau(banc);
    QWidget* w = p.controle<QWidget>(controle);
    const float left = p.Left(), top = p.Top();
    const auto b = Qt::MouseButton(bouton);
    souris(w, QEvent::MouseButtonPress, QPoint(40, 40), b, b);
    // Down a few pixels: the board fits the frame with about eight pixels of
    // room above and below it.
    souris(w, QEvent::MouseMove, QPoint(52, 45), Qt::NoButton, b);
    souris(w, QEvent::MouseButtonRelease, QPoint(52, 45), b, Qt::NoButton);
    QCOMPARE(p.Left(), left + 12 * 15);
    QCOMPARE(p.Top(), top + 5 * 15);
    souris(w, QEvent::MouseMove, QPoint(80, 80));
    QCOMPARE(p.Left(), left + 12 * 15);
}

QTEST_MAIN(TestPlateauCoque)
#include "tst_plateaucoque.moc"
