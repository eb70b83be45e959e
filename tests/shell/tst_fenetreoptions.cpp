#include "board/FrmCJeu.h"
#include "platform/Palette.h"
#include "platform/ReglagesBureau.h"
#include "shell/FrmOp.h"
#include "support/Banc.h"
#include "support/Contraste.h"
#include "support/PlateauAide.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace PlateauAide;

// The options window opened from the board: what it shows, what each
// control stores and when, and what closing it takes from the boxes.
class TestFenetreOptions : public QObject {
    Q_OBJECT
private slots:
    void ouvrirFermerSansToucher_data();
    void ouvrirFermerSansToucher();
    void ongletsUnePageALaFois();
    void tempsDeReflexion_data();
    void tempsDeReflexion();
    void defautDepuisUneAutrePage_data();
    void defautDepuisUneAutrePage();
    void listeLisibleApresUnChoix();
    void minutageGriseEtRafraichi();
    void casesPrisesALaFermeture();
    void choixPrisAussitot();
    void defautApplique();
    void initialiserPositions_data();
    void initialiserPositions();
    void boitesInformation_data();
    void boitesInformation();
    void boutonsSysteme();
    void leCoupSuivantSuitLesChoix();
    void reglagesDuBureau_data();
    void reglagesDuBureau();
};

namespace {

struct Options {
    int minut, son, duree, arret, delai, questionnaire;
};

FrmOp& ouvrirOptions(Banc& banc, const Options& o)
{
    ouvrir(banc, 1);
    EtatPartage& E = banc.E();
    E.Minut = static_cast<std::uint8_t>(o.minut);
    E.SonYN = static_cast<std::uint8_t>(o.son);
    E.Duree = static_cast<std::int16_t>(o.duree);
    E.ArretQG = static_cast<std::int16_t>(o.arret);
    E.DelaiPion = static_cast<std::int16_t>(o.delai);
    E.Questionnaire = static_cast<std::uint8_t>(o.questionnaire);
    FrmOp& op = banc.prog->frmOp();
    op.ouvrirDepuisPlateau();
    banc.horloge->advance(200);
    return op;
}

Options lues(Banc& banc)
{
    const EtatPartage& E = banc.E();
    return {E.Minut, E.SonYN, E.Duree, E.ArretQG, E.DelaiPion, E.Questionnaire};
}

bool coche(const FrmOp& op, const char* nom) { return op.controle<QAbstractButton>(QString::fromLatin1(nom))->isChecked(); }

// Picks an item of the time list with the keyboard, as a player may.
void choisirTemps(FrmOp& op, const QString& texte)
{
    auto* cbo = op.controle<QComboBox>(QStringLiteral("Cbo"));
    QVERIFY(cbo->isEnabled());
    cbo->setFocus();
    QTest::keyClick(cbo, Qt::Key_Home);
    for (int garde = 0; cbo->currentText() != texte && garde < 8; ++garde)
        QTest::keyClick(cbo, Qt::Key_Down);
    QCOMPARE(cbo->currentText(), texte);
}

// A check box takes clicks on its box and caption only, not across its whole width.
void cocher(const FrmOp& op, const char* nom)
{
    QWidget* w = op.controle(QString::fromLatin1(nom));
    QVERIFY(w && w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(8, w->height() / 2));
}

void fermer(Banc& banc) { clic(banc.prog->frmOp(), QStringLiteral("CmdFerme")); }

} // namespace

void TestFenetreOptions::ouvrirFermerSansToucher_data()
{
    QTest::addColumn<int>("minut");
    QTest::addColumn<int>("son");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("arret");
    QTest::addColumn<int>("delai");
    QTest::addColumn<int>("questionnaire");
    QTest::addColumn<int>("dureeApres");
    QTest::addColumn<QString>("temps");
    QTest::newRow("defaults of option.ret") << 1 << 1 << 120 << 0 << 350 << 2 << 120 << "2 mn";
    QTest::newRow("all off, fast, 1 mn") << 0 << 0 << 60 << 1 << 250 << 1 << 60 << "1 mn";
    QTest::newRow("5 mn, difficult") << 1 << 0 << 300 << 1 << 350 << 3 << 300 << "5 mn";
    QTest::newRow("odd time becomes 2 mn") << 1 << 1 << 90 << 0 << 350 << 4 << 120 << "2 mn";
    QTest::newRow("questionnaire 5 stays") << 1 << 1 << 180 << 0 << 350 << 5 << 180 << "3 mn";
    QTest::newRow("questionnaire 6 stays") << 0 << 1 << 0 << 0 << 250 << 6 << 120 << "2 mn";
}

