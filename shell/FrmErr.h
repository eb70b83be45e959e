#pragma once
#include "shell/FenetreJeu.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class chameleonButton;

// The error window: shows the error report, copies it to the clipboard and,
// when closed, carries out the follow-up of the place code. A top-level
// window that stays above all others; the third opening in a run ends the
// program.
class FrmErr : public FenetreJeu {
public:
    explicit FrmErr(Programme& programme);

    // The report text, lines joined by SautLigne.
    static QString texteRapport(const EtatPartage& etat);

    MinuterieForme TimDeb;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_FermetureBureau() override;

private:
    void TimDeb_Timer();
    void CmdCopier_Click();
    void CmdFerme_Click();
    void Foc_Click();

    struct Controles {
        QPlainTextEdit* T1 = nullptr;
        QPushButton* CmdCopier = nullptr;
        QPushButton* CmdFerme = nullptr;
        QPushButton* Foc = nullptr;
    } c;
};
