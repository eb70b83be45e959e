#pragma once
#include "shell/FenetreJeu.h"

class FrmEponse : public FenetreJeu {
public:
    explicit FrmEponse(Programme& programme);

protected:
    void creerControles() override;
};
