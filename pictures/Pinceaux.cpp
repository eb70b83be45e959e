#include "pictures/Pinceaux.h"

#include "platform/Palette.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace Pinceaux {

qreal px(qreal twips) { return twips / Twips::ParPixel; }
QRectF px(const QRectF& r) { return QRectF(px(r.x()), px(r.y()), px(r.width()), px(r.height())); }

QPixmap toile(qreal largeurTwips, qreal hauteurTwips)
{
    QPixmap p(Twips::enPixels(float(largeurTwips)), Twips::enPixels(float(hauteurTwips)));
    p.fill(Qt::transparent);
    return p;
}

void bois(QPainter& p, const QRectF& r, bool bordure)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Palette::bois());
    g.setColorAt(1, Palette::boisFonce());
    p.fillRect(r, g);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < int(r.height()); i += 5) {
        const qreal y = r.top() + i + 2 * qSin(i * 0.37);
        const QColor c = (i / 5) % 2 ? QColor(255, 230, 190, 14) : QColor(40, 20, 5, 22);
        p.setPen(QPen(c, 1.2));
        QPainterPath veine;
        veine.moveTo(r.left(), y);
        for (qreal x = r.left(); x <= r.right(); x += 24)
            veine.lineTo(x, y + 1.5 * qSin((x + i * 7) * 0.021));
        p.drawPath(veine);
    }
    if (bordure) {
        p.setPen(QPen(Palette::boisFonce().darker(130), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    p.restore();
}

void bandeCouleurs(QPainter& p, const QRectF& r)
{
    p.save();
    // Each band overlaps the next, so no seam shows between them.
    p.setClipRect(r);
    const qreal pas = r.width() / 6;
    for (int k = 0; k < 6; ++k)
        p.fillRect(QRectF(r.x() + k * pas, r.y(), pas + 1, r.height()), Palette::categorie(k));
    p.restore();
}

void page(QPainter& p, const QRect& r)
{
    QLinearGradient g(0, r.top(), 0, r.bottom() + 1);
    g.setColorAt(0, Palette::creme());
    g.setColorAt(1, Palette::sable());
    p.fillRect(r, g);
}

void filet(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& couleur, int opacite)
{
    p.save();
    QLinearGradient g(x1, y, x2, y);
    QColor bord = couleur;
    bord.setAlpha(0);
    QColor milieu = couleur;
    milieu.setAlpha(opacite);
    g.setColorAt(0, bord);
    g.setColorAt(0.5, milieu);
    g.setColorAt(1, bord);
    p.setPen(QPen(QBrush(g), 1));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.restore();
}

} // namespace Pinceaux
