#pragma once
#include "platform/Forme.h"

#include <QObject>
#include <QPixmap>

class QLabel;
class ServiceEcran;

// Centres a window in its frame, from the outer sizes in twips.
void CentrageModale(Forme& fenetre);
// Centres a window on the screen.
void CentrageEcran(Forme& fenetre, const ServiceEcran& ecran);

// Skins a window: the background image goes to (0, 0) with the picture, and
// the window takes the picture's size plus the two margins.
void HabillageFenetre(Forme& fenetre, QLabel* imgFond, const QPixmap& image, float margeLargeur, float margeHauteur);

// Parks the focus on the hidden control Foc, so that no button keeps a focus frame.
void RenvoiFocus(Forme& fenetre);

// Drags a borderless window by its background and labels: the grab point is
// remembered at mouse-down and the window follows the pointer while the
// button is held.
class GlisserFenetre : public QObject {
public:
    explicit GlisserFenetre(Forme& fenetre, QObject* parent = nullptr);
    // Lets the window be dragged by this control.
    void suivre(QWidget* controle);

    // The three handlers, with the pointer relative to the control, in twips.
    void MouseDown(float x, float y);
    void MouseMove(float x, float y);
    void MouseUp();
    bool enGlisse() const { return glisse_ != 0; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    Forme& fenetre_;
    float saisieX_ = 0, saisieY_ = 0;
    qint16 glisse_ = 0;
};
