#pragma once
#include "platform/Controles.h"
#include "platform/EtiquetteSurFond.h"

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
