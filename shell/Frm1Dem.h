#pragma once
#include "shell/FenetreJeu.h"

// The start-up window: gives the shared state its start values, refuses a
// second running copy, reads the options, then (by two one-shot timers) the
// question positions, the frame window and the home screen. It stays hidden.
class Frm1Dem : public FenetreJeu {
public:
    explicit Frm1Dem(Programme& programme);

    MinuterieForme TimReg;
    MinuterieForme TimGo;

protected:
    void creerControles() override;
    void Form_Load() override;

private:
    void TimReg_Timer();
    void TimGo_Timer();
    // The current path of the directory list: the working directory.
    QString cheminDir1() const;
};
