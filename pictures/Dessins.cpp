#include "pictures/Dessins.h"

namespace Dessins {
void enregistrerTout()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    enregistrerImagesCommunes();
    enregistrerImagesAccueil();
    enregistrerImagesPlateau();
    enregistrerImagesQuizz();
    enregistrerImagesQuestion();
    enregistrerImagesResultats();
    enregistrerImagesOptions();
}
} // namespace Dessins
