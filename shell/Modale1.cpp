#include "shell/Modale1.h"

#include "board/FrmCJeu.h"
#include "platform/Conventions.h"
#include "platform/Palette.h"
#include "quiz/FrmEntraine.h"
#include "shell/Frm2Dem.h"
#include "shell/FrmEQ.h"

Modale1::Modale1(Programme& programme)
    : FenetreJeu(programme, QStringLiteral("Modale1"), Genre::Principale),
      TimEND(*this, [this] { TimEND_Timer(); }, QStringLiteral("TimEND"))
{
}

void Modale1::creerControles()
{
    setCaption(QStringLiteral("TOLVANE"));
    setBackColor(Palette::bleuNuit());
    // The frame's outer size is its client area: the window manager's
    // decoration lies outside the game's measures.
    Move(Left(), Top(), LargeurClient, HauteurClient);
}

void Modale1::Form_Load()
{
    SubButtonMax();
    SubButtonClose();
}

void Modale1::SubButtonMax()
{
    // No maximise box; the fixed size takes away the sizing border.
    fenetre()->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void Modale1::SubButtonClose()
{
    // No Close either: the game is left through its own buttons.
    fenetre()->setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void Modale1::Form_Resize()
{
    if (E.OuvertEQ == 1)
        CentrageModale(prog.frmEQ());
    if (E.Ouvert2Dem == 1)
        CentrageModale(prog.frm2Dem());
    if (E.OuvertCJeu == 1)
        CentrageModale(prog.frmCJeu());
    if (E.OuvertEntraine == 1)
        CentrageModale(prog.frmEntraine());
}

void Modale1::finDuProgramme() { TimEND.setInterval(500); }

void Modale1::TimEND_Timer() { prog.terminer(); }
