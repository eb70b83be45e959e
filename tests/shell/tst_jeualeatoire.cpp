// Random play: the whole program on the manual clock, driven by a player who
// clicks whatever is on screen, presses keys, closes windows from the desktop
// and waits, while message boxes and file dialogs stay open for a random
// time (the game's timers tick under them, as under real ones) and get a
// random answer. After every step: nothing used after it was unloaded (ASan),
// always a way on, no window left behind by the board or the quiz that
// opened it, the shared state in range.
//
// Seeds and steps: see parties() below. A failure prints its seed and its
// trail; the seed replays it.
#include "board/FrmCJeu.h"
#include "board/FrmControle.h"
#include "board/FrmDir.h"
#include "board/ImagePlateau.h"
#include "board/modele/Partie.h"
#include "board/modele/Plateau.h"
#include "core/Categories.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "questions/Frm3Charge.h"
#include "questions/modele/FichierQuestions.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm1Dem.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"
#include "shell/FrmErr.h"
#include "shell/FrmOp.h"
#include "shell/Modale1.h"
#include "support/Banc.h"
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
#include <csignal>
#include <exception>
#include <random>
#include <string>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_JEU_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_JEU_ASAN 1
#endif
#endif
#ifdef TOLVANE_JEU_ASAN
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// The trail of the seed being played, kept as plain bytes so that a crash
// handler can still print it.
std::string g_trace;

void imprimerTrace()
{
    const std::string tete = "\n==== random play: trail of the failing seed ====\n";
    (void)!::write(2, tete.data(), tete.size());
    (void)!::write(2, g_trace.data(), g_trace.size());
    (void)!::write(2, "==== end of trail ====\n", 23);
}

extern "C" void surSignalFatal(int numero)
{
    imprimerTrace();
    std::signal(numero, SIG_DFL);
    std::raise(numero);
}

void installerGardesFatales()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(s, surSignalFatal);
    std::set_terminate([] {
        imprimerTrace();
        std::abort();
    });
#ifdef TOLVANE_JEU_ASAN
    __sanitizer_set_death_callback(imprimerTrace);
#endif
}

// Built once: the same questionnaire serves every seed.
const QByteArray& fichierQuestions()
{
    static const QByteArray f = QuestionsAide::fichier(QStringLiteral("Jeu"));
    return f;
}

QByteArray lignes(const QList<QByteArray>& l)
{
    QByteArray b;
    for (const QByteArray& x : l)
        b += x + "\r\n";
    return b + "\r\n";
}

QByteArray nombre(float v) { return QByteArray::number(static_cast<int>(v)); }

// A one-player game one roll from the final question: six wedges, two
// squares from the centre, heading for it.
QByteArray partieFinale()
{
    return lignes({"1", "2", "0", "Ana", "30", "29", "20", "9", "69", "===================================================1",
                   nombre(Plateau::PionTop(2)), nombre(Plateau::PionLeft(2)), "5-4", "2", "N111111N"});
}

// A two-player game: player 2 holds five wedges and stands on a
// headquarters square.
QByteArray partieDeux()
{
    return lignes({"2", "2", "0", "2", "Bo", "Cyd", "14", "5", "4", "1", "80", "9", "8", "1", "89",
                   "===================================================1", nombre(Plateau::PionTop(13)),
                   nombre(Plateau::PionLeft(13)), nombre(Plateau::PionTop(5)), nombre(Plateau::PionLeft(5)),
                   "===================================================2", "14-15", "5-4", "13", "5", "N110000N",
                   "N111110N"});
}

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
    int fins = 0;
    int redemarrages = 0;
};

class JeuAleatoire {
public:
    JeuAleatoire(quint32 graine, Compteurs& compteurs) : graine_(graine), rng_(graine), n_(compteurs) {}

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
        const QByteArray minut = hasard(0, 3) == 0 ? "Minut=1\r\nDuree=60\r\n" : "Minut=0\r\nDuree=60\r\n";
        const QByteArray vitesse = hasard(0, 1) ? "Vitesse=2\r\n" : "Vitesse=1\r\n";
        banc().ecrireFichier("option.ret", "Quest=2\r\nSonYN=1\r\nNomJ1=Ana\r\nNomJ2=Bo\r\nNomJ3=Cyd\r\n" + minut +
                                              "ArretQG=1\r\nAide=2\r\n" + vitesse);
        banc().ecrireFichier(FichierQuestions::nomFichier(2), fichierQuestions());
        QDir(banc().dossier.path()).mkpath(QStringLiteral("parties/dossier.par"));
        banc().ecrireFichier(QStringLiteral("parties/finale.par"), partieFinale());
        banc().ecrireFichier(QStringLiteral("parties/deux.par"), partieDeux());
        banc().ecrireFichier(QStringLiteral("parties/abime.par"), "3\r\nrien de bon\r\n\xff\xfe\r\n");
        banc().d.hasard->graine = graine_ * 2654435761u + 1;

