#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "board/FrmControle.h"
#include "core/Categories.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "play/modele/Scores.h"
#include "platform/ErreurExecution.h"
#include "questions/Frm3Charge.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"
#include "shell/FrmErr.h"
#include "shell/FrmOp.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"
#include "support/QuestionsAide.h"
#include "support/TextesCoupes.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

// Every window of the game, in the states a player sees: no label, button or
// check box cuts its text.
class TestFenetres : public QObject {
    Q_OBJECT
private slots:
    void accueil();
    void fenetreErreur();
    void chargeur();
    void plateauEtDirection();
    void quizz();
    void fenetreReponse_data();
    void fenetreReponse();
    void questionPlateau_data();
    void questionPlateau();
    void choixCategorie_data();
    void choixCategorie();
    void ecranFin_data();
    void ecranFin();
    void meilleursScores();
    void options();
    void aPropos();
    void controle();
};

namespace {

#define TEXTES_ENTIERS(fenetre, etat)                                                                              \
    do {                                                                                                           \
        const QStringList fautes = textesCoupes(fenetre);                                                          \
        QVERIFY2(fautes.isEmpty(), qPrintable(QStringLiteral("%1, %2: ").arg((fenetre).nom(), etat) +              \
                                              fautes.join(QStringLiteral("; "))));                                 \
    } while (0)

// The question bank as its sources hold it: question, four proposals, number.
struct Entree {
    QString question;
    QStringList propositions;
    int bonne = 0;
    QString reponse() const { return propositions.value(bonne - 1); }
};

QList<Entree> banqueSource()
{
    QList<Entree> entrees;
    QDirIterator it(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/questions"), {QStringLiteral("Que*.txt")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QString& ligne : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            const QStringList champs = ligne.split(QLatin1Char('|'));
            if (ligne.startsWith(QLatin1Char('#')) || champs.size() != 6)
                continue;
            Entree e;
            e.question = champs[0].trimmed();
            for (int i = 1; i <= 4; ++i)
                e.propositions << champs[i].trimmed();
            e.bonne = champs[5].trimmed().toInt();
            entrees << e;
        }
    }
    return entrees;
}

template <typename Plus>
Entree la(const QList<Entree>& banque, Plus longueur)
{
    Entree choisie;
    for (const Entree& e : banque)
        if (longueur(e) > longueur(choisie))
            choisie = e;
    return choisie;
}

// The longest question of the bank with the longest proposals of each
// place.
Entree laPlusLongue(const QList<Entree>& banque)
{
    Entree e = la(banque, [](const Entree& x) { return x.question.size(); });
    for (int i = 0; i < 4; ++i)
        e.propositions[i] = la(banque, [i](const Entree& x) { return x.propositions.value(i).size(); }).propositions[i];
    return e;
}

void remplir(EtatPartage& E, const Entree& e)
{
    for (int k = 0; k < Categories::Nombre; ++k)
        for (int n = 1; n <= BanqueQuestions::Taille; ++n) {
            FicheQuestion& f = E.banque(k)[n];
            f.Question = e.question;
            f.Proposition1 = e.propositions[0];
            f.Proposition2 = e.propositions[1];
            f.Proposition3 = e.propositions[2];
            f.Proposition4 = e.propositions[3];
            f.NumeroReponse = static_cast<std::int16_t>(e.bonne);
            f.Reponse = e.reponse();
        }
}

// Names as long as the home screen takes, in wide letters.
void nomsLongs(EtatPartage& E)
{
    E.NomJ1 = QStringLiteral("Mohammed");
    E.NomJ2 = QStringLiteral("WALLMOMM");
    E.NomJ3 = QStringLiteral("Guillaum");
}

// The quiz on the manual clock, every bank filled with one entry.
FrmEntraine& ouvrirQuizz(Banc& banc, const Entree& e)
{
    banc.demarrer();
    banc.prog->frm2Dem().Unload();
    EtatPartage& E = banc.E();
    remplir(E, e);
    E.TypePartie = 3;
    E.Categorie = QStringLiteral("QueM");
    E.NbQuestionsQuizz = 1;
    E.OuvertEntraine = 1;
    FrmEntraine& q = banc.prog->frmEntraine();
    q.Load();
    banc.horloge->runUntil([&] { return q.Visible(); }, 1000);
    return q;
}

} // namespace

