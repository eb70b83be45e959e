// Pictures of the question window and the category-choice window.
//
// Name                     Twips          Use
// "FrmQuest.ImgMod"        8400 x 3360    question window skin: parchment panels on wood, the question
//                                         and answers on the left, the category on the right
// "FrmQuest.ShaCam"        1620 x 960     wedge notice badge, behind LblCam
// "FrmQuestC.ImgFenetre"   4920 x 3540    category-choice window skin
// "CategorieBle" ..        1200 x 900     category pictures of both windows
// "CategorieVer"
#include "core/Categories.h"
#include "pictures/Dessins.h"
#include "pictures/Pinceaux.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "platform/Twips.h"
#include "play/DispositionQuestion.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

namespace D = DispositionQuestion;

using namespace Pinceaux;

QColor dorure() { return QColor(0xD9, 0xB4, 0x6A); }

// Parchment with a gilded rim on a soft shadow: dark ink reads well on it.
void parchemin(QPainter& p, const QRectF& r, qreal rayon = 7)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ombre;
    ombre.addRoundedRect(r.translated(2, 3), rayon, rayon);
    p.fillPath(ombre, QColor(20, 10, 0, 90));
    QPainterPath forme;
    forme.addRoundedRect(r, rayon, rayon);
    QRadialGradient g(r.center(), std::max(r.width(), r.height()) * 0.7);
    g.setColorAt(0, Palette::creme().lighter(103));
    g.setColorAt(1, Palette::sable());
    p.fillPath(forme, g);
    p.setPen(QPen(dorure(), 1.5));
    p.drawPath(forme);
    p.setPen(QPen(dorure().darker(110), 0.8));
    p.drawRoundedRect(r.adjusted(4, 4, -4, -4), rayon - 2, rayon - 2);
    p.restore();
}

QPixmap fondQuestion()
{
    QPixmap pix = toile(D::LargeurFond, D::HauteurFond);
    QPainter p(&pix);
    bois(p, QRectF(0, 0, pix.width(), pix.height()), true);
    parchemin(p, px(D::PanneauQuestion));
    parchemin(p, px(D::PanneauCategorie));
    p.setRenderHint(QPainter::Antialiasing);
    // A rule under the question, and a frame round the category picture.
    const QRectF q = px(D::PanneauQuestion);
    filet(p, q.left() + 16, q.right() - 16, px(D::Filet), Palette::bois(), 120);
    const QRectF image = px(D::ImageCategorie).adjusted(-3, -3, 3, 3);
    p.setPen(QPen(dorure().darker(115), 1.2));
    p.setBrush(QColor(0, 0, 0, 30));
    p.drawRoundedRect(image, 5, 5);
    return pix;
}

// The wedge notice: a gold badge.
QPixmap badgeNotice()
{
    QPixmap pix = toile(D::Notice.width(), D::Notice.height());
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(pix.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(0xFF, 0xE2, 0x8A));
    g.setColorAt(1, QColor(0xF2, 0xB8, 0x3A));
    p.setPen(QPen(Palette::categorieOrange().darker(140), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 9, 9);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), 7, 7);
    return pix;
}

QPixmap fondChoix()
{
    QPixmap pix = toile(D::LargeurChoix, D::HauteurChoix);
    QPainter p(&pix);
    bois(p, QRectF(0, 0, pix.width(), pix.height()), true);
    parchemin(p, QRectF(5, 5, pix.width() - 11, pix.height() - 12), 8);
    // A soft frame behind each picture.
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < 6; ++r) {
        const qreal left = D::LeftColonne1 + (r % 3) * D::PasColonne;
        const qreal top = r < 3 ? D::TopRangee1 : D::TopRangee2;
        const QRectF cadre = px(QRectF(left, top, D::LargeurImage + 50, D::HauteurImage + 50)).adjusted(-3, -3, 3, 3);
        p.setPen(QPen(dorure().darker(115), 1.2));
        p.setBrush(QColor(0, 0, 0, 28));
        p.drawRoundedRect(cadre, 5, 5);
    }
    // The band behind the category's name.
    const QRectF nom = px(D::NomCategorie);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::bois());
    p.drawRoundedRect(nom, 6, 6);
    return pix;
}

} // namespace

namespace Dessins {
void enregistrerImagesQuestion()
{
    Images::enregistrer(QStringLiteral("FrmQuest.ImgMod"), fondQuestion);
    Images::enregistrer(QStringLiteral("FrmQuest.ShaCam"), badgeNotice);
    Images::enregistrer(QStringLiteral("FrmQuestC.ImgFenetre"), fondChoix);
    for (int k = 0; k < Categories::Nombre; ++k)
        Images::enregistrer(QStringLiteral("Categorie") + QString::fromLatin1(Categories::parIndex(k).suffixe),
                            [k] { return imageCategorie(k, D::LargeurImage, D::HauteurImage); });
}
} // namespace Dessins
