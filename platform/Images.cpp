/*
 * Keeps painters and already drawn pictures in one function-local registry; image serves a picture
 * from the cache, else draws it once and caches it, the placeholder included.
 */
#include "platform/Images.h"

#include <QHash>
#include <QPainter>

namespace {
struct Registre {
    QHash<QString, Images::Peintre> peintres;
    QHash<QString, QPixmap> cache;
};
Registre& registre()
{
    static Registre r;
    return r;
}
} // namespace

namespace Images {

void enregistrer(const QString& nom, Peintre peintre)
{
    registre().peintres.insert(nom, std::move(peintre));
    // Registering again drops the cached picture, so the next image call draws with the new
    // painter.
    registre().cache.remove(nom);
}

bool connue(const QString& nom) { return registre().peintres.contains(nom); }

QPixmap image(const QString& nom)
{
    Registre& r = registre();
    auto it = r.cache.find(nom);
    if (it != r.cache.end())
        return *it;
    QPixmap p;
    if (auto peintre = r.peintres.find(nom); peintre != r.peintres.end()) {
        p = (*peintre)();
    } else {
        p = QPixmap(32, 32);
        p.fill(Qt::magenta);
    }
    r.cache.insert(nom, p);
    return p;
}

} // namespace Images
