#include "board/FrmDir.h"

#include "board/FrmCJeu.h"
#include "board/ImagePlateau.h"
#include "board/modele/Plateau.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/Images.h"
#include "platform/Palette.h"

#include <QLabel>

namespace {
// Hidden picture holders sit beyond the window's right edge.
constexpr float HorsFenetre = 3900;
} // namespace

FrmDir::FrmDir(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmDir")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb")),
      TimFin(*this, [this] { TimFin_Timer(); }, QStringLiteral("TimFin"))
{
}

void FrmDir::creerControles()
{
    c_ = Controles{};
    QWidget* w = client();
    auto Image = [](QWidget* parent, const QString& nom, const QPixmap& pixmap, float left, float top) -> QLabel* {
        return new ImagePlateau(parent, nom, pixmap, left, top);
    };

    c_.ImgFond = Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgFenetre = Image(w, QStringLiteral("ImgFenetre"), Images::image(QStringLiteral("DirFond")), HorsFenetre, 0);
    c_.ImgH = Image(w, QStringLiteral("ImgH"), Images::image(QStringLiteral("DirHaut")), HorsFenetre, 0);
    c_.ImgB = Image(w, QStringLiteral("ImgB"), Images::image(QStringLiteral("DirBas")), HorsFenetre, 600);
    c_.ImgD = Image(w, QStringLiteral("ImgD"), Images::image(QStringLiteral("DirDroite")), HorsFenetre, 1200);
    c_.ImgG = Image(w, QStringLiteral("ImgG"), Images::image(QStringLiteral("DirGauche")), HorsFenetre, 1800);
    for (QLabel* l : {c_.ImgFenetre, c_.ImgH, c_.ImgB, c_.ImgD, c_.ImgG})
        l->hide();

    c_.Lbl0 = Controle::Label(w, Controle::tableau(QStringLiteral("Lbl"), 0),
                              QStringLiteral("Choisissez la direction que"), 735, 870, 2280, 225);
    c_.Lbl1 = Controle::Label(w, Controle::tableau(QStringLiteral("Lbl"), 1),
                              QStringLiteral("doit prendre  le camembert"), 735, 1080, 2280, 225);
    for (QLabel* l : {c_.Lbl0, c_.Lbl1}) {
        Controle::setForeColor(l, Palette::encre());
        Controle::setFont(l, 8);
        l->setAlignment(Qt::AlignCenter);
    }

    // Each arrow twice at the same place: the drawn one, and above it the
    // clickable one, which a click hides so that the arrow stays drawn.
    struct DefFleche {
        QLabel** dessin;
        ImagePlateau** cliquable;
        const char* nom;
        float left, top;
        void (FrmDir::*clic)();
    };
    const DefFleche fleches[] = {
        {&c_.ImgH1, &c_.ImgH2, "ImgH", 1620, 240, &FrmDir::ImgH2_Click},
        {&c_.ImgB1, &c_.ImgB2, "ImgB", 1620, 1470, &FrmDir::ImgB2_Click},
        {&c_.ImgD1, &c_.ImgD2, "ImgD", 3030, 840, &FrmDir::ImgD2_Click},
        {&c_.ImgG1, &c_.ImgG2, "ImgG", 240, 840, &FrmDir::ImgG2_Click},
    };
    for (const DefFleche& f : fleches) {
        const QString nom = QString::fromLatin1(f.nom);
        *f.dessin = Image(w, nom + QLatin1Char('1'), QPixmap(), f.left, f.top);
        Controle::placer(*f.dessin, f.left, f.top, 480, 480);
        (*f.dessin)->hide();
        auto* cliquable = new ImagePlateau(w, nom + QLatin1Char('2'), QPixmap(), f.left, f.top);
        Controle::placer(cliquable, f.left, f.top, 480, 480);
        cliquable->setCursor(Qt::PointingHandCursor);
        cliquable->surClic = [this, clic = f.clic, gestionnaire = nom + QStringLiteral("2_Click")] {
            executer(gestionnaire, [this, clic] { (this->*clic)(); });
        };
        cliquable->hide();
        *f.cliquable = cliquable;
    }
}

void FrmDir::Form_Load()
{
    HabillageFenetre(*this, c_.ImgFond, c_.ImgFenetre->pixmap(), 0, 0);
    c_.ImgH1->setPixmap(c_.ImgH->pixmap());
    c_.ImgH2->setPixmap(c_.ImgH->pixmap());
    c_.ImgB1->setPixmap(c_.ImgB->pixmap());
    c_.ImgB2->setPixmap(c_.ImgB->pixmap());
    c_.ImgD1->setPixmap(c_.ImgD->pixmap());
    c_.ImgD2->setPixmap(c_.ImgD->pixmap());
    c_.ImgG1->setPixmap(c_.ImgG->pixmap());
    c_.ImgG2->setPixmap(c_.ImgG->pixmap());

    const int c = E.CasePion;
    switch (Plateau::orientationCase(c)) {
    case Plateau::Orientation::Verticale:
        for (QLabel* l : {static_cast<QLabel*>(c_.ImgH2), c_.ImgH1, static_cast<QLabel*>(c_.ImgB2), c_.ImgB1})
            l->show();
        break;
    case Plateau::Orientation::Horizontale:
        for (QLabel* l : {static_cast<QLabel*>(c_.ImgG2), c_.ImgG1, static_cast<QLabel*>(c_.ImgD2), c_.ImgD1})
            l->show();
        break;
    case Plateau::Orientation::Aucune:
        break;
    }
    for (ImagePlateau* l : {c_.ImgH2, c_.ImgB2, c_.ImgD2, c_.ImgG2})
        l->raise();

    // In the board's quarter on the token's side, up or down, and on the
    // other side left to right: the window never hides the token.
    const FrmCJeu& plateau = prog.frmCJeu();
    if ((c >= 0 && c <= 18) || (c >= 70 && c <= 72))
        Move(plateau.Left() + 500, plateau.Top() + 1200);
    else if (c >= 49 && c <= 69)
        Move(plateau.Left() + 5400, plateau.Top() + 1200);
    else if (c >= 19 && c <= 33)
        Move(plateau.Left() + 500, plateau.Top() + 5600);
    else if (c >= 34 && c <= 48)
        Move(plateau.Left() + 5400, plateau.Top() + 5600);

    TimDeb.setInterval(100);
}

void FrmDir::TimDeb_Timer()
{
    Show();
    TimDeb.setInterval(0);
}

void FrmDir::clicFleche(ImagePlateau* fleche, const QString& direction)
{
    fleche->hide();
    E.Direction = direction;
    TimFin.setInterval(350);
}

void FrmDir::ImgH2_Click() { clicFleche(c_.ImgH2, QStringLiteral("Haut")); }
void FrmDir::ImgB2_Click() { clicFleche(c_.ImgB2, QStringLiteral("Bas")); }
void FrmDir::ImgD2_Click() { clicFleche(c_.ImgD2, QStringLiteral("Droite")); }
void FrmDir::ImgG2_Click() { clicFleche(c_.ImgG2, QStringLiteral("Gauche")); }

void FrmDir::TimFin_Timer()
{
    TimFin.setInterval(0);
    Unload();
}

void FrmDir::Form_Unload(int& Cancel)
{
    (void)Cancel;
    prog.frmCJeu().reprendreMouvement();
}
