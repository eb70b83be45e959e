#pragma once
#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

// Drawing tools shared by the window skins: sizes come in twips, painting
// happens in pixels.
namespace Pinceaux {
qreal px(qreal twips);
QRectF px(const QRectF& r);
// A transparent picture of a size in twips.
QPixmap toile(qreal largeurTwips, qreal hauteurTwips);
// Warm wood with a faint grain; edged darker when bordure is set.
void bois(QPainter& p, const QRectF& r, bool bordure);
// The six category colours side by side, in the internal order, filling r.
void bandeCouleurs(QPainter& p, const QRectF& r);
// A warm page: cream at the top, sand at the bottom.
void page(QPainter& p, const QRect& r);
// A thin horizontal rule that fades out at both ends.
void filet(QPainter& p, qreal x1, qreal x2, qreal y, const QColor& couleur, int opacite);
} // namespace Pinceaux
