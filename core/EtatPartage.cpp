#include "core/EtatPartage.h"
#include "core/Categories.h"

#include <stdexcept>

const QString& FicheQuestion::proposition(int n) const
{
    switch (n) {
    case 1: return Proposition1;
    case 2: return Proposition2;
    case 3: return Proposition3;
    case 4: return Proposition4;
    default: throw std::out_of_range("proposal number outside 1..4");
    }
}

BanqueQuestions& EtatPartage::banque(int k)
{
    return const_cast<BanqueQuestions&>(static_cast<const EtatPartage*>(this)->banque(k));
}

const BanqueQuestions& EtatPartage::banque(int k) const
{
    switch (k) {
    case 0: return BanqueB;
    case 1: return BanqueR;
    case 2: return BanqueJ;
    case 3: return BanqueM;
    case 4: return BanqueV;
    case 5: return BanqueO;
    default: throw std::out_of_range("category index outside 0..5");
    }
}

BanqueQuestions& EtatPartage::banque(const QString& code)
{
    return banque(Categories::indexDuCode(code));
}
