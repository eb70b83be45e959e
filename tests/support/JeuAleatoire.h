#pragma once
// What the random-play test checks after each step, seen from outside the
// game: the shared state in range, no window left behind, a game on the
// board that can always go on, and no changed game dropped without the
// player's "Non".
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
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm1Dem.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"
#include "shell/FrmErr.h"
#include "shell/FrmOp.h"
#include "shell/Modale1.h"
#include "shell/Programme.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <optional>
#include <sys/stat.h>

namespace JeuAleatoire {

inline QList<Forme*> fenetres(Programme& p)
{
    return {&p.modale1(),   &p.frm1Dem(),   &p.frm2Dem(),      &p.frmOp(),   &p.frmEQ(),      &p.frmErr(),
            &p.frm3Charge(), &p.frmCJeu(),  &p.frmDir(),       &p.frmQuest(), &p.frmQuestC(),  &p.frmFin(),
            &p.frmDetailScor(), &p.frmControle(), &p.frmEntraine(), &p.frmEponse()};
}

inline bool montree(const Forme* f) { return f->Charge() && f->fenetre() && f->fenetre()->isVisible(); }

// A control that a player can reach: shown, enabled, inside its window.
inline bool atteignable(const Forme* f, const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled() || w->objectName().isEmpty() || Forme::de(w) != f)
        return false;
    const QRect r(w->mapTo(f->fenetre(), QPoint(0, 0)), w->size());
    return r.intersects(f->fenetre()->rect());
}

inline bool prendUnClic(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
        qobject_cast<const QLineEdit*>(w) || qobject_cast<const QListWidget*>(w))
        return true;
    const auto* img = dynamic_cast<const ImagePlateau*>(w);
    return img && img->surClic;
}

// The window is shown, enabled, and one of its controls takes a click or a key.
inline bool prendLaMain(const Forme* f)
{
    if (!montree(f) || !f->Enabled() || !f->fenetre()->isEnabled() || !f->client())
        return false;
    for (const QWidget* w : f->client()->findChildren<QWidget*>())
        if (atteignable(f, w) && prendUnClic(w))
            return true;
    return false;
}

// A control of the board that the player can use now.
inline bool vivant(FrmCJeu& plateau, const QString& nom)
{
    const QWidget* w = plateau.controle<QWidget>(nom);
    return w && plateau.Enabled() && plateau.fenetre()->isEnabled() && atteignable(&plateau, w) && prendUnClic(w);
}

// A game on the board can go on now: an unfinished one by its roll button,
// a fork arrow, or a window of the turn (or one opened over the board, whose
// closing gives it back); a finished one by a new game, an open or quitting.
// With no game on the board, any window that takes input will do.
inline bool uneVoieOuverte(Programme& p)
{
    FrmCJeu& plateau = p.frmCJeu();
    if (!plateau.Charge() || plateau.enFermeture()) {
        for (Forme* f : fenetres(p))
            if (f != &p.modale1() && prendLaMain(f))
                return true;
        return false;
    }
    for (Forme* f : QList<Forme*>{&p.frmDir(), &p.frmQuest(), &p.frmQuestC(), &p.frmFin(), &p.frmDetailScor(),
                                  &p.frmOp(), &p.frmEQ(), &p.frmErr()})
        if (prendLaMain(f))
            return true;
    if (plateau.PartieTerminee == 1) {
        for (const char* nom : {"CmdNew", "CmdOuvre", "CmdQuitte", "But2"})
            if (vivant(plateau, QLatin1String(nom)))
                return true;
        return false;
    }
    if (vivant(plateau, QStringLiteral("CmdLance")))
        return true;
    for (int i = 0; i < Plateau::NbFleches; ++i)
        if (vivant(plateau, QStringLiteral("CmdGO(%1)").arg(i)))
            return true;
    return false;
}

