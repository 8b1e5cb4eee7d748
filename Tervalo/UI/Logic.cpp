#include "Tervalo/UI/Logic.h"

Logic::~Logic() = default;