void TestFenetreOptions::ouvrirFermerSansToucher()
{
    QFETCH(int, minut);
    QFETCH(int, son);
    QFETCH(int, duree);
    QFETCH(int, arret);
    QFETCH(int, delai);
    QFETCH(int, questionnaire);
    QFETCH(int, dureeApres);
    QFETCH(QString, temps);
    Banc banc;
    ouvrir(banc, 1);
    EtatPartage& E = banc.E();
    E.Minut = static_cast<std::uint8_t>(minut);
    E.SonYN = static_cast<std::uint8_t>(son);
    E.Duree = static_cast<std::int16_t>(duree);
    E.ArretQG = static_cast<std::int16_t>(arret);
    E.DelaiPion = static_cast<std::int16_t>(delai);
    E.Questionnaire = static_cast<std::uint8_t>(questionnaire);
    FrmCJeu& plateau = banc.prog->frmCJeu();
    FrmOp& op = banc.prog->frmOp();
    op.ouvrirDepuisPlateau();
    QVERIFY(!plateau.Enabled());
    QVERIFY(!op.Visible());
    banc.horloge->advance(199);
    QVERIFY(!op.Visible());
    banc.horloge->advance(1);
    QVERIFY(op.Visible());

    QCOMPARE(Banc::texte(op, "Lbl(7)"), QStringLiteral("Paramètres du jeu Tolvane"));
    QCOMPARE(Banc::texte(op, "TxtCbo"), temps);
    QCOMPARE(Banc::texte(op, "ChkTps"), minut == 1 ? QStringLiteral("Minutage des questions en service")
                                                   : QStringLiteral("Minutage des questions hors service"));
    QCOMPARE(Banc::texte(op, "ChkSon"), son == 1 ? QStringLiteral("Sons en service") : QStringLiteral("Sons hors service"));
    QCOMPARE(Banc::texte(op, "ChkArretQG"),
             arret == 1 ? QStringLiteral("Arrêt systématique sur les cases de quartier général.")
                        : QStringLiteral("Arrêt non systématique sur les cases de quartier général."));
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(coche(op, qPrintable(QStringLiteral("Opt%1").arg(n))), n == questionnaire);
    QCOMPARE(coche(op, "Opt11"), delai == 250);
    QCOMPARE(coche(op, "Opt12"), delai == 350);
    banc.horloge->advance(50);
    QVERIFY(op.controle("Foc")->hasFocus());

    fermer(banc);
    QVERIFY(!op.Charge());
    QVERIFY(plateau.Enabled());
    QCOMPARE(int(E.Minut), minut);
    QCOMPARE(int(E.SonYN), son);
    QCOMPARE(int(E.Duree), dureeApres);
    QCOMPARE(int(E.ArretQG), arret);
    QCOMPARE(int(E.DelaiPion), delai);
    QCOMPARE(int(E.Questionnaire), questionnaire);
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::ongletsUnePageALaFois()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    auto pagesVisibles = [&] {
        QList<int> v;
        for (int n = 1; n <= 4; ++n)
            if (visible(op, QStringLiteral("Fra0%1").arg(n)))
                v.append(n);
        return v;
    };
    QCOMPARE(pagesVisibles(), QList<int>{1});
    QVERIFY(!actif(op, "CmdFra1"));
    for (int n : {3, 2, 4, 1, 4}) {
        clic(op, QStringLiteral("CmdFra%1").arg(n));
        QCOMPARE(pagesVisibles(), QList<int>{n});
        for (int k = 1; k <= 4; ++k) {
            QCOMPARE(actif(op, QStringLiteral("CmdFra%1").arg(k)), k != n);
            QCOMPARE(actif(op, QStringLiteral("Fra0%1").arg(k)), k == n);
        }
        // Every page takes the first page's place.
        QCOMPARE(left(op, QStringLiteral("Fra0%1").arg(n)), left(op, "Fra01"));
        QCOMPARE(top(op, QStringLiteral("Fra0%1").arg(n)), top(op, "Fra01"));
    }
    // Each opening starts on the first page again.
    fermer(banc);
    op.ouvrirDepuisPlateau();
    banc.horloge->advance(200);
    QCOMPARE(pagesVisibles(), QList<int>{1});
}

