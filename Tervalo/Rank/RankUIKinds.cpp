/*
 * Enters four component types into the factory under their class names; one FirstTime key covers
 * them all, so a repeated call returns before entering anything again.
 */
#include "Tervalo/Rank/RankUIKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Rank/PaTaDropItemCtrl.h"
#include "Tervalo/Rank/PaTaRewardDetailCtrl.h"
#include "Tervalo/Rank/RankInfoItemCtrl.h"

void RankUIKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("RankUIKinds")) return;
    factory.Register<RankInfoItemCtrl>("RankInfoItemCtrl");
    factory.Register<RankItemCtrl>("RankItemCtrl");
    factory.Register<PaTaDropItemCtrl>("PaTaDropItemCtrl");
    factory.Register<PaTaRewardDetailCtrl>("PaTaRewardDetailCtrl");
}
