// Random play: the whole program on the manual clock, driven by a player who
// clicks whatever is on screen, presses keys, closes windows from the desktop
// and waits, while message boxes and file dialogs stay open for a random
// time (the game's timers tick under them, as under real ones) and get a
// random answer. The player mostly plays (rolls, picks a way, answers,
// goes on) and only now and then quits, starts anew or opens a game, so
// that a run reaches the final question and the end screen. After every
// step (support/JeuAleatoire.h): nothing used after it was unloaded (ASan),
// a game on the board that can go on (not just some live button), no
// changed game dropped without the player's "Non", no window left behind by
// the board or the quiz that opened it, the shared state in range.
//
// Seeds and steps: see parties() below. A failure prints its seed and its
// trail; the seed replays it.
#include "support/Banc.h"
#include "support/JeuAleatoire.h"
#include "support/JeuAleatoireTrace.h"
#include "support/QuestionsAide.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <cstdio>
#include <random>
#include <string>

namespace {

using namespace JeuAleatoire;

const char* const NomsTouches[] = {"Enter", "Space", "Escape", "Tab", "F1"};
const Qt::Key Touches[] = {Qt::Key_Return, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_F1};

struct Compteurs {
    int graines = 0;
    qint64 pas = 0;
    int boites = 0;
    int dialogues = 0;
    int plateaux = 0;
    int quizz = 0;
    int questions = 0;
    int choixCategorie = 0;
    int finales = 0;
    int fins = 0;
    int redemarrages = 0;
};

class JoueurAleatoire {
public:
    JoueurAleatoire(quint32 graine, Compteurs& compteurs) : graine_(graine), rng_(graine), n_(compteurs) {}

    // Plays up to pas steps; the failure found, or empty.
    QString jouer(int pas)
    {
        g_trace.clear();
        noter(QStringLiteral("seed %1").arg(graine_));
        ++n_.graines;
        preparer();
        for (pas_ = 1; pas_ <= pas; ++pas_) {
            if (termine()) {
                // The player starts the program again.
                noter(QStringLiteral("the program has ended; started again"));
                ++n_.redemarrages;
                preparer();
            }
            ++n_.pas;
            const QString faute = unPas();
            if (!faute.isEmpty())
                return faute;
            if (!banc().d.messages->fautes().isEmpty())
                return QStringLiteral("message box double: ") + banc().d.messages->fautes().join(QLatin1String("; "));
        }
        return {};
    }

private:
    // ------------------------------------------------------------ set-up

    void preparer()
    {
        banc_.reset();
        HorlogeManuelle::viderEvenements();
        banc_ = std::make_unique<Banc>();
        vus_ = {};
        garde_.reprendre();
        const QByteArray minut = hasard(0, 3) == 0 ? "Minut=1\r\nDuree=60\r\n" : "Minut=0\r\nDuree=60\r\n";
        const QByteArray vitesse = hasard(0, 1) ? "Vitesse=2\r\n" : "Vitesse=1\r\n";
        banc().ecrireFichier("option.ret", "Quest=2\r\nSonYN=1\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\n" + minut +
                                              "ArretQG=1\r\nAide=2\r\n" + vitesse);
        // Every questionnaire, but now and then one is missing: the loader's
        // failure then ends the program.
        const int manquant = hasard(0, 7) == 0 ? hasard(1, 6) : 0;
        for (int q = 1; q <= 6; ++q)
            if (q != manquant)
                banc().ecrireFichier(FichierQuestions::nomFichier(q), fichierQuestions());
        QDir(banc().dossier.path()).mkpath(QStringLiteral("parties/dossier.par"));
        banc().ecrireFichier(QStringLiteral("parties/finale.par"), partieFinale());
        banc().ecrireFichier(QStringLiteral("parties/deux.par"), partieDeux());
        banc().ecrireFichier(QStringLiteral("parties/abime.par"), "3\r\nrien de bon\r\n\xff\xfe\r\n");
        banc().d.hasard->graine = graine_ * 2654435761u + 1;

        banc().d.messages->repondeur = [this](const MessagesScriptes::Boite& b) { return repondreBoite(b); };
        banc().d.messages->surBoite = [this](const MessagesScriptes::Boite& b) {
            ++n_.boites;
            noter(QStringLiteral("  box \"%1\" -> %2").arg(resume(b.texte)).arg(b.reponse));
            retenir(garde_.surBoite(*banc().prog, b.texte, b.reponse));
            sousModal();
        };
        banc().d.dialogues->surDialogue = [this](const DialoguesScriptes::Appel& a) {
            ++n_.dialogues;
            noter(QStringLiteral("  %1 dialog shown").arg(a.enregistrement ? "save" : "open"));
            sousModal();
        };
        banc().d.dialogues->repondeur = [this](const DialoguesScriptes::Appel& a) {
            const std::optional<QString> r = repondreDialogue(a);
            retenir(garde_.surDialogue(*banc().prog, a.enregistrement, r));
            return r;
        };
        banc().demarrer();
    }

