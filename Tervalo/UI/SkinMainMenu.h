#pragma once
// A main-menu button of the alternate skin; its models are swapped through
// the model pairs while it stays open.

#include "Tervalo/UI/SkinMenuEntry.h"

struct SkinMainMenu : SkinMenuEntry<SkinMainMenu> {};
