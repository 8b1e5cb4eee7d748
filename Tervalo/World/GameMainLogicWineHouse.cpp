// The figures the HUD stands in the town: the models of the heroes offered
// in the wine house, one per hero slot building, and the four NPCs beside
// the visit, visit-item, cart and pet-map buildings of the main town.
#include <algorithm>
#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/CPhotoModels.h"
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/ButtonBuildCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"

namespace {

constexpr float kNpcAngle = 180.0f;
constexpr float kPetNpcShiftX = -2.0f;

std::int32_t CurMap() { return GameState::GetInstance().CurMapID(); }

// Null when the table isn't there as well as when GetBuildPair finds nothing, so callers need one
// test for both.
std::shared_ptr<const CBuildPair> BuildRow(std::int32_t n) {
    const auto& builds = CBuildTable::Instance();
    return builds ? builds->GetBuildPair(n) : nullptr;
}

// Gives -1 without the table or the hero's row; ShowWineHeroPhotoModel relies on that to tell an
// unknown look from a different one.
std::int32_t HeroResID(std::int32_t nHeroID) {
    const auto& heroes = CHeroTable::Instance();
    const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
    return row ? row->m_nResID : -1;
}

}  // namespace

// ---- the wine house

bool GameMainLogic::IsWineHouseMap() const { return m_nWineHouseMapID > 0 && CurMap() == m_nWineHouseMapID; }

// Only a call that finds the number still at 0 runs CheckWineHouseMap. Going from 0 to 5 checks
// the map, going from 5 to 6 only stores the new number.
void GameMainLogic::SetWineHouseMapID(std::int32_t nMapID) {
    const bool first = m_nWineHouseMapID == 0;
    m_nWineHouseMapID = nMapID;
    if (first) CheckWineHouseMap();
}

bool GameMainLogic::IsHaveBuildID(std::int32_t nBuildID) const {
    return std::find(m_lstWineBuildID.begin(), m_lstWineBuildID.end(), nBuildID) != m_lstWineBuildID.end();
}

// Refusing duplicates keeps the list's size equal to the number of different buildings, which the
// count below depends on. Once ClearWineHouse has set its flag, nothing is added.
void GameMainLogic::AddWineHouseBuildID(std::int32_t nBuildID) {
    if (m_bClearWineHouse || nBuildID < 1 || !IsWineHouseMap() || IsHaveBuildID(nBuildID)) return;
    m_lstWineBuildID.push_back(nBuildID);
    const auto& builds = CBuildTable::Instance();
    // The test is for equality, so the refresh runs when the last expected building arrives: with
    // m_nHeroCount at 3 the third entry starts it, the first two don't.
    if (builds && static_cast<std::int32_t>(m_lstWineBuildID.size()) == builds->m_nHeroCount) RefreshWineHouse();
    GuideData& guide = GuideData::GetInstance();
    if (guide.IsGuiding() && nBuildID == guide.GuideBuildHeroID()) {
        // the awaited hero's building stands: the guide shows its step again
        guide.GuideBuildHeroID(0);
        // The awaited number is back at 0 by now. As nBuildID is at least 1 here, it can't match
        // again until the guide awaits another building.
        guide.ShowGuideStep(false, false);
    }
}

void GameMainLogic::RefreshWineHouse() {
    if (!IsWineHouseMap() || m_bClearWineHouse || m_lstWineBuildID.empty()) return;
    // By index: a slot's set-up may look at the list again.
    for (std::size_t i = 0; i < m_lstWineBuildID.size(); ++i) {
        const std::int32_t n = m_lstWineBuildID[i];
        // Button and volume are looked up separately, so a building that has only one of them
        // still gets that half set up.
        if (const stage::NodeRef* button = m_mapBuildBtnObj.Find(n)) {
            stage::SceneNode* node = button->Get();
            if (ButtonBuildCtrl* ctrl = node ? node->GetComponent<ButtonBuildCtrl>() : nullptr)
                ctrl->InitBuildHeroData(BuildRow(n));
        }
        if (stage::SceneNode* volume = GetBuildColliderObj(n)) ShowWineHeroPhotoModel(n, volume);
    }
}

