#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "core/Categories.h"
#include "platform/ErreurExecution.h"
#include "questions/Frm3Charge.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmErr.h"
#include "support/Banc.h"
#include "support/PlateauAide.h"
#include "support/QuestionsAide.h"
#include "support/TextesCoupes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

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

// The quiz on the manual clock, every bank filled with one entry.
FrmEntraine& ouvrirQuizz(Banc& banc, const Entree& e)
{
    banc.demarrer();
    banc.prog->frm2Dem().Unload();
    EtatPartage& E = banc.E();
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
    Entree e = la(banque, [](const Entree& x) { return x.question.size(); });
    for (int i = 0; i < 4; ++i)
        e.propositions[i] = la(banque, [i](const Entree& x) { return x.propositions.value(i).size(); }).propositions[i];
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

QTEST_MAIN(TestFenetres)
#include "tst_fenetres.moc"