void TestFenetres::accueil()
{
    Banc banc;
    banc.demarrer();
    Frm2Dem& f = banc.prog->frm2Dem();
    banc.horloge->runUntil([&] { return f.Visible(); }, 1000);
    f.controle<QWidget>("CmdVerrou")->show();
    for (const char* type : {"Opt1", "Opt2", "Opt3"}) {
        Banc::cliquer(f, type);
        TEXTES_ENTIERS(f, QString::fromLatin1(type));
    }
}

void TestFenetres::fenetreErreur()
{
    Banc banc;
    banc.demarrer();
    banc.prog->SignalementErreur(113, ErreurExecution(53));
    banc.horloge->advance(100);
    TEXTES_ENTIERS(banc.prog->frmErr(), "report");
}

void TestFenetres::chargeur()
{
    Banc banc;
    banc.ecrireFichier(QStringLiteral("Serie12.txt"), QuestionsAide::fichier(QStringLiteral("Moyen")));
    banc.demarrer();
    banc.E().Questionnaire = 2;
    banc.E().TypePartie = 1;
    Frm3Charge& charge = banc.prog->frm3Charge();
    charge.Load();
    banc.horloge->runUntil([&] { return charge.Visible() || !charge.Charge(); }, 5000);
    QVERIFY(charge.Charge());
    TEXTES_ENTIERS(charge, "loading");
}

void TestFenetres::plateauEtDirection()
{
    Banc banc;
    FrmCJeu& p = PlateauAide::ouvrir(banc, 2);
    banc.horloge->advance(1000);
    TEXTES_ENTIERS(p, "two players");
    banc.E().CasePion = 17;
    FrmDir& d = banc.prog->frmDir();
    d.Load();
    banc.horloge->advance(100);
    TEXTES_ENTIERS(d, "square 17");
}

