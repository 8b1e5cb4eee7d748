#include "Tervalo/Rank/RankUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Rank/PaTaDropItemCtrl.h"
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"
#include "Tervalo/Rank/RankInfoItemCtrl.h"

void RankUIKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<RankInfoItemCtrl>("RankInfoItemCtrl");
    factory.RegisterIfAbsent<RankItemCtrl>("RankItemCtrl");
    factory.RegisterIfAbsent<PaTaDropItemCtrl>("PaTaDropItemCtrl");
    factory.RegisterIfAbsent<PaTaRewardDetailCtrl>("PaTaRewardDetailCtrl");
}
