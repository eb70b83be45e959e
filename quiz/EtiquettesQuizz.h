#pragma once
#include "platform/Controles.h"

#include <QPainter>
#include <QRectF>

// The quiz windows' text over their skins: bold, wrapped, no background.
inline QLabel* texteTransparent(QWidget* parent, const QString& nom, const QString& caption, const QRectF& r,
                                Qt::Alignment alignement, int points, const QColor& couleur)
{
    QLabel* l = Controle::Label(parent, nom, caption, float(r.x()), float(r.y()), float(r.width()),
                                float(r.height()));
    l->setAlignment(alignement);
    l->setWordWrap(true);
    Controle::setFont(l, points, true);
    Controle::setForeColor(l, couleur);
    Controle::rendreTransparent(l);
    return l;
}

// A one-line text whose caption is too long for its width shrinks its font,
// down to pointsMin, rather than wrap over the line below it.
inline void tenirSurUneLigne(QLabel* l, int pointsMin)
{
    QFont f = l->font();
    const int largeur = l->contentsRect().width();
    while (f.pointSize() > pointsMin && QFontMetrics(f).horizontalAdvance(l->text().trimmed()) > largeur)
        f.setPointSize(f.pointSize() - 1);
    l->setFont(f);
}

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

inline EtiquetteSurFond* texteSurFond(QWidget* parent, const QString& nom, const QString& caption, const QRectF& r,
                                      Qt::Alignment alignement, int points, const QColor& couleur)
{
    auto* l = new EtiquetteSurFond(parent);
    l->setObjectName(nom);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    Controle::placer(l, float(r.x()), float(r.y()), float(r.width()), float(r.height()));
    l->setAlignment(alignement);
    Controle::setFont(l, points, true);
    Controle::setForeColor(l, couleur);
    return l;
}
