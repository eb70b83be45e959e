#include "platform/ErreurExecution.h"
#include "platform/Palette.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PartieAide.h"

#include "shell/Modale1.h"

#include <QMouseEvent>

using namespace PartieAide;

// The question window and the category-choice window on their own: the
// board is open, the move engine's hand-over is made directly.
class TestQuestion : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void notice_data();
    void notice();
    void clignotement();
    void verdict_data();
    void verdict();
    void decompte();
    void reponsePendantLAlerte();
    void decompteSansSon();
    void sansDecompte();
    void erreurAuChargement();
    void glisser();
    void choixDeuxJoueurs_data();
    void choixDeuxJoueurs();
    void choixAvantLAnnonce();
    void doubleClicUnSeulChoix();
    void nomDeLaCategorie();
    void choixSurHorlogeReelle();
};

namespace {

const QString S = QStringLiteral("\r\n");

FrmCJeu& plateau(Banc& banc, int joueurs = 1) { return plateauAvecQuestions(banc, joueurs); }

FrmQuest& poser(Banc& banc, const QString& typeCase, const QString& categorie)
{
    return poserQuestion(banc, typeCase, categorie);
}

QColor couleur(const Forme& f, const char* nom)
{
    return f.controle<QWidget>(QString::fromLatin1(nom))->palette().color(QPalette::WindowText);
}

} // namespace

void TestQuestion::placement_data()
{
    QTest::addColumn<int>("joueurs");
    QTest::addColumn<int>("joueur"); // JoueurQuiJoue
    QTest::addColumn<float>("ecart");  // playing token's Top minus the centre marker's Top
    QTest::addColumn<float>("decalage");
    QTest::newRow("red token level with the centre: below the middle") << 1 << 0 << 0.0f << 2200.0f;
    QTest::newRow("red token one twip lower: above") << 1 << 0 << 1.0f << -2200.0f;
    QTest::newRow("red token higher: below") << 1 << 0 << -3000.0f << 2200.0f;
    QTest::newRow("player 1, red token lower: above") << 2 << 1 << 2500.0f << -2200.0f;
    QTest::newRow("player 1, red token higher: below") << 2 << 1 << -2500.0f << 2200.0f;
    QTest::newRow("player 2, blue token lower: above") << 2 << 2 << 2500.0f << -2200.0f;
    QTest::newRow("player 2, blue token higher: below") << 2 << 2 << -2500.0f << 2200.0f;
}

void TestQuestion::placement()
{
    QFETCH(int, joueurs);
    QFETCH(int, joueur);
    QFETCH(float, ecart);
    QFETCH(float, decalage);
    Banc banc;
    FrmCJeu& p = plateau(banc, joueurs);
    banc.E().JoueurQuiJoue = static_cast<std::uint8_t>(joueur);
    // The other token stands far the other way: only the playing one counts.
    const QString pion = joueur == 2 ? QStringLiteral("CamB") : QStringLiteral("CamR");
    Controle::setTop(controle(p, pion), top(p, "Lab(0)") + ecart);
    if (joueurs == 2)
        Controle::setTop(controle(p, joueur == 2 ? "CamR" : "CamB"), top(p, "Lab(0)") - ecart);
    FrmQuest& q = poser(banc, "CasN", "QueB");
    QCOMPARE(q.Left(), p.Left() + (p.Width() - q.Width()) / 2);
    QCOMPARE(q.Top(), p.Top() + (p.Height() - q.Height()) / 2 + decalage);
    // The window covers half the board, never the die of the roll.
    QCOMPARE(desCaches(p, q), QList<int>());
}

