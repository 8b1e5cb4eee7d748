#pragma once
// The game's answers to the creature states. The guide's resumed move
// (GuideData.ContineMove) and the custom skills (GameCustomSkillMgr) belong
// to parts not built yet (the guide, the custom skill manager): until they
// land every question keeps the base's answer, a game without a guide and
// without custom skills.

#include "Tervalo/Creatures/States/StateSupport.h"

class GameStateHost : public StateHost {};
