// Where the keyboard focus goes when a window comes back from under a child
// window or a box. Qt moves a focus whose control is disabled or hidden to
// the next control of the chain, and gives a top-level that is activated
// with no focus control the first one of its tab order: on the board that is
// "Nouvelle partie", which Space, the player's roll key, would then press.
#include "platform/Forme.h"

#include <QWidget>

bool Forme::prendClavier() const
{
    return charge_ && !enDechargement_ && fenetre_ && fenetre_->isVisible() && fenetre_->isEnabled();
}

bool Forme::focusValable(const QWidget* w)
{
    if (!w || !w->isVisible() || !w->isEnabled())
        return false;
    Forme* f = de(w);
    if (!f)
        return true;
    if (!f->prendClavier())
        return false;
    // A window that holds the focus itself, with no control, only keeps it
    // until a window in front of it takes the keyboard.
    return w != f->fenetre_ || f->fenetreClavier() == f;
}

void Forme::retenirFocus()
{
    QWidget* focus = fenetre_->window()->focusWidget();
    focusRetenu_ = focus && (focus == fenetre_ || fenetre_->isAncestorOf(focus)) ? focus : nullptr;
}

Forme* Forme::fenetreClavier()
{
    if (client_) {
        // Children are kept in stacking order: the last one is on top.
        const QObjectList& enfants = client_->children();
        for (auto it = enfants.crbegin(); it != enfants.crend(); ++it)
            for (Forme* f : filles_)
                if (f->fenetre() == *it && f->prendClavier())
                    return f->fenetreClavier();
    }
    return prendClavier() ? this : nullptr;
}

void Forme::rendreFocus()
{
    QWidget* cible = focusRetenu_;
    focusRetenu_ = nullptr;
    if (!focusValable(cible) || de(cible) != this) {
        // Foc, the window's parking control: its own, not a child window's.
        cible = nullptr;
        for (QWidget* foc : client_->findChildren<QWidget*>(QStringLiteral("Foc")))
            if (de(foc) == this && foc->isEnabled()) {
                cible = foc;
                break;
            }
    }
    // A window without one holds the focus itself: keys reach no button.
    (cible ? cible : fenetre_.data())->setFocus(Qt::OtherFocusReason);
}

void Forme::rendreClavier(QWidget* fenetreHaute)
{
    if (!fenetreHaute || !fenetreHaute->isVisible() || focusValable(fenetreHaute->focusWidget()))
        return;
    Forme* racine = de(fenetreHaute);
    if (Forme* devant = racine ? racine->fenetreClavier() : nullptr)
        devant->rendreFocus();
}

void Forme::cacherFenetre()
{
    QWidget* haute = cadre_ ? fenetre_->window() : nullptr;
    QWidget* focus = haute ? haute->focusWidget() : nullptr;
    const bool avaitFocus = focus && (focus == fenetre_ || fenetre_->isAncestorOf(focus));
    // Cleared first, or hiding would pass it to the next control of the chain.
    if (avaitFocus)
        focus->clearFocus();
    fenetre_->hide();
    if (avaitFocus)
        rendreClavier(haute);
}

void Forme::apresBoite(QWidget* fenetreActive, QWidget* avant, Forme* fenetreAvant)
{
    // Qt moves a focus whose control is disabled under the box to the next
    // control of its chain. Unless another window took the keyboard
    // meanwhile, it goes back where it was, or to that window's Foc.
    QWidget* focus = fenetreActive->focusWidget();
    if (focus != avant && fenetreAvant && (!focusValable(focus) || de(focus) == fenetreAvant)) {
        if (focusValable(avant))
            avant->setFocus(Qt::OtherFocusReason);
        else if (fenetreAvant->prendClavier() && !(focus && focus->objectName() == QLatin1String("Foc")))
            fenetreAvant->rendreFocus();
    }
    rendreClavier(fenetreActive);
}
