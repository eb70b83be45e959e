#include "pictures/Dessins.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QPainter>

namespace Dessins {
void enregistrerImagesQuizz() {}
} // namespace Dessins
