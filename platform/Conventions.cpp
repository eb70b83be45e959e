/*
 * Places, centres and skins the game's windows in twips, and parks the focus on the hidden control
 * Foc. GlisserFenetre drags a window by the mouse events of the controls passed to suivre. Its
 * event filter turns each pointer position into twips and calls the handlers: a press records the
 * grab point, a move shifts the window by the pointer's distance from it, and a release ends the
 * drag.
 */
#include "platform/Conventions.h"
#include "platform/Controles.h"
#include "platform/Services.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

void CentrageModale(Forme& f)
{
    Forme* cadre = f.cadre();
    // A window without a frame stays where it is.
    if (!cadre)
        return;
    f.Move((cadre->Width() - f.Width()) / 2, (cadre->Height() - f.Height()) / 2);
}

void CentrageEcran(Forme& f, const ServiceEcran& ecran)
{
    f.Move((ecran.largeurTwips() - f.Width()) / 2, (ecran.hauteurTwips() - f.Height()) / 2);
}

void HabillageFenetre(Forme& f, QLabel* imgFond, const QPixmap& image, float margeLargeur, float margeHauteur)
{
    imgFond->setPixmap(image);
    const float w = Twips::depuisPixels(image.width());
    const float h = Twips::depuisPixels(image.height());
    Controle::placer(imgFond, 0, 0, w, h);
    // The picture goes below the window's other controls, so it stays behind them.
    imgFond->lower();
    f.setWidth(w + margeLargeur);
    f.setHeight(h + margeHauteur);
}

void RenvoiFocus(Forme& f)
{
    if (QWidget* foc = f.controle<QWidget>(QStringLiteral("Foc")))
        foc->setFocus(Qt::OtherFocusReason);
}

GlisserFenetre::GlisserFenetre(Forme& fenetre, QObject* parent) : QObject(parent), fenetre_(fenetre) {}

void GlisserFenetre::suivre(QWidget* controle) { controle->installEventFilter(this); }

void GlisserFenetre::MouseDown(float x, float y)
{
    saisieX_ = x;
    saisieY_ = y;
    // Any non-zero value means a drag is under way; MouseMove and enGlisse only test for zero.
    glisse_ = -1;
}

void GlisserFenetre::MouseMove(float x, float y)
{
    if (!glisse_)
        return;
    // The pointer is relative to the control, which moves with the window, so its distance from
    // the grab point is the whole step. Grabbed at x 150 with the pointer now at 450, the window
    // moves 300 twips right.
    fenetre_.glisserVers(fenetre_.Left() + (x - saisieX_), fenetre_.Top() + (y - saisieY_));
}

void GlisserFenetre::MouseUp() { glisse_ = 0; }

bool GlisserFenetre::eventFilter(QObject* objet, QEvent* e)
{
    auto position = [](QEvent* ev) {
        const QPointF p = static_cast<QMouseEvent*>(ev)->position();
        return QPointF(Twips::depuisPixels(1) * p.x(), Twips::depuisPixels(1) * p.y());
    };
    const bool souris = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                        e->type() == QEvent::MouseButtonRelease;
    // A disabled window (under a window that blocks it) stays where it is.
    auto* controle = qobject_cast<QWidget*>(objet);
    if (souris && ((controle && !controle->isEnabled()) || !fenetre_.Enabled())) {
        // Ending the drag here keeps the window from jumping on a later move once it is enabled
        // again.
        MouseUp();
        // The event is passed on, so the control still receives its mouse events.
        return QObject::eventFilter(objet, e);
    }
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF p = position(e);
        MouseDown(float(p.x()), float(p.y()));
        break;
    }
    case QEvent::MouseMove:
        if (glisse_) {
            const QPointF p = position(e);
            MouseMove(float(p.x()), float(p.y()));
        }
        break;
    case QEvent::MouseButtonRelease:
        MouseUp();
        break;
    default:
        break;
    }
    return QObject::eventFilter(objet, e);
}
