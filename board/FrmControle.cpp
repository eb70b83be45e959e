#include "board/FrmControle.h"

#include "core/Categories.h"
#include "platform/Controles.h"
#include "platform/Palette.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr float LargeurClient = 6105, HauteurClient = 6000;
// The die frame waits beyond the right edge until it is asked for.
constexpr float HorsFenetre = 6400;

// The list's items in the internal order, with the letters of their boxes.
struct ArticleGenre {
    const char* libelle;
    const char* boites; // TxtQ?1 and TxtQ?75
};
constexpr ArticleGenre Genres[Categories::Nombre] = {
    {"Géographie", "G"}, {"Divertissement", "D"},     {"Histoire", "H"},
    {"Arts et littérature", "A"}, {"Sciences et nature", "S"}, {"Sports et loisirs", "O"},
};

const QColor Bleu(0, 0, 0xC0);
const QColor Rouge = Palette::bgr(0x0000FF);

void gris(QWidget* w)
{
    Controle::setBackColor(w, Palette::grisClair());
    Controle::setFont(w, 8);
}

} // namespace

FrmControle::FrmControle(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("FrmControle"), Genre::Principale)
{
}

void FrmControle::afficherAuDebutDePartie() { Show(); }

void FrmControle::creerControles()
{
    using namespace Controle;
    c = Controles{};
    setCaption(QStringLiteral("Fenêtre de contrôle"));
    Move(Left(), Top(), LargeurClient, HauteurClient);
    setRedimensionnable(true);
    QWidget* f = client();

    Label(f, tableau(QStringLiteral("Lbl"), 0), QStringLiteral("Catégorie:"), 120, 150, 930, 255);
    c.CboGenre = Liste(f, QStringLiteral("CboGenre"), 1050, 90, 2610, 345);
    for (const ArticleGenre& g : Genres)
        c.CboGenre->addItem(QString::fromUtf8(g.libelle));
    c.CboGenre->setCurrentIndex(-1);
    relier(c.CboGenre, &QComboBox::activated, QStringLiteral("CboGenre_Click"), [this] { CboGenre_Click(); });

    c.CmdRetour = Bouton(f, QStringLiteral("CmdRetour"), QStringLiteral("<<"), 3780, 90, 600, 345);
    setFont(c.CmdRetour, 7);
    c.CmdRetour->hide();
    c.CmdQ = Bouton(f, QStringLiteral("CmdQ"), QStringLiteral(">>"), 4440, 90, 1545, 345);
    c.CmdQ->setEnabled(false);
    relier(c.CmdQ, &QPushButton::clicked, QStringLiteral("CmdQ_Click"), [this] { CmdQ_Click(); });
    relier(c.CmdRetour, &QPushButton::clicked, QStringLiteral("CmdRetour_Click"), [this] { CmdRetour_Click(); });

    Label(f, tableau(QStringLiteral("Lbl"), 1), QStringLiteral("Question"), 120, 510, 1500, 240);
    c.TxtQ = TexteMultiligne(f, QStringLiteral("TxtQ"), 120, 750, 5865, 570);
    c.TxtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setForeColor(c.TxtQ, Bleu);
    setFont(c.TxtQ, 8);

    for (int n = 1; n <= 4; ++n) {
        const float left = n % 2 == 1 ? 120 : 3105;
        const float top = n <= 2 ? 1395 : 1725;
        c.TxtP[n] = Texte(f, tableau(QStringLiteral("TxtP"), n), QString(), left, top, 2880, 300);
        gris(c.TxtP[n]);
    }

    Label(f, tableau(QStringLiteral("Lbl"), 3), QStringLiteral("Choix"), 120, 2115, 600, 240);
    c.TxtC = Texte(f, QStringLiteral("TxtC"), QString(), 720, 2070, 450, 315);
    c.TxtC->setAlignment(Qt::AlignCenter);
    c.TxtR = TexteMultiligne(f, QStringLiteral("TxtR"), 1290, 2070, 4695, 420);
    c.TxtR->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (QWidget* w : {static_cast<QWidget*>(c.TxtC), static_cast<QWidget*>(c.TxtR)}) {
        setForeColor(w, Rouge);
        setFont(w, 8, true);
    }

    c.CmdAllerA = Bouton(f, QStringLiteral("CmdAllerA"), QStringLiteral("Aller à la question n°:"), 120, 2610, 2400,
                         345);
    c.CmdAllerA->setEnabled(false);
    c.TxtAllerA = Texte(f, QStringLiteral("TxtAllerA"), QStringLiteral("1"), 2580, 2610, 720, 345);
    c.TxtAllerA->setAlignment(Qt::AlignCenter);
    setForeColor(c.TxtAllerA, Bleu);
    relier(c.CmdAllerA, &QPushButton::clicked, QStringLiteral("CmdAllerA_Click"), [this] { CmdAllerA_Click(); });

    auto* debutFin = Bouton(f, QStringLiteral("CmdDebutFin"), QStringLiteral("1ere et derniere question d'un théme"),
                            120, 3030, 3600, 345);
    relier(debutFin, &QPushButton::clicked, QStringLiteral("CmdDebutFin_Click"), [this] { CmdDebutFin_Click(); });
    for (int k = 0; k < Categories::Nombre; ++k) {
        const QString lettre = QString::fromLatin1(Genres[k].boites);
        const float top = 3420 + 300 * float(k);
        c.Premiere[k] = Texte(f, QStringLiteral("TxtQ%11").arg(lettre), QString(), 120, top, 2880, 285);
        c.Derniere[k] = Texte(f, QStringLiteral("TxtQ%175").arg(lettre), QString(), 3105, top, 2880, 285);
        gris(c.Premiere[k]);
        gris(c.Derniere[k]);
    }

    auto* de = Bouton(f, QStringLiteral("CmdDé"), QStringLiteral("Choisir la valeur du dé"), 120, 5355, 2400, 375);
    auto* ferme = Bouton(f, QStringLiteral("CmdFerme"), QStringLiteral("Fermer"), 3465, 5355, 1200, 375);
    auto* quitte = Bouton(f, QStringLiteral("CmdQuitte"), QStringLiteral("Quitter"), 4785, 5355, 1200, 375);
    relier(de, &QPushButton::clicked, QStringLiteral("CmdDe_Click"), [this] { CmdDe_Click(); });
    relier(ferme, &QPushButton::clicked, QStringLiteral("CmdFerme_Click"), [this] { CmdFerme_Click(); });
    relier(quitte, &QPushButton::clicked, QStringLiteral("CmdQuitte_Click"), [this] { CmdQuitte_Click(); });

    c.Fra1 = Cadre(f, QStringLiteral("Fra1"), HorsFenetre, 0, 4500, 1800);
    Controle::setBackColor(c.Fra1, Palette::grisClair());
    QLabel* consigne = Label(c.Fra1, tableau(QStringLiteral("Lbl"), 2),
                             QStringLiteral("Pour déterminer la valeur du dé, entrer simplement une valeur dans la "
                                            "zone de texte."),
                             150, 105, 4200, 660);
    consigne->setWordWrap(true);
    c.TxtCoups = Texte(c.Fra1, QStringLiteral("TxtCoups"), QStringLiteral("0"), 1650, 840, 1200, 345);
    c.TxtCoups->setAlignment(Qt::AlignCenter);
    relier(c.TxtCoups, &QLineEdit::textChanged, QStringLiteral("TxtCoups_Change"), [this] { TxtCoups_Change(); });
    auto* cacher = Bouton(c.Fra1, QStringLiteral("CmdCacher"), QStringLiteral("Fermer"), 1650, 1290, 1200, 345);
    relier(cacher, &QPushButton::clicked, QStringLiteral("CmdCacher_Click"), [this] { CmdCacher_Click(); });

    FocTexte(f, HorsFenetre, 5355);
}

