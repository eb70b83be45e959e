#include "quiz/FrmEponse.h"

FrmEponse::FrmEponse(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmEponse")) {}

void FrmEponse::creerControles() {}
