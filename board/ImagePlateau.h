#pragma once
#include "platform/Controles.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <functional>

// A picture of the board game's windows. It keeps its look while its window
// is disabled (the board is disabled during every move and every question;
// its pictures must not fade), and it can react to a click (fork arrows,
// direction arrows). A disabled picture, or one on a disabled window, gets
// no click: Qt delivers no mouse event to it.
class ImagePlateau : public QLabel {
public:
    ImagePlateau(QWidget* parent, const QString& nom, const QPixmap& image, float left, float top)
        : QLabel(parent)
    {
        setObjectName(nom);
        setPixmap(image);
        Controle::placer(this, left, top, Twips::depuisPixels(image.width()), Twips::depuisPixels(image.height()));
    }

    std::function<void()> surClic;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap image = pixmap();
        if (image.isNull())
            return;
        QPainter p(this);
        p.drawPixmap(0, 0, image);
    }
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

private:
    bool enfonce_ = false;
};