void TestQuestion::notice_data()
{
    QTest::addColumn<QString>("typeCase");
    QTest::addColumn<QString>("categorie"); // chosen on the centre
    QTest::addColumn<QList<int>>("tenus");
    QTest::addColumn<bool>("montre");
    QTest::newRow("headquarters, wedge missing") << "CasQ" << "QueR" << QList<int>{0} << true;
    QTest::newRow("headquarters, wedge held") << "CasQ" << "QueR" << QList<int>{1} << false;
    QTest::newRow("headquarters, six wedges") << "CasQ" << "QueR" << QList<int>{0, 1, 2, 3, 4, 5} << false;
    QTest::newRow("ordinary square") << "CasN" << "QueR" << QList<int>{} << false;
    QTest::newRow("centre, chosen wedge missing") << "CasC" << "QueV" << QList<int>{0, 1} << true;
    QTest::newRow("centre, chosen wedge held") << "CasC" << "QueB" << QList<int>{0, 1} << false;
}

void TestQuestion::notice()
{
    QFETCH(QString, typeCase);
    QFETCH(QString, categorie);
    QFETCH(QList<int>, tenus);
    QFETCH(bool, montre);
    Banc banc;
    plateau(banc);
    EtatPartage& E = banc.E();
    for (int k : tenus)
        E.Triangles1[k] = 1;
    E.NbTriangles1 = static_cast<std::int16_t>(tenus.size());
    FrmQuest& q = poser(banc, typeCase, typeCase == "CasC" ? QStringLiteral("QueM") : categorie);
    if (typeCase == "CasC") {
        choisirCategorie(banc, QStringLiteral("Img") + QString::fromLatin1(
                                   Categories::parIndex(Categories::indexDuCode(categorie)).suffixe));
        QCOMPARE(E.CategorieChoisie, 0);
    } else {
        banc.horloge->advance(100);
    }
    QCOMPARE(E.Categorie, categorie);
    QCOMPARE(q.TimCligno.enMarche(), montre);
    QCOMPARE(q.controle<QWidget>("LblCam")->isVisible() || !q.controle<QWidget>("LblCam")->isHidden(), montre);
    if (montre)
        QCOMPARE(Banc::texte(q, "LblCam"), " Attention !" + S + "Question" + S + "valant pour" + S + "un camembert");
    attendreQuestion(banc);
    QVERIFY(Banc::texte(q, "LblQue").contains(categorie + " n°1,"));
}

// Six half-second periods on, five off, then gone; an answer ends it for good.
void TestQuestion::clignotement()
{
    Banc banc;
    plateau(banc);
    FrmQuest& q = poser(banc, "CasQ", "QueO");
    QWidget* lbl = q.controle<QWidget>("LblCam");
    QWidget* sha = q.controle<QWidget>("ShaCam");
    QString vu;
    for (int t = 0; t < 12; ++t) {
        banc.horloge->advance(t == 0 ? 100 : 500);
        QCOMPARE(sha->isHidden(), lbl->isHidden());
        vu += lbl->isHidden() ? QLatin1Char('.') : QLatin1Char('X');
    }
    QCOMPARE(vu, QStringLiteral("X.X.X.X.X.X."));
    QVERIFY(!q.TimCligno.enMarche());
    QCOMPARE(q.CompteurClignotement, 11);

    // Answered while the notice shows: hidden at once and for good.
    q.Unload();
    FrmQuest& r = poser(banc, "CasQ", "QueO");
    banc.horloge->advance(1100);
    QVERIFY(!r.controle<QWidget>("LblCam")->isHidden());
    clic(r, bouton(1));
    QVERIFY(r.controle<QWidget>("LblCam")->isHidden());
    QCOMPARE(r.CompteurClignotement, 20);
    banc.horloge->advance(500);
    QVERIFY(!r.TimCligno.enMarche());
    banc.horloge->advance(5000);
    QVERIFY(r.controle<QWidget>("LblCam")->isHidden());
}

