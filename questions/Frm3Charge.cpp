#include "questions/Frm3Charge.h"

Frm3Charge::Frm3Charge(Programme& programme) : FenetreJeu(programme, QStringLiteral("Frm3Charge")) {}

void Frm3Charge::creerControles() {}
