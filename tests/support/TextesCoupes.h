#pragma once
#include <QStringList>

class Forme;

// Every label, button, check box and option of a loaded window that cuts its
// text: too narrow or too low for its caption in its own font, or reaching
// past its parent. One line per fault, empty when everything reads whole.
// Hidden controls and the focus holder beyond the edge are left out.
QStringList textesCoupes(const Forme& fenetre);
