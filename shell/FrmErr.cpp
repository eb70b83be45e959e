#include "shell/FrmErr.h"

FrmErr::FrmErr(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmErr"), Genre::Principale) {}

void FrmErr::creerControles() {}
