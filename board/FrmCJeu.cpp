#include "board/FrmCJeu.h"

FrmCJeu::FrmCJeu(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmCJeu")) {}

void FrmCJeu::creerControles() {}
