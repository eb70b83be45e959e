#pragma once

// The game's pictures, drawn by code and registered by name (Images::image).
// One palette (platform/Palette.h) serves every picture.
namespace Dessins {
void enregistrerTout();

// One registration function per family of pictures.
void enregistrerImagesCommunes();
void enregistrerImagesAccueil();
void enregistrerImagesPlateau();
void enregistrerImagesQuizz();
void enregistrerImagesOptions();
} // namespace Dessins