    // While a box or dialog is open, the clock runs on: a random time, and
    // not too deep when boxes open under boxes.
    void sousModal()
    {
        if (profondeur_ >= 3)
            return;
        const int t = hasard(0, 3);
        const qint64 ms = t == 0 ? 0 : t == 3 ? hasard(400, 3000) : hasard(1, 400);
        if (ms == 0)
            return;
        noter(QStringLiteral("  (open for %1 ms)").arg(ms));
        ++profondeur_;
        banc().horloge->advance(ms);
        --profondeur_;
    }

    int repondreBoite(const MessagesScriptes::Boite& b)
    {
        using M = ServiceMessages;
        switch (b.style & 7) {
        case M::OuiNonAnnuler: {
            const int r[] = {M::Oui, M::Non, M::Annuler};
            return r[hasard(0, 2)];
        }
        case M::OuiNon: return hasard(0, 1) ? M::Oui : M::Non;
        case 1: return hasard(0, 1) ? M::OK : M::Annuler;
        default: return M::OK;
        }
    }

    std::optional<QString> repondreDialogue(const DialoguesScriptes::Appel& a)
    {
        const QDir parties(banc().chemin(QStringLiteral("parties")));
        std::optional<QString> r;
        const int t = hasard(0, 9);
        if (a.enregistrement) {
            const QStringList faites = parties.entryList({QStringLiteral("partie*.par")}, QDir::Files, QDir::Name);
            if (t < 4)
                r = parties.filePath(QStringLiteral("partie%1.par").arg(++sauvegardes_));
            else if (t < 5 && !faites.isEmpty())
                r = parties.filePath(faites.at(hasard(0, int(faites.size()) - 1)));
            else if (t < 6)
                r = parties.filePath(QStringLiteral("absent/partie.par"));
            else if (t < 7)
                r = parties.filePath(QStringLiteral("dossier.par"));
        } else {
            // The game one roll from the final question, often: the way
            // to the end screen.
            const QStringList toutes = parties.entryList({QStringLiteral("*.par")}, QDir::Files, QDir::Name);
            if (t < 4)
                r = parties.filePath(QStringLiteral("finale.par"));
            else if (t < 7 && !toutes.isEmpty())
                r = parties.filePath(toutes.at(hasard(0, int(toutes.size()) - 1)));
            else if (t < 8)
                r = parties.filePath(QStringLiteral("inconnue.par"));
        }
        noter(QStringLiteral("  %1 dialog -> %2").arg(a.enregistrement ? "save" : "open",
                                                       r ? QDir(banc().dossier.path()).relativeFilePath(*r)
                                                         : QStringLiteral("cancel")));
        return r;
    }

    // ------------------------------------------------------------ the player

    QList<Forme*> fenetres() { return JeuAleatoire::fenetres(*banc().prog); }

    struct Action {
        enum Genre { Clic, Liste, Saisie, Touche, Fermeture, Attente } genre;
        double poids = 1;
        Forme* forme = nullptr;
        QPointer<QWidget> w;
    };

