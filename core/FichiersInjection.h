#pragma once
#include "core/Fichiers.h"

// Shared by the reader and the writer: the failure injected at a step.
namespace Fichiers::interne {
// The system error number injected for this step, or 0.
int injecte(Etape etape);
} // namespace Fichiers::interne
