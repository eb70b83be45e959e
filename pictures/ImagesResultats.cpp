// Pictures of the results: the best-scores window's skin, the end screen's
// skin and the six wedges of its turning ring.
//
// name                      pixels         twips          use
// "ScoresFond"              392 x 400      5880 x 6000    skin of the best-scores window (ImgQuest)
// "FinFond"                 660 x 360      9900 x 5400    skin of the end screen (ImgF)
// "AnneauBle" .. "AnneauOra" 44 x 44       660 x 660      the ring's wedges, blue, yellow, brown, pink,
//                                                         green, orange
#include "pictures/Dessins.h"
#include "pictures/Pinceaux.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QImage imageVide(int l, int h)
{
    QImage img(l, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// A wooden edge around a picture.
void cadreBois(QPainter& p, const QRect& r, int epaisseur)
{
    QLinearGradient bois(0, 0, 0, r.height());
    bois.setColorAt(0, Palette::bois());
    bois.setColorAt(1, Palette::boisFonce());
    QPainterPath bord;
    bord.addRect(r);
    bord.addRect(r.adjusted(epaisseur, epaisseur, -epaisseur, -epaisseur));
    bord.setFillRule(Qt::OddEvenFill);
    p.fillPath(bord, bois);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawRect(QRectF(r).adjusted(epaisseur - 0.5, epaisseur - 0.5, -epaisseur + 0.5, -epaisseur + 0.5));
}

QPixmap fondScores()
{
    const int L = 392, H = 400;
    QImage img = imageVide(L, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Pinceaux::page(p, img.rect());
    QRadialGradient lueur(QPointF(80, 40), 300);
    lueur.setColorAt(0, QColor(255, 255, 255, 80));
    lueur.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), lueur);
    // A soft shadow under the list and under the filter frame.
    p.setPen(Qt::NoPen);
    for (const QRect& r : {QRect(10, 30, 372, 258), QRect(14, 292, 222, 96)})
        for (int i = 4; i >= 1; --i) {
            p.setBrush(QColor(60, 36, 14, 14));
            p.drawRoundedRect(QRectF(r).adjusted(-i + 2, -i + 3, i + 2, i + 3), 3 + i, 3 + i);
        }
    Pinceaux::bandeCouleurs(p, QRectF(6, H - 9, L - 12, 3));
    cadreBois(p, img.rect(), 4);
    p.end();
    return QPixmap::fromImage(img);
}

QPixmap fondFin()
{
    const int L = 660, H = 360;
    QImage img = imageVide(L, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A night-blue ground, lighter behind the text.
    QLinearGradient fond(0, 0, 0, H);
    fond.setColorAt(0, Palette::titreHaut());
    fond.setColorAt(1, Palette::titreBas());
    p.fillRect(img.rect(), fond);
    QRadialGradient lueur(QPointF(420, 150), 320);
    lueur.setColorAt(0, QColor(255, 255, 255, 34));
    lueur.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), lueur);

    // The wooden plate that carries the ring.
    const QPointF centre(92, 184);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(centre + QPointF(2, 3), 86, 86);
    QRadialGradient plateau(centre + QPointF(-20, -24), 110);
    plateau.setColorAt(0, Palette::bois().lighter(125));
    plateau.setColorAt(1, Palette::boisFonce());
    p.setBrush(plateau);
    p.drawEllipse(centre, 84, 84);
    p.setPen(QPen(Palette::sable(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 80, 80);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1, Qt::DashLine));
    p.drawEllipse(centre, 56, 56);
    // Its hub.
    p.setPen(QPen(Palette::boisFonce(), 1));
    p.setBrush(Palette::creme());
    p.drawEllipse(centre, 12, 12);

    // A thin rule between the score and the comment.
    p.setPen(QPen(QColor(246, 238, 216, 60), 1));
    p.drawLine(QPointF(250, 192), QPointF(576, 192));
    Pinceaux::bandeCouleurs(p, QRectF(8, H - 12, L - 16, 3));
    cadreBois(p, img.rect(), 6);
    p.end();
    return QPixmap::fromImage(img);
}

// One wedge of the ring, upright: its tip down, its arc up.
QPixmap part(const QColor& c)
{
    QImage img = imageVide(44, 44);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF pointe(22, 38);
    const qreal r = 34;
    QPainterPath s;
    s.moveTo(pointe);
    s.arcTo(QRectF(pointe.x() - r, pointe.y() - r, 2 * r, 2 * r), 60, 60);
    s.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(s.translated(1, 2));
    QRadialGradient g(QPointF(18, 12), 30);
    g.setColorAt(0, c.lighter(130));
    g.setColorAt(0.6, c);
    g.setColorAt(1, c.darker(125));
    p.setPen(QPen(c.darker(150), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(s);
    QPainterPath arc;
    const qreal r2 = r - 3;
    arc.arcMoveTo(QRectF(pointe.x() - r2, pointe.y() - r2, 2 * r2, 2 * r2), 66);
    arc.arcTo(QRectF(pointe.x() - r2, pointe.y() - r2, 2 * r2, 2 * r2), 66, 48);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    p.end();
    return QPixmap::fromImage(img);
}

} // namespace

namespace Dessins {
void enregistrerImagesResultats()
{
    Images::enregistrer(QStringLiteral("ScoresFond"), [] { return fondScores(); });
    Images::enregistrer(QStringLiteral("FinFond"), [] { return fondFin(); });
    const struct {
        const char* nom;
        QColor couleur;
    } parts[] = {
        {"AnneauBle", Palette::categorieBleu()},  {"AnneauJau", Palette::categorieJaune()},
        {"AnneauMar", Palette::categorieMarron()}, {"AnneauRos", Palette::categorieRose()},
        {"AnneauVer", Palette::categorieVert()},  {"AnneauOra", Palette::categorieOrange()},
    };
    for (const auto& pt : parts) {
        const QColor c = pt.couleur;
        Images::enregistrer(QString::fromLatin1(pt.nom), [c] { return part(c); });
    }
}
} // namespace Dessins