        banc().d.messages->repondeur = [this](const MessagesScriptes::Boite& b) { return repondreBoite(b); };
        banc().d.messages->surBoite = [this](const MessagesScriptes::Boite& b) {
            ++n_.boites;
            noter(QStringLiteral("  box \"%1\" -> %2").arg(resume(b.texte)).arg(b.reponse));
            sousModal();
        };
        banc().d.dialogues->repondeur = [this](const DialoguesScriptes::Appel& a) { return repondreDialogue(a); };
        banc().d.dialogues->surDialogue = [this](const DialoguesScriptes::Appel& a) {
            ++n_.dialogues;
            noter(QStringLiteral("  %1 dialog shown").arg(a.enregistrement ? "save" : "open"));
            sousModal();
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
            const QStringList toutes = parties.entryList({QStringLiteral("*.par")}, QDir::Files, QDir::Name);
            if (t < 6 && !toutes.isEmpty())
                r = parties.filePath(toutes.at(hasard(0, int(toutes.size()) - 1)));
            else if (t < 7)
                r = parties.filePath(QStringLiteral("inconnue.par"));
        }
        noter(QStringLiteral("  %1 dialog -> %2").arg(a.enregistrement ? "save" : "open",
                                                       r ? QDir(banc().dossier.path()).relativeFilePath(*r)
                                                         : QStringLiteral("cancel")));
        return r;
    }

    // ------------------------------------------------------------ the player

    QList<Forme*> fenetres()
    {
        Programme& p = *banc().prog;
        return {&p.modale1(),   &p.frm1Dem(),   &p.frm2Dem(),      &p.frmOp(),   &p.frmEQ(),      &p.frmErr(),
                &p.frm3Charge(), &p.frmCJeu(),  &p.frmDir(),       &p.frmQuest(), &p.frmQuestC(),  &p.frmFin(),
                &p.frmDetailScor(), &p.frmControle(), &p.frmEntraine(), &p.frmEponse()};
    }

    static bool montree(const Forme* f) { return f->Charge() && f->fenetre() && f->fenetre()->isVisible(); }

    // A control that a player can reach: shown, enabled, inside its window.
    static bool atteignable(const Forme* f, QWidget* w)
    {
        if (!w->isVisible() || !w->isEnabled() || w->objectName().isEmpty() || Forme::de(w) != f)
            return false;
        const QRect r(w->mapTo(f->fenetre(), QPoint(0, 0)), w->size());
        return r.intersects(f->fenetre()->rect());
    }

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
            if (!montree(f) || !f->client())
                continue;
            if (f->fenetre()->isWindow())
                l.append({Action::Fermeture, 0.4, f, f->fenetre()});
            for (QWidget* w : f->client()->findChildren<QWidget*>()) {
                if (!atteignable(f, w))
                    continue;
                if (qobject_cast<QComboBox*>(w))
                    l.append({Action::Liste, 1, f, w});
                else if (qobject_cast<QLineEdit*>(w))
                    l.append({Action::Saisie, 0.2, f, w});
                else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w))
                    l.append({Action::Clic, 0.6, f, w});
                else if (auto* b = qobject_cast<QAbstractButton*>(w))
                    l.append({Action::Clic, quitte(b) ? 0.5 : 3, f, w});
                else if (auto* img = dynamic_cast<ImagePlateau*>(w); img && img->surClic)
                    l.append({Action::Clic, quitte(img) ? 0.5 : 3, f, w});
                else if (qobject_cast<QListWidget*>(w))
                    l.append({Action::Clic, 1, f, w});
                else if (qobject_cast<QLabel*>(w))
                    l.append({Action::Clic, 0.15, f, w});
            }
        }
        l.append({Action::Touche, 1.5, nullptr, nullptr});
        l.append({Action::Attente, 2.5, nullptr, nullptr});
        return l;
    }

    // A player quits now and then, not at every other click: the game goes
    // deeper that way.
    static bool quitte(const QWidget* w)
    {
        const auto* b = qobject_cast<const QAbstractButton*>(w);
        return (b && b->text().contains(QLatin1String("Quitter"))) || w->toolTip().contains(QLatin1String("Quitter"));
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
        if (termine())
            return {};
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
        vus_ = maintenant;
    }

    bool termine() { return banc().prog->termine() || banc().d.fin->fins > 0; }

    // ------------------------------------------------------------ the checks

    // A window other than the frame that takes a click or a key.
    bool uneFenetrePrendLaMain()
    {
        for (Forme* f : fenetres()) {
            if (f == &banc().prog->modale1() || !montree(f) || !f->Enabled() || !f->fenetre()->isEnabled() ||
                !f->client())
                continue;
            for (QWidget* w : f->client()->findChildren<QWidget*>())
                if (atteignable(f, w) &&
                    (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                     qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) ||
                     (dynamic_cast<ImagePlateau*>(w) && static_cast<ImagePlateau*>(w)->surClic)))
                    return true;
        }
        return false;
    }

    QString verifier()
    {
        if (QString f = etatHorsBornes(); !f.isEmpty())
            return QStringLiteral("shared state out of range: ") + f;
        if (QString f = fenetresOrphelines(); !f.isEmpty())
            return f;
        // A way on: some window takes input now, or will once the timers
        // due within a minute have run.
        const qint64 limite = banc().horloge->maintenant() + 60000;
        while (!uneFenetrePrendLaMain()) {
            if (termine())
                return {};
            if (banc().horloge->maintenant() > limite || !banc().horloge->step())
                return QStringLiteral("dead end: no window takes input and no timer will change that");
            compter();
            if (QString f = fenetresOrphelines(); !f.isEmpty())
                return f;
        }
        return {};
    }

    QString fenetresOrphelines()
    {
        Programme& p = *banc().prog;
        QStringList restes;
        if (!p.frmCJeu().Charge())
            for (Forme* f : QList<Forme*>{&p.frmDir(), &p.frmQuest(), &p.frmQuestC(), &p.frmControle(), &p.frmFin(),
                                          &p.frmDetailScor()})
                if (f->Charge())
                    restes << f->nom();
        if (!p.frmEntraine().Charge() && p.frmEponse().Charge())
            restes << p.frmEponse().nom();
        if (restes.isEmpty())
            return {};
        return QStringLiteral("window(s) %1 still loaded after the board or quiz that opened them closed")
            .arg(restes.join(QLatin1String(", ")));
    }

    QString etatHorsBornes()
    {
        const EtatPartage& E = banc().E();
        QStringList f;
        auto dans = [&](const char* nom, qint64 v, qint64 a, qint64 b) {
            if (v < a || v > b)
                f << QStringLiteral("%1=%2").arg(QLatin1String(nom)).arg(v);
        };
        dans("TypePartie", E.TypePartie, 0, 3);
        dans("JoueurQuiJoue", E.JoueurQuiJoue, 0, 2);
        dans("Questionnaire", E.Questionnaire, 1, 6);
        dans("QuestionnaireCharge", E.QuestionnaireCharge, 0, 6);
        dans("SonYN", E.SonYN, 0, 1);
        dans("Minut", E.Minut, 0, 1);
        dans("ArretQG", E.ArretQG, 0, 1);
        dans("CasePion", E.CasePion, 0, 72);
        dans("ReponseJuste", E.ReponseJuste, 0, 1);
        dans("CategorieChoisie", E.CategorieChoisie, 0, 1);
        dans("VerdictQuizz", E.VerdictQuizz, 0, 2);
        dans("NbFenetresErreur", E.NbFenetresErreur, 0, 3);
        dans("ValeurDeForcee", E.ValeurDeForcee, 0, 6);
        if (E.DelaiPion != 250 && E.DelaiPion != 350)
            f << QStringLiteral("DelaiPion=%1").arg(E.DelaiPion);
        if (!QList<int>{60, 120, 180, 300}.contains(E.Duree))
            f << QStringLiteral("Duree=%1").arg(E.Duree);
        if (!QList<int>{0, 20, 30, 50}.contains(E.NbQuestionsQuizz))
            f << QStringLiteral("NbQuestionsQuizz=%1").arg(E.NbQuestionsQuizz);
        for (const QString* nom : {&E.NomJ1, &E.NomJ2, &E.NomJ3})
            if (nom->size() > 8)
                f << QStringLiteral("name \"%1\"").arg(*nom);
        for (int camp = 1; camp <= 2; ++camp) {
            const auto& t = camp == 1 ? E.Triangles1 : E.Triangles2;
            const int nb = camp == 1 ? E.NbTriangles1 : E.NbTriangles2;
            int tenus = 0;
            for (std::uint8_t v : t) {
                if (v > 1)
                    f << QStringLiteral("wedge flag %1 of side %2").arg(v).arg(camp);
                tenus += v == 1;
            }
            // Flags and count agree for a side in play on a board; between
            // games (and for side 2 of a one-player game) the count may keep
            // the last game's value until the next board resets it.
            const bool enJeu = banc().prog->frmCJeu().Charge() && banc().prog->frmCJeu().PartieLancee &&
                               (camp == 1 || E.TypePartie == 2);
            if (nb < 0 || nb > 6 || (nb != tenus && enJeu))
                f << QStringLiteral("side %1 holds %2 wedges, counts %3").arg(camp).arg(tenus).arg(nb);
        }
        for (int q = 1; q <= 6; ++q)
            for (int k = 0; k < 6; ++k)
                dans("PositionsQuestions", E.PositionsQuestions[q][k], 1, 75);
        if (!E.Categorie.isEmpty() && Categories::indexDuCode(E.Categorie) < 0)
            f << QStringLiteral("Categorie=%1").arg(E.Categorie);
        if (!QStringList{QString(), "CasC", "CasQ", "CasN"}.contains(E.TypeCase))
            f << QStringLiteral("TypeCase=%1").arg(E.TypeCase);
        if (!QStringList{QString(), "Haut", "Bas", "Droite", "Gauche", "NEANT"}.contains(E.Direction))
            f << QStringLiteral("Direction=%1").arg(E.Direction);
        FrmCJeu& p = banc().prog->frmCJeu();
        if (p.Charge())
            for (int camp = 1; camp <= 2; ++camp) {
                const FrmCJeu::CampJoueur& c = p.camp(camp);
                dans(camp == 1 ? "square of side 1" : "square of side 2", c.Case, 0, 72);
                if (!c.Parcours.isEmpty() && !Plateau::parcoursValide(c.Parcours))
                    f << QStringLiteral("heading %1 of side %2").arg(c.Parcours).arg(camp);
            }
        return f.join(QLatin1String(", "));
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

// The seeds of the suite's run.
const QList<quint32> GrainesSuite = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The suite's run: a dozen seeds of 300 steps. A long run sets the seeds
// ("500" for 1..500, "100-300", or one seed with TOLVANE_JEU_UNE=1), the
// steps per seed, and TOLVANE_JEU_CONTINUER=1 to go on past a failure.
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
    const int pas = entierEnv("TOLVANE_JEU_PAS", 300);

    Compteurs n;
    QElapsedTimer chrono;
    chrono.start();
    QStringList echecs;
    for (quint32 g : liste) {
        QString faute;
        {
            JeuAleatoire jeu(g, n);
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
            qWarning().noquote() << "seed" << g << "fails:" << faute;
            echecs << QStringLiteral("seed %1: %2").arg(g).arg(faute);
            if (!qEnvironmentVariableIntValue("TOLVANE_JEU_CONTINUER"))
                break;
        }
    }
    qInfo().noquote() << QStringLiteral("random play: %1 seeds, %2 steps, %3 ms; %4 boxes, %5 dialogs, %6 boards, "
                                        "%7 quizzes, %8 questions, %9 category choices, %10 end screens; %11 restarts")
                             .arg(n.graines)
                             .arg(n.pas)
                             .arg(chrono.elapsed())
                             .arg(n.boites)
                             .arg(n.dialogues)
                             .arg(n.plateaux)
                             .arg(n.quizz)
                             .arg(n.questions)
                             .arg(n.choixCategorie)
                             .arg(n.fins)
                             .arg(n.redemarrages);
    if (!echecs.isEmpty())
        QFAIL(qPrintable(echecs.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJeuAleatoire)
#include "tst_jeualeatoire.moc"