// Keeps one map entry per building. A missing entry means the slot was never set up, a null one
// that it has no model at present. Depending on entry and hero, the call adds an entry, empties
// it, relabels the standing model or builds another.
void GameMainLogic::ShowWineHeroPhotoModel(std::int32_t nBuildID, stage::SceneNode* parent) {
    if (!parent) return;
    if (!parent->ActiveSelf()) parent->SetActive(true);
    const auto row = BuildRow(nBuildID);
    if (!row) return;
    const std::int32_t slot = row->m_nEnterBuildID;
    // The row's m_nEnterBuildID serves here as the index into the shop's heroes; a negative one
    // counts as a slot without a hero.
    const GameHeroMgr::HeroPtr hero = slot >= 0 ? GameHeroMgr::Instance().GetShopHeroByIndex(slot) : nullptr;
    const bool hasHero = hero && hero->ID() > 0;
    // Reads hero without a test, so it may run only where hasHero is true; both uses below make
    // sure of that. If CreatePhoto yields nothing, null gets stored and the next call tries again.
    auto make = [&]() -> std::shared_ptr<CPhotoPlayer> {
        std::shared_ptr<CPhotoPlayer> model =
            GameHeroPhotoMgr::GetInstance().CreatePhoto(hero->ID(), parent, nullptr, hero->OnlyID(), true, true);
        if (model) {
            model->HeroID(hero->ID());
            model->WineHouseHeroPos(slot);
        }
        return model;
    };
    std::shared_ptr<CPhotoPlayer>* entry = m_dicWineHouseHeroModel.Find(nBuildID);
    if (entry == nullptr) {
        m_dicWineHouseHeroModel.Add(nBuildID, hasHero ? make() : nullptr);
        return;
    }
    if (!hasHero) {
        // The photo manager has to drop the model while the entry still holds it. The entry then
        // stays in the map as null, so a later hero takes the Set path and not Add.
        if (*entry) GameHeroPhotoMgr::GetInstance().RemovePhoto(*entry);
        m_dicWineHouseHeroModel.Set(nBuildID, nullptr);
        return;
    }
    // A copy of the pointer, so the model stays alive while its map entry is written over.
    std::shared_ptr<CPhotoPlayer> model = *entry;
    if (model) {
        const std::int32_t oldRes = HeroResID(model->HeroID());
        const std::int32_t newRes = HeroResID(hero->ID());
        // Only two known and different resources call for a new model. If hero 11 and hero 12 both
        // use resource 40, the standing model is kept and gets the new hero's number; with 40 and
        // 41 it is rebuilt. An unknown resource, -1, also keeps it.
        const bool otherLooks = model->HeroID() != hero->ID() && oldRes >= 0 && newRes >= 0 && oldRes != newRes;
        if (!otherLooks) {
            model->HeroID(hero->ID());
            model->WineHouseHeroPos(slot);
            m_dicWineHouseHeroModel.Set(nBuildID, model);
            return;
        }
        // The old model goes before make() runs, so that two models don't stand at the same
        // volume.
        GameHeroPhotoMgr::GetInstance().RemovePhoto(model);
    }
    m_dicWineHouseHeroModel.Set(nBuildID, make());
}

// The map keeps ownership: the pointer is good only while the entry holds that model, and a
// refresh or ClearHeroPhoto can end that. Null stands for an unknown building as well as an empty
// slot.
CPhotoPlayer* GameMainLogic::WineHouseHeroModel(std::int32_t nBuildID) const {
    const std::shared_ptr<CPhotoPlayer>* entry = m_dicWineHouseHeroModel.Find(nBuildID);
    return entry ? entry->get() : nullptr;
}

void GameMainLogic::ClearWineHouse() {
    if (!IsWineHouseMap()) return;
    // Set before the clearing, so that AddWineHouseBuildID and RefreshWineHouse do nothing from
    // here on and can't refill what is being emptied.
    m_bClearWineHouse = true;
    ClearHeroPhoto();
    ClearBuildCollider();
}