    QList<Action> actions()
    {
        QList<Action> l;
        for (Forme* f : fenetres()) {
            if (!JeuAleatoire::montree(f) || !f->client())
                continue;
            if (f->fenetre()->isWindow())
                l.append({Action::Fermeture, 0.05, f, f->fenetre()});
            for (QWidget* w : f->client()->findChildren<QWidget*>()) {
                if (!JeuAleatoire::atteignable(f, w))
                    continue;
                if (qobject_cast<QComboBox*>(w))
                    l.append({Action::Liste, 1, f, w});
                else if (qobject_cast<QLineEdit*>(w))
                    l.append({Action::Saisie, 0.2, f, w});
                else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
                    l.append({Action::Clic, 0.6, f, w});
                else if (qobject_cast<QAbstractButton*>(w) || JeuAleatoire::prendUnClic(w))
                    l.append({Action::Clic, poidsClic(f, w), f, w});
                else if (qobject_cast<QListWidget*>(w))
                    l.append({Action::Clic, 1, f, w});
                else if (qobject_cast<QLabel*>(w))
                    l.append({Action::Clic, 0.03, f, w});
            }
        }
        l.append({Action::Touche, 1, nullptr, nullptr});
        l.append({Action::Attente, 2.5, nullptr, nullptr});
        return l;
    }

    // A player mostly plays: rolls, picks a way, answers and goes on. He
    // quits, starts anew or opens a game only now and then: the game goes
    // deeper that way.
    double poidsClic(const Forme* f, const QWidget* w)
    {
        Programme& p = *banc().prog;
        const QString nom = w->objectName();
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        if ((b && b->text().contains(QLatin1String("Quitter"))) || w->toolTip().contains(QLatin1String("Quitter")))
            return 0.1;
        if (f == &p.frmCJeu()) {
            if (nom == QLatin1String("CmdLance") || nom.startsWith(QLatin1String("CmdGO(")))
                return 8;
            if (nom == QLatin1String("CmdNew"))
                return 0.2;
            if (nom == QLatin1String("CmdOuvre"))
                return 1.5;
            return 0.5;
        }
        if (f == &p.frmDir() || f == &p.frmQuestC() || f == &p.frmFin() || f == &p.frmEponse())
            return 8;
        // A board player knows the answer one time in three, and guesses
        // otherwise: his side wins wedges, and now and then the game.
        if (f == &p.frmQuest() && nom == QStringLiteral("CmdRep(%1)").arg(bonneReponse()))
            return 24;
        if (f == &p.frmQuest() || f == &p.frmEntraine())
            return nom.startsWith(QLatin1String("CmdRep(")) || nom == QLatin1String("CmdContinuer") ? 8 : 1;
        // A window opened over the game is mostly closed soon.
        if (f == &p.frmOp() || f == &p.frmEQ() || f == &p.frmDetailScor() || f == &p.frmErr())
            return nom == QLatin1String("CmdFerme") ? 6 : 0.3;
        return 2;
    }

    // The right proposal of the question on screen: the test's questions
    // name their category and number ("Jeu QueR n°9, quelle réponse ?").
    int bonneReponse()
    {
        static const QRegularExpression motif(QStringLiteral("Jeu (Que[A-Z]) n°(\\d+),"));
        const QRegularExpressionMatch m = motif.match(Banc::texte(banc().prog->frmQuest(), QStringLiteral("LblQue")));
        const int k = m.hasMatch() ? Categories::indexDuCode(m.captured(1)) : -1;
        if (k < 0)
            return 0;
        return QuestionsAide::question(QStringLiteral("Jeu"), k, m.captured(2).toInt()).numeroReponse;
    }

    // The developer window's "Quitter" ends the program at once, by design.
    void noterQuitterControle(const QWidget* w)
    {
        if (Forme::de(w) == &banc().prog->frmControle() && w->objectName() == QLatin1String("CmdQuitte"))
            garde_.quitterControle();
    }

    QString nomControle(const Action& a) const
    {
        return a.forme->nom() + QLatin1Char('.') + (a.w ? a.w->objectName() : QStringLiteral("?"));
    }

