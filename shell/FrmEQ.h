#pragma once
#include "shell/FenetreJeu.h"

class QLabel;
class QPushButton;
class QTextEdit;
class chameleonButton;

// The about box: the title picture, the version, the conditions of use, a
// short legal notice, the contact address and the web site. Opened over the
// board, which it disables until it closes.
class FrmEQ : public FenetreJeu {
public:
    explicit FrmEQ(Programme& programme);

    // The board's about button: shows the box at once and disables the board.
    void ouvrirDepuisPlateau();

    // The conditions-of-use document of the program folder.
    static constexpr const char* FichierLicence = "Licence.rtf";
    // The companion program that opens the game's web site.
    static constexpr const char* LanceurSite = "navlis";

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void chargerLicence();
    void CmdContact_Click();
    void CmdSite_Click();
    void CmdFerme_Click();
    void Foc_Click();

    struct Controles {
        QLabel* Img1 = nullptr;
        QLabel* ImgTitre = nullptr;
        QLabel* LblVer = nullptr;
        QTextEdit* Rtb1 = nullptr;
        chameleonButton* CmdContact = nullptr;
        chameleonButton* CmdSite = nullptr;
        chameleonButton* CmdFerme = nullptr;
        QPushButton* Foc = nullptr;
    } c;
};