// The set-up, the longest question of the bank with the longest proposals,
// and the end texts.
void TestFenetres::quizz()
{
    const QList<Entree> banque = banqueSource();
    QVERIFY(banque.size() >= 6 * 75);
    const Entree e = laPlusLongue(banque);
    Banc banc;
    FrmEntraine& q = ouvrirQuizz(banc, e);
    TEXTES_ENTIERS(q, "set-up");
    Banc::cliquer(q, "CmdJouer");
    banc.horloge->runUntil([&] { return Banc::texte(q, "LblR4") != QString(); });
    TEXTES_ENTIERS(q, "longest question");
    Banc::cliquer(q, Controle::tableau("CmdRep", e.bonne));
    FrmEponse& r = banc.prog->frmEponse();
    banc.horloge->runUntil([&] { return r.Visible(); }, 2000);
    banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Fin du questionnaire."));
    Banc::cliquer(r, "CmdSuivante");
    banc.horloge->advance(1100);
    TEXTES_ENTIERS(q, "end");
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetres::fenetreReponse_data()
{
    QTest::addColumn<int>("verdict");
    QTest::newRow("wrong") << 0;
    QTest::newRow("right") << 1;
    QTest::newRow("time out") << 2;
}

// The longest right answer of the bank, and the longest proposal as the
// answer given, in each layout.
void TestFenetres::fenetreReponse()
{
    QFETCH(int, verdict);
    const QList<Entree> banque = banqueSource();
    const Entree e = la(banque, [](const Entree& x) { return x.reponse().size(); });
    QString donnee;
    for (const Entree& x : banque)
        for (const QString& prop : x.propositions)
            if (prop.size() > donnee.size())
                donnee = prop;
    Banc banc;
    ouvrirQuizz(banc, e);
    banc.E().VerdictQuizz = static_cast<std::uint8_t>(verdict);
    banc.E().BonneReponse = e.reponse();
    banc.E().ReponseDonnee = verdict == 2 ? e.reponse() : donnee;
    FrmEponse& r = banc.prog->frmEponse();
    r.Load();
    banc.horloge->advance(100);
    QVERIFY(r.Visible());
    TEXTES_ENTIERS(r, QString::number(verdict));
}

void TestFenetres::questionPlateau_data()
{
    QTest::addColumn<QString>("etat");
    QTest::newRow("question, wedge notice, countdown") << "question";
    QTest::newRow("right") << "right";
    QTest::newRow("wrong") << "wrong";
    QTest::newRow("time out") << "time out";
}

// The board's question window with the longest question and proposals of
// the bank, the longest of them as the right answer, in each state.
void TestFenetres::questionPlateau()
{
    QFETCH(QString, etat);
    Entree e = laPlusLongue(banqueSource());
    for (int i = 1; i <= 4; ++i)
        if (e.propositions[i - 1].size() > e.reponse().size())
            e.bonne = i;
    Banc banc;
    FrmCJeu& p = PlateauAide::ouvrir(banc, 1);
    EtatPartage& E = banc.E();
    remplir(E, e);
    E.Questionnaire = 2;
    for (auto& ligne : E.PositionsQuestions)
        ligne.fill(1);
    E.Minut = 1;
    E.Duree = etat == QLatin1String("time out") ? 20 : 300;
    E.TypeCase = QStringLiteral("CasQ");
    // The longest category title ("Sciences et Nature") takes two lines.
    int plusLong = 0;
    for (int k = 1; k < Categories::Nombre; ++k)
        if (QString::fromUtf8(Categories::parIndex(k).titreQuestion).size() >
            QString::fromUtf8(Categories::parIndex(plusLong).titreQuestion).size())
            plusLong = k;
    E.Categorie = Categories::code(plusLong);
    p.setEnabled(false);
    p.ouvrirFenetreQuestion();
    FrmQuest& q = banc.prog->frmQuest();
    banc.horloge->runUntil([&] { return q.Visible() && PlateauAide::visible(q, QStringLiteral("LblCam")); }, 2000);
    if (etat == QLatin1String("question")) {
        QCOMPARE(Banc::texte(q, "LblTps").size(), 3);
    } else if (etat == QLatin1String("time out")) {
        banc.horloge->runUntil([&] { return PlateauAide::visible(q, QStringLiteral("CmdContinuer")); }, 30000);
    } else {
        const int bouton = etat == QLatin1String("right") ? e.bonne : e.bonne % 4 + 1;
        Banc::cliquer(q, Controle::tableau("CmdRep", bouton));
        QCOMPARE(Banc::texte(q, "LblInd1"), etat == QLatin1String("right") ? QStringLiteral("Bravo !")
                                                                           : QStringLiteral("Désolé !"));
    }
    TEXTES_ENTIERS(q, etat);
}

void TestFenetres::choixCategorie_data()
{
    QTest::addColumn<int>("joueurs");
    QTest::newRow("one player") << 1;
    QTest::newRow("the final, chosen by the opponent") << 2;
}

// The instruction, then each category's name under the pointer.
void TestFenetres::choixCategorie()
{
    QFETCH(int, joueurs);
    Banc banc;
    FrmCJeu& p = PlateauAide::ouvrir(banc, joueurs);
    EtatPartage& E = banc.E();
    nomsLongs(E);
    E.Questionnaire = 2;
    if (joueurs == 2) {
        E.JoueurQuiJoue = 2;
        E.NbTriangles2 = 6;
        for (auto& t : E.triangles(2))
            t = 1;
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("La  question finale"));
    }
    E.TypeCase = QStringLiteral("CasC");
    p.setEnabled(false);
    p.ouvrirFenetreQuestion();
    FrmQuestC& c = banc.prog->frmQuestC();
    banc.horloge->runUntil([&] { return c.Charge() && c.Visible() && !Banc::texte(c, "Lbl(0)").isEmpty(); }, 3000);
    TEXTES_ENTIERS(c, "instruction");
    for (const char* nom : {"ImgBle", "ImgRos", "ImgJau", "ImgMar", "ImgOra", "ImgVer"}) {
        QWidget* img = c.controle<QWidget>(QString::fromLatin1(nom));
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(5, 5), img->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(img, &mouvement);
        QVERIFY(!Banc::texte(c, "LblCat").isEmpty());
        TEXTES_ENTIERS(c, QString::fromLatin1(nom));
    }
    QVERIFY(banc.messagesEnOrdre());
}

void TestFenetres::ecranFin_data()
{
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("plein"); // 30 scores of 90 recorded
    QTest::newRow("50, very average") << "50" << false;
    QTest::newRow("51, respectable") << "51" << false;
    QTest::newRow("75, not enough") << "75" << true;
    QTest::newRow("100, qualified") << "100" << false;
}

