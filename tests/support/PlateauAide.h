#pragma once
// Helpers for the board game's tests: open the board as the home screen and
// the loader do, and play as a player would (the roll button, the arrows,
// the direction window), on the manual clock.
#include "board/FrmCJeu.h"
#include "board/FrmDir.h"
#include "board/modele/Plateau.h"
#include "play/FrmQuest.h"
#include "platform/Controles.h"
#include "shell/Frm2Dem.h"
#include "support/Banc.h"

#include <QLabel>
#include <QStringList>

namespace PlateauAide {

inline QString fleche(int i) { return Controle::tableau(QStringLiteral("CmdGO"), i); }

inline QWidget* controle(const Forme& f, const QString& nom) { return f.controle<QWidget>(nom); }

// Shown on screen: the control and its window are visible.
inline bool visible(const Forme& f, const QString& nom)
{
    QWidget* w = controle(f, nom);
    return w && f.Visible() && w->isVisible();
}

inline bool actif(const Forme& f, const QString& nom)
{
    QWidget* w = controle(f, nom);
    return w && w->isEnabled();
}

inline float top(const Forme& f, const QString& nom) { return Controle::Top(controle(f, nom)); }
inline float left(const Forme& f, const QString& nom) { return Controle::Left(controle(f, nom)); }

// Where a window lies in its frame, and where a control of the borderless
// board lies in that same frame (twips).
inline QRectF zone(const Forme& f) { return QRectF(f.Left(), f.Top(), f.Width(), f.Height()); }
inline QRectF dansLeCadre(const FrmCJeu& p, const QString& nom)
{
    QWidget* w = controle(p, nom);
    return QRectF(p.Left() + Controle::Left(w), p.Top() + Controle::Top(w), Controle::Width(w), Controle::Height(w));
}

// The die faces that the window would hide, by index.
inline QList<int> desCaches(const FrmCJeu& p, const Forme& dessus)
{
    QList<int> caches;
    for (int v = 1; v <= 6; ++v)
        if (zone(dessus).intersects(dansLeCadre(p, Controle::tableau(QStringLiteral("ImDe"), v))))
            caches.append(v);
    return caches;
}

// The arrows that show, by index.
inline QList<int> flechesVisibles(const FrmCJeu& p)
{
    QList<int> v;
    for (int i = 0; i < Plateau::NbFleches; ++i)
        if (visible(p, fleche(i)))
            v.append(i);
    return v;
}

// A click a player can make: the control shows and takes input.
inline void clic(const Forme& f, const QString& nom)
{
    QVERIFY2(visible(f, nom), qPrintable(nom + QStringLiteral(" is not on screen")));
    Banc::cliquer(f, nom);
}

// Opens the board as the loader would after the home screen's choices.
// Two-player games announce the player drawn first: r is the draw.
inline FrmCJeu& ouvrir(Banc& banc, int typePartie, double tirage = 0.2)
{
    banc.demarrer();
    EtatPartage& E = banc.E();
    E.TypePartie = static_cast<std::uint8_t>(typePartie);
    E.NomJ1 = QStringLiteral("Solène");
    E.NomJ2 = QStringLiteral("Ilan");
    E.NomJ3 = QStringLiteral("Maëlle");
    E.SonYN = 1;
    E.DelaiPion = 350;
    E.ArretQG = 0;
    banc.prog->frm2Dem().Unload();
    if (typePartie == 2) {
        banc.d.hasard->prevoir(tirage);
        banc.d.messages->prevoir(ServiceMessages::OK, QStringLiteral("Après tirage aléatoire"));
    }
    FrmCJeu& p = banc.prog->frmCJeu();
    p.Load();
    banc.horloge->advance(250);
    return p;
}

// Counts the hand-overs to the question window.
struct Questions {
    int ouvertures = 0;
    explicit Questions(FrmCJeu& p)
    {
        p.surOuvertureQuestion = [this] { ++ouvertures; };
    }
};

// The roll with a forced die: the click, then the second until the die shows.
inline void lancer(Banc& banc, int valeur)
{
    banc.E().ValeurDeForcee = static_cast<std::int16_t>(valeur);
    clic(banc.prog->frmCJeu(), QStringLiteral("CmdLance"));
    banc.horloge->advance(1000);
}

// The direction window's arrow, once the window shows, and its closing.
inline void choisirDirection(Banc& banc, const QString& fleche2)
{
    FrmDir& d = banc.prog->frmDir();
    banc.horloge->advance(100);
    clic(d, fleche2);
    banc.horloge->advance(350);
}

// The squares a token enters, one per step of the move engine, until the
// engine stops its timer (end of move or a fork to choose at); ticks counts
// the engine's ticks.
inline QStringList marche(Banc& banc, int camp = 1, int* ticks = nullptr)
{
    FrmCJeu& p = banc.prog->frmCJeu();
    const QString pos = camp == 2 ? QStringLiteral("LblPos2") : QStringLiteral("LblPos1");
    QStringList cases;
    QString avant = Banc::texte(p, pos);
    if (ticks)
        *ticks = 0;
    for (int garde = 0; p.minuterieCoup().enMarche() && garde < 100; ++garde) {
        banc.horloge->advance(banc.E().DelaiPion);
        if (ticks)
            ++*ticks;
        const QString apres = Banc::texte(p, pos);
        if (apres != avant)
            cases.append(apres);
        avant = apres;
    }
    return cases;
}

// The question window closed unanswered, and the answer's follow-up: the
// board usable and the die free for the next roll.
inline void retourDeQuestion(Banc& banc)
{
    FrmQuest& q = banc.prog->frmQuest();
    if (q.Charge())
        q.Unload();
    banc.horloge->advance(50);
}

inline QStringList sons(Banc& banc)
{
    QStringList noms;
    for (const QString& chemin : banc.d.son->joues)
        noms.append(chemin.section(QLatin1Char('/'), -1));
    return noms;
}

} // namespace PlateauAide
