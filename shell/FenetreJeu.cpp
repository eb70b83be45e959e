#include "shell/FenetreJeu.h"
#include "shell/Modale1.h"

FenetreJeu::FenetreJeu(Programme& programme, const QString& nom, Genre genre)
    : Forme(programme.horloge(), genre == Genre::Fille ? static_cast<Forme*>(&programme.modale1()) : nullptr, nom),
      prog(programme), E(programme.etat)
{
}