    void agir(const Action& a)
    {
        switch (a.genre) {
        case Action::Clic: {
            QWidget* w = a.w;
            noterQuitterControle(w);
            QPoint pos = w->rect().center();
            if (auto* liste = qobject_cast<QListWidget*>(w)) {
                if (liste->count() == 0)
                    return;
                QListWidgetItem* item = liste->item(hasard(0, liste->count() - 1));
                w = liste->viewport();
                pos = liste->visualItemRect(item).center();
            }
            const QString texte = Banc::texte(*a.forme, a.w->objectName());
            noter(QStringLiteral("click %1%2").arg(nomControle(a), texte.isEmpty() ? QString() : " \"" + resume(texte) + '"'));
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, pos);
            return;
        }
        case Action::Liste: {
            auto* c = qobject_cast<QComboBox*>(a.w);
            if (c->count() == 0)
                return;
            const int i = hasard(0, c->count() - 1);
            noter(QStringLiteral("choose %1 item %2 \"%3\"").arg(nomControle(a)).arg(i).arg(c->itemText(i)));
            c->setCurrentIndex(i);
            emit c->activated(i);
            return;
        }
        case Action::Saisie: {
            // Plain letters: the test library types only those.
            static const char* const Noms[] = {"Lea", "Tom", "", "Bastien9", "<b>x"};
            const QString nom = QString::fromLatin1(Noms[hasard(0, 4)]);
            noter(QStringLiteral("type \"%1\" into %2").arg(nom, nomControle(a)));
            a.w->setFocus();
            QTest::keyClick(a.w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(a.w, Qt::Key_Backspace);
            QTest::keyClicks(a.w, nom);
            return;
        }
        case Action::Touche: {
            const int k = hasard(0, 4);
            QWidget* cible = QApplication::focusWidget();
            if (!cible || !cible->isVisible())
                cible = QApplication::activeWindow();
            if (!cible || !cible->isVisible()) {
                noter(QStringLiteral("key %1: no window has the focus").arg(NomsTouches[k]));
                return;
            }
            const Forme* f = Forme::de(cible);
            noter(QStringLiteral("key %1 to %2.%3").arg(NomsTouches[k], f ? f->nom() : QStringLiteral("?"),
                                                       cible->objectName()));
            noterQuitterControle(cible);
            QTest::keyClick(cible, Touches[k]);
            return;
        }
        case Action::Fermeture:
            noter(QStringLiteral("desktop close of %1").arg(a.forme->nom()));
            a.w->close();
            return;
        case Action::Attente: {
            const int t = hasard(0, 9);
            const qint64 ms = t < 6 ? hasard(1, 500) : t < 9 ? hasard(1, 3000) : hasard(1, 15000);
            noter(QStringLiteral("wait %1 ms").arg(ms));
            banc().horloge->advance(ms);
            return;
        }
        }
    }

    QString unPas()
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // A player takes a moment between two actions, and now and then
        // none at all.
        if (hasard(0, 2) > 0) {
            const int ms = hasard(50, 800);
            noter(QStringLiteral("think %1 ms").arg(ms));
            banc().horloge->advance(ms);
            HorlogeManuelle::viderEvenements();
            retenir(garde_.apresPas(*banc().prog));
            if (!faute_.isEmpty() || termine())
                return faute_;
        }
        const QList<Action> l = actions();
        double total = 0;
        for (const Action& a : l)
            total += a.poids;
        double x = std::uniform_real_distribution<double>(0, total)(rng_);
        const Action* choisie = &l.last();
        for (const Action& a : l) {
            if (x < a.poids) {
                choisie = &a;
                break;
            }
            x -= a.poids;
        }
        agir(*choisie);
        HorlogeManuelle::viderEvenements();
        retenir(garde_.apresPas(*banc().prog));
        if (!faute_.isEmpty() || termine())
            return faute_;
        compter();
        return verifier();
    }

