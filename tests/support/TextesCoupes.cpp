#include "support/TextesCoupes.h"

#include "platform/EtiquetteSansDebord.h"
#include "platform/Forme.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Where a line may break: blanks, not the no-break space.
const QRegularExpression Coupures(QStringLiteral("[ \\t\\r\\n]+"));

QString sansBlancsFinaux(QString ligne)
{
    while (!ligne.isEmpty() && ligne.back().isSpace())
        ligne.chop(1);
    return ligne;
}

QStringList lignes(const QString& texte)
{
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t.split(QLatin1Char('\n'));
}

void verifierLabel(const QLabel* l, QStringList& fautes)
{
    const QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm = l->fontMetrics();
    auto faute = [&](const QString& quoi, int besoin, int place) {
        fautes << QStringLiteral("%1 \"%2\": %3 %4 > %5").arg(l->objectName(), l->text(), quoi).arg(besoin).arg(place);
    };
    // A label that lays out its own lines: what it draws must fit.
    if (const auto* s = dynamic_cast<const EtiquetteSansDebord*>(l)) {
        const QStringList ls = s->lignesAffichees();
        for (const QString& ligne : ls)
            if (fm.horizontalAdvance(ligne) > zone.width())
                faute(QStringLiteral("width"), fm.horizontalAdvance(ligne), zone.width());
        const int hauteur = ls.isEmpty() ? 0 : fm.height() + int(ls.size() - 1) * fm.lineSpacing();
        if (hauteur > zone.height())
            faute(QStringLiteral("height"), hauteur, zone.height());
        return;
    }
    if (l->wordWrap()) {
        for (const QString& mot : l->text().split(Coupures, Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(mot) > zone.width())
                faute(QStringLiteral("word \"%1\" width").arg(mot), fm.horizontalAdvance(mot), zone.width());
        const int hauteur = l->heightForWidth(l->width());
        if (hauteur > l->height())
            faute(QStringLiteral("height"), hauteur, l->height());
        return;
    }
    const QStringList ls = lignes(l->text());
    for (const QString& ligne : ls) {
        const int largeur = fm.horizontalAdvance(sansBlancsFinaux(ligne));
        if (largeur > zone.width())
            faute(QStringLiteral("width"), largeur, zone.width());
    }
    const int hauteur = fm.height() + int(ls.size() - 1) * fm.lineSpacing();
    if (hauteur > zone.height())
        faute(QStringLiteral("height"), hauteur, zone.height());
}

void verifierBouton(const QAbstractButton* b, QStringList& fautes)
{
    const QFontMetrics fm = b->fontMetrics();
    int largeur = 0;
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b))
        largeur = b->sizeHint().width();
    else
        largeur = fm.horizontalAdvance(sansBlancsFinaux(b->text())) + 8;
    if (largeur > b->width())
        fautes << QStringLiteral("%1 \"%2\": width %3 > %4").arg(b->objectName(), b->text()).arg(largeur).arg(b->width());
    if (fm.height() > b->height())
        fautes << QStringLiteral("%1 \"%2\": height %3 > %4")
                      .arg(b->objectName(), b->text())
                      .arg(fm.height())
                      .arg(b->height());
}

} // namespace

QStringList textesCoupes(const Forme& fenetre)
{
    QStringList fautes;
    QWidget* racine = fenetre.fenetre();
    if (!racine)
        return {QStringLiteral("%1 is not loaded").arg(fenetre.nom())};
    for (QWidget* w : racine->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(racine) || w->objectName() == QLatin1String("Foc"))
            continue;
        auto* l = qobject_cast<QLabel*>(w);
        auto* b = qobject_cast<QAbstractButton*>(w);
        const bool texte = (l && !l->text().isEmpty()) || (b && !b->text().isEmpty());
        if (!texte)
            continue;
        if (w->parentWidget() && !w->parentWidget()->rect().contains(w->geometry()))
            fautes << QStringLiteral("%1: outside its parent").arg(w->objectName());
        if (l)
            verifierLabel(l, fautes);
        else
            verifierBouton(b, fautes);
    }
    fautes.removeDuplicates();
    return fautes;
}
