#include "platform/Controles.h"
#include "core/Texte1252.h"
#include "platform/EtiquetteSansDebord.h"
#include "platform/Forme.h"
#include "platform/Garde.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QRectF>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>

namespace {
const char* const ProprieteTwips = "tolvaneTwips";

QRectF twips(const QWidget* w)
{
    const QVariant v = w->property(ProprieteTwips);
    if (v.isValid())
        return v.toRectF();
    const QRect g = w->geometry();
    return QRectF(Twips::depuisPixels(g.x()), Twips::depuisPixels(g.y()), Twips::depuisPixels(g.width()),
                  Twips::depuisPixels(g.height()));
}

// A single-line box keeps one line: a pasted text stops at its first line
// break, and other control characters (TAB...) are dropped. A name holding
// them would break the options file on the next start.
// With fichiers8Bits, a character the game's files cannot hold (they are
// Windows-1252) is refused too: the box shows only what comes back.
// A length limit counts what is left after that, so it is checked here
// rather than by the box's maxLength, which cuts a paste before the
// dropping and counts an emoji as two.
class UneLigne : public QValidator {
public:
    explicit UneLigne(QObject* parent, bool fichiers8Bits = false, int longueurMax = 0)
        : QValidator(parent), fichiers8Bits_(fichiers8Bits), longueurMax_(longueurMax)
    {
    }
    State validate(QString& texte, int& curseur) const override
    {
        const qsizetype saut = texte.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]")));
        if (saut >= 0) {
            // What was pasted after the break goes; what followed the cursor stays.
            const qsizetype fin = std::max<qsizetype>(saut, curseur);
            texte.remove(saut, fin - saut);
            curseur = int(saut);
            if (const qsizetype reste = texte.indexOf(QRegularExpression(QStringLiteral("[\\r\\n]"))); reste >= 0)
                texte.truncate(reste);
        }
        for (qsizetype i = texte.size() - 1; i >= 0; --i) {
            const QChar c = texte.at(i);
            if (c.category() == QChar::Other_Control || (fichiers8Bits_ && !Texte1252::octet(c))) {
                texte.remove(i, 1);
                if (i < curseur)
                    --curseur;
            }
        }
        curseur = std::min(curseur, int(texte.size()));
        if (longueurMax_ > 0 && texte.size() > longueurMax_) {
            // The cursor ends what was just typed or pasted: the excess goes
            // from there, so a ninth key does nothing and a paste keeps its
            // start. Every character left is one UTF-16 unit (code page only).
            const qsizetype trop = texte.size() - longueurMax_;
            const qsizetype avant = std::min<qsizetype>(trop, curseur);
            texte.remove(curseur - avant, avant);
            curseur -= int(avant);
            texte.truncate(longueurMax_);
        }
        return Acceptable;
    }

private:
    bool fichiers8Bits_;
    int longueurMax_;
};

template <typename T>
T* nomme(T* w, const QString& nom)
{
    w->setObjectName(nom);
    return w;
}

const char* evenement(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress: return "MouseDown";
    case QEvent::MouseButtonRelease: return "Click"; // a click is emitted on release
    case QEvent::MouseButtonDblClick: return "DblClick";
    case QEvent::MouseMove: return "MouseMove";
    case QEvent::KeyPress: return "KeyDown";
    default: return "Click";
    }
}

// Every control of a window, as a last resort for a handler connected
// without Forme::relier: its signals are emitted from its events, so such a
// failure is still reported (with the place code of "<control>_<event>")
// rather than ending the program. Qt's own frames are then left without
// their clean-ups, hence relier for every handler of the game.
template <typename Base>
class Gardee : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) override
    {
        bool traite = true;
        Garde::executerAvec(
            [&] {
                const Forme* forme = Forme::de(this);
                return forme ? forme->codePlace(Garde::nomGestionnaire(this->objectName(), evenement(e->type())))
                             : 0;
            },
            [&] { traite = Base::event(e); });
        return traite;
    }
};
} // namespace

void ImageFixe::paintEvent(QPaintEvent* evenement)
{
    const QPixmap image = pixmap();
    if (image.isNull()) {
        QLabel::paintEvent(evenement);
        return;
    }
    QPainter p(this);
    if (hasScaledContents())
        p.drawPixmap(rect(), image);
    else
        p.drawPixmap(0, 0, image);
}

