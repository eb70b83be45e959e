#pragma once
#include "shell/FenetreJeu.h"

// The frame window: hosts the game's windows on a dark blue ground. The
// player cannot maximise it, resize it by its border or close it: the game is
// left through its own buttons.
class Modale1 : public FenetreJeu {
public:
    static constexpr float LargeurClient = 11745;
    static constexpr float HauteurClient = 9015;

    explicit Modale1(Programme& programme);

    void SubButtonMax();
    void SubButtonClose();

    MinuterieForme TimEND;

protected:
    void creerControles() override;
    void Form_Load() override; // MDIForm_Load
    void Form_Resize() override; // MDIForm_Resize
    void Form_QueryUnloadSysteme() override {}

private:
    void TimEND_Timer();
};
