#pragma once
#include "shell/FenetreJeu.h"

class FrmCJeu : public FenetreJeu {
public:
    explicit FrmCJeu(Programme& programme);

protected:
    void creerControles() override;
};
