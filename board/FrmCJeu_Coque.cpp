// The board window's shell: the commands around the game (new game, quit,
// best scores, options, about box, rules), the closing sequence with its
// save prompt and the writing of the options and positions, the close
// images and the dragging of the borderless board.
#include "board/FrmCJeu.h"

#include "board/FrmDir.h"
#include "board/ImagePlateau.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/ErreurExecution.h"
#include "platform/Twips.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "questions/Frm3Charge.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"
#include "shell/FrmOp.h"
#include "shell/Modale1.h"
#include "shell/modele/Options.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWindow>

namespace {

// Hands the mouse and key events of the board's controls to its handlers.
class ApercuCoque : public QObject {
public:
    ApercuCoque(QObject* parent, std::function<bool(QObject*, QEvent*)> traiter)
        : QObject(parent), traiter_(std::move(traiter))
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override { return traiter_(objet, e) || QObject::eventFilter(objet, e); }

private:
    std::function<bool(QObject*, QEvent*)> traiter_;
};

int bouton(const QMouseEvent* m)
{
    // 1 left, 2 right, 4 middle, as the game numbers them.
    const Qt::MouseButtons b = m->type() == QEvent::MouseMove ? m->buttons() : Qt::MouseButtons(m->button());
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int majuscules(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

void FrmCJeu::brancherCoque()
{
    for (QLabel* l : {c_.ImgFond, c_.LblInfo2, c_.But22})
        l->setMouseTracking(true);
    static_cast<ImagePlateau*>(c_.But2)->surClic = [this] {
        executer(QStringLiteral("But2_Click"), [this] { But2_Click(); });
    };
    c_.glisser = new GlisserFenetre(*this, client());

    auto* apercu = new ApercuCoque(client(), [this](QObject* objet, QEvent* e) {
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_F1) {
                executer(QStringLiteral("Form_KeyDown"), [&] { Form_KeyDown(112, majuscules(k->modifiers())); });
                return true;
            }
            return false;
        }
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseMove &&
            e->type() != QEvent::MouseButtonRelease)
            return false;
        // A disabled board (under the best scores, the options...) neither
        // follows the mouse nor lights its close image.
        if (!Enabled() || !static_cast<QWidget*>(objet)->isEnabled()) {
            c_.glisser->MouseUp();
            return false;
        }
        auto* m = static_cast<QMouseEvent*>(e);
        const float x = Twips::depuisPixels(1) * float(m->position().x());
        const float y = Twips::depuisPixels(1) * float(m->position().y());
        const int b = bouton(m), s = majuscules(m->modifiers());
        const bool fond = objet == c_.ImgFond, info = objet == c_.LblInfo2;
        if (objet == c_.But22 && e->type() == QEvent::MouseMove) {
            executer(QStringLiteral("But22_MouseMove"), [this] { But22_MouseMove(); });
        } else if (fond || info) {
            if (e->type() == QEvent::MouseButtonPress)
                executer(fond ? QStringLiteral("ImgFond_MouseDown") : QStringLiteral("LblInfo2_MouseDown"), [&] {
                    fond ? ImgFond_MouseDown(b, s, x, y) : LblInfo2_MouseDown(b, s, x, y);
                });
            else if (e->type() == QEvent::MouseButtonRelease)
                c_.glisser->MouseUp();
            else if (c_.glisser->enGlisse())
                c_.glisser->MouseMove(x, y);
            else
                executer(fond ? QStringLiteral("ImgFond_MouseMove") : QStringLiteral("LblInfo2_MouseMove"), [&] {
                    fond ? ImgFond_MouseMove(b, s, x, y) : LblInfo2_MouseMove(b, s, x, y);
                });
        }
        return false;
    });
    // Keys reach the board before the control that has the focus.
    client()->installEventFilter(apercu);
    for (QWidget* w : client()->findChildren<QWidget*>())
        w->installEventFilter(apercu);
}

// ---- Commands ---------------------------------------------------------------

void FrmCJeu::CmdNew_Click()
{
    RenvoiFocus(*this);
    NouvellePartie = 1;
    Unload();
}

void FrmCJeu::CmdQuitte_Click()
{
    RenvoiFocus(*this);
    TimQuit.setInterval(350);
}

void FrmCJeu::TimQuit_Timer()
{
    TimQuit.setInterval(0);
    Unload();
}

void FrmCJeu::But2_Click() { Unload(); }

void FrmCJeu::CmdScore_Click()
{
    RenvoiFocus(*this);
    prog.frmDetailScor().Load();
}

void FrmCJeu::CmdOption_Click()
{
    RenvoiFocus(*this);
    ouvrirOptions();
}

void FrmCJeu::CmdInfo_Click()
{
    RenvoiFocus(*this);
    ouvrirAPropos();
}

void FrmCJeu::CmdAide_Click()
{
    RenvoiFocus(*this);
    ouvrirRegles();
}

// The options window loads, then disables the board; the about box shows
// modeless, then disables it. Both give it back when they close.
void FrmCJeu::ouvrirOptions() { prog.frmOp().ouvrirDepuisPlateau(); }
void FrmCJeu::ouvrirAPropos() { prog.frmEQ().ouvrirDepuisPlateau(); }

void FrmCJeu::ouvrirRegles()
{
    // A missing document gives no message.
    prog.services.shell->ouvrir(E.cheminProgramme(QStringLiteral("Reglejeu.htm")));
}

