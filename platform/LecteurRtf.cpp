#include "platform/LecteurRtf.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace LecteurRtf {

namespace {
Qt::Alignment alignement(Rtf::Alignement a)
{
    switch (a) {
    case Rtf::Alignement::Centre: return Qt::AlignHCenter;
    case Rtf::Alignement::Droite: return Qt::AlignRight;
    case Rtf::Alignement::Justifie: return Qt::AlignJustify;
    case Rtf::Alignement::Gauche: break;
    }
    return Qt::AlignLeft;
}
} // namespace

void remplir(QTextDocument& document, const Rtf::Document& rtf)
{
    document.clear();
    QTextCursor curseur(&document);
    bool premier = true;
    for (const Rtf::Paragraphe& p : rtf.paragraphes) {
        QTextBlockFormat bloc;
        bloc.setAlignment(alignement(p.alignement));
        if (premier)
            curseur.setBlockFormat(bloc);
        else
            curseur.insertBlock(bloc);
        premier = false;
        for (const Rtf::Fragment& f : p.fragments) {
            QTextCharFormat format;
            format.setFontWeight(f.gras ? QFont::Bold : QFont::Normal);
            format.setFontItalic(f.italique);
            format.setFontUnderline(f.souligne);
            format.setFontPointSize(f.demiPoints / 2.0);
            curseur.insertText(f.texte, format);
        }
    }
}

bool charger(QTextDocument& document, const QByteArray& octets)
{
    const Rtf::Document rtf = Rtf::lire(octets);
    if (!rtf.valide) {
        document.clear();
        return false;
    }
    remplir(document, rtf);
    return true;
}

} // namespace LecteurRtf
