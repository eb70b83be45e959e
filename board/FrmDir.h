#pragma once
#include "shell/FenetreJeu.h"

class FrmDir : public FenetreJeu {
public:
    explicit FrmDir(Programme& programme);

protected:
    void creerControles() override;
};
