#pragma once
#include <QLabel>
#include <QPainter>
#include <QPixmap>

// A label that draws the piece of the skin behind it itself, so that a new
// caption repaints this label only, not the window's picture beneath: the
// countdown changes its caption many times a second.
class EtiquetteSurFond : public QLabel {
public:
    using QLabel::QLabel;
    // The window's picture, placed at (0, 0) of the label's parent.
    void setFond(const QPixmap& fond)
    {
        fond_ = fond;
        setAttribute(Qt::WA_OpaquePaintEvent, !fond_.isNull());
        update();
    }

protected:
    void paintEvent(QPaintEvent* evenement) override
    {
        if (!fond_.isNull()) {
            QPainter p(this);
            p.drawPixmap(rect(), fond_, geometry());
        }
        QLabel::paintEvent(evenement);
    }

private:
    QPixmap fond_;
};
