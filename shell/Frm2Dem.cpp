#include "shell/Frm2Dem.h"

Frm2Dem::Frm2Dem(Programme& programme) : FenetreJeu(programme, QStringLiteral("Frm2Dem")) {}

void Frm2Dem::creerControles() {}