void TestFenetreOptions::tempsDeReflexion_data()
{
    QTest::addColumn<QString>("choix");
    QTest::addColumn<int>("reponseDefaut"); // 0: no "Défaut"
    QTest::addColumn<int>("attendu");
    QTest::newRow("5 mn") << "5 mn" << 0 << 300;
    QTest::newRow("1 mn") << "1 mn" << 0 << 60;
    QTest::newRow("3 mn then Défaut, Yes") << "3 mn" << int(ServiceMessages::Oui) << 120;
    QTest::newRow("5 mn then Défaut, No") << "5 mn" << int(ServiceMessages::Non) << 300;
}

void TestFenetreOptions::tempsDeReflexion()
{
    QFETCH(QString, choix);
    QFETCH(int, reponseDefaut);
    QFETCH(int, attendu);
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 60, 0, 350, 2});
    choisirTemps(op, choix);
    QVERIFY(!visible(op, "TxtCbo"));
    QCOMPARE(int(banc.E().Duree), FrmOp::dureeDuTexte(choix)); // stored at once
    if (reponseDefaut) {
        banc.d.messages->prevoir(reponseDefaut, QStringLiteral("Appliquer les options par défaut ?      "));
        clic(op, "CmdInit");
        QCOMPARE(visible(op, "TxtCbo"), reponseDefaut == ServiceMessages::Oui);
    }
    fermer(banc);
    QCOMPARE(int(banc.E().Duree), attendu);
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::defautDepuisUneAutrePage_data()
{
    QTest::addColumn<QStringList>("gestes"); // in order: an item of the list, "Défaut", a page's tab
    QTest::addColumn<int>("attendu");
    QTest::newRow("5 mn, Défaut, then page 2") << QStringList{"5 mn", "CmdInit", "CmdFra2"} << 120;
    QTest::newRow("5 mn, page 3, then Défaut") << QStringList{"5 mn", "CmdFra3", "CmdInit"} << 120;
    QTest::newRow("page 4, Défaut") << QStringList{"CmdFra4", "CmdInit"} << 120;
    QTest::newRow("Défaut, 3 mn, then page 2") << QStringList{"CmdInit", "3 mn", "CmdFra2"} << 180;
    QTest::newRow("1 mn, Défaut, page 2, back to page 1")
        << QStringList{"1 mn", "CmdInit", "CmdFra2", "CmdFra1"} << 120;
}

// The window closed from another page than the times' one: the time kept is
// the one the first page shows.
void TestFenetreOptions::defautDepuisUneAutrePage()
{
    QFETCH(QStringList, gestes);
    QFETCH(int, attendu);
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 300, 0, 350, 2});
    for (const QString& geste : gestes) {
        if (geste == "CmdInit") {
            banc.d.messages->prevoir(ServiceMessages::Oui, QStringLiteral("Appliquer les options par défaut ?"));
            clic(op, geste);
            banc.horloge->advance(50);
        } else if (geste.startsWith("CmdFra")) {
            clic(op, geste);
        } else {
            choisirTemps(op, geste);
        }
    }
    fermer(banc);
    QCOMPARE(int(banc.E().Duree), attendu);
    QVERIFY(banc.messagesEnOrdre());
}

