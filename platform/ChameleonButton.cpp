#include "platform/ChameleonButton.h"
#include "platform/Palette.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

chameleonButton::chameleonButton(QWidget* parent, Style style) : QAbstractButton(parent), style_(style)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void chameleonButton::setStyle(Style style)
{
    style_ = style;
    update();
}

QColor chameleonButton::couleurTexte() const
{
    if (!isEnabled())
        return style_ == StyleBoutonJeu ? QColor(190, 190, 170) : QColor(130, 130, 130);
    if (style_ == StyleBoutonClair)
        return QColor(0, 0, 0);
    return survol_ && survolColore_ ? Palette::jaune() : Palette::blanc();
}

QSize chameleonButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(fm.horizontalAdvance(text()) + 24, fm.height() + 12);
}

void chameleonButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor face = style_ == StyleBoutonJeu ? Palette::boutonJeu() : Palette::boutonClair();
    if (!isEnabled())
        face = face.darker(115);
    else if (isDown())
        face = face.darker(125);
    else if (survol_)
        face = face.lighter(112);
    QLinearGradient degrade(r.topLeft(), r.bottomLeft());
    degrade.setColorAt(0, face.lighter(isDown() ? 100 : 125));
    degrade.setColorAt(1, face.darker(isDown() ? 110 : 100));
    QPainterPath forme;
    forme.addRoundedRect(r, 4, 4);
    p.fillPath(forme, degrade);
    p.setPen(QPen(face.darker(170), 1));
    p.drawPath(forme);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(r.topLeft() + QPointF(4, 1), r.topRight() + QPointF(-4, 1));
    if (cadreFocus()) {
        // Inside the edge, in the caption's colour family: yellow on the
        // game's teal, night blue on the light face.
        const QColor trait = style_ == StyleBoutonJeu ? Palette::jaune() : Palette::bleuNuit();
        QPainterPath cadre;
        cadre.addRoundedRect(r.adjusted(2, 2, -2, -2), 3, 3);
        p.setPen(QPen(trait, 1.5, Qt::DashLine));
        p.drawPath(cadre);
    }
    p.setPen(couleurTexte());
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect().translated(isDown() ? 1 : 0, isDown() ? 1 : 0), Qt::AlignCenter, text());
}

void chameleonButton::enterEvent(QEnterEvent* e)
{
    survol_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void chameleonButton::leaveEvent(QEvent* e)
{
    survol_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void chameleonButton::focusInEvent(QFocusEvent* e)
{
    switch (e->reason()) {
    case Qt::MouseFocusReason:
        cadreFocus_ = false; // the pointer shows where it clicked
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break; // back in the window: the frame as it was
    default:
        cadreFocus_ = true; // Tab, arrows, a shortcut, a move by the program
        break;
    }
    update();
    QAbstractButton::focusInEvent(e);
}

void chameleonButton::focusOutEvent(QFocusEvent* e)
{
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        cadreFocus_ = false;
    update();
    QAbstractButton::focusOutEvent(e);
}

void chameleonButton::keyPressEvent(QKeyEvent* e)
{
    // A key on a button the mouse gave the focus to: from now on it shows.
    if (!cadreFocus_) {
        cadreFocus_ = true;
        update();
    }
    QAbstractButton::keyPressEvent(e);
}
