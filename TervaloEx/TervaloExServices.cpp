/*
 * Creates one GameCutSceneHost and gives CutSceneHost shared ownership of it.
 */
#include "TervaloEx/TervaloExServices.h"

#include <memory>

#include "TervaloEx/CutScene/CutSceneHost.h"
#include "TervaloEx/CutScene/GameCutSceneHost.h"

void TervaloExServices::Install() { CutSceneHost::Set(std::make_shared<GameCutSceneHost>()); }
