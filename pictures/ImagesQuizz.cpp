#include "pictures/Dessins.h"
#include "pictures/Pinceaux.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "quiz/DispositionQuizz.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {

namespace D = DispositionQuizz;

using namespace Pinceaux;

// A deep blue panel edged with sand, on a soft shadow.
void panneau(QPainter& p, const QRectF& r, qreal rayon = 8)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ombre;
    ombre.addRoundedRect(r.translated(2, 3), rayon, rayon);
    p.fillPath(ombre, QColor(20, 10, 0, 90));
    QPainterPath forme;
    forme.addRoundedRect(r, rayon, rayon);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Palette::titreHaut());
    g.setColorAt(1, Palette::titreBas());
    p.fillPath(forme, g);
    p.setPen(QPen(Palette::sable(), 2));
    p.drawPath(forme);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), rayon - 2, rayon - 2);
    p.restore();
}

QPixmap fondEntraine()
{
    QPixmap pix = toile(D::LargeurFond, D::HauteurFond);
    QPainter p(&pix);
    bois(p, QRectF(0, 0, pix.width(), pix.height()), false);
    panneau(p, px(D::PanneauQuestion));
    panneau(p, px(D::PanneauScore));
    panneau(p, px(D::Bandeau));
    p.setRenderHint(QPainter::Antialiasing);

    // Question area: the picture's frame, a rule, and the four answer rows.
    const QRectF image = px(D::ImageCategorie).adjusted(-3, -3, 3, 3);
    p.setPen(QPen(QColor(232, 213, 169, 110), 1));
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(image, 4, 4);
    const QRectF q = px(D::PanneauQuestion);
    filet(p, q.left() + 20, q.right() - 20, px(D::SeparationQuestion), Palette::sable(), 150);
    for (int i = 1; i <= 4; ++i) {
        const qreal gauche = D::LeftBoutonReponse - 90;
        const qreal droite = D::PanneauQuestion.right() - 150;
        const QRectF rang(px(gauche), px(D::topReponse(i)), px(droite - gauche), px(D::HauteurReponse));
        p.setPen(QPen(QColor(255, 255, 255, 34), 1));
        p.setBrush(QColor(255, 255, 255, 16));
        p.drawRoundedRect(rang, 6, 6);
    }

    // Score panel: rules under the counter and under the counts, the
    // countdown's dark window.
    const QRectF s = px(D::PanneauScore);
    filet(p, s.left() + 12, s.right() - 12, px(D::SeparationScore), Palette::sable(), 150);
    filet(p, s.left() + 12, s.right() - 12, px(D::SeparationCompteurs), Palette::sable(), 150);
    const QRectF chrono = px(D::Chrono);
    p.setPen(QPen(Palette::sable(), 1.5));
    QLinearGradient ecran(chrono.topLeft(), chrono.bottomLeft());
    ecran.setColorAt(0, QColor(0x0B, 0x0F, 0x24));
    ecran.setColorAt(1, QColor(0x1A, 0x20, 0x40));
    p.setBrush(ecran);
    p.drawRoundedRect(chrono, 6, 6);
    return pix;
}

QPixmap barreScore()
{
    QPixmap pix(30, 144);
    QPainter p(&pix);
    QLinearGradient travers(0, 0, pix.width(), 0);
    travers.setColorAt(0, QColor(0xE0, 0x6A, 0x10));
    travers.setColorAt(0.45, QColor(0xFF, 0xC8, 0x3A));
    travers.setColorAt(1, QColor(0xC8, 0x58, 0x08));
    p.fillRect(pix.rect(), travers);
    p.fillRect(QRect(0, 0, pix.width(), 2), QColor(255, 240, 180));
    return pix;
}

QPixmap fondReponse()
{
    QPixmap pix = toile(D::LargeurReponseFond, D::HauteurReponseFond);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    bois(p, QRectF(0, 0, pix.width(), pix.height()), false);
    panneau(p, QRectF(5, 5, pix.width() - 11, pix.height() - 12), 7);
    return pix;
}

// The category pictures: the category's colour with a white emblem.
enum class Embleme { Globe, Etoile, Sablier, Livre, Feuille, Ballon };

