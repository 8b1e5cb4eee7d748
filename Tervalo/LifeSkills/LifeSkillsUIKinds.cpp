/*
 * Makes the life skills' cell components known to a component factory, each under its class name
 * as text. Register is the single entry point and must run before the factory is asked for one of
 * these names.
 */
#include "Tervalo/LifeSkills/LifeSkillsUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/LifeSkills/CollectInfoCtrl.h"
#include "Tervalo/LifeSkills/DanFangItemCtrl.h"
#include "Tervalo/LifeSkills/DanLuInfoCtrl.h"
#include "Tervalo/LifeSkills/GrowItemCtrl.h"
#include "Tervalo/LifeSkills/GrowListCtrl.h"
#include "Tervalo/LifeSkills/LiveSkillOpeBtnCtrl.h"
#include "Tervalo/LifeSkills/MaterialItemInfoCtrl.h"
#include "Tervalo/LifeSkills/PlotZones.h"

void LifeSkillsUIKinds::Register(stage::ComponentFactory& factory) {
    // The factory itself remembers the key, so a second factory still gets its own registration.
    if (!factory.FirstTime("LifeSkillsUIKinds")) return;
    // The text is what a document's component name is matched against, so renaming a class must
    // leave it in step.
    factory.Register<DanFangItemCtrl>("DanFangItemCtrl");
    factory.Register<DanLuInfoCtrl>("DanLuInfoCtrl");
    factory.Register<MaterialItemInfoCtrl>("MaterialItemInfoCtrl");
    factory.Register<GrowListCtrl>("GrowListCtrl");
    factory.Register<LiveSkillOpeBtnCtrl>("LiveSkillOpeBtnCtrl");
    factory.Register<GrowItemCtrl>("GrowItemCtrl");
    factory.Register<CollectInfoCtrl>("CollectInfoCtrl");
    factory.Register<FishColliderCtrl>("FishColliderCtrl");
}
