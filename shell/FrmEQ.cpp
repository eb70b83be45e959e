#include "shell/FrmEQ.h"

#include "board/FrmCJeu.h"
#include "core/Contact.h"
#include "core/Fichiers.h"
#include "platform/Controles.h"
#include "platform/Conventions.h"
#include "platform/Images.h"
#include "platform/LecteurRtf.h"
#include "platform/Palette.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {
// Far more than the document needs; a bigger file is not ours.
constexpr qint64 TailleMaxLicence = 1024 * 1024;

constexpr float LargeurClient = 6345, HauteurClient = 6195;

const char* const MentionLegale[] = {
    "Tolvane est un jeu libre et gratuit.",
    "Copie et diffusion permises sans modification.",
    "Fourni tel quel, sans aucune garantie.",
    "Questions et textes (c) l'équipe Tolvane.",
};
} // namespace

FrmEQ::FrmEQ(Programme& programme) : FenetreJeu(programme, QStringLiteral("FrmEQ")) {}

void FrmEQ::ouvrirDepuisPlateau()
{
    Show();
    prog.frmCJeu().setEnabled(false);
}

void FrmEQ::creerControles()
{
    using namespace Controle;
    c = Controles{};
    setCaption(QString());
    setBordure(Bordure::Titre);
    setBackColor(Palette::grisClair());
    Move(Left(), Top(), LargeurClient + MargeTitreLargeur, HauteurClient + MargeTitreHauteur);
    QWidget* f = client();

    c.ImgTitre = Image(f, QStringLiteral("ImgTitre"), Images::image(QStringLiteral("FrmEQ.ImgTitre")), 6600, 0);
    c.ImgTitre->hide();
    c.Img1 = Image(f, QStringLiteral("Img1"), QPixmap(), 240, 120);

    c.LblVer = Label(f, QStringLiteral("LblVer"), QString(), 120, 1290, 6105, 255);
    c.LblVer->setAlignment(Qt::AlignCenter);
    setForeColor(c.LblVer, Palette::encre());
    setFont(c.LblVer, 8, true);

    QLabel* description = Label(f, tableau(QStringLiteral("Label6"), 1),
                                QStringLiteral("Jeu de Savarix pour 1 ou 2  joueurs  ou  par équipe."), 120, 1560,
                                6105, 255);
    description->setAlignment(Qt::AlignCenter);
    setForeColor(description, Palette::rougeSombre());
    setFont(description, 8, false, true);

    c.Rtb1 = new QTextEdit(f);
    c.Rtb1->setObjectName(QStringLiteral("Rtb1"));
    c.Rtb1->setReadOnly(true);
    c.Rtb1->setAcceptRichText(false);
    placer(c.Rtb1, 240, 1875, 5865, 2685);
    Controle::setBackColor(c.Rtb1, Palette::blanc());
    setForeColor(c.Rtb1, QColor(0, 0, 0));

    QFrame* bande = Controle::Forme(f, QStringLiteral("Frame2"), Palette::grisClair().darker(125), 0, 4680, LargeurClient, 30);
    bande->setFrameShape(QFrame::NoFrame);

    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixe.setPointSize(7);
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Label(f, tableau(QStringLiteral("Lbl"), i), QString::fromUtf8(MentionLegale[i]), 120,
                          4785 + 210 * float(i), 6105, 210);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(fixe);
        setForeColor(l, Palette::grisFonce());
    }

    auto bouton = [&](const char* nom, const char* caption, float left, float largeur) {
        chameleonButton* b = BoutonJeu(f, QString::fromLatin1(nom), QString::fromUtf8(caption), left, 5700, largeur,
                                       375, chameleonButton::StyleBoutonClair);
        setFont(b, 8, true);
        return b;
    };
    c.CmdContact = bouton("CmdContact", "Nous contacter par mail", 240, 2460);
    c.CmdSite = bouton("CmdSite", "Site Internet du jeu", 2790, 2100);
    c.CmdFerme = bouton("CmdFerme", "", 4980, 1125);
    c.Foc = FocBouton(f, 6600, 5700);
    relier(c.CmdContact, &chameleonButton::clicked, QStringLiteral("CmdContact_Click"), [this] { CmdContact_Click(); });
    relier(c.CmdSite, &chameleonButton::clicked, QStringLiteral("CmdSite_Click"), [this] { CmdSite_Click(); });
    relier(c.CmdFerme, &chameleonButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });
    relier(c.Foc, &QPushButton::clicked, QStringLiteral("Foc_Click"), [this] { Foc_Click(); });
}

void FrmEQ::Form_Load()
{
    E.OuvertEQ = 1;
    CentrageModale(*this);
    chargerLicence();
    c.LblVer->setText(QStringLiteral("Version n° ") + E.VersionProgramme +
                      QStringLiteral("   -   conception et réalisation : l'équipe Tolvane"));
    c.CmdFerme->setText(QStringLiteral("Fermer"));
    c.Img1->setPixmap(c.ImgTitre->pixmap());
    Controle::placer(c.Img1, 240, 120, 5865, 1080);
}

// A missing, unreadable or damaged document leaves the box empty.
void FrmEQ::chargerLicence()
{
    QByteArray octets;
    if (Fichiers::lire(E.cheminProgramme(QString::fromLatin1(FichierLicence)), TailleMaxLicence, octets) ==
        Fichiers::Lecture::Ok)
        LecteurRtf::charger(*c.Rtb1->document(), octets);
    else
        c.Rtb1->clear();
    c.Rtb1->moveCursor(QTextCursor::Start); // the document opens at its top
}

void FrmEQ::CmdContact_Click()
{
    const QString adresse = Contact::adresseMail();
    prog.services.pressePapiers->effacer();
    prog.services.pressePapiers->mettreTexte(adresse);
    E.TexteMessage = QStringLiteral("Notre adresse mail ''") + adresse + QStringLiteral("''     ") + E.SautLigne +
                     QStringLiteral("a été copiée dans le presse papiers.");
    prog.BoiteMessage(ServiceMessages::BoutonOK + ServiceMessages::Exclamation);
    RenvoiFocus(*this);
}

void FrmEQ::CmdSite_Click()
{
    RenvoiFocus(*this);
    // The launcher is a separate program; a missing one gives no message.
    prog.services.shell->lancer(E.cheminProgramme(QString::fromLatin1(LanceurSite)), {}, E.DossierProgramme);
}

void FrmEQ::CmdFerme_Click() { Unload(); }

void FrmEQ::Foc_Click() { Unload(); }

void FrmEQ::Form_Unload(int&)
{
    E.OuvertEQ = 0;
    prog.frmCJeu().setEnabled(true);
}
