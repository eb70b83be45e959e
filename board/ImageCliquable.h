#pragma once
#include "platform/Controles.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <functional>

// A picture that reacts to a click (the board's fork arrows, the direction
// window's arrows). A disabled picture, or one on a disabled window, gets no
// click: Qt does not deliver mouse events to it.
class ImageCliquable : public QLabel {
public:
    ImageCliquable(QWidget* parent, const QString& nom, const QPixmap& image, float left, float top)
        : QLabel(parent)
    {
        setObjectName(nom);
        setPixmap(image);
        Controle::placer(this, left, top, Twips::depuisPixels(image.width()), Twips::depuisPixels(image.height()));
    }

    std::function<void()> surClic;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        enfonce_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool clic = enfonce_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        enfonce_ = false;
        e->accept();
        if (clic && surClic)
            surClic();
    }

private:
    bool enfonce_ = false;
};