    // What the run has reached, for the summary.
    void compter()
    {
        Programme& p = *banc().prog;
        const std::array<bool, 5> maintenant{p.frmCJeu().Charge(), p.frmEntraine().Charge(), p.frmQuest().Charge(),
                                             p.frmQuestC().Charge(), p.frmFin().Charge()};
        int* compteurs[] = {&n_.plateaux, &n_.quizz, &n_.questions, &n_.choixCategorie, &n_.fins};
        for (size_t i = 0; i < maintenant.size(); ++i)
            *compteurs[i] += maintenant[i] && !vus_[i];
        // A question on the centre for a side that holds six wedges: the
        // final question.
        const EtatPartage& E = p.etat;
        if (maintenant[2] && !vus_[2] && maintenant[0] && E.TypeCase == QLatin1String("CasC") &&
            (E.JoueurQuiJoue == 2 ? E.NbTriangles2 : E.NbTriangles1) == 6)
            ++n_.finales;
        vus_ = maintenant;
    }

    bool termine() { return banc().prog->termine() || banc().d.fin->fins > 0; }

    // ------------------------------------------------------------ the checks

    QString verifier()
    {
        Programme& p = *banc().prog;
        if (QString f = JeuAleatoire::etatHorsBornes(p); !f.isEmpty())
            return QStringLiteral("shared state out of range: ") + f;
        if (QString f = JeuAleatoire::fenetresOrphelines(p); !f.isEmpty())
            return f;
        // A way on now, or once the timers due within a minute have run:
        // the player waits for them.
        const qint64 debut = banc().horloge->maintenant();
        while (!JeuAleatoire::uneVoieOuverte(p)) {
            if (banc().horloge->maintenant() > debut + 60000 || !banc().horloge->step()) {
                noter(QStringLiteral("  (no way on after %1 ms)").arg(banc().horloge->maintenant() - debut));
                return p.frmCJeu().Charge()
                           ? QStringLiteral("dead board: the game on the board cannot go on and no timer will "
                                            "change that")
                           : QStringLiteral("dead end: no window takes input and no timer will change that");
            }
            retenir(garde_.apresPas(p));
            if (!faute_.isEmpty() || termine())
                return faute_;
            compter();
            if (QString f = JeuAleatoire::fenetresOrphelines(p); !f.isEmpty())
                return f;
        }
        if (banc().horloge->maintenant() > debut)
            noter(QStringLiteral("  (a way on after %1 ms)").arg(banc().horloge->maintenant() - debut));
        return {};
    }

    // The first failure seen inside a step (under a box or a dialog).
    void retenir(const QString& faute)
    {
        if (faute.isEmpty() || !faute_.isEmpty())
            return;
        faute_ = faute;
        noter(QStringLiteral("  check failed: ") + faute);
    }

    // ------------------------------------------------------------ helpers

    int hasard(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }

    static QString resume(QString texte)
    {
        texte.replace(QLatin1String("\r\n"), QLatin1String(" / "));
        texte = texte.simplified();
        return texte.size() > 70 ? texte.left(67) + QStringLiteral("...") : texte;
    }

    void noter(const QString& ligne)
    {
        const QString t = QStringLiteral("[%1 %2 ms] ").arg(pas_, 4).arg(banc_ && banc_->horloge ? banc_->horloge->maintenant() : 0, 7);
        g_trace += (t + ligne).toStdString();
        g_trace += '\n';
    }

    quint32 graine_;
    std::mt19937 rng_;
    Compteurs& n_;
    std::unique_ptr<Banc> banc_;
    Banc& banc() { return *banc_; }
    int pas_ = 0;
    int profondeur_ = 0;
    int sauvegardes_ = 0;
    JeuAleatoire::GardePartieModifiee garde_;
    QString faute_;
    std::array<bool, 5> vus_{};
};

int entierEnv(const char* nom, int defaut)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(nom, &ok);
    return ok ? v : defaut;
}

} // namespace

