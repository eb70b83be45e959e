#include "platform/ReglagesBureau.h"

#include <QProcess>
#include <QStandardPaths>

namespace ReglagesBureau {

namespace {
using Panneau = ServiceReglagesBureau::Panneau;

int rang(Panneau p) { return static_cast<int>(p); }

// One settings program per desktop family, with the argument of each panel
// (display, mouse, sound, accessibility); an empty entry: no such panel.
struct Famille {
    const char* bureau;
    const char* programme;
    const char* arguments[4];
};

// Desktops whose settings open on a panel named as an argument.
constexpr Famille Familles[] = {
    {"GNOME", "gnome-control-center", {"display", "mouse", "sound", "universal-access"}},
    {"UNITY", "gnome-control-center", {"display", "mouse", "sound", "universal-access"}},
    {"BUDGIE", "gnome-control-center", {"display", "mouse", "sound", "universal-access"}},
    {"CINNAMON", "cinnamon-settings", {"display", "mouse", "sound", "universal-access"}},
    {"KDE", "systemsettings", {"kcm_kscreen", "kcm_mouse", "kcm_pulseaudio", "kcm_access"}},
};

// Desktops with one small program per panel.
struct Separes {
    const char* bureau;
    const char* programmes[4];
};
constexpr Separes ProgrammesSepares[] = {
    {"XFCE", {"xfce4-display-settings", "xfce4-mouse-settings", "pavucontrol", "xfce4-accessibility-settings"}},
    {"MATE", {"mate-display-properties", "mate-mouse-properties", "mate-volume-control", "mate-at-properties"}},
    {"LXQT", {"lxqt-config-monitor", "lxqt-config-input", "pavucontrol-qt", ""}},
};
} // namespace

QList<Commande> commandes(const QString& bureau, Panneau panneau)
{
    QList<Commande> liste;
    // XDG_CURRENT_DESKTOP is a colon-separated list, the most specific first.
    for (const QString& nom : bureau.toUpper().split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        for (const Famille& f : Familles)
            if (nom == QLatin1String(f.bureau)) {
                liste.append({QString::fromLatin1(f.programme), {QString::fromLatin1(f.arguments[rang(panneau)])}});
                if (nom == QLatin1String("KDE")) // Plasma 5 names its program differently
                    liste.append({QStringLiteral("systemsettings5"), {QString::fromLatin1(f.arguments[rang(panneau)])}});
            }
        for (const Separes& s : ProgrammesSepares)
            if (nom == QLatin1String(s.bureau) && *s.programmes[rang(panneau)])
                liste.append({QString::fromLatin1(s.programmes[rang(panneau)]), {}});
    }
    return liste;
}

} // namespace ReglagesBureau

bool ReglagesBureauReel::ouvrir(Panneau panneau)
{
    const QString bureau = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    for (const ReglagesBureau::Commande& c : ReglagesBureau::commandes(bureau, panneau)) {
        const QString chemin = QStandardPaths::findExecutable(c.programme);
        if (!chemin.isEmpty())
            return QProcess::startDetached(chemin, c.arguments);
    }
    return false;
}