inline QString fenetresOrphelines(Programme& p)
{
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

inline QString etatHorsBornes(Programme& p)
{
    const EtatPartage& E = p.etat;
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
        const bool enJeu =
            p.frmCJeu().Charge() && p.frmCJeu().PartieLancee && (camp == 1 || E.TypePartie == 2);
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
    FrmCJeu& plateau = p.frmCJeu();
    if (plateau.Charge())
        for (int camp = 1; camp <= 2; ++camp) {
            const FrmCJeu::CampJoueur& c = plateau.camp(camp);
            dans(camp == 1 ? "square of side 1" : "square of side 2", c.Case, 0, 72);
            if (!c.Parcours.isEmpty() && !Plateau::parcoursValide(c.Parcours))
                f << QStringLiteral("heading %1 of side %2").arg(c.Parcours).arg(camp);
        }
    return f.join(QLatin1String(", "));
}

// Watches that a changed game never leaves the board unsaved unless the
// player said "Non" to a save question, or the program ended through one of
// the ways out that end it at once without asking: the third opening of the
// error window ("Arrêt du programme suite à une erreur récursive."), closing
// the error window after a failed load of the home screen or the board, or
// after the loader's failure (its fatal flag), the loader's message on a
// damaged questionnaire ("Erreur interne 132" to "137"), and the developer
// control window's "Quitter".
//
// It samples whether a changed game is on the board after each step and
// whenever a box or a dialog opens; between two samples, a changed game
// that is gone (the board unloaded, the program ended, or the flag cleared
// by another game or a save) needs one of those reasons, seen in between.
class GardePartieModifiee {
public:
    static constexpr const char* QuestionFermeture = "Voulez-vous enregistrer la partie avant de quitter ?";
    static constexpr const char* QuestionOuverture = "Enregistrer les modifications apportées à la partie ?";

    void reprendre()
    {
        modifiee_ = false;
        finDePas();
    }

    // A box is open (its answer chosen); p is the program as it stands.
    QString surBoite(Programme& p, const QString& texte, int reponse)
    {
        QString faute = echantillon(p, QStringLiteral("when the box \"%1\" opened").arg(texte.simplified()));
        const bool non = reponse == ServiceMessages::Non;
        if (non && texte.contains(QLatin1String(QuestionFermeture)))
            nonFermeture_ = true;
        if (non && texte.contains(QString::fromUtf8(QuestionOuverture)))
            nonOuverture_ = true;
        if (texte.contains(QString::fromUtf8("Arrêt du programme suite à une erreur récursive.")) ||
            texte.startsWith(QLatin1String("Erreur interne 13")))
            arretImmediat_ = true;
        return faute;
    }

    // A dialog is open; a save dialog's answer is the file the game will write.
    QString surDialogue(Programme& p, bool enregistrement, const std::optional<QString>& fichier)
    {
        QString faute = echantillon(p, QStringLiteral("when a file dialog opened"));
        if (enregistrement && fichier)
            sauvegardes_.append({*fichier, empreinte(*fichier)});
        return faute;
    }

    // The player clicked the developer window's "Quitter".
    void quitterControle() { arretImmediat_ = true; }

    // The step is over: one last sample, then the reasons seen go.
    QString apresPas(Programme& p)
    {
        const QString faute = echantillon(p, QStringLiteral("after the step"));
        finDePas();
        return faute;
    }

private:
    struct Empreinte {
        bool existe = false;
        ino_t inode = 0;
        qint64 taille = -1, ns = -1;
        bool operator==(const Empreinte&) const = default;
    };
    static Empreinte empreinte(const QString& fichier)
    {
        struct stat s {};
        if (::stat(QFile::encodeName(fichier).constData(), &s) != 0)
            return {};
        return {true, s.st_ino, qint64(s.st_size), qint64(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
    }

    static bool modifiee(Programme& p)
    {
        return !p.termine() && p.frmCJeu().Charge() && !p.frmCJeu().enFermeture() &&
               p.frmCJeu().PartieModifiee == 1;
    }

    // A save chosen since the step began was written: the file changed and
    // holds a game the open can read.
    bool sauvegardeEcrite() const
    {
        for (const auto& [fichier, avant] : sauvegardes_) {
            if (empreinte(fichier) == avant)
                continue;
            QFile f(fichier);
            if (f.open(QIODevice::ReadOnly) && Partie::lire(f.read(Partie::TailleMaximale + 1)).fiche)
                return true;
        }
        return false;
    }

    QString echantillon(Programme& p, const QString& moment)
    {
        const bool avant = modifiee_;
        modifiee_ = modifiee(p);
        // The error window's follow-up as it stands: closing it ends the
        // program at once.
        const bool erreurFatale = erreurFatale_;
        erreurFatale_ = p.frmErr().Charge() && (p.etat.NumeroInterne == 109 || p.etat.NumeroInterne == 127 ||
                                                p.etat.ErreurFatale == 1);
        if (!avant || modifiee_ || sauvegardeEcrite())
            return {};
        if (p.termine()) {
            if (nonFermeture_ || arretImmediat_ || erreurFatale)
                return {};
            return QStringLiteral("lost game: the program ended with a changed game on the board, "
                                  "without \"Non\" to the save question (seen %1)")
                .arg(moment);
        }
        if (!p.frmCJeu().Charge() || p.frmCJeu().enFermeture()) {
            if (nonFermeture_)
                return {};
            return QStringLiteral("lost game: the board closed on a changed game without \"Non\" to the save "
                                  "question (seen %1)")
                .arg(moment);
        }
        if (nonOuverture_)
            return {};
        return QStringLiteral("lost game: the changed game on the board was replaced or marked unchanged "
                              "without a save nor \"Non\" (seen %1)")
            .arg(moment);
    }

    void finDePas()
    {
        nonFermeture_ = nonOuverture_ = arretImmediat_ = false;
        sauvegardes_.clear();
    }

    bool modifiee_ = false;
    bool erreurFatale_ = false;
    bool nonFermeture_ = false;
    bool nonOuverture_ = false;
    bool arretImmediat_ = false;
    QList<std::pair<QString, Empreinte>> sauvegardes_;
};

} // namespace JeuAleatoire
