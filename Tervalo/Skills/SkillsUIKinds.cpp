/*
 * Registers SkillInfoCtrl under its own name, once per factory, because FirstTime turns later
 * calls away.
 */
#include "Tervalo/Skills/SkillsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Skills/SkillQualityCells.h"

void SkillsUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("SkillsUIKinds")) return;
    factory.Register<SkillInfoCtrl>("SkillInfoCtrl");
}