void TestQuestion::verdict_data()
{
    QTest::addColumn<bool>("juste");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

void TestQuestion::verdict()
{
    QFETCH(bool, juste);
    Banc banc;
    FrmCJeu& p = plateau(banc);
    banc.E().PositionsQuestions[2][2] = 7; // QueJ n°7: right answer 4
    FrmQuest& q = poser(banc, "CasN", "QueJ");
    attendreQuestion(banc);
    QCOMPARE(q.NumeroQuestion, 7);
    QCOMPARE(q.NumeroBonneReponse, 4);
    QCOMPARE(banc.E().PositionsQuestions[2][2], 8);
    QVERIFY(visible(q, "ImgJau"));
    QVERIFY(!visible(q, "ImgBle"));
    const QColor bleu = couleur(q, "LblInd1");
    const float typeTop = top(q, "LblType");
    for (const char* n : {"CmdContinuer", "LblLaQue", "CmdLaQue", "LblRep", "LblInd1", "LblTps"})
        QVERIFY2(!visible(q, n), n);
    banc.d.son->joues.clear();

    const int choisi = juste ? 4 : 2;
    const QString proposition = Banc::texte(q, QStringLiteral("LblR%1").arg(choisi));
    clic(q, bouton(choisi));
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!visible(q, bouton(i))); // a second verdict is impossible
    for (const char* n : {"LblQue", "LblR1", "LblR4"})
        QVERIFY2(!visible(q, n), n);
    QCOMPARE(q.ReponseChoisie, proposition);
    QCOMPARE(Banc::texte(q, "LblRep"), QStringLiteral("T QueJ-7, choix 4 à 5 €"));
    QCOMPARE(Banc::texte(q, "LblRep1"), QStringLiteral("La réponse était :"));
    QCOMPARE(top(q, "LblType"), typeTop + 60);
    QCOMPARE(int(banc.E().ReponseJuste), juste ? 1 : 0);
    QCOMPARE(sons(banc), QStringList{juste ? "WSon04.wav" : "WSon08.wav"});
    QCOMPARE(Banc::texte(q, "LblInd1"), juste ? QStringLiteral("Bravo !") : QStringLiteral("Désolé !"));
    // The instruction's blanks do not break on screen.
    const QString consigne = QStringLiteral("Cliquez sur '' Continuer ''").replace(QLatin1Char(' '), QChar(0x00A0));
    QCOMPARE(Banc::texte(q, "LblInd2"),
             juste ? QStringLiteral("Vous avez répondu correctement à la question.  ") + consigne
                   : "Mauvaise réponse." + S + consigne);
    QCOMPARE(couleur(q, "LblInd1"), juste ? bleu : Palette::bgr(0x0000C0));
    QCOMPARE(couleur(q, "LblRep"), juste ? bleu : Palette::bgr(0x0000C0));
    for (const char* n : {"CmdContinuer", "LblLaQue", "CmdLaQue"})
        QVERIFY2(visible(q, n), n);

    // The recap shows the texts as they were displayed.
    QString recap = "La question était: " + S + S + "   T QueJ n°7, quelle réponse ?      " + S + S;
    for (int i = 1; i <= 4; ++i)
        recap += QStringLiteral("        %1 - T QueJ-7, choix %1 à 5 €").arg(i) + S;
    recap += S + "La bonne réponse était '' T QueJ-7, choix 4 à 5 € ''." + S + S;
    recap += juste ? QStringLiteral("et vous avez répondu correctement.")
                   : "Vous avez malheureusement répondu '' " + proposition + " ''.      " + S + S;
    banc.d.messages->prevoir(ServiceMessages::OK);
    clic(q, "CmdLaQue");
    QCOMPARE(banc.d.messages->boites().last().texte, recap);
    QCOMPARE(banc.d.messages->boites().last().style, 64);

    // "Continuer" hands back: the board is usable, saving is offered, and
    // the follow-up comes 50 ms later.
    QVERIFY(!p.Enabled());
    clic(q, "CmdContinuer");
    QVERIFY(!q.Charge());
    QVERIFY(p.Enabled());
    QVERIFY(actif(p, "CmdEnregistre"));
    QCOMPARE(p.TimRetQuest.Interval(), 50);
    banc.horloge->advance(50);
    QCOMPARE(Banc::texte(p, juste ? "LblQuesR1" : "LblQuesF1"), QStringLiteral("1"));
    QVERIFY(banc.messagesEnOrdre());
}

