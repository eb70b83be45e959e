#pragma once
#include "shell/FenetreJeu.h"

class FrmEntraine : public FenetreJeu {
public:
    explicit FrmEntraine(Programme& programme);

protected:
    void creerControles() override;
};
