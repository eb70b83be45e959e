#pragma once
#include "shell/FenetreJeu.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class chameleonButton;

// The home screen: kind of game, questionnaire, names or the quiz's category
// and length, then "Jouer" hands over to the question loader. Also the
// game's description, the rules document and the way out.
class Frm2Dem : public FenetreJeu {
public:
    explicit Frm2Dem(Programme& programme);

    MinuterieForme TimDeb;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    bool Form_FermetureBureau() override;

private:
    void TimDeb_Timer();
    void Opt_Click(int n);
    void Option_Click(int n);
    void TxtJ_GotFocus(QLineEdit* boite);
    void CmdJouer_Click(int Index);
    void CmdInfo_Click();
    void CmdQuitter_Click();
    void CmdVerrou_Click();
    // Whether this is the developer's own computer and session.
    bool posteDeveloppeur() const;

    struct Controles {
        QLabel* ImgF = nullptr;
        QLabel* ImgFond = nullptr;
        std::array<QRadioButton*, 4> Opt{};     // 1..3
        std::array<QFrame*, 5> Fra{};           // 1..4
        QFrame* Frame2 = nullptr;
        QLineEdit* TxtJ1 = nullptr;
        QLineEdit* TxtJ2 = nullptr;
        QLineEdit* TxtJ3 = nullptr;
        std::array<QRadioButton*, 7> Optio{};   // 1..6, quiz category
        std::array<QRadioButton*, 4> Op{};      // 1..3, quiz length
        std::array<QRadioButton*, 7> Option{};  // 1..6, questionnaire
        std::array<chameleonButton*, 4> CmdJouer{}; // 1..3
        chameleonButton* CmdInfo = nullptr;
        chameleonButton* CmdQuitter = nullptr;
        QPushButton* CmdVerrou = nullptr;
        QLineEdit* Foc = nullptr;
    } c;
};
