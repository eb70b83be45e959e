#pragma once
// The training quiz as the loader opens it, for the quiz window tests.
#include "core/Categories.h"
#include "core/Typographie.h"
#include "pictures/Dessins.h"
#include "platform/Controles.h"
#include "platform/Images.h"
#include "quiz/FrmEntraine.h"
#include "quiz/FrmEponse.h"
#include "shell/Frm2Dem.h"
#include "shell/Modale1.h"
#include "support/Banc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

namespace QuizzAide {

inline const QString CRLF = QStringLiteral("\r\n");
inline const QString Fin = QStringLiteral("Fin du questionnaire.");
inline const QString Quitter = QStringLiteral("Voulez-vous vraiment quitter le quizz ?");

// A quiz as the loader opens it: the program started, the home screen gone,
// six banks of recognisable questions (entry n of each bank asks "QueB :
// question n ?"; its right answer is proposal (n mod 4) + 1).
class Partie {
public:
    Banc banc;

    FrmEntraine& quiz() { return banc.prog->frmEntraine(); }
    FrmEponse& retour() { return banc.prog->frmEponse(); }
    EtatPartage& E() { return banc.E(); }
    HorlogeManuelle& h() { return *banc.horloge; }

    static int bonne(int n) { return n % 4 + 1; }
    static QString question(const QString& code, int n) { return QStringLiteral("%1 : question %2 ?").arg(code).arg(n); }
    // As the label shows it: the blanks before ":" and "?" do not break.
    static QString questionAffichee(const QString& code, int n)
    {
        return Typographie::espacesInsecables(question(code, n));
    }
    // The countdown lasts what it says: the time left is read from the clock.
    static qint64 dureeChrono(int secondes) { return secondes * 1000; }
    static QString proposition(int i, int n) { return QStringLiteral("Proposition %1 de l'entrée %2").arg(i).arg(n); }

    void ouvrir(const QString& code = QStringLiteral("QueB"), int nb = 20, int sonYN = 1)
    {
        banc.prog->demarrer();
        h().runUntil([this] { return banc.prog->frm2Dem().Charge(); }, 5000);
        banc.prog->frm2Dem().Unload();
        for (int k = 0; k < Categories::Nombre; ++k) {
            BanqueQuestions& b = E().banque(k);
            for (int n = 1; n <= BanqueQuestions::Taille; ++n) {
                FicheQuestion& f = b[n];
                f.Question = question(Categories::code(k), n);
                f.Proposition1 = proposition(1, n);
                f.Proposition2 = proposition(2, n);
                f.Proposition3 = proposition(3, n);
                f.Proposition4 = proposition(4, n);
                f.NumeroReponse = static_cast<std::int16_t>(bonne(n));
                f.Reponse = f.proposition(bonne(n));
            }
        }
        E().TypePartie = 3;
        E().Categorie = code;
        E().NbQuestionsQuizz = static_cast<std::int16_t>(nb);
        E().NbQuestionsCategorie = 75;
        E().SonYN = static_cast<std::uint8_t>(sonYN);
        banc.d.son->joues.clear();
        E().OuvertEntraine = 1;
        quiz().Load();
        h().runUntil([this] { return quiz().Visible(); }, 1000);
    }

    QString texte(const QString& nom) { return Banc::texte(quiz(), nom); }
    QString texteRetour(const QString& nom) { return Banc::texte(retour(), nom); }
    template <typename T = QWidget>
    T* ctl(const QString& nom) { return quiz().controle<T>(nom); }
    QWidget* rep(int i) { return ctl(Controle::tableau(QStringLiteral("CmdRep"), i)); }
    int valeur(const QString& nom) { return texte(nom).toInt(); }

    void choisirTemps(const QString& temps)
    {
        auto* cbo = ctl<QComboBox>(QStringLiteral("Cbo"));
        const int i = cbo->findText(temps);
        cbo->setCurrentIndex(i);
        emit cbo->activated(i);
    }

    // Waits for question i and returns the time it was put on screen; the
    // four answers are showing on return.
    qint64 attendreQuestion(int i)
    {
        h().runUntil([&] { return quiz().QuestionCourante == i; });
        const qint64 t0 = h().maintenant();
        h().runUntil([&] { return rep(4) && !rep(4)->isHidden(); });
        return t0;
    }

    // The bank entry on screen, read back from the question label.
    int entreeAffichee()
    {
        static const QRegularExpression re(QStringLiteral("question (\\d+)\\x{00A0}\\?$"));
        const auto m = re.match(texte(QStringLiteral("LblQue")));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    void attendreRetour() { h().runUntil([this] { return retour().Visible(); }, 2000); }
    void suivante() { Banc::cliquer(retour(), QStringLiteral("CmdSuivante")); }

    QStringList sons() const
    {
        QStringList noms;
        for (const QString& chemin : banc.d.son->joues)
            noms << chemin.section(QLatin1Char('/'), -1);
        return noms;
    }

    QString imageVisible()
    {
        QStringList visibles;
        for (const char* nom : {"ImgBle", "ImgRos", "ImgJau", "ImgMar", "ImgVer", "ImgOra"})
            if (!ctl(QString::fromLatin1(nom))->isHidden())
                visibles << QString::fromLatin1(nom);
        return visibles.join(QLatin1Char(','));
    }
};

} // namespace QuizzAide
