#pragma once
#include "core/ErreurExecution.h"
#include "core/EtatPartage.h"
#include "platform/Horloge.h"
#include "platform/Services.h"

#include <memory>
#include <optional>

class Frm1Dem;
class Modale1;
class Frm2Dem;
class FrmErr;
class Frm3Charge;
class FrmCJeu;
class FrmDir;
class FrmQuest;
class FrmQuestC;
class FrmEntraine;
class FrmEponse;
class FrmDetailScor;
class FrmFin;
class FrmOp;
class FrmEQ;
class FrmControle;

// The running program: the shared state, the system services, the clock and
// the one default instance of every window. Windows reach each other only
// through it.
class Programme {
public:
    Programme(std::unique_ptr<Horloge> horloge, Services services);
    ~Programme();
    Programme(const Programme&) = delete;
    Programme& operator=(const Programme&) = delete;

    EtatPartage etat;
    Services services;
    // "option.ret" was there at start but could not be read: the run plays
    // on the defaults and leaves the file as it is. The cause seen then is
    // the one the closing gives.
    std::optional<ErreurExecution> optionsIllisibles;
    Horloge& horloge() { return *horloge_; }

    // Start-up: loads the start-up window.
    void demarrer();
    // Ends the program at once: no window is asked anything, no file written.
    void terminer();
    bool termine() const { return termine_; }

    // Message box of TexteMessage (answer in ReponseMessage).
    int BoiteMessage(int style, const QString& titre = {});
    // A sound of the program folder, when sounds are on.
    void JouerSon(const QString& fichier);
    // Fills the error report with a place code and the failure, then opens
    // the error window. An expected failure (attendue: one its handler
    // foresees, such as a save that fails or a file that is no saved game)
    // does not count toward the third opening that ends the program.
    void SignalementErreur(std::int16_t placeCode, const ErreurExecution& erreur, bool attendue = false);

    Frm1Dem& frm1Dem() { return *frm1Dem_; }
    Modale1& modale1() { return *modale1_; }
    Frm2Dem& frm2Dem() { return *frm2Dem_; }
    FrmErr& frmErr() { return *frmErr_; }
    Frm3Charge& frm3Charge() { return *frm3Charge_; }
    FrmCJeu& frmCJeu() { return *frmCJeu_; }
    FrmDir& frmDir() { return *frmDir_; }
    FrmQuest& frmQuest() { return *frmQuest_; }
    FrmQuestC& frmQuestC() { return *frmQuestC_; }
    FrmEntraine& frmEntraine() { return *frmEntraine_; }
    FrmEponse& frmEponse() { return *frmEponse_; }
    FrmDetailScor& frmDetailScor() { return *frmDetailScor_; }
    FrmFin& frmFin() { return *frmFin_; }
    FrmOp& frmOp() { return *frmOp_; }
    FrmEQ& frmEQ() { return *frmEQ_; }
    FrmControle& frmControle() { return *frmControle_; }

private:
    std::unique_ptr<Horloge> horloge_;
    bool termine_ = false;
    std::unique_ptr<Modale1> modale1_;
    std::unique_ptr<Frm1Dem> frm1Dem_;
    std::unique_ptr<Frm2Dem> frm2Dem_;
    std::unique_ptr<FrmErr> frmErr_;
    std::unique_ptr<Frm3Charge> frm3Charge_;
    std::unique_ptr<FrmCJeu> frmCJeu_;
    std::unique_ptr<FrmDir> frmDir_;
    std::unique_ptr<FrmQuest> frmQuest_;
    std::unique_ptr<FrmQuestC> frmQuestC_;
    std::unique_ptr<FrmEntraine> frmEntraine_;
    std::unique_ptr<FrmEponse> frmEponse_;
    std::unique_ptr<FrmDetailScor> frmDetailScor_;
    std::unique_ptr<FrmFin> frmFin_;
    std::unique_ptr<FrmOp> frmOp_;
    std::unique_ptr<FrmEQ> frmEQ_;
    std::unique_ptr<FrmControle> frmControle_;
};
