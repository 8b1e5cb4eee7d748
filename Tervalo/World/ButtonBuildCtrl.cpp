/*
 * Fills one floating HUD button for a travel point, a building or a wine-house hero slot, and
 * turns a click into the matching request. InitFlyData or InitBuildData stores the id and kind
 * first, then decides visibility, label and hint from the tables and the main role's state; hero
 * rows are handed on to InitBuildHeroData. OnBuildButtonClick later relies on that stored id and
 * kind alone. Child widgets are looked up once, and the setters do nothing while a widget is
 * missing.
 */
#include "Tervalo/World/ButtonBuildCtrl.h"

#include <memory>
#include <string>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CNpcVisitData.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/Skills/SkillLogicCommon.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "TervaloUtil/Tables/CFlyMapTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

constexpr std::int32_t kMainTownMapID = 1;
// Added to a hero's quality to get the colour id, so quality 2 asks for colour 20.
constexpr std::int32_t kHeroNameColourBase = 18;
constexpr std::int32_t kVisitJiu = 1;
constexpr std::int32_t kVisitDan = 2;
const stage::Vector3 kSlotColliderCentre{30.0f, -40.0f, 0.0f};
constexpr float kSlotColliderWidth = 100.0f;

std::int32_t CurMap() { return GameState::GetInstance().CurMapID(); }

// Looks at direct children only and stops at the first one with that name, even if it lacks the
// component. The result is an empty reference when no child matches.
template <class T>
stage::ComponentRef<T> ChildComponent(stage::SceneNode& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name) return stage::ComponentRef<T>(child->GetComponent<T>());
    }
    return stage::ComponentRef<T>();
}

void SetActive(stage::NodeComponent* c, bool b) {
    if (c && c->Node()) c->Node()->SetActive(b);
}

}  // namespace

void ButtonBuildCtrl::BindChildren() {
    stage::SceneNode* node = Node();
    // The flag is set only once a node exists, so a call made before that leaves binding open for
    // a later one. After it, the Init methods can call this freely without searching again.
    if (m_bBound || !node) return;
    m_bBound = true;
    m_Sprite_BtnBg = ChildComponent<stage::ImageSprite>(*node, "Sprite_BtnBg");
    m_tishi = ChildComponent<stage::ImageSprite>(*node, "tishi");
    m_Label_Name = ChildComponent<stage::TextLabel>(*node, "Label_Name");
}

void ButtonBuildCtrl::SetLabel(const std::string& text) {
    if (stage::TextLabel* label = m_Label_Name.Get()) label->SetText(text);
}

void ButtonBuildCtrl::ShowHint(bool b) { SetActive(m_tishi.Get(), b); }

