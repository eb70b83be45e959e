#include "play/modele/SelectionQuestion.h"

#include "core/Categories.h"

namespace SelectionQuestion {

void remettreEnRange(Positions& positions)
{
    for (auto& ligne : positions)
        for (std::int16_t& n : ligne)
            if (n > Derniere || n < 1)
                n = 1;
}

int prendre(Positions& positions, int questionnaire, const QString& categorie)
{
    remettreEnRange(positions);
    const int k = Categories::indexDuCode(categorie);
    if (questionnaire < 1 || questionnaire > 6 || k < 0)
        return 0;
    std::int16_t& n = positions[static_cast<size_t>(questionnaire)][static_cast<size_t>(k)];
    const int prise = n;
    ++n;
    return prise;
}

} // namespace SelectionQuestion
