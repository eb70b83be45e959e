#pragma once
#include <QPixmap>
#include <QString>
#include <functional>

// Pictures looked up by name. The game's pictures are drawn by code: each
// module registers a painter per name, and a picture is drawn once and kept.
namespace Images {
using Peintre = std::function<QPixmap()>;

void enregistrer(const QString& nom, Peintre peintre);
// The picture of that name; a visible placeholder when no painter knows it.
QPixmap image(const QString& nom);
bool connue(const QString& nom);
} // namespace Images