// Once an item is picked the list shows its own box: dark text on a light
// face, in the box and in the open list alike.
void TestFenetreOptions::listeLisibleApresUnChoix()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    choisirTemps(op, "3 mn");
    QVERIFY(!visible(op, "TxtCbo"));
    auto* cbo = op.controle<QComboBox>("Cbo");
    QVERIFY(visible(op, "Cbo"));
    const QPalette p = cbo->palette();
    QVERIFY2(contraste(p.color(QPalette::ButtonText), p.color(QPalette::Button)) >= 4.5, "face");
    QVERIFY2(contraste(p.color(QPalette::Text), p.color(QPalette::Base)) >= 4.5, "box");
    const QPalette v = cbo->view()->palette();
    QVERIFY2(contraste(v.color(QPalette::Text), v.color(QPalette::Base)) >= 4.5, "open list");
    QVERIFY2(contraste(v.color(QPalette::HighlightedText), v.color(QPalette::Highlight)) >= 4.5, "item under the mouse");

    // Drawn: the face is light, not the page's navy.
    const QImage image = cbo->grab().toImage();
    const QColor milieu = image.pixelColor(image.width() / 3, image.height() / 2);
    QVERIFY2(contraste(milieu, Palette::bleuNuit()) >= 4.5, qPrintable(milieu.name()));
}

void TestFenetreOptions::minutageGriseEtRafraichi()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {0, 1, 180, 0, 350, 2});
    auto* txt = op.controle<QLineEdit>("TxtCbo");
    QVERIFY(!actif(op, "Cbo"));
    QCOMPARE(txt->palette().color(QPalette::Text), Palette::grisClair());
    cocher(op, "ChkTps");
    QVERIFY(!actif(op, "Cbo")); // the refresh comes 50 ms later
    banc.horloge->advance(50);
    QVERIFY(actif(op, "Cbo"));
    QVERIFY(txt->palette().color(QPalette::Text) != Palette::grisClair());
    QCOMPARE(Banc::texte(op, "ChkTps"), QStringLiteral("Minutage des questions en service"));
    QCOMPARE(int(banc.E().Minut), 0); // taken at closing only
    fermer(banc);
    QCOMPARE(int(banc.E().Minut), 1);
    QCOMPARE(int(banc.E().Duree), 180);
}

void TestFenetreOptions::casesPrisesALaFermeture()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    cocher(op, "ChkSon");
    clic(op, "CmdFra2");
    cocher(op, "ChkArretQG");
    banc.horloge->advance(50);
    QCOMPARE(Banc::texte(op, "ChkSon"), QStringLiteral("Sons hors service"));
    QCOMPARE(Banc::texte(op, "ChkArretQG"), QStringLiteral("Arrêt systématique sur les cases de quartier général."));
    QCOMPARE(int(banc.E().SonYN), 1);
    QCOMPARE(int(banc.E().ArretQG), 0);
    fermer(banc);
    QCOMPARE(int(banc.E().SonYN), 0);
    QCOMPARE(int(banc.E().ArretQG), 1);
    // The next board sound follows the choice.
    banc.d.son->joues.clear();
    banc.prog->JouerSon(QStringLiteral("WSon05.wav"));
    QVERIFY(banc.d.son->joues.isEmpty());
}

void TestFenetreOptions::choixPrisAussitot()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 5});
    clic(op, "CmdFra2");
    clic(op, "Opt11");
    QCOMPARE(int(banc.E().DelaiPion), 250);
    clic(op, "CmdFra3");
    clic(op, "Opt3");
    QCOMPARE(int(banc.E().Questionnaire), 3);
    QCOMPARE(int(banc.E().QuestionnaireCharge), 0); // the questions in memory stay
    fermer(banc);
    QCOMPARE(int(banc.E().DelaiPion), 250);
    QCOMPARE(int(banc.E().Questionnaire), 3);
}