// 60 seconds: the warning from 15 down to 2, 0 after 60 s, out after 61 s.
void TestQuestion::decompte()
{
    Banc banc;
    FrmCJeu& p = plateau(banc);
    banc.E().Minut = 1;
    banc.E().Duree = 60;
    FrmQuest& q = poser(banc, "CasN", "QueV");
    banc.horloge->advance(100);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("60"));
    QVERIFY(!q.controle<QWidget>("LblTps")->isHidden());
    banc.horloge->advance(500);
    QVERIFY(q.Visible());
    banc.d.son->joues.clear();
    banc.horloge->advance(44000 - 500);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("16"));
    QVERIFY(!q.TimTps2.enMarche());
    banc.horloge->advance(1000);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("15"));
    QVERIFY(q.TimTps2.enMarche());
    QVERIFY(sons(banc).isEmpty());
    banc.horloge->advance(14000);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("1"));
    QVERIFY(!q.TimTps2.enMarche());
    // Two ticks a second while the display shows 15 down to 2 (the display's
    // 1 stops the warning as its last tick falls due).
    QCOMPARE(sons(banc).count(QStringLiteral("WSon01.wav")), 27);
    banc.horloge->advance(1000);
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("0"));
    QVERIFY(visible(q, "CmdRep(1)"));
    QCOMPARE(q.SecondesEcoulees, 60);

    banc.horloge->advance(1000);
    QCOMPARE(q.SecondesEcoulees, 61);
    QCOMPARE(int(banc.E().ReponseJuste), 0);
    for (int i = 1; i <= 4; ++i)
        QVERIFY(!visible(q, bouton(i)));
    QVERIFY(visible(q, "CmdContinuer"));
    QVERIFY(!visible(q, "LblLaQue")); // no recap after a time-out
    QVERIFY(!visible(q, "CmdLaQue"));
    QVERIFY(visible(q, "LblTps"));
    QCOMPARE(Banc::texte(q, "LblTps"), QStringLiteral("0"));
    QCOMPARE(Banc::texte(q, "LblInd1"), QStringLiteral("Désolé !"));
    QCOMPARE(Banc::texte(q, "LblInd2"),
             "Le temps de réflexion étant dépassé," + S + "la  réponse  est  considérée  nulle.");
    QCOMPARE(Banc::texte(q, "LblRep"), q.TexteReponse);
    QCOMPARE(couleur(q, "LblRep"), Palette::bgr(0x0040C0));
    QCOMPARE(couleur(q, "LblInd1"), Palette::bgr(0x0000C0));
    QCOMPARE(sons(banc).last(), QStringLiteral("WSon07.wav"));
    QVERIFY(!q.TimTps1.enMarche());
    clic(q, "CmdContinuer");
    banc.horloge->advance(50);
    QCOMPARE(Banc::texte(p, "LblQuesF1"), QStringLiteral("1"));
    QCOMPARE(Banc::texte(p, "LblScor1"), QStringLiteral("0"));
}

void TestQuestion::reponsePendantLAlerte()
{
    Banc banc;
    plateau(banc);
    banc.E().Minut = 1;
    banc.E().Duree = 60;
    FrmQuest& q = poser(banc, "CasN", "QueV");
    banc.horloge->advance(100 + 50000 + 500);
    QVERIFY(q.TimTps2.enMarche());
    QVERIFY(visible(q, "LbCli(0)"));
    QVERIFY(visible(q, "LbCli(1)"));
    clic(q, bouton(2)); // QueV n°1: right
    QCOMPARE(int(banc.E().ReponseJuste), 1);
    for (const char* n : {"LblTps", "LbCli(0)", "LbCli(1)"})
        QVERIFY2(!visible(q, n), n);
    QVERIFY(!q.TimTps1.enMarche());
    QVERIFY(!q.TimTps2.enMarche());
    banc.d.son->joues.clear();
    banc.horloge->advance(20000);
    QVERIFY(sons(banc).isEmpty());
    QCOMPARE(Banc::texte(q, "LblInd1"), QStringLiteral("Bravo !"));
}

