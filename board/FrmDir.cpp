#include "board/FrmDir.h"

FrmDir::FrmDir(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmDir")) {}

void FrmDir::creerControles() {}
