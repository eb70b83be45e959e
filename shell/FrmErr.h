#pragma once
#include "shell/FenetreJeu.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class chameleonButton;

// The error window: shows the error report, copies it to the clipboard and,
// when closed, carries out the follow-up of the place code. A top-level
// window that stays above all others; the third opening in a run that shows
// an unexpected failure ends the program (a failure that its handler expects
// and reports, such as a file the player chose, is no recursion).
class FrmErr : public FenetreJeu {
public:
    explicit FrmErr(Programme& programme);

    // The report text, lines joined by SautLigne.
    static QString texteRapport(const EtatPartage& etat);

    MinuterieForme TimDeb;

    // A report is about to be shown: expected (a failure that its handler
    // foresees and reports with its own place code) or not.
    void noterRapport(bool attendu);

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    void CmdCopier_Click();
    void CmdFerme_Click();
    void Foc_Click();
    // Counts this opening toward the third one; true when that ended the program.
    bool compterOuverture();

    bool inattendu_ = false; // an unexpected failure was reported since the window opened
    bool comptee_ = false;   // this opening is counted

    struct Controles {
        QPlainTextEdit* T1 = nullptr;
        QPushButton* CmdCopier = nullptr;
        QPushButton* CmdFerme = nullptr;
        QPushButton* Foc = nullptr;
    } c;
};
