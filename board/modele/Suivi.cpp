#include "board/modele/Suivi.h"

#include <cmath>

namespace Suivi {

std::optional<int> score(float justes, float fausses)
{
    const float total = justes + fausses;
    if (total == 0)
        return std::nullopt;
    const float valeur = static_cast<float>((100.0 / total) * justes);
    return static_cast<int>(std::nearbyint(valeur));
}

QString texteTriangle(int k)
{
    switch (k) {
    case 0: return QStringLiteral("bleu ( Géographie )");
    case 1: return QStringLiteral("rose ( Divertissements )");
    case 2: return QStringLiteral("jaune ( Histoire )");
    case 3: return QStringLiteral("marron ( Art et littérature )");
    case 4: return QStringLiteral("vert ( Sciences et Nature )");
    case 5: return QStringLiteral("orange ( Sports et Loisirs  )");
    default: return {};
    }
}

int codeTriangle(int camp, int k) { return k >= 0 && k < 6 ? 10 * camp + k + 1 : 0; }

QString messageTriangle(const QString& S, const QString& nom, int k, int nbTriangles)
{
    const QString debut = S + QStringLiteral("          Bravo ") + nom + QStringLiteral(" ! ") + S + S;
    if (nbTriangles != 6)
        return debut + QStringLiteral("Vous avez répondu juste à une question de quartier      ") + S +
               QStringLiteral("général.") + S + S + QStringLiteral("Le triangle ") + texteTriangle(k) +
               QStringLiteral(" est placé dans votre      ") + S + QStringLiteral("camembert.") + S + S;
    return debut + QStringLiteral("Vous avez obtenu les six  triangles des différents      ") + S +
           QStringLiteral("quartiers  généraux.  Pour essayer  de gagner la") + S +
           QStringLiteral("partie, et aussitôt que le dé le permettra, dirigez-") + S +
           QStringLiteral("vous  vers  la  case  centrale  du  plateau de jeu.") + S + S;
}

} // namespace Suivi
