#include "quiz/FrmEntraine.h"

FrmEntraine::FrmEntraine(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmEntraine")) {}

void FrmEntraine::creerControles() {}
