#pragma once
#include "shell/FenetreJeu.h"

class QLabel;
class QPushButton;
class chameleonButton;

// The verdict of one quiz question, shown over the quiz window: right, wrong
// (with the answer given) or out of time. Closing it hands the quiz back.
class FrmEponse : public FenetreJeu {
public:
    explicit FrmEponse(Programme& programme);

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    void CmdSuivante_Click();
    void Foc_Click();

    MinuterieForme TimDeb;

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgFenetre = nullptr;
        QLabel* Lbl1 = nullptr;
        QLabel* LblRepA = nullptr;
        QLabel* Lbl2 = nullptr;
        QLabel* LblRepB = nullptr;
        chameleonButton* CmdSuivante = nullptr;
        QPushButton* Foc = nullptr;
    } c;
};
