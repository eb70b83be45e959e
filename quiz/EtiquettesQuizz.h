#pragma once
#include "platform/Controles.h"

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
