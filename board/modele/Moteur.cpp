#include "board/modele/Moteur.h"

#include "board/modele/Plateau.h"
#include "core/Categories.h"

namespace Moteur {

Pas pasSuivant(const Situation& s)
{
    // A forced die value can be negative: such a count ends the move at once
    // rather than walk the token for ever.
    if (s.restants <= 0)
        return {Geste::Fin, -1};

    if (Plateau::Embranchement(s.case_) && !s.flechesMontrees) {
        bool triangleAcquis = false;
        if (Plateau::quartierGeneral(s.case_)) {
            const int k = Categories::indexDuCode(Plateau::CategorieQuartier(s.case_));
            triangleAcquis = k >= 0 && s.triangles[static_cast<size_t>(k)] == 1;
        }
        if (s.arretQG && (s.case_ == Plateau::Centre || (Plateau::quartierGeneral(s.case_) && !triangleAcquis)))
            return {Geste::Arret, -1};
        return {Geste::Halte, -1};
    }

    const int n = Plateau::CaseSuivante(s.case_, s.parcours);
    // Only an edited saved game leads off the board's links: the move ends
    // where the token stands.
    if (n == Plateau::Aucune)
        return {Geste::Fin, -1};
    return {Geste::Avancer, n};
}

} // namespace Moteur