void GameMainLogic::ClearHeroPhoto() {
    // Each model is handed to the photo manager for removal first; clearing the map alone would
    // only drop this class's pointers.
    for (const auto& entry : m_dicWineHouseHeroModel) {
        if (entry.second) GameHeroPhotoMgr::GetInstance().RemovePhoto(entry.second);
    }
    m_dicWineHouseHeroModel.Clear();
}

void GameMainLogic::ClearBuildCollider() {
    for (const std::int32_t n : m_lstWineBuildID) {
        if (n <= 0) continue;
        // Drops the building's entry from the map; the volume's node isn't touched here, while the
        // button's node below is hidden.
        m_dicBuildObj.Remove(n);
        ++m_buildRegistry;
        if (const stage::NodeRef* button = m_mapBuildBtnObj.Find(n)) {
            if (stage::SceneNode* node = button->Get()) node->SetActive(false);
        }
    }
    // Emptied only after the loop, since the list says which buildings to take down.
    m_lstWineBuildID.clear();
}

// ---- the town NPCs

// One refresh of the pattern: when its feature may show, its NPC stands at
// the feature's building volume; else the NPC goes and the button hides.
struct GameMainLogic::VisitModelRule {
    eBuild_BuildType type;
    // Names the HUD field that holds the standing NPC's id, 0 for none. As a pointer to member it
    // lets one routine serve four separate fields.
    std::uint64_t GameMainLogic::*onlyID;
    bool (*mayShow)(const CMainRole& role);
    // The wanted NPC number; false when nothing at all is to happen.
    bool (*npcNumber)(const CMainRole& role, const ButtonBuildCtrl& button, std::int32_t& out);
    // Added to the x taken from the building volume, or to 0 when there is no volume.
    float shiftX;
    // When true, a standing NPC with another number than the wanted one is removed and made anew;
    // when false it stays and is only moved.
    bool replaceOtherNumber;
};

namespace {

// Visit type 2 and type 1 each have their NPC; any other type gives 0, no NPC wanted. It still
// returns true, so that RefreshVisitModel goes on and removes a standing visitor whose number no
// longer fits.
bool VisitNpc(const CMainRole& role, const ButtonBuildCtrl&, std::int32_t& out) {
    const CNpcVisitData* visit = role.GetNpcVisitData();
    const CommonXML& xml = CommonXML::Instance();
    const std::int32_t type = visit ? visit->m_nVisitType : 0;
    out = type == 2 ? xml.m_nVistNpcDanID : (type == 1 ? xml.m_nVistNpcJiuID : 0);
    return true;
}

bool VisitItemNpc(const CMainRole&, const ButtonBuildCtrl&, std::int32_t& out) {
    out = CommonXML::Instance().m_nVistItemID;
    return true;
}

// Returning false without a table row ends the refresh before the standing NPC is looked at, so it
// stays where it is.
bool BoundNpc(const CMainRole&, const ButtonBuildCtrl& button, std::int32_t& out) {
    const auto row = BuildRow(button.GetID());
    if (!row) return false;
    out = row->m_nBingNpcID;
    return true;
}

}  // namespace

void GameMainLogic::CheckVisitModel() {
    RefreshNpcVisitModel();
    RefreshVisitItemModel();
    RefreshCartNpcModel();
    RefreshPetNpcModel();
}

// The one rule that replaces a standing NPC, because its number follows the visit type and can
// change while the feature stays shown.
void GameMainLogic::RefreshNpcVisitModel() {
    static const VisitModelRule rule{
        eBuild_BuildType::eBuildType_NpcVisit, &GameMainLogic::m_lCurNpcVisitOnlyID,
        [](const CMainRole& r) { return r.GetNpcVisitData() != nullptr && r.IsCanShowNpcVisit(); }, &VisitNpc, 0.0f,
        true};
    RefreshVisitModel(rule);
}