void TestFenetreOptions::defautApplique()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {0, 0, 300, 0, 250, 5});
    banc.d.messages->prevoir(ServiceMessages::Oui);
    clic(op, "CmdInit");
    const auto& boite = banc.d.messages->boites().value(0);
    QCOMPARE(boite.style, 36);
    QCOMPARE(boite.titre, QStringLiteral("Tolvane"));
    QCOMPARE(boite.texte, QStringLiteral("Appliquer les options par défaut ?      "));
    const Options o = lues(banc); // all six at once
    QCOMPARE(o.questionnaire, 2);
    QCOMPARE(o.son, 1);
    QCOMPARE(o.minut, 1);
    QCOMPARE(o.duree, 120);
    QCOMPARE(o.arret, 1);
    QCOMPARE(o.delai, 350);
    QVERIFY(coche(op, "Opt2"));
    QVERIFY(coche(op, "Opt12"));
    QVERIFY(actif(op, "Cbo"));
    banc.horloge->advance(50);
    QCOMPARE(Banc::texte(op, "ChkSon"), QStringLiteral("Sons en service"));
    QCOMPARE(Banc::texte(op, "TxtCbo"), QStringLiteral("2 mn"));
    fermer(banc);
    const Options apres = lues(banc);
    QCOMPARE(apres.minut, 1);
    QCOMPARE(apres.son, 1);
    QCOMPARE(apres.arret, 1);
    QCOMPARE(apres.duree, 120);
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::initialiserPositions_data()
{
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("remisAUn");
    QTest::newRow("Yes") << int(ServiceMessages::Oui) << true;
    QTest::newRow("No") << int(ServiceMessages::Non) << false;
}

void TestFenetreOptions::initialiserPositions()
{
    QFETCH(int, reponse);
    QFETCH(bool, remisAUn);
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    for (int q = 1; q <= 6; ++q)
        for (int k = 0; k < 6; ++k)
            banc.E().PositionsQuestions[q][k] = static_cast<std::int16_t>(10 * q + k + 2);
    const auto avant = banc.E().PositionsQuestions;
    banc.d.messages->prevoir(reponse, QStringLiteral("Initialiser les questionnaires en début de liste ?            "));
    clic(op, "CmdFra3");
    clic(op, "CmdInitQust");
    QCOMPARE(banc.d.messages->boites().value(0).style, 308); // No is the default button
    QCOMPARE(banc.d.messages->boites().value(0).titre, QStringLiteral("Tolvane"));
    for (int q = 1; q <= 6; ++q)
        for (int k = 0; k < 6; ++k)
            QCOMPARE(banc.E().PositionsQuestions[q][k], remisAUn ? std::int16_t(1) : avant[q][k]);
    QCOMPARE(banc.d.reglages->ecritures, 0); // written when the board closes
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::boitesInformation_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("lignes");
    QTest::addColumn<QString>("premiere");
    QTest::addColumn<QString>("blancs"); // a line that keeps its blanks
    QTest::addColumn<QString>("fin");
    QTest::newRow("stop rule") << 2 << "CmdInfo1" << 12
                               << "Arrêt systématique sur les cases de quartier général : "
                               << "Quelle que soit la valeur du dé, le camembert ne dépassera pas les cases de quartier "
                                  "général.            \r\n"
                               << "partie de Savarix.\r\n\r\n";
    QTest::newRow("positions") << 3 << "CmdInfo2" << 9 << "Initialisation des questionnaires : "
                               << "\r\nne  pourra être re - proposée tant que  toutes les autres  questions n'auront  "
                                  "pas été affichées,\r\n"
                               << "cliquez sur ''Initialiser ... ''.\r\n\r\n";
    QTest::newRow("questionnaires") << 3 << "CmdInfo3" << 4
                                    << "Le jeu contient 900 questions divisées en trois questionnaires:"
                                    << "Le questionnaire '' Panaché ''      \r\n est un mélange"
                                    << "choisir la difficulté du dictionnaire.";
}

