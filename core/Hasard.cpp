#include "platform/Services.h"

#include <cmath>

// Here rather than beside the real services: the pure layers draw numbers too
// and link Qt Core only.
int Hasard::entre(int bas, int haut)
{
    return bas + static_cast<int>(std::floor(Rnd() * (haut - bas + 1)));
}
