#include "play/FrmQuestC.h"

#include "board/FrmCJeu.h"
#include "board/ImagePlateau.h"
#include "core/Categories.h"
#include "platform/Controles.h"
#include "platform/Garde.h"
#include "platform/Conventions.h"
#include "platform/Images.h"
#include "platform/Palette.h"
#include "play/DispositionQuestion.h"
#include "play/FrmQuest.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace D = DispositionQuestion;

namespace {

constexpr float HorsFenetre = D::LargeurChoix + 300;
// Below the board's middle, clear of the question window's upper place.
constexpr float DecalageBas = 1680;

// Mouse moves over the pictures show their names; over the background and
// the instruction they hide it.
class Survol : public QObject {
public:
    Survol(QObject* parent, std::function<void(QObject*)> surMouvement)
        : QObject(parent), surMouvement_(std::move(surMouvement))
    {
    }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            surMouvement_(objet);
        return QObject::eventFilter(objet, e);
    }

private:
    std::function<void(QObject*)> surMouvement_;
};

} // namespace

FrmQuestC::FrmQuestC(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmQuestC")),
      TimChoix1(*this, [this] { TimChoix1_Timer(); }, QStringLiteral("TimChoix1")),
      TimChoix2(*this, [this] { TimChoix2_Timer(); }, QStringLiteral("TimChoix2")),
      TimChoix3(*this, [this] { TimChoix3_Timer(); }, QStringLiteral("TimChoix3")),
      TimFin(*this, [this] { TimFin_Timer(); }, QStringLiteral("TimFin"))
{
}

void FrmQuestC::creerControles()
{
    c_ = Controles{};
    QWidget* w = client();

    // First in the tab order: it takes the focus when the window opens.
    c_.Foc = Controle::FocBouton(w, HorsFenetre, 0);

    c_.ImgFond = Controle::Image(w, QStringLiteral("ImgFond"), QPixmap(), 0, 0);
    c_.ImgFenetre = Controle::Image(w, QStringLiteral("ImgFenetre"),
                                    Images::image(QStringLiteral("FrmQuestC.ImgFenetre")), HorsFenetre, 600);
    c_.ImgFenetre->hide();

    c_.Lbl0 = Controle::Label(w, Controle::tableau(QStringLiteral("Lbl"), 0), QString(), float(D::Instruction.x()),
                              float(D::Instruction.y()), float(D::Instruction.width()),
                              float(D::Instruction.height()));
    Controle::setForeColor(c_.Lbl0, Palette::blanc());
    Controle::setBackColor(c_.Lbl0, Palette::bgr(0x808080));
    Controle::setFont(c_.Lbl0, 9, true);
    c_.Lbl0->setAlignment(Qt::AlignCenter);
    c_.Lbl0->setWordWrap(true);

    auto* survol = new Survol(w, [this](QObject* objet) {
        executer(Garde::nomGestionnaire(objet->objectName(), "MouseMove"), [this, objet] {
            for (int r = 0; r < 6; ++r)
                if (objet == c_.Img[r]) {
                    const int k = Categories::indexDansOrdre(Categories::OrdreChoix, r);
                    c_.LblCat->setText(QString::fromUtf8(Categories::parIndex(k).titreQuestion));
                    c_.LblCat->show();
                    return;
                }
            c_.LblCat->hide();
        });
    });

    using Clic = void (FrmQuestC::*)();
    static const Clic Clics[] = {&FrmQuestC::ImgBle_Click, &FrmQuestC::ImgRos_Click, &FrmQuestC::ImgJau_Click,
                                 &FrmQuestC::ImgMar_Click, &FrmQuestC::ImgOra_Click, &FrmQuestC::ImgVer_Click};
    for (int r = 0; r < 6; ++r) {
        const int k = Categories::indexDansOrdre(Categories::OrdreChoix, r);
        const QString suffixe = QString::fromLatin1(Categories::parIndex(k).suffixe);
        c_.ImgMod[r] = Controle::Image(w, QStringLiteral("ImgMod") + suffixe,
                                       Images::image(QStringLiteral("Categorie") + suffixe), HorsFenetre, 1200);
        c_.ImgMod[r]->hide();
        const float left = D::LeftColonne1 + (r % 3) * D::PasColonne;
        const float top = r < 3 ? D::TopRangee1 : D::TopRangee2;
        auto* img = new ImagePlateau(w, QStringLiteral("Img") + suffixe, QPixmap(), left, top);
        Controle::placer(img, left, top, D::LargeurImage, D::HauteurImage);
        img->setCursor(Qt::PointingHandCursor);
        img->setMouseTracking(true);
        img->installEventFilter(survol);
        img->surClic = [this, clic = Clics[r], gestionnaire = Garde::nomGestionnaire(img->objectName(), "Click")] {
            executer(gestionnaire, [this, clic] { (this->*clic)(); });
        };
        c_.Img[r] = img;
    }

    c_.LblCat = Controle::Label(w, QStringLiteral("LblCat"), QString(), float(D::NomCategorie.x()),
                                float(D::NomCategorie.y()), float(D::NomCategorie.width()),
                                float(D::NomCategorie.height()));
    Controle::setForeColor(c_.LblCat, Palette::blanc());
    Controle::setFont(c_.LblCat, 10, true);
    c_.LblCat->setAlignment(Qt::AlignCenter);
    Controle::rendreTransparent(c_.LblCat);
    c_.LblCat->hide();

    c_.glisser = new GlisserFenetre(*this, w);
    for (QLabel* l : {c_.ImgFond, c_.Lbl0}) {
        c_.glisser->suivre(l);
        l->setMouseTracking(true);
        l->installEventFilter(survol);
    }
}

QString FrmQuestC::instruction() const
{
    return QStringLiteral("Choisissez la catégorie de la question") + E.SautLigne +
           QStringLiteral("à laquelle vous allez devoir répondre.");
}

void FrmQuestC::Form_Load()
{
    HabillageFenetre(*this, c_.ImgFond, c_.ImgFenetre->pixmap(), 0, 0);
    const FrmCJeu& plateau = prog.frmCJeu();
    Move(plateau.Left() + (plateau.Width() - Width()) / 2,
         plateau.Top() + (plateau.Height() - Height()) / 2 + DecalageBas);

    if (E.TypePartie == 1) {
        if (E.NbTriangles1 != 6)
            c_.Lbl0->setText(instruction());
        else
            TimChoix1.setInterval(500);
    } else if (E.TypePartie == 2) {
        if (E.JoueurQuiJoue == 1 && E.NbTriangles1 == 6)
            TimChoix2.setInterval(500);
        else if (E.JoueurQuiJoue == 2 && E.NbTriangles2 == 6)
            TimChoix3.setInterval(500);
        else
            c_.Lbl0->setText(instruction());
    }

    try {
        for (int r = 0; r < 6; ++r)
            c_.Img[r]->setPixmap(c_.ImgMod[r]->pixmap());
    } catch (...) {
    }
    c_.Foc->setFocus(Qt::OtherFocusReason);
}

void FrmQuestC::annonce(MinuterieForme& minuterie, const QString& message, const QString& consigne)
{
    E.TexteMessage = message;
    prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Information, E.TitreProgramme);
    if (!Charge())
        return;
    c_.Lbl0->setText(consigne);
    minuterie.setInterval(0);
}