QPixmap imageCategorie(const QColor& couleur, Embleme embleme, qreal largeurTwips = D::ImageCategorie.width(),
                       qreal hauteurTwips = D::ImageCategorie.height())
{
    QPixmap pix = toile(largeurTwips, hauteurTwips);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pix.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, couleur.lighter(130));
    g.setColorAt(1, couleur.darker(115));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(g);
    const qreal echelle = std::min(r.width() / 48.0, r.height() / 32.0);
    p.drawRoundedRect(r, 5 * echelle, 5 * echelle);

    // The emblem is drawn for the quiz's small picture and scaled to this one.
    p.translate(r.center());
    p.scale(echelle, echelle);
    const QPointF c(0, 0);
    const QColor blanc(255, 255, 255);
    p.setPen(QPen(blanc, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (embleme) {
    case Embleme::Globe: {
        const qreal ray = 10;
        p.drawEllipse(c, ray, ray);
        p.drawEllipse(c, ray * 0.45, ray);
        p.drawLine(QPointF(c.x() - ray, c.y()), QPointF(c.x() + ray, c.y()));
        p.drawLine(QPointF(c.x() - ray * 0.85, c.y() - 5), QPointF(c.x() + ray * 0.85, c.y() - 5));
        p.drawLine(QPointF(c.x() - ray * 0.85, c.y() + 5), QPointF(c.x() + ray * 0.85, c.y() + 5));
        break;
    }
    case Embleme::Etoile: {
        QPainterPath etoile;
        for (int i = 0; i < 10; ++i) {
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            const qreal ray = i % 2 ? 4.6 : 11;
            const QPointF pt(c.x() + ray * qCos(a), c.y() + 1 + ray * qSin(a));
            i ? etoile.lineTo(pt) : etoile.moveTo(pt);
        }
        etoile.closeSubpath();
        p.setBrush(blanc);
        p.drawPath(etoile);
        break;
    }
    case Embleme::Sablier: {
        const qreal h = 10, l = 7;
        p.drawLine(QPointF(c.x() - l - 1, c.y() - h), QPointF(c.x() + l + 1, c.y() - h));
        p.drawLine(QPointF(c.x() - l - 1, c.y() + h), QPointF(c.x() + l + 1, c.y() + h));
        QPainterPath verre;
        verre.moveTo(c.x() - l, c.y() - h);
        verre.lineTo(c.x() + l, c.y() - h);
        verre.lineTo(c.x() + 1, c.y());
        verre.lineTo(c.x() + l, c.y() + h);
        verre.lineTo(c.x() - l, c.y() + h);
        verre.lineTo(c.x() - 1, c.y());
        verre.closeSubpath();
        p.drawPath(verre);
        QPainterPath sable;
        sable.moveTo(c.x() - l + 2, c.y() + h);
        sable.lineTo(c.x(), c.y() + 3);
        sable.lineTo(c.x() + l - 2, c.y() + h);
        sable.closeSubpath();
        p.setBrush(blanc);
        p.drawPath(sable);
        break;
    }
    case Embleme::Livre: {
        QPainterPath gauche, droite;
        gauche.moveTo(c.x(), c.y() - 6);
        gauche.quadTo(c.x() - 6, c.y() - 10, c.x() - 13, c.y() - 8);
        gauche.lineTo(c.x() - 13, c.y() + 8);
        gauche.quadTo(c.x() - 6, c.y() + 6, c.x(), c.y() + 10);
        gauche.closeSubpath();
        droite.moveTo(c.x(), c.y() - 6);
        droite.quadTo(c.x() + 6, c.y() - 10, c.x() + 13, c.y() - 8);
        droite.lineTo(c.x() + 13, c.y() + 8);
        droite.quadTo(c.x() + 6, c.y() + 6, c.x(), c.y() + 10);
        droite.closeSubpath();
        p.drawPath(gauche);
        p.drawPath(droite);
        p.setPen(QPen(blanc, 1));
        for (int i = 0; i < 3; ++i) {
            const qreal y = c.y() - 3 + i * 4;
            p.drawLine(QPointF(c.x() - 10, y), QPointF(c.x() - 3, y + 1));
            p.drawLine(QPointF(c.x() + 3, y + 1), QPointF(c.x() + 10, y));
        }
        break;
    }
    case Embleme::Feuille: {
        QPainterPath feuille;
        feuille.moveTo(c.x() - 10, c.y() + 9);
        feuille.cubicTo(c.x() - 12, c.y() - 6, c.x() + 2, c.y() - 12, c.x() + 12, c.y() - 10);
        feuille.cubicTo(c.x() + 12, c.y() + 2, c.x() + 2, c.y() + 12, c.x() - 10, c.y() + 9);
        p.setBrush(QColor(255, 255, 255, 230));
        p.drawPath(feuille);
        p.setPen(QPen(couleur.darker(120), 1.4));
        p.drawLine(QPointF(c.x() - 10, c.y() + 9), QPointF(c.x() + 8, c.y() - 7));
        break;
    }
    case Embleme::Ballon: {
        const qreal ray = 10;
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(c, ray, ray);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(couleur.darker(115), 1.4));
        QPainterPath couture;
        couture.moveTo(c.x() - 7, c.y() - 7);
        couture.quadTo(c.x() - 1, c.y(), c.x() - 7, c.y() + 7);
        couture.moveTo(c.x() + 7, c.y() - 7);
        couture.quadTo(c.x() + 1, c.y(), c.x() + 7, c.y() + 7);
        p.drawPath(couture);
        break;
    }
    }
    return pix;
}

} // namespace

namespace Dessins {
void enregistrerImagesQuizz()
{
    Images::enregistrer(QStringLiteral("FrmEntraine.ImgF"), fondEntraine);
    Images::enregistrer(QStringLiteral("FrmEntraine.ImgSCO"), barreScore);
    Images::enregistrer(QStringLiteral("FrmEponse.ImgFenetre"), fondReponse);
    Images::enregistrer(QStringLiteral("IMGBLE"), [] { return imageCategorie(Palette::categorieBleu(), Embleme::Globe); });
    Images::enregistrer(QStringLiteral("IMGROS"), [] { return imageCategorie(Palette::categorieRose(), Embleme::Etoile); });
    Images::enregistrer(QStringLiteral("IMGJAU"), [] { return imageCategorie(Palette::categorieJaune(), Embleme::Sablier); });
    Images::enregistrer(QStringLiteral("IMGMAR"), [] { return imageCategorie(Palette::categorieMarron(), Embleme::Livre); });
    Images::enregistrer(QStringLiteral("IMGVER"), [] { return imageCategorie(Palette::categorieVert(), Embleme::Feuille); });
    Images::enregistrer(QStringLiteral("IMGORA"), [] { return imageCategorie(Palette::categorieOrange(), Embleme::Ballon); });
}

QPixmap imageCategorie(int k, float largeurTwips, float hauteurTwips)
{
    static const Embleme Emblemes[] = {Embleme::Globe, Embleme::Etoile, Embleme::Sablier,
                                       Embleme::Livre, Embleme::Feuille, Embleme::Ballon};
    return ::imageCategorie(Palette::categorie(k), Emblemes[k < 0 || k > 5 ? 0 : k], largeurTwips, hauteurTwips);
}
} // namespace Dessins
