#pragma once
#include "shell/FenetreJeu.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class chameleonButton;

// The options window: sounds, the thinking-time countdown and its length,
// the stop on headquarters squares, the token speed, the questionnaire of
// the next launch, the question positions and the desktop's own settings.
// Opened over the board, which it disables; it changes the options in memory
// only, the board writes them when it closes.
class FrmOp : public FenetreJeu {
public:
    explicit FrmOp(Programme& programme);

    // The board's options button: loads the window (it shows itself 200 ms
    // later) and disables the board until the window closes.
    void ouvrirDepuisPlateau();

    // Thinking-time texts and their seconds, both ways; 0 and an empty text
    // outside the four pairs.
    static int dureeDuTexte(const QString& texte);
    static QString texteDeDuree(int secondes);

    MinuterieForme TimDeb;
    MinuterieForme TimFoc;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void creerPageGeneral(QFrame* page);
    void creerPagePions(QFrame* page);
    void creerPageQuestions(QFrame* page);
    void creerPageSysteme(QFrame* page);

    void TimDeb_Timer();
    void TimFoc_Timer();
    void CmdFra_Click(int n);
    void Cbo_Click();
    void Case_Click();
    void Opt_Click(int n);
    void Opt11_Click();
    void Opt12_Click();
    void CmdInfo1_Click();
    void CmdInfo2_Click();
    void CmdInfo3_Click();
    void CmdInit_Click();
    void CmdInitQust_Click();
    void CmdSys_Click(int n);
    void CmdFerme_Click();
    void afficherInformation(const QStringList& lignes);

    struct Controles {
        QLabel* ImagMod = nullptr;
        QLabel* ImgFond = nullptr;
        std::array<chameleonButton*, 5> CmdFra{}; // 1..4
        std::array<QFrame*, 5> Fra{};             // Fra01..Fra04
        chameleonButton* CmdInit = nullptr;
        chameleonButton* CmdFerme = nullptr;
        QCheckBox* ChkTps = nullptr;
        QComboBox* Cbo = nullptr;
        QLineEdit* TxtCbo = nullptr;
        QCheckBox* ChkSon = nullptr;
        QCheckBox* ChkArretQG = nullptr;
        QRadioButton* Opt11 = nullptr;
        QRadioButton* Opt12 = nullptr;
        std::array<QRadioButton*, 5> Opt{}; // 1..4
        chameleonButton* CmdInitQust = nullptr;
        QPushButton* Foc = nullptr;
    } c;
};