// The winner's texts by band, with a long name and three-digit counts, the
// blinking notice shown.
void TestFenetres::ecranFin()
{
    QFETCH(QString, score);
    QFETCH(bool, plein);
    Banc banc;
    if (plein) {
        QByteArray b;
        for (int i = 0; i < 30; ++i)
            b += Scores::FicheScore(QStringLiteral("90"), QStringLiteral("01/01/15"), QStringLiteral("10:00"),
                                    QStringLiteral("Ancien"), 2)
                     .toLatin1() +
                 "\r\n";
        banc.ecrireFichier("bestscor.ret", b);
    }
    FrmCJeu& p = PlateauAide::ouvrir(banc, 2);
    nomsLongs(banc.E());
    banc.E().JoueurQuiJoue = 2;
    banc.E().Questionnaire = 3;
    p.controle<QLabel>("LblScor2")->setText(score);
    p.controle<QLabel>("LblQuesR2")->setText(QStringLiteral("100"));
    p.controle<QLabel>("LblQues2")->setText(QStringLiteral("100"));
    p.setEnabled(false);
    p.ouvrirEcranFin();
    FrmFin& f = banc.prog->frmFin();
    banc.horloge->advance(250);
    QVERIFY(f.Visible());
    if (f.Qualifie == 1)
        banc.horloge->runUntil([&] { return PlateauAide::visible(f, QStringLiteral("LblCligno")); }, 2000);
    TEXTES_ENTIERS(f, score);
}

// The list of the 30 best with long names, under each filter.
void TestFenetres::meilleursScores()
{
    Banc banc;
    QByteArray b;
    for (int i = 0; i < 30; ++i)
        b += Scores::FicheScore(QString::number(100 - i), QStringLiteral("28/12/26"), QStringLiteral("23:59"),
                                QStringLiteral("WALLMOMM"), i % 4 + 1)
                 .toLatin1() +
             "\r\n";
    banc.ecrireFichier("bestscor.ret", b);
    PlateauAide::ouvrir(banc, 1);
    PlateauAide::clic(banc.prog->frmCJeu(), QStringLiteral("CmdScore"));
    banc.horloge->advance(200);
    FrmDetailScor& f = banc.prog->frmDetailScor();
    QVERIFY(f.Visible());
    TEXTES_ENTIERS(f, "all");
    for (const char* filtre : {"Opt1", "Opt2", "Opt3", "Opt4"}) {
        Banc::cliquer(f, filtre);
        banc.horloge->advance(100);
        TEXTES_ENTIERS(f, QString::fromLatin1(filtre));
    }
}

// Each of the four pages.
void TestFenetres::options()
{
    Banc banc;
    PlateauAide::ouvrir(banc, 1);
    FrmOp& op = banc.prog->frmOp();
    op.ouvrirDepuisPlateau();
    banc.horloge->advance(200);
    QVERIFY(op.Visible());
    for (int n = 1; n <= 4; ++n) {
        Banc::cliquer(op, QStringLiteral("CmdFra%1").arg(n));
        banc.horloge->advance(200);
        TEXTES_ENTIERS(op, QStringLiteral("page %1").arg(n));
    }
}

void TestFenetres::aPropos()
{
    Banc banc;
    QFile licence(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/documents/Licence.rtf"));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    banc.ecrireFichier(QStringLiteral("Licence.rtf"), licence.readAll());
    PlateauAide::ouvrir(banc, 1);
    FrmEQ& eq = banc.prog->frmEQ();
    eq.ouvrirDepuisPlateau();
    banc.horloge->advance(200);
    QVERIFY(eq.Visible());
    TEXTES_ENTIERS(eq, "about");
}

// The developer window, then browsing the longest entry.
void TestFenetres::controle()
{
    Banc banc;
    banc.demarrer();
    remplir(banc.E(), laPlusLongue(banqueSource()));
    FrmControle& fc = banc.prog->frmControle();
    fc.afficherAuDebutDePartie();
    banc.horloge->advance(200);
    QVERIFY(fc.Visible());
    TEXTES_ENTIERS(fc, "opened");
    auto* genre = fc.controle<QComboBox>(QStringLiteral("CboGenre"));
    genre->setFocus();
    QTest::keyClick(genre, Qt::Key_Down);
    QVERIFY(!genre->currentText().isEmpty());
    QVERIFY(fc.controle<QWidget>(QStringLiteral("CmdQ"))->isEnabled());
    Banc::cliquer(fc, "CmdQ");
    banc.horloge->advance(100);
    TEXTES_ENTIERS(fc, "browsed");
}

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