void FrmQuestC::TimChoix1_Timer()
{
    const QString& S = E.SautLigne;
    annonce(TimChoix1,
            QStringLiteral("Attention ! ") + E.NomJ1 + QStringLiteral(".") + S + S +
                QStringLiteral("La  question finale  va vous être posée. Si            ") + S +
                QStringLiteral("vous y répondez vous avez gagné la partie."),
            instruction());
}

namespace {
QString messageFinale(const QString& S, const QString& joueur, const QString& adversaire)
{
    return QStringLiteral("Attention ! ") + joueur + QStringLiteral(".") + S + S +
           QStringLiteral("La  question finale  va vous être posée.            ") + S +
           QStringLiteral("Si vous y répondez vous gagnez la partie.") + S + S +
           QStringLiteral("C'est votre adversaire ") + adversaire + QStringLiteral(" qui doit") + S +
           QStringLiteral("choisir la catégorie de la question.");
}
QString consigneFinale(const QString& S, const QString& joueur, const QString& adversaire)
{
    return adversaire + QStringLiteral(" doit  choisir  la catégorie") + S + QStringLiteral("de la question à poser à ") +
           joueur + QStringLiteral(".");
}
} // namespace

void FrmQuestC::TimChoix2_Timer()
{
    annonce(TimChoix2, messageFinale(E.SautLigne, E.NomJ2, E.NomJ3), consigneFinale(E.SautLigne, E.NomJ2, E.NomJ3));
}

void FrmQuestC::TimChoix3_Timer()
{
    annonce(TimChoix3, messageFinale(E.SautLigne, E.NomJ3, E.NomJ2), consigneFinale(E.SautLigne, E.NomJ3, E.NomJ2));
}

void FrmQuestC::choisir(int rang)
{
    // A pressed look that stays; the last click within the 100 ms wins.
    QLabel* img = c_.Img[rang];
    Controle::Move(img, Controle::Left(img) + 50, Controle::Top(img) + 50);
    E.Categorie = Categories::code(Categories::indexDansOrdre(Categories::OrdreChoix, rang));
    TimFin.setInterval(100);
}

void FrmQuestC::ImgBle_Click() { choisir(0); }
void FrmQuestC::ImgRos_Click() { choisir(1); }
void FrmQuestC::ImgJau_Click() { choisir(2); }
void FrmQuestC::ImgMar_Click() { choisir(3); }
void FrmQuestC::ImgOra_Click() { choisir(4); }
void FrmQuestC::ImgVer_Click() { choisir(5); }

void FrmQuestC::TimFin_Timer()
{
    TimFin.setInterval(0);
    Unload();
}

void FrmQuestC::Form_Unload(int& Cancel)
{
    (void)Cancel;
    E.CategorieChoisie = 1;
    prog.frmQuest().reprendreApresChoix();
}
