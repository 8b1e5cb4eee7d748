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
    factory.RegisterIfAbsent<DanFangItemCtrl>("DanFangItemCtrl");
    factory.RegisterIfAbsent<DanLuInfoCtrl>("DanLuInfoCtrl");
    factory.RegisterIfAbsent<MaterialItemInfoCtrl>("MaterialItemInfoCtrl");
    factory.RegisterIfAbsent<GrowListCtrl>("GrowListCtrl");
    factory.RegisterIfAbsent<LiveSkillOpeBtnCtrl>("LiveSkillOpeBtnCtrl");
    factory.RegisterIfAbsent<GrowItemCtrl>("GrowItemCtrl");
    factory.RegisterIfAbsent<CollectInfoCtrl>("CollectInfoCtrl");
    factory.RegisterIfAbsent<FishColliderCtrl>("FishColliderCtrl");
}
