#pragma once
#include "shell/FenetreJeu.h"

// The frame window: hosts the game's windows on a dark blue ground. The
// player cannot maximise it or resize it by its border; a close request from
// the desktop goes to the window in front, which leaves through its own
// button or refuses.
class Modale1 : public FenetreJeu {
public:
    static constexpr float LargeurClient = 11745;
    static constexpr float HauteurClient = 9015;

    explicit Modale1(Programme& programme);

    void SubButtonMax();
    void SubButtonClose();

    // The program ends 500 ms later (TimEND).
    void finDuProgramme();

    MinuterieForme TimEND;

protected:
    void creerControles() override;
    void Form_Load() override; // MDIForm_Load
    void Form_Resize() override; // MDIForm_Resize

private:
    void TimEND_Timer();
};
