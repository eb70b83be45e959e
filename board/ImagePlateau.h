#pragma once
#include "platform/Controles.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <functional>

// A picture of the board game's windows that can react to a click (fork
// arrows, direction arrows). A disabled picture, or one on a disabled window,
// gets no click: Qt delivers no mouse event to it.
class ImagePlateau : public ImageFixe {
public:
    ImagePlateau(QWidget* parent, const QString& nom, const QPixmap& image, float left, float top)
        : ImageFixe(parent)
    {
        setObjectName(nom);
        setPixmap(image);
        Controle::placer(this, left, top, Twips::depuisPixels(image.width()), Twips::depuisPixels(image.height()));
    }

    std::function<void()> surClic;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (!surClic) {
            QLabel::mousePressEvent(e);
            return;
        }
        enfonce_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!surClic) {
            QLabel::mouseReleaseEvent(e);
            return;
        }
        const bool clic = enfonce_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        enfonce_ = false;
        e->accept();
        if (clic)
            surClic();
    }

    // A double-click is one click: its second press starts no other.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (!surClic) {
            QLabel::mouseDoubleClickEvent(e);
            return;
        }
        enfonce_ = false;
        e->accept();
    }

private:
    bool enfonce_ = false;
};
