#pragma once
#include "shell/FenetreJeu.h"

#include <QStringList>
#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class GlisserFenetre;
class chameleonButton;

// The best-scores window: the 30 best recorded wins from "bestscor.ret",
// one questionnaire series at a time on request, and the clearing of the
// file. Opened over the board, which it disables while it is open.
class FrmDetailScor : public FenetreJeu {
public:
    explicit FrmDetailScor(Programme& programme);

    // The lines read at opening, in file order; the filters rank these.
    QStringList LignesScores;
    std::int16_t NbLignesScores = 0;

    MinuterieForme TimDeb;

protected:
    void creerControles() override;
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void TimDeb_Timer();
    // Opt1 to Opt4: series "1", "2", "3", or every line for 4.
    void Opt_Click(int n);
    void CmdEffacer_Click();
    // Puts the entries ranked 1 to 30 into LST.
    void lister(const QStringList& lignes, std::int16_t placeCode, bool signalerNonNumeriques);

    // Set when this opening's load reported its failure: the error window closes it.
    bool echecChargement_ = false;

    struct Controles {
        QLabel* ImgFond = nullptr;
        QLabel* ImgQuest = nullptr;
        QListWidget* LST = nullptr;
        QLabel* Label1 = nullptr;
        QLabel* Label2 = nullptr;
        QLabel* Lbl = nullptr;
        std::array<QFrame*, 3> Pic{};
        QFrame* Fra = nullptr;
        std::array<QRadioButton*, 5> Opt{}; // 1..4
        chameleonButton* CmdEffacer = nullptr;
        chameleonButton* CmdFerme = nullptr;
        QPushButton* Foc = nullptr;
        GlisserFenetre* glisser = nullptr;
    } c_;
};
