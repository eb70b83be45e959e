#include "quiz/FrmEntraine.h"
#include "quiz/EtiquettesQuizz.h"

#include "platform/Palette.h"
#include "quiz/modele/Quizz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <algorithm>

// The thinking-time countdown: its display, its switch, and its hold while
// the quiz's own boxes are open.

namespace {
QColor gris() { return Palette::bgr(0x808080); }
} // namespace

void FrmEntraine::LblMN_Change(const QString& caption) { c.LblMN->setText(Quizz::deuxChiffres(caption)); }
void FrmEntraine::LblSe_Change(const QString& caption) { c.LblSe->setText(Quizz::deuxChiffres(caption)); }

void FrmEntraine::afficherTempsDeLaListe()
{
    const QString texte = c.Cbo->currentText();
    if (texte.isEmpty())
        LblMN_Change(QStringLiteral("30"));
    else if (auto m = Quizz::minutesDeLaListe(texte))
        LblMN_Change(*m);
    LblSe_Change(QStringLiteral("00"));
}

void FrmEntraine::ChkChrono_Click()
{
    if (!c.ChkChrono->isChecked()) {
        TimChrono.setEnabled(false);
        LblMN_Change(QStringLiteral("00"));
        LblSe_Change(QStringLiteral("00"));
        c.Cbo->setEnabled(false);
        for (QLabel* l : {c.LblMN, c.LblSe, c.LblPoint})
            Controle::setForeColor(l, gris());
        return;
    }
    c.Cbo->setEnabled(true);
    for (QLabel* l : {c.LblMN, c.LblSe, c.LblPoint})
        Controle::setForeColor(l, Palette::jaune());
    afficherTempsDeLaListe();
    ChronoArme = 1;
    if (questionSansVerdict())
        lancerChrono();
}

void FrmEntraine::lancerChrono()
{
    FinChrono = horloge().maintenant() + qint64(valeur(c.LblMN)) * 1000 + qint64(valeur(c.LblSe)) * 1000 / 60;
    armerChrono();
    TimChrono.setEnabled(true);
}

void FrmEntraine::armerChrono()
{
    const qint64 reste = FinChrono - horloge().maintenant();
    TimChrono.setInterval(int(std::clamp<qint64>(reste, 1, IntervalleChrono)));
}

int FrmEntraine::boiteDuQuizz(int style)
{
    const bool enMarche = TimChrono.enMarche();
    const qint64 reste = FinChrono - horloge().maintenant();
    TimChrono.setEnabled(false);
    const int reponse = prog.BoiteMessage(style);
    // The quiz may have been closed from behind the box.
    if (enMarche && Charge() && !enFermeture_) {
        FinChrono = horloge().maintenant() + reste;
        armerChrono();
        TimChrono.setEnabled(true);
    }
    return reponse;
}

void FrmEntraine::TimChrono_Timer()
{
    if (ChronoArme != 1) {
        TimChrono.setEnabled(false);
        LblSe_Change(QStringLiteral("00"));
        LblMN_Change(QStringLiteral("00"));
        return;
    }
    const Quizz::AffichageChrono a = Quizz::affichageChrono(FinChrono - horloge().maintenant());
    LblSe_Change(a.se);
    LblMN_Change(a.mn);
    if (horloge().maintenant() < FinChrono) {
        armerChrono();
        return;
    }
    TimChrono.setEnabled(false);
    for (int i = 1; i <= 4; ++i)
        c.CmdRep[static_cast<size_t>(i)]->setEnabled(false);
    c.LblFausse->setText(QString::number(valeur(c.LblFausse) + 1));
    TimLoadReponse.setInterval(400);
    TimScore.setInterval(50);
    E.VerdictQuizz = 2;
    E.ReponseDonnee = E.BonneReponse;
}
