#include "shell/Programme.h"

#include "board/FrmCJeu.h"
#include "board/FrmControle.h"
#include "board/FrmDir.h"
#include "core/Messages.h"
#include "pictures/Dessins.h"
#include "platform/ErreurExecution.h"
#include "play/FrmDetailScor.h"
#include "play/FrmFin.h"
#include "play/FrmQuest.h"
#include "play/FrmQuestC.h"
#include "platform/Garde.h"
#include "platform/BoitesModales.h"
#include "questions/Frm3Charge.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm1Dem.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"
#include "shell/FrmErr.h"
#include "shell/FrmOp.h"
#include "shell/Modale1.h"

Programme::Programme(std::unique_ptr<Horloge> horloge, Services s)
    : services(std::move(s)), horloge_(std::move(horloge))
{
    entourerBoitesModales(services);
    // A failure that escapes any handler reaches the error window.
    Garde::installer([this](int placeCode, const ErreurExecution& erreur) {
        SignalementErreur(static_cast<std::int16_t>(placeCode), erreur);
    });
    Dessins::enregistrerTout();
    modale1_ = std::make_unique<Modale1>(*this);
    frm1Dem_ = std::make_unique<Frm1Dem>(*this);
    frm2Dem_ = std::make_unique<Frm2Dem>(*this);
    frmErr_ = std::make_unique<FrmErr>(*this);
    frm3Charge_ = std::make_unique<Frm3Charge>(*this);
    frmCJeu_ = std::make_unique<FrmCJeu>(*this);
    frmDir_ = std::make_unique<FrmDir>(*this);
    frmQuest_ = std::make_unique<FrmQuest>(*this);
    frmQuestC_ = std::make_unique<FrmQuestC>(*this);
    frmEntraine_ = std::make_unique<FrmEntraine>(*this);
    frmEponse_ = std::make_unique<FrmEponse>(*this);
    frmDetailScor_ = std::make_unique<FrmDetailScor>(*this);
    frmFin_ = std::make_unique<FrmFin>(*this);
    // The win hands over to the end screen.
    frmCJeu_->surOuvertureEcranFin = [this] { frmFin_->Load(); };
    frmOp_ = std::make_unique<FrmOp>(*this);
    frmEQ_ = std::make_unique<FrmEQ>(*this);
    frmControle_ = std::make_unique<FrmControle>(*this);
}

Programme::~Programme()
{
    Garde::installer({});
    // Windows go before the frame that hosts them.
    frmFin_.reset();
    frmDetailScor_.reset();
    frmControle_.reset();
    frmEQ_.reset();
    frmOp_.reset();
    frmEponse_.reset();
    frmEntraine_.reset();
    frmQuestC_.reset();
    frmQuest_.reset();
    frmDir_.reset();
    frmCJeu_.reset();
    frm3Charge_.reset();
    frmErr_.reset();
    frm2Dem_.reset();
    frm1Dem_.reset();
    modale1_.reset();
}

void Programme::demarrer() { frm1Dem_->Load(); }

void Programme::terminer()
{
    if (termine_)
        return;
    termine_ = true;
    horloge_->arreter();
    services.fin->terminer();
}

int Programme::BoiteMessage(int style, const QString& titre)
{
    return ::BoiteMessage(etat, *services.messages, style, titre);
}

void Programme::JouerSon(const QString& fichier) { ::JouerSon(etat, *services.son, fichier); }

void Programme::SignalementErreur(std::int16_t placeCode, const ErreurExecution& erreur, bool attendue)
{
    etat.NumeroInterne = placeCode;
    etat.NumeroErreur = static_cast<float>(erreur.NumeroErreur());
    etat.TexteErreur = erreur.TexteErreur();
    frmErr_->noterRapport(attendue);
    frmErr_->Show();
}