void TestQuestion::decompteSansSon()
{
    Banc banc;
    plateau(banc);
    banc.E().Minut = 1;
    banc.E().Duree = 60;
    banc.E().SonYN = 0;
    banc.d.son->joues.clear();
    FrmQuest& q = poser(banc, "CasN", "QueV");
    banc.horloge->advance(100 + 46000);
    QString vu;
    for (int t = 0; t < 4; ++t) {
        banc.horloge->advance(500);
        vu += q.controle<QWidget>("LbCli(0)")->isHidden() ? QLatin1Char('.') : QLatin1Char('X');
    }
    QCOMPARE(vu, QStringLiteral("X.X."));
    banc.horloge->advance(20000);
    QVERIFY(visible(q, "CmdContinuer"));
    QVERIFY(banc.d.son->joues.isEmpty());
}

void TestQuestion::sansDecompte()
{
    Banc banc;
    plateau(banc);
    banc.E().Minut = 0;
    banc.E().Duree = 60;
    FrmQuest& q = poser(banc, "CasN", "QueV");
    banc.horloge->advance(400000);
    for (const char* n : {"LblTps", "LbCli(0)", "LbCli(1)", "CmdContinuer"})
        QVERIFY2(!visible(q, n), n);
    QVERIFY(visible(q, "CmdRep(1)"));
}

// A report filed for the question window: closing the error window unloads
// it, and the board scores a wrong answer.
void TestQuestion::erreurAuChargement()
{
    Banc banc;
    FrmCJeu& p = plateau(banc);
    FrmQuest& q = poser(banc, "CasN", "QueB");
    banc.horloge->advance(100);
    banc.prog->SignalementErreur(128, ErreurExecution(ErreurExecution::FichierIntrouvable));
    FrmErr& err = banc.prog->frmErr();
    QVERIFY(err.Charge());
    Banc::cliquer(err, QStringLiteral("CmdFerme"));
    QVERIFY(!err.Charge());
    QVERIFY(!q.Charge());
    QVERIFY(p.Enabled());
    banc.horloge->advance(50);
    QCOMPARE(Banc::texte(p, "LblQuesF1"), QStringLiteral("1"));
    QVERIFY(actif(p, "CmdLance"));
}

