#pragma once
#include "shell/FenetreJeu.h"

class Frm3Charge : public FenetreJeu {
public:
    explicit Frm3Charge(Programme& programme);

protected:
    void creerControles() override;
};
