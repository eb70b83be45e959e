// The options window's skin and the about box's title picture.
#include "pictures/Dessins.h"
#include "pictures/Pinceaux.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QPainter>

namespace {

void roue(QPainter& p, QPointF centre, qreal rayon)
{
    const QRectF r(centre.x() - rayon, centre.y() - rayon, 2 * rayon, 2 * rayon);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 6; ++k) {
        p.setBrush(Palette::categorie(k));
        p.drawPie(r, (90 - 60 * k) * 16, -60 * 16);
    }
    p.setPen(QPen(Palette::creme(), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::creme());
    p.drawEllipse(centre, rayon * 0.22, rayon * 0.22);
}

// 480 x 300 pixels: a wooden title band over a warm page, framed in wood.
QPixmap peauOptions()
{
    constexpr int Largeur = 480, Hauteur = 300, Bandeau = 38;
    QPixmap pixmap(Largeur, Hauteur);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Pinceaux::page(p, pixmap.rect());

    QLinearGradient bois(0, 0, 0, Bandeau);
    bois.setColorAt(0, Palette::bois());
    bois.setColorAt(1, Palette::boisFonce());
    p.fillRect(QRect(0, 0, Largeur, Bandeau), bois);
    Pinceaux::bandeCouleurs(p, QRectF(0, Bandeau, Largeur, 3));
    roue(p, QPointF(22, Bandeau / 2.0), 12);
    roue(p, QPointF(Largeur - 22, Bandeau / 2.0), 12);

    // A soft shadow under the pages' place.
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        p.setBrush(QColor(60, 36, 14, 16));
        p.drawRoundedRect(QRectF(12, 78, 456, 172).adjusted(-i + 2, -i + 3, i + 2, i + 3), 3 + i, 3 + i);
    }
    p.setPen(QPen(Palette::boisFonce(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, Largeur - 2, Hauteur - 2));
    p.end();
    return pixmap;
}

// 391 x 72 pixels: the wheel and the name on wood.
QPixmap titreAPropos()
{
    constexpr int Largeur = 391, Hauteur = 72;
    QPixmap pixmap(Largeur, Hauteur);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient bois(0, 0, 0, Hauteur);
    bois.setColorAt(0, Palette::bois());
    bois.setColorAt(1, Palette::boisFonce());
    p.fillRect(pixmap.rect(), bois);
    Pinceaux::bandeCouleurs(p, QRectF(0, Hauteur - 4, Largeur, 4));
    roue(p, QPointF(40, Hauteur / 2.0 - 2), 24);

    QFont nom(QStringLiteral("DejaVu Serif"));
    nom.setPixelSize(34);
    nom.setBold(true);
    nom.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(nom);
    const QRect zone(80, 0, Largeur - 90, Hauteur - 4);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(zone.translated(1, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tolvane"));
    p.setPen(Palette::creme());
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tolvane"));
    QFont sous(QStringLiteral("DejaVu Sans"));
    sous.setPixelSize(11);
    sous.setItalic(true);
    p.setFont(sous);
    p.setPen(Palette::sable());
    p.drawText(QRect(230, 0, Largeur - 242, Hauteur - 4), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("le jeu de questions"));
    p.end();
    return pixmap;
}

} // namespace

namespace Dessins {
void enregistrerImagesOptions()
{
    Images::enregistrer(QStringLiteral("FrmOp.ImagMod"), peauOptions);
    Images::enregistrer(QStringLiteral("FrmEQ.ImgTitre"), titreAPropos);
}
} // namespace Dessins
