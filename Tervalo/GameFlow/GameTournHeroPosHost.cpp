/*
 * Takes the formation screen's questions to the hero roster and its drawing calls to the
 * controllers on the nodes it passes in. Nothing is kept between calls: each one looks up the
 * controller or the hero again.
 */
#include "Tervalo/GameFlow/GameTournHeroPosHost.h"

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/HeroHeadCtrl.h"
#include "Tervalo/Heroes/HeroPosCtrl.h"

namespace {

template <class T>
T& CellOf(stage::SceneNode& node) {
    T* cell = node.GetComponent<T>();
    // The first call on a bare node attaches the controller; later calls find that same one.
    return cell != nullptr ? *cell : *node.AddComponent<T>();
}

}  // namespace

LogicCommon::HeroList GameTournHeroPosHost::HeroesInState(std::int32_t nState) {
    const GameHeroMgr::HeroList* list = GameHeroMgr::Instance().GetHeroListByState(nState);
    // A null list becomes an empty one, so callers can loop without a check.
    return list ? LogicCommon::HeroList(list->begin(), list->end()) : LogicCommon::HeroList{};
}

std::shared_ptr<CHero> GameTournHeroPosHost::FindHero(std::int64_t lOnlyID) {
    return GameHeroMgr::Instance().FindHero(lOnlyID, true);
}

void GameTournHeroPosHost::InitTournHeroData(stage::SceneNode& cell, const CHero& hero, const CHero* selected) {
    CellOf<HeroHeadInfoCtrl>(cell).InitTournHeroData(&hero, selected);
}

void GameTournHeroPosHost::SetSelPicVisable(stage::SceneNode& cell, bool bShow) {
    CellOf<HeroHeadInfoCtrl>(cell).SetSelPicVisable(bShow);
}

void GameTournHeroPosHost::InitTournHeroInfo(stage::SceneNode& place, std::int32_t nPlace, const CHero* hero,
                                             const std::string& strName) {
    CellOf<HeroPosCtrl>(place).InitTournHeroInfo(nPlace, hero, strName);
}

void GameTournHeroPosHost::SetSelect(stage::SceneNode& place, bool bSelect) {
    // A missing model controller is not attached here, and the highlight is then skipped.
    if (auto* model = place.GetComponent<HeroPosExCtrl>()) model->SetSelect(bSelect);
}
