#include "quiz/FrmEponse.h"
#include "quiz/EtiquettesQuizz.h"

#include "core/Typographie.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "quiz/DispositionQuizz.h"
#include "quiz/FrmEntraine.h"
#include "quiz/modele/Quizz.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace D = DispositionQuizz;
using Mise = Quizz::MiseEnPageReponse;

constexpr float MargeTexte = 240;

QLabel* ligne(QWidget* parent, const QString& nom, const QString& caption, float top, float hauteur, int points,
              const QColor& couleur)
{
    return texteTransparent(parent, nom, caption, QRectF(MargeTexte, top, D::LargeurReponseFond - 2 * MargeTexte, hauteur),
                            Qt::AlignHCenter | Qt::AlignTop, points, couleur);
}

} // namespace

FrmEponse::FrmEponse(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmEponse")),
      TimDeb(*this, [this] { TimDeb_Timer(); }, QStringLiteral("TimDeb"))
{
}

void FrmEponse::creerControles()
{
    c = Controles{};
    QWidget* w = client();
    using namespace Controle;

    // First in the tab order: Enter or Space on it closes the window.
    c.Foc = FocBouton(w, D::LargeurReponseFond + 300, 120);

    c.ImgFond = Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c.ImgFenetre = Image(w, QStringLiteral("ImgFenetre"), Images::image(QStringLiteral("FrmEponse.ImgFenetre")),
                         D::LargeurReponseFond + 300, 600);
    c.ImgFenetre->hide();

    c.Lbl1 = ligne(w, tableau(QStringLiteral("Lbl"), 1), QStringLiteral("La bonne réponse est :"), Mise::TopLbl1,
                   270, 10, Palette::blanc());
    c.LblRepA = ligne(w, QStringLiteral("LblRepA"), QString(), Mise::TopRepA, Mise::HauteurRepA, 12,
                      Palette::jaune());
    c.Lbl2 = ligne(w, tableau(QStringLiteral("Lbl"), 2), QStringLiteral("  Vous avez malheureusement répondu :"),
                   Mise::TopLbl2, 270, 10, Palette::blanc());
    c.LblRepB = ligne(w, QStringLiteral("LblRepB"), QString(), Mise::TopRepB, 600, 10, Palette::bgr(0x0080FF));

    c.CmdSuivante = BoutonJeu(w, QStringLiteral("CmdSuivante"), QStringLiteral("Question suivante"),
                              (D::LargeurReponseFond - 2400) / 2, Mise::TopSuivante, 2400, 420);
    setFont(c.CmdSuivante, 10, true);

    relier(c.CmdSuivante, &QAbstractButton::clicked, QStringLiteral("CmdSuivante_Click"), [this] { CmdSuivante_Click(); });
    relier(c.Foc, &QAbstractButton::clicked, QStringLiteral("Foc_Click"), [this] { Foc_Click(); });

    auto* glisser = new GlisserFenetre(*this, w);
    glisser->suivre(c.ImgFond);
    glisser->suivre(c.LblRepA);
    glisser->suivre(c.LblRepB);
}

void FrmEponse::Form_Load()
{
    FrmEntraine& quizz = prog.frmEntraine();
    // Without its picture the window keeps its design size and still works.
    if (!c.ImgFenetre->pixmap().isNull())
        HabillageFenetre(*this, c.ImgFond, c.ImgFenetre->pixmap(), 0, 0);
    Move((quizz.Width() - Width()) / 2 + quizz.Left(), (quizz.Height() - Height()) / 2 + quizz.Top() + 180);

    const Mise m = Quizz::miseEnPageReponse(E.VerdictQuizz, E.BonneReponse, E.ReponseDonnee, E.SautLigne);
    if (!m.son.isEmpty() && quizz.sonsActifs())
        prog.services.son->jouer(E.cheminProgramme(m.son));
    c.Lbl1->setText(m.lbl1);
    Controle::setTop(c.Lbl1, m.topLbl1);
    if (m.repAChange)
        c.LblRepA->setText(Typographie::espacesInsecables(m.repA));
    Controle::placer(c.LblRepA, Controle::Left(c.LblRepA), m.topRepA, Controle::Width(c.LblRepA), m.hauteurRepA);
    // Only the right-answer layout gives the answer two lines; elsewhere the
    // second heading follows at once.
    if (m.hauteurRepA == Mise::HauteurRepA)
        tenirSurUneLigne(c.LblRepA, 9);
    c.Lbl2->setText(m.lbl2);
    c.Lbl2->setVisible(m.lbl2Visible);
    if (m.repBChange)
        c.LblRepB->setText(Typographie::espacesInsecables(m.repB));
    c.LblRepB->setVisible(m.repBVisible);
    Controle::setTop(c.LblRepB, m.topRepB);
    Controle::setTop(c.CmdSuivante, m.topSuivante);

    TimDeb.setInterval(100);
}

void FrmEponse::TimDeb_Timer()
{
    TimDeb.setInterval(0);
    Show();
    c.Foc->setFocus(Qt::OtherFocusReason);
}

void FrmEponse::CmdSuivante_Click() { Unload(); }

void FrmEponse::Foc_Click() { Unload(); }

void FrmEponse::Form_Unload(int& Cancel)
{
    (void)Cancel;
    prog.frmEntraine().reprendreApresVerdict();
}