namespace {
// Presses at (5, 5) of a control, moves by (dx, dy) pixels with the button held, releases.
void tirer(QWidget* w, int dx, int dy)
{
    const QPoint a(5, 5);
    const QPoint b = a + QPoint(dx, dy);
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent move(QEvent::MouseMove, QPointF(b), w->mapToGlobal(QPointF(b)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, b);
}
} // namespace

void TestQuestion::glisser()
{
    Banc banc;
    plateau(banc);
    FrmQuest& q = poser(banc, "CasN", "QueB");
    attendreQuestion(banc);
    for (const char* nom : {"ImgFond", "LblQue", "LblR3"}) {
        const float left = q.Left(), haut = q.Top();
        tirer(q.controle<QWidget>(QString::fromLatin1(nom)), 20, 10);
        QCOMPARE(q.Left(), left + 300);
        QCOMPARE(q.Top(), haut + 150);
    }
    const float left = q.Left();
    tirer(q.controle<QWidget>("CmdRep(1)"), 20, 10);
    QCOMPARE(q.Left(), left);
    // The right answer's label drags the window once it shows.
    tirer(q.controle<QWidget>("LblRep"), -20, 0);
    QCOMPARE(q.Left(), left - 300);
}

void TestQuestion::choixDeuxJoueurs_data()
{
    QTest::addColumn<int>("joueur");
    QTest::addColumn<int>("nb1");
    QTest::addColumn<int>("nb2");
    QTest::addColumn<QString>("annonce"); // empty: no notice
    QTest::addColumn<QString>("consigne");

    const QString instruction = "Choisissez la catégorie de la question" + S + "à laquelle vous allez devoir répondre.";
    auto annonce = [](const QString& joueur, const QString& adversaire) {
        return "Attention ! " + joueur + "." + S + S + "La  question finale  va vous être posée.            " + S +
               "Si vous y répondez vous gagnez la partie." + S + S + "C'est votre adversaire " + adversaire +
               " qui doit" + S + "choisir la catégorie de la question.";
    };
    QTest::newRow("red player, six wedges") << 1 << 6 << 2 << annonce("Ilan", "Maëlle")
                                            << "Maëlle doit  choisir  la catégorie" + S + "de la question à poser à Ilan.";
    QTest::newRow("blue player, six wedges") << 2 << 0 << 6 << annonce("Maëlle", "Ilan")
                                             << "Ilan doit  choisir  la catégorie" + S + "de la question à poser à Maëlle.";
    QTest::newRow("blue player, red holds six") << 2 << 6 << 5 << QString() << instruction;
    QTest::newRow("red player, five wedges") << 1 << 5 << 6 << QString() << instruction;
}

void TestQuestion::choixDeuxJoueurs()
{
    QFETCH(int, joueur);
    QFETCH(int, nb1);
    QFETCH(int, nb2);
    QFETCH(QString, annonce);
    QFETCH(QString, consigne);
    Banc banc;
    FrmCJeu& p = plateau(banc, 2);
    EtatPartage& E = banc.E();
    E.JoueurQuiJoue = static_cast<std::uint8_t>(joueur);
    E.NbTriangles1 = static_cast<std::int16_t>(nb1);
    E.NbTriangles2 = static_cast<std::int16_t>(nb2);
    poser(banc, "CasC", QString());
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->advance(600);
    QVERIFY(c.Visible());
    QVERIFY(!p.Enabled());
    QCOMPARE(c.Left(), p.Left() + (p.Width() - c.Width()) / 2);
    QCOMPARE(c.Top(), p.Top() + (p.Height() - c.Height()) / 2 + 1680);
    if (annonce.isEmpty()) {
        QCOMPARE(Banc::texte(c, "Lbl(0)"), consigne);
    } else {
        QCOMPARE(Banc::texte(c, "Lbl(0)"), QString());
        banc.d.messages->prevoir(ServiceMessages::OK, annonce);
        banc.horloge->advance(499);
        QCOMPARE(Banc::texte(c, "Lbl(0)"), QString());
        banc.horloge->advance(1);
        QCOMPARE(banc.d.messages->boites().last().texte, annonce);
        QCOMPARE(banc.d.messages->boites().last().style, 64);
        QCOMPARE(Banc::texte(c, "Lbl(0)"), consigne);
    }
    choisirCategorie(banc, "ImgOra");
    QCOMPARE(E.Categorie, QStringLiteral("QueO"));
    QVERIFY(banc.messagesEnOrdre());
}

// A click before the final question's notice is due closes the window
// first: the notice never shows. The picture stays pressed until the close.
void TestQuestion::choixAvantLAnnonce()
{
    Banc banc;
    plateau(banc);
    banc.E().NbTriangles1 = 6;
    poser(banc, "CasC", QString());
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->advance(600);
    QVERIFY(c.Visible());
    banc.horloge->advance(300);
    const float left = PlateauAide::left(c, "ImgMar"), haut = top(c, "ImgMar");
    clic(c, "ImgRos");
    clic(c, "ImgMar"); // the last click wins
    QCOMPARE(PlateauAide::left(c, "ImgMar"), left + 50);
    QCOMPARE(top(c, "ImgMar"), haut + 50);
    banc.horloge->advance(99);
    QVERIFY(c.Charge());
    QCOMPARE(PlateauAide::left(c, "ImgMar"), left + 50);
    banc.horloge->advance(1);
    QVERIFY(!c.Charge());
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueM"));
    banc.horloge->advance(2000);
    QVERIFY(banc.d.messages->boites().isEmpty());
    QVERIFY(question(banc).Visible());
    QVERIFY(Banc::texte(question(banc), "LblQue").contains("QueM n°1,"));
    QVERIFY(banc.messagesEnOrdre());
}

// A double-click on a picture is one choice: the picture shifts once.
void TestQuestion::doubleClicUnSeulChoix()
{
    Banc banc;
    plateau(banc);
    poser(banc, "CasC", QString());
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->advance(600);
    QVERIFY(c.Visible());
    const float left = PlateauAide::left(c, "ImgVer"), haut = top(c, "ImgVer");
    QWidget* img = c.controle<QWidget>(QStringLiteral("ImgVer"));
    const QPoint centre = img->rect().center();
    // What the desktop sends: press, release, double-click, release.
    QTest::mousePress(img, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(img, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(img, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(img, Qt::LeftButton, Qt::NoModifier, centre);
    QCOMPARE(PlateauAide::left(c, "ImgVer"), left + 50);
    QCOMPARE(top(c, "ImgVer"), haut + 50);
    banc.horloge->advance(100);
    QVERIFY(!c.Charge());
    QCOMPARE(banc.E().Categorie, QStringLiteral("QueV"));
}

void TestQuestion::nomDeLaCategorie()
{
    Banc banc;
    plateau(banc);
    poser(banc, "CasC", QString());
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->advance(600);
    auto survoler = [&](const char* nom) {
        QWidget* w = c.controle<QWidget>(QString::fromLatin1(nom));
        QTest::mouseMove(w, QPoint(4, 4));
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), w->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    };
    QVERIFY(!visible(c, "LblCat"));
    survoler("ImgRos");
    QVERIFY(visible(c, "LblCat"));
    QCOMPARE(Banc::texte(c, "LblCat"), QStringLiteral("Divertissements"));
    survoler("ImgVer");
    QCOMPARE(Banc::texte(c, "LblCat"), QStringLiteral("Sciences et Nature"));
    survoler("Lbl(0)");
    QVERIFY(!visible(c, "LblCat"));
    survoler("ImgMar");
    QCOMPARE(Banc::texte(c, "LblCat"), QStringLiteral("Art et littérature"));
    survoler("ImgFond");
    QVERIFY(!visible(c, "LblCat"));
}

// On the real clock the question window's wait for the category freezes
// nothing: the choice window shows, takes its click and closes, and the
// question follows.
void TestQuestion::choixSurHorlogeReelle()
{
    Services services;
    Doublures::installer(services);
    Programme prog(std::make_unique<HorlogeReelle>(), std::move(services));
    EtatPartage& E = prog.etat;
    E.SautLigne = S;
    E.TypePartie = 1;
    E.NomJ1 = QStringLiteral("Ana");
    E.DelaiPion = 250;
    E.Questionnaire = 2;
    for (auto& ligne : E.PositionsQuestions)
        ligne.fill(1);
    E.BanqueO[1].Question = QStringLiteral("Une question de sport ?");
    prog.modale1().Load();
    FrmCJeu& p = prog.frmCJeu();
    p.Load();
    QVERIFY(QTest::qWaitFor([&] { return p.PartieLancee; }, 5000));
    E.TypeCase = QStringLiteral("CasC");
    p.setEnabled(false);
    p.ouvrirFenetreQuestion();
    FrmQuestC& c = prog.frmQuestC();
    QVERIFY(QTest::qWaitFor([&] { return c.Charge() && c.Visible(); }, 5000));
    Banc::cliquer(c, QStringLiteral("ImgOra"));
    FrmQuest& q = prog.frmQuest();
    QVERIFY(QTest::qWaitFor([&] { return q.Visible(); }, 5000));
    QVERIFY(!c.Charge());
    QCOMPARE(q.TexteQuestion, QStringLiteral("Une question de sport ?"));
    QCOMPARE(E.CategorieChoisie, 0);
}

QTEST_MAIN(TestQuestion)
#include "tst_question.moc"
