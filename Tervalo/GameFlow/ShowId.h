#pragma once
// The marker effects' numbers stand in the shared state; this name stays for
// the includers not yet pointed there.
#include "Tervalo/GameState/ShowId.h"