namespace Controle {

void placer(QWidget* w, float left, float top, float width, float height)
{
    w->setProperty(ProprieteTwips, QRectF(left, top, width, height));
    w->setGeometry(Twips::rect(left, top, width, height));
}

float Left(const QWidget* w) { return static_cast<float>(twips(w).x()); }
float Top(const QWidget* w) { return static_cast<float>(twips(w).y()); }
float Width(const QWidget* w) { return static_cast<float>(twips(w).width()); }
float Height(const QWidget* w) { return static_cast<float>(twips(w).height()); }
void setLeft(QWidget* w, float v) { placer(w, v, Top(w), Width(w), Height(w)); }
void setTop(QWidget* w, float v) { placer(w, Left(w), v, Width(w), Height(w)); }
void setWidth(QWidget* w, float v) { placer(w, Left(w), Top(w), v, Height(w)); }
void setHeight(QWidget* w, float v) { placer(w, Left(w), Top(w), Width(w), v); }
void Move(QWidget* w, float left, float top) { placer(w, left, top, Width(w), Height(w)); }

void setForeColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setBackColor(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void rendreTransparent(QWidget* w)
{
    w->setAutoFillBackground(false);
    w->setAttribute(Qt::WA_TranslucentBackground, true);
}

void setFont(QWidget* w, int points, bool gras, bool italique)
{
    QFont f = w->font();
    f.setPointSize(points);
    f.setBold(gras);
    f.setItalic(italique);
    w->setFont(f);
}

QLabel* Label(QWidget* parent, const QString& nom, const QString& caption, float left, float top, float width,
              float height)
{
    auto* l = nomme(new Gardee<QLabel>(parent), nom);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(l, left, top, width, height);
    return l;
}

EtiquetteSansDebord* LabelSansDebord(QWidget* parent, const QString& nom, const QString& caption, float left,
                                     float top, float width, float height)
{
    auto* l = nomme(new Gardee<EtiquetteSansDebord>(parent), nom);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placer(l, left, top, width, height);
    return l;
}

ImageFixe* Image(QWidget* parent, const QString& nom, const QPixmap& image, float left, float top)
{
    auto* l = nomme(new Gardee<ImageFixe>(parent), nom);
    l->setPixmap(image);
    placer(l, left, top, Twips::depuisPixels(image.width()), Twips::depuisPixels(image.height()));
    return l;
}

QFrame* Forme(QWidget* parent, const QString& nom, const QColor& couleur, float left, float top, float width,
              float height)
{
    auto* f = nomme(new Gardee<QFrame>(parent), nom);
    setBackColor(f, couleur);
    placer(f, left, top, width, height);
    return f;
}

QFrame* Cadre(QWidget* parent, const QString& nom, float left, float top, float width, float height)
{
    auto* f = nomme(new Gardee<QFrame>(parent), nom);
    f->setFrameShape(QFrame::StyledPanel);
    placer(f, left, top, width, height);
    return f;
}

QLineEdit* Texte(QWidget* parent, const QString& nom, const QString& texte, float left, float top, float width,
                 float height)
{
    auto* t = nomme(new Gardee<QLineEdit>(parent), nom);
    t->setValidator(new UneLigne(t));
    t->setText(texte);
    placer(t, left, top, width, height);
    return t;
}

void texteDeFichier(QLineEdit* t, int longueurMax)
{
    const QString texte = t->text();
    delete t->validator();
    t->setValidator(new UneLigne(t, true, longueurMax));
    t->setText(texte);
}

QPlainTextEdit* TexteMultiligne(QWidget* parent, const QString& nom, float left, float top, float width,
                                float height)
{
    auto* t = nomme(new Gardee<QPlainTextEdit>(parent), nom);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placer(t, left, top, width, height);
    return t;
}

QRadioButton* Option(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                     float width, float height)
{
    auto* o = nomme(new Gardee<QRadioButton>(caption, parent), nom);
    placer(o, left, top, width, height);
    return o;
}

QCheckBox* Case(QWidget* parent, const QString& nom, const QString& caption, float left, float top, float width,
                float height)
{
    auto* c = nomme(new Gardee<QCheckBox>(caption, parent), nom);
    placer(c, left, top, width, height);
    return c;
}

QComboBox* Liste(QWidget* parent, const QString& nom, float left, float top, float width, float height)
{
    auto* c = nomme(new Gardee<QComboBox>(parent), nom);
    placer(c, left, top, width, height);
    return c;
}

QPushButton* Bouton(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                    float width, float height)
{
    auto* b = nomme(new Gardee<QPushButton>(caption, parent), nom);
    placer(b, left, top, width, height);
    return b;
}

chameleonButton* BoutonJeu(QWidget* parent, const QString& nom, const QString& caption, float left, float top,
                           float width, float height, chameleonButton::Style style)
{
    auto* b = nomme(new Gardee<chameleonButton>(parent, style), nom);
    b->setText(caption);
    placer(b, left, top, width, height);
    return b;
}

QLineEdit* FocTexte(QWidget* parent, float left, float top)
{
    auto* t = nomme(new Gardee<QLineEdit>(parent), QStringLiteral("Foc"));
    t->setReadOnly(true);
    placer(t, left, top, 300, 285);
    return t;
}

QPushButton* FocBouton(QWidget* parent, float left, float top)
{
    auto* b = nomme(new Gardee<QPushButton>(QStringLiteral("Foc"), parent), QStringLiteral("Foc"));
    // Outside a dialog a push button ignores Enter unless it is auto-default.
    b->setAutoDefault(true);
    placer(b, left, top, 300, 285);
    return b;
}

} // namespace Controle
