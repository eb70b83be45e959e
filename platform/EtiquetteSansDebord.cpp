#include "platform/EtiquetteSansDebord.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

namespace {

QString sansBlancsFinaux(QString ligne)
{
    while (!ligne.isEmpty() && ligne.back().isSpace())
        ligne.chop(1);
    return ligne;
}

} // namespace

QStringList EtiquetteSansDebord::lignesAffichees() const
{
    const QRect zone = contentsRect();
    const QFontMetrics fm(font());
    const int place = zone.height() < fm.height() ? 0 : 1 + (zone.height() - fm.height()) / fm.lineSpacing();
    QString texte = text();
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList source = texte.split(QLatin1Char('\n'));

    // Wrapped at blanks, when every piece fits across and all fit down.
    QStringList enroulees;
    bool tient = true;
    for (const QString& ligne : source) {
        if (!wordWrap() || ligne.trimmed().isEmpty()) {
            enroulees << ligne;
            tient = tient && fm.horizontalAdvance(sansBlancsFinaux(ligne)) <= zone.width();
            continue;
        }
        QTextLayout mise(ligne, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        mise.setTextOption(option);
        mise.beginLayout();
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
            l.setLineWidth(zone.width());
            const QString morceau = sansBlancsFinaux(ligne.mid(l.textStart(), l.textLength()));
            tient = tient && fm.horizontalAdvance(morceau) <= zone.width();
            enroulees << morceau;
        }
        mise.endLayout();
    }
    if (tient && enroulees.size() <= place)
        return enroulees;

    QStringList coupees;
    for (const QString& ligne : source)
        coupees << fm.elidedText(sansBlancsFinaux(ligne), Qt::ElideRight, zone.width());
    return coupees.mid(0, place);
}

void EtiquetteSansDebord::paintEvent(QPaintEvent*)
{
    const QStringList lignes = lignesAffichees();
    if (lignes.isEmpty())
        return;
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect zone = contentsRect();
    const QFontMetrics fm(font());
    const int hauteur = fm.height() + int(lignes.size() - 1) * fm.lineSpacing();
    int haut = zone.top();
    if (alignment() & Qt::AlignBottom)
        haut = zone.bottom() + 1 - hauteur;
    else if (alignment() & Qt::AlignVCenter)
        haut = zone.top() + (zone.height() - hauteur) / 2;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    for (const QString& ligne : lignes) {
        const QRect r(zone.left(), haut, zone.width(), fm.height());
        style()->drawItemText(&p, r, int(horizontal | Qt::AlignVCenter), option.palette, isEnabled(), ligne,
                              foregroundRole());
        haut += fm.lineSpacing();
    }
}