void FrmCJeu::Form_KeyDown(int KeyCode, int Shift)
{
    (void)Shift;
    if (KeyCode == 112)
        ouvrirRegles();
}

bool FrmCJeu::Form_FermetureBureau()
{
    if (!Enabled() || !c_.CmdQuitte || !c_.CmdQuitte->isEnabled())
        return false;
    CmdQuitte_Click();
    return true;
}

// ---- Results ----------------------------------------------------------------

FrmCJeu::Bilan FrmCJeu::bilan(int camp) const
{
    if (camp == 2)
        return {c_.LblScor2->text(), c_.LblQuesR2->text(), c_.LblQues2->text()};
    return {c_.LblScor1->text(), c_.LblQuesR1->text(), c_.LblQues1->text()};
}

void FrmCJeu::montrerScoresBientot() { TimShowSco.setInterval(1000); }

void FrmCJeu::TimShowSco_Timer()
{
    TimShowSco.setInterval(0);
    prog.frmDetailScor().Load();
}

// ---- Closing ----------------------------------------------------------------

void FrmCJeu::Form_Unload(int& Cancel)
{
    if (PartieModifiee == 1) {
        E.TexteMessage = QStringLiteral("Voulez-vous enregistrer la partie avant de quitter ?      ");
        const int reponse =
            prog.BoiteMessage(ServiceMessages::OuiNonAnnuler + ServiceMessages::Question, E.TitreProgramme);
        // A game that is not on disk after a "Yes" (dialog cancelled, or a
        // failure that was reported) is kept: the closing stops as for Cancel.
        if (reponse == ServiceMessages::Annuler ||
            (reponse == ServiceMessages::Oui && enregistrerPartie() != Enregistrement::Ecrit)) {
            // The board stays as it was; a later closing by another way
            // must not turn into a new game.
            NouvellePartie = 0;
            Cancel = 1;
            return;
        }
    }
    // From here the board goes: nothing of it may run on, and no window it
    // opened outlives it.
    enFermeture_ = true;
    fermerFenetresOuvertes();
    arreterMinuteries();
    if (NouvellePartie == 1) {
        E.OuvertCJeu = 0;
        prog.frm2Dem().Load();
    }
    ecrireReglages();
    if (NouvellePartie != 1)
        prog.modale1().finDuProgramme();
}

void FrmCJeu::fermerFenetresOuvertes()
{
    // The question window first: the category choice then has no question
    // left to start.
    for (Forme* f : std::initializer_list<Forme*>{&prog.frmQuest(), &prog.frmQuestC(), &prog.frmDir(),
                                                  &prog.frmDetailScor(), &prog.frmOp(), &prog.frmEQ(), &prog.frmFin(),
                                                  &prog.frm3Charge()})
        f->Unload();
}

void FrmCJeu::ecrireReglages()
{
    QString raison;
    // A file that could not be read at start is not written over: its
    // content is unknown, the player's options may all be in it.
    bool ecrit = false;
    if (prog.optionsIllisibles)
        raison = prog.optionsIllisibles->TexteErreur();
    else
        ecrit = FichierOptions::essayerEcrireFichier(E, &raison);
    if (!ecrit) {
        E.TexteMessage = QStringLiteral("Les options n'ont pas pu être enregistrées dans le fichier « option.ret ».") +
                         E.SautLigne + E.SautLigne + raison;
        prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Exclamation, E.TitreProgramme);
    }
    // The positions are worth a message too, but never stop the closing.
    try {
        PositionsReglages::ecrire(E, *prog.services.reglages);
    } catch (const ErreurExecution& erreur) {
        E.TexteMessage = QStringLiteral("Les positions des questions n'ont pas pu être enregistrées.") + E.SautLigne +
                         E.SautLigne + erreur.TexteErreur();
        prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Exclamation, E.TitreProgramme);
    }
}

// ---- Close images and dragging ------------------------------------------------

void FrmCJeu::But22_MouseMove() { c_.But22->hide(); }

void FrmCJeu::ImgFond_MouseMove(int, int, float X, float Y)
{
    PriseX = X;
    PriseY = Y;
    c_.But22->show();
}

void FrmCJeu::LblInfo2_MouseMove(int, int, float X, float Y)
{
    PriseX = X;
    PriseY = Y;
}

// Whatever the button: the board follows the mouse as if by a title bar.
void FrmCJeu::ImgFond_MouseDown(int, int, float X, float Y) { GlisserParTitre(X, Y); }
void FrmCJeu::LblInfo2_MouseDown(int, int, float X, float Y) { GlisserParTitre(X, Y); }

void FrmCJeu::GlisserParTitre(float X, float Y)
{
    // A top-level board is moved by the window manager; inside the frame,
    // or where the system refuses, the board follows the mouse itself.
    if (!cadre() && fenetre() && fenetre()->windowHandle() && fenetre()->windowHandle()->startSystemMove())
        return;
    c_.glisser->MouseDown(X, Y);
}

void FrmCJeu::ImgFond_DragDrop(QWidget* Source, float X, float Y)
{
    if (Source)
        Controle::Move(Source, X - float(PriseX), Y - float(PriseY));
}

void FrmCJeu::LblInfo2_DragDrop(QWidget* Source, float X, float Y)
{
    if (Source)
        Controle::Move(Source, X - float(PriseX), Y - float(PriseY));
}