void ButtonBuildCtrl::InitFlyData(std::int32_t id) {
    BindChildren();
    m_bIsFly = true;
    m_nID = id;
    stage::SceneNode* node = Node();
    if (!node) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A travel button shows only on map 1, for a role outside every building (its entered building
    // id is below 1). Without a main role it stays hidden.
    const bool visible = role && role->GetEnterBuildID() < 1 && id > 0 && CurMap() == kMainTownMapID;
    node->SetActive(visible);
    if (!visible) return;
    const auto& flies = CFlyMapTable::Instance();
    const auto row = flies ? flies->GetFlyMapPair(id) : nullptr;
    // A missing table or row still leaves the button visible, with an empty label.
    SetLabel(row ? row->m_strName : std::string());
    ShowHint(false);
}

void ButtonBuildCtrl::InitBuildData(std::int32_t id) {
    BindChildren();
    // Cleared first so that an id without a table row does not keep the type of the building shown
    // before.
    m_eBuildType = eBuild_BuildType::eBuildType_None;
    m_nID = id;
    stage::SceneNode* node = Node();
    if (!node) return;
    const auto& builds = CBuildTable::Instance();
    const auto row = builds ? builds->GetBuildPair(id) : nullptr;
    // Hero rows leave before the map and interior test, because for them m_nEnterBuildID is the
    // hero's slot number and not a building's interior.
    if (row && row->m_eBuildType == eBuild_BuildType::eBuildType_Hero) {
        m_eBuildType = row->m_eBuildType;
        InitBuildHeroData(row);
        return;
    }
    std::int32_t map = 0;
    std::int32_t interior = 0;
    if (row) {
        map = row->m_nMapID;
        interior = row->m_nEnterBuildID;
        m_eBuildType = row->m_eBuildType;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // A missing row counts as a building of the current map, with an empty
    // label (its building registered all the same).
    const bool canShow =
        !row || map == CurMap() || (interior > 0 && role && interior == role->GetEnterBuildID());
    bool visible = false;
    bool hint = false;
    std::string visitName;
    if (canShow) {
        ShowHint(false);
        // Active while the type is examined; the call after the switch sets the final state, which
        // may hide it again.
        node->SetActive(true);
        visible = true;
        switch (m_eBuildType) {
            case eBuild_BuildType::eBuildType_ZhuoZi: hint = SkillLogicCommon::IsHaveLvUpSecret(); break;
            case eBuild_BuildType::eBuildType_VisitItem: visible = role && role->IsCanShowVisitItem(); break;
            case eBuild_BuildType::eBuildType_NpcVisit: {
                const CNpcVisitData* visit = role ? role->GetNpcVisitData() : nullptr;
                const std::int32_t type = visit ? visit->m_nVisitType : 0;
                if (type == kVisitJiu) {
                    visitName = LogicCommon::TableString(eEnumType_NpcVisitJiuName);
                } else if (type == kVisitDan) {
                    visitName = LogicCommon::TableString(eEnumType_NpcVisitDanName);
                }
                // A visit type other than 1 or 2 has no name to show, so the button stays hidden
                // even when the role may show a visit.
                visible = role && role->IsCanShowNpcVisit() && (type == kVisitJiu || type == kVisitDan);
                break;
            }
            default: break;
        }
    }
    node->SetActive(visible);
    // The HUD's water info follows this button both ways: hiding the button hides the info too.
    if (m_eBuildType == eBuild_BuildType::eBuildType_Water) {
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowWaterInfo(visible);
    }
    // A hidden button of this map gets its name too: the town's NPC refresh
    // shows a feature's button on its own once the feature opens.
    if (canShow)
        SetLabel(m_eBuildType == eBuild_BuildType::eBuildType_NpcVisit ? visitName
                                                                        : (row ? row->m_strName : std::string()));
    if (!visible) return;
    // The hint was switched off above, so only a ZhuoZi button with a secret ready to level up
    // turns it on.
    ShowHint(hint);
}

void ButtonBuildCtrl::InitBuildHeroData(const std::shared_ptr<const CBuildPair>& row) {
    BindChildren();
    stage::SceneNode* node = Node();
    if (!node) return;
    GameMainLogic* hud = GameMainLogic::GetInstance();
    std::int32_t slot = -1;
    bool mayShow = false;
    if (row && row->m_nMapID == CurMap()) {
        slot = row->m_nEnterBuildID;
        // Registered before the slot and hero are checked, so the HUD knows this building even
        // when its button ends up hidden.
        if (hud) {
            hud->SetWineHouseMapID(CurMap());
            hud->AddWineHouseBuildID(row->m_nID);
        }
        mayShow = true;
    }
    if (!mayShow || slot < 0) {
        node->SetActive(false);
        return;
    }
    node->SetActive(true);
    // Only the centre's x and y and the width are replaced; the box keeps its own depth offset,
    // height and depth.
    if (auto* box = node->GetComponent<stage::BoxCollider>()) {
        box->SetCenter({kSlotColliderCentre.x, kSlotColliderCentre.y, box->Center().z});
        box->SetSize({kSlotColliderWidth, box->Size().y, box->Size().z});
    }
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().GetShopHeroByIndex(slot);
    // An empty slot hides the button again and leaves its old label in place, since nobody sees
    // it.
    if (!hero || hero->ID() <= 0) {
        node->SetActive(false);
        return;
    }
    const auto& heroes = CHeroTable::Instance();
    const auto heroRow = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr;
    std::string text;
    if (heroRow) {
        const std::string colour = CColor_Configure::Instance().getColorString(hero->GetQuality() + kHeroNameColourBase);
        // The colour string goes before the name and "[-]" closes it. A failed format gives an
        // empty label instead of a partial one.
        if (!stage::TryFormat(text, "{0}{1}[-]", colour, heroRow->GetHeroName())) text.clear();
    }
    SetLabel(text);
    ShowHint(false);
}

// Buildings go straight to the HUD by id. A travel point needs a working connection, a role that
// FlyStopMove does not hold back, and a volume with a node and a map id of at least 1; of these,
// only the missing connection shows a tip.
void ButtonBuildCtrl::OnBuildButtonClick(stage::SceneNode*) {
    GameMainLogic* hud = GameMainLogic::GetInstance();
    if (!hud) return;
    if (!m_bIsFly) {
        hud->OpeBuildUI(m_nID);
        return;
    }
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0)) {
        LogicCommon::ShowTips(LogicCommon::TableString(eEnumType_NoNetConnected));
        return;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (role && role->FlyStopMove()) return;
    const FlyColliderCtrl* volume = hud->GetFlyColliderCtrl(m_nID);
    if (!volume || !volume->Node() || volume->m_FlyMapID < 1) return;
    const std::int32_t m = volume->m_FlyMapID;
    // Both requests carry the volume's world position, not the button's, which is only a place on
    // the HUD. The flight is asked for before the position change is sent.
    const stage::Vector3 pos = volume->Node()->GetPlacement().WorldPosition();
    WorldMapNet::ReqFlyBuild(m, pos.x, pos.y, pos.z);
    LogicCommonNet::ReqChangeMainRolePos("OnBuildButtonClick-EnterBuildID:" + std::to_string(m), pos);
}
