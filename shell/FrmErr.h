#pragma once
#include "shell/FenetreJeu.h"

class FrmErr : public FenetreJeu {
public:
    explicit FrmErr(Programme& programme);

protected:
    void creerControles() override;
};
