#pragma once
#include <QPixmap>

// The game's pictures, drawn by code and registered by name (Images::image).
// One palette (platform/Palette.h) serves every picture.
namespace Dessins {
void enregistrerTout();

// One registration function per family of pictures.
void enregistrerImagesCommunes();
void enregistrerImagesAccueil();
void enregistrerImagesPlateau();
void enregistrerImagesQuizz();
void enregistrerImagesResultats();
void enregistrerImagesQuestion();

// The picture of category k (internal order B R J M V O) at a size in twips:
// the category's colour with its white emblem.
QPixmap imageCategorie(int k, float largeurTwips, float hauteurTwips);
void enregistrerImagesOptions();
} // namespace Dessins