void FrmControle::Form_Load()
{
    QuestionAffichee = 0;
    // At the screen's top right, where it hides the least of the centred frame.
    Move(std::max(0.0f, prog.services.ecran->largeurTwips() - Width()), 0);
}

void FrmControle::CboGenre_Click()
{
    QuestionAffichee = 0;
    c.CmdQ->setText(QStringLiteral("0"));
    c.TxtQ->clear();
    for (int n = 1; n <= 4; ++n)
        c.TxtP[n]->clear();
    c.TxtR->clear();
    c.TxtC->clear();
    E.Categorie = Categories::code(c.CboGenre->currentIndex());
    c.CmdRetour->hide();
    c.CmdQ->setEnabled(true);
    c.CmdAllerA->setEnabled(true);
    c.CmdQ->setFocus();
}

void FrmControle::CmdQ_Click()
{
    ++QuestionAffichee;
    c.CmdQ->setText(QString::number(QuestionAffichee));
    if (QuestionAffichee > 1)
        c.CmdRetour->show();
    if (QuestionAffichee >= 75)
        c.CmdQ->setEnabled(false);
    SubAfficheFiche(QuestionAffichee, true);
}

void FrmControle::CmdRetour_Click()
{
    const int n = QuestionAffichee - 1;
    c.CmdQ->setEnabled(true);
    QuestionAffichee = static_cast<std::int16_t>(n);
    c.CmdQ->setText(QString::number(n));
    SubAfficheFiche(n, false);
    if (n <= 1)
        c.CmdRetour->hide();
}

