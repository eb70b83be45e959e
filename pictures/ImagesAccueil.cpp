#include "pictures/Dessins.h"
#include "pictures/Pinceaux.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int Largeur = 412;
constexpr int Hauteur = 280;
constexpr int HauteurBandeau = 38;

// Where the home screen puts its frames, in pixels: the skin lays a shadow
// under each so that they seem to rest on the page.
const QRect CadreQuestionnaire(10, 86, 128, 156);
const QRect CadreReglage(144, 86, 258, 156);

// The six-coloured wheel of the logo.
void roue(QPainter& p, QPointF centre, qreal rayon)
{
    const QRectF r(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(r.translated(1, 1.5));
    for (int k = 0; k < 6; ++k) {
        p.setBrush(Palette::categorie(k));
        p.drawPie(r, (90 - 60 * k) * 16, -60 * 16);
    }
    p.setPen(QPen(Palette::creme(), 1.2));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 6; ++k) {
        QLineF rayonLigne(centre, centre + QPointF(rayon, 0));
        rayonLigne.setAngle(90 - 60 * k);
        p.drawLine(rayonLigne);
    }
    p.setPen(QPen(Palette::creme(), 1.6));
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::creme());
    p.drawEllipse(centre, rayon * 0.22, rayon * 0.22);
}

void ombre(QPainter& p, const QRect& cadre)
{
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(60, 36, 14, 16));
        p.drawRoundedRect(QRectF(cadre).adjusted(-i + 2, -i + 3, i + 2, i + 3), 3 + i, 3 + i);
    }
}

QPixmap peauAccueil()
{
    QPixmap pixmap(Largeur, Hauteur);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A warm page, lighter towards the top left.
    Pinceaux::page(p, pixmap.rect());
    QRadialGradient lueur(QPointF(90, 70), 260);
    lueur.setColorAt(0, QColor(255, 255, 255, 70));
    lueur.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(pixmap.rect(), lueur);

    // Title band in wood, with the six colours running under it.
    QLinearGradient bois(0, 0, 0, HauteurBandeau);
    bois.setColorAt(0, Palette::bois());
    bois.setColorAt(1, Palette::boisFonce());
    p.fillRect(QRect(0, 0, Largeur, HauteurBandeau), bois);
    Pinceaux::bandeCouleurs(p, QRectF(0, HauteurBandeau, Largeur, 3));
    p.fillRect(QRect(0, HauteurBandeau + 3, Largeur, 1), QColor(74, 44, 21, 90));

    // A faded wheel at the far end of the band, cut by its edges.
    p.save();
    p.setClipRect(QRect(0, 0, Largeur, HauteurBandeau));
    p.setOpacity(0.18);
    roue(p, QPointF(Largeur - 34, HauteurBandeau / 2.0), 34);
    p.restore();

    roue(p, QPointF(24, HauteurBandeau / 2.0), 14);

    QFont titre(QStringLiteral("DejaVu Serif"));
    titre.setPixelSize(22);
    titre.setBold(true);
    titre.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(titre);
    const QRect zoneTitre(48, 0, 220, HauteurBandeau);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(zoneTitre.translated(1, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tolvane"));
    p.setPen(Palette::creme());
    p.drawText(zoneTitre, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tolvane"));

    ombre(p, CadreQuestionnaire);
    ombre(p, CadreReglage);

    // A thin wooden edge around the page.
    p.setPen(QPen(Palette::boisFonce(), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, Largeur - 1, Hauteur - 1));
    p.end();
    return pixmap;
}

} // namespace

namespace Dessins {
void enregistrerImagesAccueil() { Images::enregistrer(QStringLiteral("ImgF2Dem"), peauAccueil); }
} // namespace Dessins
