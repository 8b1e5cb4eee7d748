#pragma once
// The Gerstner-wave variant of Displace, adding nothing to it.

#include "SceneScripts/Environment/Displace.h"

class GerstnerDisplace : public stage::CopyableComponent<GerstnerDisplace, Displace> {};