void FrmControle::CmdAllerA_Click()
{
    bool nombre = false;
    const int n = c.TxtAllerA->text().trimmed().toInt(&nombre);
    // Only the entries that hold questions: anything else is ignored.
    if (!nombre || n < 1 || n > 75)
        return;
    SubAfficheFiche(n, true);
}

void FrmControle::SubAfficheFiche(int n, bool verifier)
{
    for (int k = 1; k <= 4; ++k)
        Controle::setForeColor(c.TxtP[k], QColor(0, 0, 0));
    const int k = Categories::indexDuCode(E.Categorie);
    if (k < 0 || n < 0 || n > BanqueQuestions::Taille)
        return;
    const FicheQuestion& fiche = E.banque(k)[n];
    c.TxtQ->setPlainText(fiche.Question);
    for (int p = 1; p <= 4; ++p)
        c.TxtP[p]->setText(fiche.proposition(p));
    c.TxtR->setPlainText(fiche.Reponse);
    c.TxtC->setText(QString::number(fiche.NumeroReponse));
    const int juste = fiche.NumeroReponse;
    // A right-answer number outside 1..4 marks nothing and checks nothing.
    if (juste < 1 || juste > 4)
        return;
    Controle::setForeColor(c.TxtP[juste], Rouge);
    if (!verifier)
        return;
    const QString reponse = c.TxtR->toPlainText();
    const QString proposition = c.TxtP[juste]->text();
    // A no-break space is a blank like any other: the player sees no difference.
    auto blancs = [](QString t) { return t.replace(QChar(0x00A0), QLatin1Char(' ')); };
    if (blancs(reponse) == blancs(proposition))
        return;
    E.TexteMessage = QStringLiteral("ATTENTION ! Erreur entre l'option de réponse et la réponse.") + E.SautLigne +
                     reponse + E.SautLigne + proposition;
    prog.BoiteMessage(ServiceMessages::BoutonOK, E.TitreProgramme);
}

void FrmControle::CmdDebutFin_Click()
{
    for (int k = 0; k < Categories::Nombre; ++k) {
        c.Premiere[k]->setText(E.banque(k)[1].Question);
        c.Derniere[k]->setText(E.banque(k)[BanqueQuestions::Taille].Question);
        c.Premiere[k]->setCursorPosition(0);
        c.Derniere[k]->setCursorPosition(0);
    }
}

void FrmControle::CmdDe_Click()
{
    Controle::Move(c.Fra1, 0, 0);
    c.Fra1->show();
    c.Fra1->raise();
}

void FrmControle::CmdCacher_Click() { c.Fra1->hide(); }

void FrmControle::TxtCoups_Change()
{
    bool nombre = false;
    const short valeur = c.TxtCoups->text().trimmed().toShort(&nombre);
    // A text that is not a whole number (the empty text while typing) changes nothing.
    if (nombre)
        E.ValeurDeForcee = valeur;
}

void FrmControle::CmdFerme_Click() { Unload(); }

// The desktop's close button and Alt+F4 close it as "Fermer" does.
bool FrmControle::Form_FermetureBureau()
{
    CmdFerme_Click();
    return true;
}

void FrmControle::CmdQuitte_Click() { prog.terminer(); }