class TestJeuAleatoire : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installerGardesFatales();
        // The saved games the dialogs offer are sound ones.
        for (const QByteArray& octets : {partieFinale(), partieDeux()}) {
            const LecturePartie l = Partie::lire(octets);
            QVERIFY2(l.fiche, qPrintable(QStringLiteral("line %1: %2").arg(l.ligne).arg(l.TexteErreur)));
        }
    }
    void parties();
};

// The seeds of the suite's run, their steps, and how deep they must go
// together: a change that makes play shallow fails the suite.
const QList<quint32> GrainesSuite = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int PasSuite = 1000;
constexpr int FinalesSuite = 5;
constexpr int FinsSuite = 3;

// The suite's run: a dozen seeds of 1000 steps. A long run sets the seeds
// ("500" for 1..500, "100-300", or one seed with TOLVANE_JEU_UNE=1), the
// steps per seed, and TOLVANE_JEU_CONTINUER=1 to go on past a failure.
// The summary goes straight to stderr: Qt's cap on warnings must not hide it.
void TestJeuAleatoire::parties()
{
    QList<quint32> liste = GrainesSuite;
    const QString graines = qEnvironmentVariable("TOLVANE_JEU_GRAINES");
    if (!graines.isEmpty()) {
        quint32 premiere = 1, derniere = graines.toUInt();
        if (graines.contains(QLatin1Char('-'))) {
            premiere = graines.section(QLatin1Char('-'), 0, 0).toUInt();
            derniere = graines.section(QLatin1Char('-'), 1, 1).toUInt();
        } else if (qEnvironmentVariableIntValue("TOLVANE_JEU_UNE")) {
            premiere = derniere;
        }
        liste.clear();
        for (quint32 g = premiere; g <= derniere; ++g)
            liste << g;
    }
    const int pas = entierEnv("TOLVANE_JEU_PAS", PasSuite);

    Compteurs n;
    QElapsedTimer chrono;
    chrono.start();
    QStringList echecs;
    for (quint32 g : liste) {
        QString faute;
        {
            JoueurAleatoire jeu(g, n);
            try {
                faute = jeu.jouer(pas);
            } catch (const std::exception& e) {
                faute = QStringLiteral("exception: ") + QString::fromUtf8(e.what());
            }
        }
        HorlogeManuelle::viderEvenements();
        if (!faute.isEmpty() || qEnvironmentVariableIntValue("TOLVANE_JEU_TRACE")) {
            imprimerTrace();
        }
        if (!faute.isEmpty()) {
            std::fprintf(stderr, "seed %u fails: %s\n", g, qPrintable(faute));
            echecs << QStringLiteral("seed %1: %2").arg(g).arg(faute);
            if (!qEnvironmentVariableIntValue("TOLVANE_JEU_CONTINUER"))
                break;
        }
    }
    const QString bilan = QStringLiteral("random play: %1 seeds, %2 steps, %3 ms; %4 boxes, %5 dialogs, %6 boards, "
                                         "%7 quizzes, %8 questions, %9 category choices, %10 final questions, "
                                         "%11 end screens; %12 restarts")
                             .arg(n.graines)
                             .arg(n.pas)
                             .arg(chrono.elapsed())
                             .arg(n.boites)
                             .arg(n.dialogues)
                             .arg(n.plateaux)
                             .arg(n.quizz)
                             .arg(n.questions)
                             .arg(n.choixCategorie)
                             .arg(n.finales)
                             .arg(n.fins)
                             .arg(n.redemarrages);
    std::fprintf(stderr, "%s\n", qPrintable(bilan));
    if (!echecs.isEmpty())
        QFAIL(qPrintable(echecs.join(QLatin1Char('\n'))));
    if (liste == GrainesSuite && pas == PasSuite && (n.finales < FinalesSuite || n.fins < FinsSuite))
        QFAIL(qPrintable(QStringLiteral("random play went too shallow: %1 final questions and %2 end screens, at "
                                        "least %3 and %4 expected")
                             .arg(n.finales)
                             .arg(n.fins)
                             .arg(FinalesSuite)
                             .arg(FinsSuite)));
}

QTEST_MAIN(TestJeuAleatoire)
#include "tst_jeualeatoire.moc"
