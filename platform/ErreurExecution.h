#pragma once
// Moved to core/: the pure layers throw it too.
#include "core/ErreurExecution.h"
