#pragma once
#include "shell/FenetreJeu.h"

#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The developer control window: forces the die, browses the questions in
// memory category by category with a check of each entry's answer, and
// lists the first and last question of every category. A top-level window
// beside the board, shown at each game start when the developer switch is on.
class FrmControle : public FenetreJeu {
public:
    explicit FrmControle(Programme& programme);

    // The board's game start: loads the window with its design state, or
    // brings it forward when it is already open.
    void afficherAuDebutDePartie();

    // The entry that the next and previous buttons last showed; 0 after a
    // category is chosen.
    std::int16_t QuestionAffichee = 0;

protected:
    void creerControles() override;
    void Form_Load() override;
    bool Form_FermetureBureau() override;

private:
    void CboGenre_Click();
    void CmdQ_Click();
    void CmdRetour_Click();
    void CmdAllerA_Click();
    void CmdDebutFin_Click();
    void CmdDe_Click();
    void CmdCacher_Click();
    void TxtCoups_Change();
    void CmdFerme_Click();
    void CmdQuitte_Click();
    // Shows entry n of the bank of Categorie; with verifier, warns when the
    // answer text differs from the proposal of the right number.
    void SubAfficheFiche(int n, bool verifier);

    struct Controles {
        QComboBox* CboGenre = nullptr;
        QPushButton* CmdQ = nullptr;
        QPushButton* CmdRetour = nullptr;
        QPlainTextEdit* TxtQ = nullptr;
        std::array<QLineEdit*, 5> TxtP{}; // 1..4
        QLineEdit* TxtC = nullptr;
        QPlainTextEdit* TxtR = nullptr;
        QPushButton* CmdAllerA = nullptr;
        QLineEdit* TxtAllerA = nullptr;
        // First and last question of each category, in the internal order.
        std::array<QLineEdit*, 6> Premiere{};
        std::array<QLineEdit*, 6> Derniere{};
        QFrame* Fra1 = nullptr;
        QLineEdit* TxtCoups = nullptr;
    } c;
};
