#pragma once
// A menu object that the alternate skin hides unless its entry is open.

#include "Tervalo/UI/SkinMenuEntry.h"

struct SkinMenuHide : SkinMenuEntry<SkinMenuHide> {};