void TestFenetreOptions::boitesInformation()
{
    QFETCH(int, page);
    QFETCH(QString, bouton);
    QFETCH(int, lignes);
    QFETCH(QString, premiere);
    QFETCH(QString, blancs);
    QFETCH(QString, fin);
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    clic(op, QStringLiteral("CmdFra%1").arg(page));
    banc.horloge->advance(50);
    banc.d.messages->prevoir(ServiceMessages::OK);
    clic(op, bouton);
    const auto& boite = banc.d.messages->boites().value(0);
    QCOMPARE(boite.style, 64);
    QCOMPARE(boite.titre, QStringLiteral("Information"));
    const QStringList l = boite.texte.split(QStringLiteral("\r\n"));
    QCOMPARE(l.size(), lignes);
    QCOMPARE(l.first(), premiere);
    QVERIFY2(boite.texte.contains(blancs), qPrintable(boite.texte));
    QVERIFY(boite.texte.endsWith(fin));
    QCOMPARE(int(banc.E().ReponseMessage), int(ServiceMessages::OK));
    banc.horloge->advance(50);
    QVERIFY(op.controle("Foc")->hasFocus());
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::boutonsSysteme()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    clic(op, "CmdFra4");
    QCOMPARE(Banc::texte(op, "CmdSys1"), QStringLiteral("Propriété de l'affichage"));
    QCOMPARE(Banc::texte(op, "CmdSys4"), QStringLiteral("Options d'accessibilités"));
    banc.d.reglagesBureau->disponible = false; // a desktop without them: nothing shows
    for (int n = 1; n <= 4; ++n)
        clic(op, QStringLiteral("CmdSys%1").arg(n));
    using P = ServiceReglagesBureau::Panneau;
    QCOMPARE(banc.d.reglagesBureau->ouverts, (QList<P>{P::Affichage, P::Souris, P::Son, P::Accessibilite}));
    QVERIFY(op.Visible());
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetreOptions::leCoupSuivantSuitLesChoix()
{
    Banc banc;
    FrmOp& op = ouvrirOptions(banc, {1, 1, 120, 0, 350, 2});
    clic(op, "CmdFra2");
    clic(op, "Opt11");
    fermer(banc);
    FrmCJeu& p = banc.prog->frmCJeu();
    QVERIFY(p.Enabled());
    lancer(banc, 3);
    clic(p, fleche(0));
    QVERIFY(p.minuterieCoup().enMarche());
    QCOMPARE(p.minuterieCoup().Interval(), 250); // the fast token
    QCOMPARE(marche(banc), QStringList({"1", "2", "3"}));
}

void TestFenetreOptions::reglagesDuBureau_data()
{
    QTest::addColumn<QString>("bureau");
    QTest::addColumn<int>("panneau");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("GNOME display") << "GNOME" << 0 << "gnome-control-center" << QStringList{"display"};
    QTest::newRow("Ubuntu mouse") << "ubuntu:GNOME" << 1 << "gnome-control-center" << QStringList{"mouse"};
    QTest::newRow("KDE sound") << "KDE" << 2 << "systemsettings" << QStringList{"kcm_pulseaudio"};
    QTest::newRow("XFCE accessibility") << "XFCE" << 3 << "xfce4-accessibility-settings" << QStringList{};
    QTest::newRow("LXQt accessibility: none") << "LXQt" << 3 << "" << QStringList{};
    QTest::newRow("unknown desktop") << "Plan9" << 0 << "" << QStringList{};
    QTest::newRow("no desktop") << "" << 0 << "" << QStringList{};
}

void TestFenetreOptions::reglagesDuBureau()
{
    QFETCH(QString, bureau);
    QFETCH(int, panneau);
    QFETCH(QString, programme);
    QFETCH(QStringList, arguments);
    const auto commandes = ReglagesBureau::commandes(bureau, static_cast<ServiceReglagesBureau::Panneau>(panneau));
    if (programme.isEmpty()) {
        QVERIFY(commandes.isEmpty());
        return;
    }
    QVERIFY(!commandes.isEmpty());
    QCOMPARE(commandes.first().programme, programme);
    QCOMPARE(commandes.first().arguments, arguments);
}

QTEST_MAIN(TestFenetreOptions)
#include "tst_fenetreoptions.moc"
