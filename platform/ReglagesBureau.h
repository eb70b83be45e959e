#pragma once
#include "platform/Services.h"

#include <QList>
#include <QString>
#include <QStringList>

// Which settings program of the running desktop shows a given panel. The
// desktop is named the way XDG_CURRENT_DESKTOP names it ("GNOME",
// "ubuntu:GNOME", "KDE", "XFCE"...).
namespace ReglagesBureau {

struct Commande {
    QString programme; // a program name looked up on the PATH
    QStringList arguments;
};

// The known commands for that panel on that desktop, the preferred first;
// none for an unknown desktop or a panel the desktop does not have.
QList<Commande> commandes(const QString& bureau, ServiceReglagesBureau::Panneau panneau);

} // namespace ReglagesBureau

// Starts the first of those commands that is installed, with QProcess and an
// argument list; nothing when none is.
class ReglagesBureauReel : public ServiceReglagesBureau {
public:
    bool ouvrir(Panneau panneau) override;
};