void GameMainLogic::RefreshVisitItemModel() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A role without visit data ends the refresh here, leaving NPC and button as they are. A
    // missing role passes this test and is caught in RefreshVisitModel.
    if (role && role->GetNpcVisitData() == nullptr) return;
    static const VisitModelRule rule{eBuild_BuildType::eBuildType_VisitItem, &GameMainLogic::m_lCurVisitItemOnlyID,
                                     [](const CMainRole& r) { return r.IsCanShowVisitItem(); }, &VisitItemNpc, 0.0f,
                                     false};
    RefreshVisitModel(rule);
}

void GameMainLogic::RefreshCartNpcModel() {
    static const VisitModelRule rule{eBuild_BuildType::eBuildType_Cart, &GameMainLogic::m_lCurNpcCartOnlyID,
                                     [](const CMainRole& r) { return r.IsCanShowCartNpc(); }, &BoundNpc, 0.0f, false};
    RefreshVisitModel(rule);
}

// The shift puts the NPC beside its volume: a local x of 10 becomes 8.
void GameMainLogic::RefreshPetNpcModel() {
    static const VisitModelRule rule{eBuild_BuildType::eBuildType_PetMap, &GameMainLogic::m_lCurNpcPetMapOnlyID,
                                     [](const CMainRole& r) { return r.IsCanShowPetNpc(); }, &BoundNpc,
                                     kPetNpcShiftX, false};
    RefreshVisitModel(rule);
}

void GameMainLogic::RefreshVisitModel(const VisitModelRule& rule) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // A reference into the HUD, so each assignment to id below updates the stored field itself.
    std::uint64_t& id = this->*rule.onlyID;
    GameNpcMgr& npcs = GameNpcMgr::GetInstance();
    ButtonBuildCtrl* button = GetNpcCtrlByType(rule.type);
    // Tested before the button, so the NPC is removed even when its building has no button to
    // hide.
    if (!rule.mayShow(*role)) {
        if (id != 0 && npcs.Get(id)) npcs.RemoveNpc(id);
        id = 0;
        if (button && button->Node()) button->Node()->SetActive(false);
        return;
    }
    if (!button || !button->Node()) return;
    if (!button->Node()->ActiveSelf()) button->Node()->SetActive(true);
    const std::int32_t buildID = button->GetID();
    // The visiting NPC stands at the origin without its building.
    if (buildID <= 0 && rule.type != eBuild_BuildType::eBuildType_NpcVisit) return;
    float x = 0.0f;
    float z = 0.0f;
    // Without a volume x and z stay 0 and the shift still applies, so the pet-map NPC would stand
    // at x -2.
    if (const BuildColliderCtrl* volume = GetBuildColliderCtrl(buildID); volume && volume->Node()) {
        const stage::Vector3 local = volume->Node()->GetPlacement().LocalPosition();
        x = local.x;
        z = local.z;
    }
    x += rule.shiftX;
    std::int32_t wanted = 0;
    if (!rule.npcNumber(*role, *button, wanted)) return;
    std::shared_ptr<CBiology> kept = id != 0 ? npcs.Get(id) : nullptr;
    // The manager no longer knows this NPC. Forgetting its id leaves the field at 0 unless a new
    // one is created below.
    if (id != 0 && !kept) id = 0;
    if (kept && rule.replaceOtherNumber) {
        const auto* npc = dynamic_cast<const CNpc*>(kept.get());
        if (npc && npc->NpcID() != wanted) {
            npcs.RemoveNpc(id);
            kept = nullptr;
            id = 0;
        }
    }
    // Creates only when a number is wanted and nobody stands there. A kept NPC is just moved, so
    // repeated refreshes don't add more; with neither, nothing happens.
    if (wanted > 0 && !kept) {
        id = GameNpcMgr::GetInstance().CreateNpc(wanted, x, z, kNpcAngle, false, false, 0, false, 0);
    } else if (kept) {
        kept->SetPos(x, z, 0.0f);
    }
}
