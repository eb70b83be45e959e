#pragma once
#include "shell/FenetreJeu.h"

class Frm2Dem : public FenetreJeu {
public:
    explicit Frm2Dem(Programme& programme);

protected:
    void creerControles() override;
};
