// The big minimap's set-up, forms, markers, re-centring, picture, border and
// fog mask, and the selected-map holder BigMapData.
#include "Tervalo/World/BigMinimapLogic.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/PixelImage.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/ClipPanel.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextureImage.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Environment/FogOfWar3D.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/CommonMoneyLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/PlayerData/SceneItemPoint.h"
#include "Tervalo/World/WorldMapScreenRules.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CTestFieldTypeTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace w = worldmapscreens;

namespace {

using Type = eMapPoint_MatchType;

void SetActive(stage::SceneNode* node, bool b) {
    if (node) node->SetActive(b);
}

void SetLocalScale(stage::SceneNode* node, float s) {
    if (node) node->GetPlacement().SetLocalScale(stage::Vector3{s, s, s});
}

void SetLocalPosition(stage::SceneNode* node, const stage::Vector3& p) {
    if (node) node->GetPlacement().SetLocalPosition(p);
}

std::int32_t CurMapID() { return GameState::GetInstance().CurMapID(); }

// False when the base info is missing, so SetMinimapScale then treats the role as past its first
// game and does switch the other panels.
bool IsFirstGame(CMainRole& role) {
    const BaseDataInfo* base = role.GetCharInfo().m_baseinfo;
    return base != nullptr && base->m_bFirstGame;
}

// A borrowed pointer: the row lives as long as its shared owner, so use it at once and don't keep
// it across a scene change. Null without a scene or a row.
const SceneData* CurSceneRow() {
    const Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene ? scene->GetSceneData().get() : nullptr;
}

}  // namespace

// ---- BigMapData

BigMapData& BigMapData::GetInstance() {
    // Built on the first call, so the static reset registration below can use it whatever the
    // order of static initialisation.
    static BigMapData data;
    return data;
}

// Every map entry writes the selection; tests start from none.
[[maybe_unused]] static const bool kBigMapDataReset =
    ResetRegistry::Standing([] { BigMapData::GetInstance() = BigMapData{}; });

namespace {

// The highest difficulty from 1 to 5 whose first shown map the player has a
// record of (1 when none), with the last recorded shown map of it.
std::pair<BigMapData::eTestFieldType_HardType, std::int32_t> HighestHardType() {
    const auto& table = CTestFieldTypeTable::Instance();
    BigMapData::eTestFieldType_HardType best = BigMapData::eHardType_PuTong;
    if (!table) return {best, 0};
    // Runs upward without stopping at a gap, so the last match wins: with records for the first
    // maps of 1 and 3 but not 2, best ends at 3.
    for (std::int32_t t = BigMapData::eHardType_PuTong; t <= BigMapData::eHardType_DiYu; ++t) {
        const std::int32_t nFirst = table->GetShowMapID(t, 0);
        if (nFirst > 0 && w::MapRecord(nFirst)) best = static_cast<BigMapData::eTestFieldType_HardType>(t);
    }
    // The last recorded map in table order wins, not the highest id: shown maps 11, 12 and 13 with
    // records of 11 and 12 give 12. With no record it stays 0.
    std::int32_t nSel = 0;
    const std::int32_t n = table->GetShowMapCountByType(best);
    for (std::int32_t i = 0; i < n; ++i) {
        if (const CMapInfo* info = w::MapRecord(table->GetShowMapID(best, i))) nSel = info->MapID();
    }
    return {best, nSel};
}

}  // namespace

void BigMapData::UpdateBigMapInfo() {
    const auto [type, nMap] = HighestHardType();
    m_eCurShowType = type;
    m_nCurSelMapID = nMap;
}

BigMapData::eTestFieldType_HardType BigMapData::GetMaxHardType() const { return HighestHardType().first; }

// ---- set-up and showing

void BigMinimapLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void BigMinimapLogic::InitData() {
    m_roleMark.valid = false;
    stage::SceneNode* root = GetRootObj();
    if (!root) return;
    m_BigMinimapUI = stage::ComponentRef<BigMinimapUI>(BigMinimapUI::Attach(*root));
    BigMinimapUI* ui = GetUI();
    if (!ui) return;
    stage::CheckToggle* sound = ui->GetButton_SoundTHouseObject();
    // The handlers capture just this and ask GetUI again when pressed, so they hold no widget
    // pointer that could outlive the UI.
    RegisterButtons({
        {NodeOf(ui->GetButton_CloseObject()), [this](stage::SceneNode*) { SetMinimapScale(false); },
         PressSlot::OnBtnCloseWindowPress},
        {NodeOf(ui->GetButton_MinimapObject()), [this](stage::SceneNode*) { SetMinimapScale(true); }},
        {NodeOf(sound),
         [this](stage::SceneNode*) {
             if (BigMinimapUI* v = GetUI())
                 if (stage::CheckToggle* t = v->GetButton_SoundTHouseObject()) m_bIsCloseSound = t->Value();
         }},
    });
    SetActive(NodeOf(sound), false);
    // The small form's clip size has to be read before SetMinimapScale resizes the panel; read
    // after an enlargement, it would bring the small form back at the large size.
    if (stage::ScrollArea* scroll = ui->GetScrollView_BigMinimapObject())
        if (stage::ClipPanel* panel = scroll->Panel()) m_vecRect = panel->ViewSize();
    SetActive(ui->GetMapPointWeightObject(), false);
    CheckTHouseSound();
}

void BigMinimapLogic::CheckTHouseSound() {
    BigMinimapUI* ui = GetUI();
    stage::CheckToggle* sound = ui ? ui->GetButton_SoundTHouseObject() : nullptr;
    if (!sound) return;
    sound->SetValue(SoundManager::GetInstance().IsCloseSoundEffect());
    m_bIsCloseSound = sound->Value();
}

void BigMinimapLogic::SetVisible(bool b) {
    // The base call below comes before the rest because AdJustMainRolePos gives up while IsShow is
    // false. The picture is refreshed before the re-centring, which needs the player's element
    // that InitWeightInfo may just have made.
    m_roleMark.valid = false;
    Logic::SetVisible(b);
    if (b) {
        SetMinimapScale(false);
        RefeashBigMinimapPic();
        AdJustMainRolePos();
    } else {
        // Hiding marks the border stale, so the next showing rebuilds it through SetMinimapScale.
        NeedReBuildBorder = true;
    }
}

bool BigMinimapLogic::IsShowBigMap() const {
    // No flag stores the form: the map counts as big while its expand button is off, so whatever
    // toggles that button changes the answer here. A missing button reads as small.
    BigMinimapUI* ui = GetUI();
    stage::SceneNode* expand = ui ? NodeOf(ui->GetButton_MinimapObject()) : nullptr;
    return expand != nullptr && !expand->ActiveSelf();
}

// ---- forms

void BigMinimapLogic::SetMinimapScale(bool bBig) {
    // Works in a fixed order: companion panels, then the picture's scale, clip and position, then
    // the buttons that IsShowBigMap reads, and last the markers and border.
    BigMinimapUI* ui = GetUI();
    if (!ui) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    SetActive(NodeOf(ui->GetButton_SoundTHouseObject()), !bBig && role && role->IsInTHouseMap());
    SetActive(NodeOf(ui->GetLabel_MapNameObject()), !bBig);
    SetActive(NodeOf(ui->GetSprite_MapBgObject()), bBig);
    // Asks the next UpdateMainRoleGameObject for one re-centring even in the big form, and makes
    // RoleMarkStands fail until then, since scale and clip change below.
    m_bCanAdjuMainRolePos = true;
    if (role && !IsFirstGame(*role)) {
        const GameState::eGameState state = GameState::GetInstance().GetGameState();
        if (state == GameState::eProbe) {
            MainProbeLogic* probe = MainProbeLogic::GetInstance();
            // The probe panel should show exactly when the map is small. IsShow() == bBig means it
            // is in the opposite state, so SetVisible is not called when nothing would change.
            if (probe && probe->IsShow() == bBig) probe->SetVisible(!bBig);
        }
        if (CommonMoneyLogic* money = CommonMoneyLogic::GetInstance())
            money->SetVisible(!bBig && state != GameState::eTreasureHouse);
    }
    stage::ImageSprite* picture = ui->GetSprite_BigMinimapObject();
    // Without the picture the method ends before the expand button changes, so IsShowBigMap keeps
    // reporting the earlier form.
    if (!picture) return;
    const float s = bBig ? kLargeScale : CommonXML::Instance().m_fBigMapScale;
    SetLocalScale(picture->Node(), s);
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainUICamera();
    const float o = camera ? camera->OrthographicSize() : 1.0f;
    stage::ScrollArea* scroll = ui->GetScrollView_BigMinimapObject();
    stage::ClipPanel* panel = scroll ? scroll->Panel() : nullptr;
    if (panel) {
        if (bBig) {
            // Capping the side at the scaled picture height keeps the vertical half range hy in
            // AdJustMainRolePos from going below 0. With a screen limit of 1000, a scaled height
            // of 900 gives 900 and one of 1200 gives 1000.
            const float side = std::min(s * static_cast<float>(picture->Height()), o * kScreenHeight - kLargeMargin);
            panel->SetBaseClipRegion(stage::Vector4{0.0f, 0.0f, side, side});
        } else {
            panel->SetBaseClipRegion(stage::Vector4{0.0f, 0.0f, m_vecRect.x, m_vecRect.y});
        }
    }
    // Negated below, so in the small form a 200 by 200 clip puts the scroll's parent 100 +
    // kSmallOffset to the left of and below its own parent's origin.
    vecPos = bBig ? stage::Vector3{o * kScreenWidth * 0.5f, o * kScreenHeight * 0.5f, 0.0f}
                  : stage::Vector3{m_vecRect.x * 0.5f + kSmallOffset, m_vecRect.y * 0.5f + kSmallOffset, 0.0f};
    if (stage::SceneNode* scrollNode = NodeOf(scroll))
        SetLocalPosition(scrollNode->Parent(), -vecPos);
    SetActive(NodeOf(ui->GetButton_MinimapObject()), !bBig);
    if (stage::SceneNode* close = NodeOf(ui->GetButton_CloseObject())) {
        close->SetActive(bBig);
        stage::Vector3 p = close->GetPlacement().LocalPosition();
        p.x = vecPos.y - vecPos.x - kCloseShift;
        close->GetPlacement().SetLocalPosition(p);
    }
    AdJustMapInfoScale(bBig);
    BuildBorder();
}

void BigMinimapLogic::AdJustMapInfoScale(bool bBig) {
    // Markers are children of the picture and inherit its scale, so each form needs its own marker
    // scale on top of that.
    const CommonXML& xml = CommonXML::Instance();
    const float t = bBig ? xml.m_fBigMapBtnScale : xml.m_fMapBtnScale;
    for (const auto& [id, marker] : m_mapMapPointWeight) SetLocalScale(marker.Get(), t);
}

// ---- mapping and markers

bool BigMinimapLogic::UpdatePos(float x, float z, float& mx, float& my) {
    // With no scene extent on x or z the answer is false and mx and my are left alone. The
    // temporary element lends its own conversion, so border points land in the same picture space
    // as the markers.
    const CAdjustSceneInfo& bounds = CAdjustSceneInfo::Current();
    if (bounds.m_vecSceneSize.x == 0.0f || bounds.m_vecSceneSize.z == 0.0f) return false;
    CMapPointElement point(0, 0, std::string(), false, 0, 0);
    point.UpdatePos(x, z);
    mx = point.m_fX;
    my = point.m_fY;
    return true;
}

// Gives an atlas sprite name, as text even where it is a number. Picked items and materials use
// their item id, so id 1203 yields "1203".
std::string BigMinimapLogic::MarkerSprite(std::int32_t eType, std::uint16_t nItemID) {
    switch (static_cast<Type>(eType)) {
        case Type::eMatchType_None: return "17";
        case Type::eMatchType_NavPoint:
        case Type::eMatchType_Transport:
        case Type::eMatchType_HideMap: return "15";
        case Type::eMatchType_Stronghold:
        case Type::eMatchType_NPC:
        case Type::eMatchType_EventNPC:
        case Type::eMatchType_ExpNpc: return "18";
        case Type::eMatchType_Monster: return "16";
        case Type::eMatchType_PickItem:
        case Type::eMatchType_Material: return std::to_string(nItemID);
        case Type::eMatchType_TreasureBox:
        case Type::eMatchType_EventTreasureBox: return "14";
        case Type::eMatchType_BOSS: return "8";
        case Type::eMatchType_SpecialNPC: {
            // Here nItemID is looked up as an NPC id. A missing table or row ends at "3", the same
            // as an NPC of another type.
            const auto& npcs = CNpcTable::Instance();
            const auto row = npcs ? npcs->GetNpcPair(nItemID) : nullptr;
            return row && CNpcTable::GetNPCType(row->m_strNPCType) == eNpc_NPCType::eNPCType_JiTan ? "4" : "3";
        }
        case Type::eMatchType_TreasureBoxBoss: return "12";
        case Type::eMatchType_Adventure: return "5";
        default: break;
    }
    // The empty name makes InitBigMiniMapWeightInfo leave the cloned template's sprite as it is;
    // the marker itself still appears.
    DebugCustom::LogError(kErrPointType);
    return {};
}

void BigMinimapLogic::AddElement(CMapPointElement element) {
    // Read out before the element is moved from. emplace keeps an existing entry, so on a
    // duplicate id the first element added stays.
    const std::int64_t id = element.m_nID;
    m_roleMark.valid = false;
    m_mapElement.emplace(id, std::move(element));
}

stage::SceneNode* BigMinimapLogic::Marker(std::int64_t nID) const {
    auto it = m_mapMapPointWeight.find(nID);
    return it == m_mapMapPointWeight.end() ? nullptr : it->second.Get();
}

void BigMinimapLogic::InitWeightInfo() {
    // The kept mark holds raw pointers to nodes, among them markers destroyed just below, so it
    // has to be dropped as well.
    m_roleMark.valid = false;
    m_mapElement.clear();
    for (auto& [id, marker] : m_mapMapPointWeight) {
        if (stage::SceneNode* node = marker.Get()) stage::World::GetInstance().DestroyImmediate(node);
    }
    m_mapMapPointWeight.clear();
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        const std::uint64_t uid = role->GetUid();
        // Keyed by the uid cast to int64; UpdateMainRoleGameObject and AdJustMainRolePos look it
        // up with the same cast. It is added before the map's points, so it wins if an id is
        // equal.
        CMapPointElement player(static_cast<std::int64_t>(uid), 0, std::to_string(uid), false, 0, 0);
        const stage::Vector3 pos = role->GetPos();
        player.UpdatePos(pos.x, pos.z);
        AddElement(std::move(player));
    }
    const std::int32_t nMapID = CurMapID();
    if (GameState::IsAutoGenMap(nMapID)) {
        if (const auto& points = AutoSceneDataInfo::SceneItemPoints()) {
            for (const auto& [key, point] : *points) {
                CMapPointElement e(key, static_cast<std::int32_t>(point.m_type), std::to_string(point.m_iID), false,
                                   static_cast<std::uint16_t>(point.m_iID), 0);
                e.UpdatePos(point.m_vTileCenter.x, point.m_vTileCenter.z);
                AddElement(std::move(e));
            }
        }
    } else if (const auto list = TableCommon::Instance().GetListMapPoint(nMapID, true)) {
        for (const auto& row : *list) {
            if (!row) continue;
            // The row's id serves as key, name and item id. The item id is narrowed to 16 bits, so
            // it has to be at most 65535 to reach MarkerSprite unchanged.
            CMapPointElement e(row->m_nID, static_cast<std::int32_t>(CMapPointTable::GetMatchType(row->m_strMatchType)),
                               std::to_string(row->m_nID), false, static_cast<std::uint16_t>(row->m_nID), 0);
            e.UpdatePos(row->m_fX, row->m_fY);
            AddElement(std::move(e));
        }
    }
    // Comes after the element list is complete, because it walks m_mapElement to clone the
    // markers; an element added later gets no marker until this runs again.
    InitBigMiniMapWeightInfo();
    if (stage::SceneNode* root = GetRootObj(); root && !CommonDefine::ComCore()) root->SetActive(true);
    if (nMapID < 1) return;
    const auto row = w::WorldMapRow(nMapID);
    if (row && (row->IsExploreMapEx() || row->IsTournMap() || row->IsPetSearchMap()))
        ChangeBigMiniMap();
    else
        ClearBigMiniMap();
}

void BigMinimapLogic::InitBigMiniMapWeightInfo() {
    BigMinimapUI* ui = GetUI();
    stage::SceneNode* tmpl = ui ? ui->GetMapPointWeightObject() : nullptr;
    stage::ImageSprite* picture = ui ? ui->GetSprite_BigMinimapObject() : nullptr;
    if (!tmpl || !picture) return;
    m_roleMark.valid = false;
    // An element that already has a marker reuses it, so the call can be repeated without stacking
    // clones. After InitWeightInfo the marker list is empty and the clones are new.
    for (const auto& [id, element] : m_mapElement) {
        stage::SceneNode* marker = Marker(id);
        if (!marker) {
            marker = stage::World::GetInstance().AddChild(picture->Node(), *tmpl);
            if (!marker) continue;
            m_mapMapPointWeight[id] = stage::NodeRef(marker);
        }
        marker->SetActive(true);
        marker->SetName(element.m_strName);
        SetLocalPosition(marker, stage::Vector3{element.m_fX, element.m_fY, 0.0f});
        stage::SceneNode* child = marker->FindChild("Sprite");
        auto* sprite = child ? child->GetComponent<stage::ImageSprite>() : nullptr;
        if (!sprite) continue;
        const std::string name = MarkerSprite(element.m_eType, element.m_shItemID);
        const std::shared_ptr<stage::SpriteAtlas> atlas = sprite->Atlas();
        if (name.empty() || !atlas) continue;
        sprite->SetSpriteName(name);
        // A name the atlas lacks keeps the template's dimensions.
        if (const stage::SpriteAtlas::Sprite* s = atlas->GetSprite(name)) sprite->SetDimensions(s->width, s->height);
    }
    // Applying the current form again gives new markers their scale and raises
    // m_bCanAdjuMainRolePos, so the picture is centred afresh.
    SetMinimapScale(IsShowBigMap());
}

namespace {

// Compares bytes, not values: 0.0 and -0.0 differ, which merely costs an extra pass, while a NaN
// matches its identical self and can't force a pass each frame. Use it for types made of plain
// floats; padding bytes could make equal values differ.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool BigMinimapLogic::RoleMarkStands(std::uint64_t uId, float x, float z) const {
    // The tree version is compared before k.marker, k.scroll or k.picture is followed: once the
    // tree has changed, those raw pointers may lead to destroyed nodes.
    const RoleMarkKept& k = m_roleMark;
    if (!k.valid || m_bCanAdjuMainRolePos || k.uid != uId || !SameBits(k.x, x) || !SameBits(k.z, z)) return false;
    if (k.tree != stage::World::GetInstance().TreeVersion()) return false;
    const CAdjustSceneInfo& scene = CAdjustSceneInfo::Current();
    if (!SameBits(k.sceneSize, scene.m_vecSceneSize) || !SameBits(k.sceneMin, scene.m_vecSceneMin)) return false;
    if (k.marker->GetPlacement().Changes() != k.markerChanges) return false;
    // No scroll kept means the last pass moved just the marker, as in the big form, so there is no
    // offset to compare.
    if (k.scroll == nullptr) return true;
    return k.scroll->GetPlacement().Changes() == k.scrollChanges &&
           k.picture->GetPlacement().Changes() == k.pictureChanges && SameBits(k.panel->BaseClipRegion(), k.clip) &&
           SameBits(k.panel->ClipOffset(), k.offset);
}

void BigMinimapLogic::UpdateMainRoleGameObject(std::uint64_t uId, float x, float, float z) {
    // A role standing on a map nothing else moved finds its marker and the
    // picture's offset where the last pass put them.
    if (RoleMarkStands(uId, x, z)) return;
    // Stays invalid until the last line, so an early return below leaves the full pass to be done
    // again on the next call.
    m_roleMark.valid = false;
    const std::int64_t id = static_cast<std::int64_t>(uId);
    auto it = m_mapElement.find(id);
    stage::SceneNode* marker = Marker(id);
    if (it == m_mapElement.end() || !marker) return;
    it->second.UpdatePos(x, z);
    SetLocalPosition(marker, stage::Vector3{it->second.m_fX, it->second.m_fY, 0.0f});
    stage::ScrollArea* scroll = nullptr;
    // The small form follows the role on each full pass. The big one is centred once after
    // SetMinimapScale raises the flag, then keeps its offset while the marker moves.
    if (!IsShowBigMap() || m_bCanAdjuMainRolePos) {
        m_bCanAdjuMainRolePos = false;
        AdJustMainRolePos();
        // The re-centring follows the master: kept only when that is this role.
        if (m_adjustedFor != uId) return;
        scroll = m_adjustedScroll;
    }
    // Taken after the pass: its own stores are in the counts, a later change is not.
    const CAdjustSceneInfo& scene = CAdjustSceneInfo::Current();
    // The assignment also resets the scroll and picture fields left out of the list, so a pass
    // that moved just the marker does not inherit old ones.
    RoleMarkKept& k = m_roleMark;
    k = {uId, x, z, scene.m_vecSceneSize, scene.m_vecSceneMin, stage::World::GetInstance().TreeVersion(), marker,
         marker->GetPlacement().Changes()};
    if (scroll != nullptr) {
        k.scroll = scroll->Node();
        k.scrollChanges = k.scroll->GetPlacement().Changes();
        k.picture = m_adjustedPicture;
        k.pictureChanges = k.picture->GetPlacement().Changes();
        k.panel = scroll->Panel();
        k.clip = k.panel->BaseClipRegion();
        k.offset = k.panel->ClipOffset();
    }
    k.valid = true;
}

void BigMinimapLogic::AdJustMainRolePos() {
    // These three report back to UpdateMainRoleGameObject. Cleared first, they tell it after an
    // early return that there is no result to keep.
    m_adjustedFor = 0;
    m_adjustedScroll = nullptr;
    m_adjustedPicture = nullptr;
    BigMinimapUI* ui = GetUI();
    if (!ui || !IsShow()) return;
    stage::ScrollArea* scroll = ui->GetScrollView_BigMinimapObject();
    stage::ClipPanel* panel = scroll ? scroll->Panel() : nullptr;
    stage::ImageSprite* picture = ui->GetSprite_BigMinimapObject();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!panel || !picture || !role) return;
    const float s = picture->Node()->GetPlacement().LocalScale().x;
    auto it = m_mapElement.find(static_cast<std::int64_t>(role->GetUid()));
    if (it == m_mapElement.end()) return;
    const stage::Vector3 pos = role->GetPos();
    it->second.UpdatePos(pos.x, pos.z);
    const stage::Vector4& clip = panel->BaseClipRegion();
    // Half of what the scaled picture exceeds the clip by: scale 2, width 512 and clip 300 give
    // (1024 - 300) / 2 = 362. A role at m_fX 200 asks for 400 and gets 362, so the view stops at
    // the picture's edge. This relies on the scaled picture being at least as large as the clip.
    const float hx = (s * static_cast<float>(picture->Width()) - clip.z) * 0.5f;
    const float hy = (s * static_cast<float>(picture->Height()) - clip.w) * 0.5f;
    const float px = std::max(std::min(s * it->second.m_fX, hx), -hx);
    const float py = std::max(std::min(s * it->second.m_fY, hy), -hy);
    panel->SetClipOffset(stage::Vector2{px, py});
    // The node moves opposite to the clip offset. The two cancel, so the window stays put on the
    // screen while the picture slides beneath it.
    SetLocalPosition(scroll->Node(), stage::Vector3{-px, -py, 0.0f});
    // The bars follow the offset; without bars there is nothing to update
    // (and the content bounds are not walked every frame).
    if (scroll->HorizontalScrollBar() || scroll->VerticalScrollBar()) {
        scroll->UpdateScrollbars();
        return;
    }
    // Reached just without scroll bars; with them m_adjustedFor stays 0, and
    // UpdateMainRoleGameObject keeps no mark and repeats the pass on its next call.
    m_adjustedFor = role->GetUid();
    m_adjustedScroll = scroll;
    m_adjustedPicture = picture->Node();
}

void BigMinimapLogic::ProcessMapPoint(std::int64_t nID) {
    // Hides without removing: element and marker stay in their maps until InitWeightInfo clears
    // them. The flag is set even if the element has no marker.
    if (auto it = m_mapElement.find(nID); it != m_mapElement.end()) it->second.m_bHide = true;
    stage::SceneNode* marker = Marker(nID);
    if (marker && marker->ActiveSelf()) marker->SetActive(false);
}

// ---- picture and name

void BigMinimapLogic::RefeashBigMinimapPic() {
    BigMinimapUI* ui = GetUI();
    if (!ui) return;
    // The flag is lowered only once the picture exists, so a missing picture leaves the marker
    // build for a later call.
    if (ui->GetSprite_BigMinimapObject() && m_bFristShowMap) {
        InitWeightInfo();
        m_bFristShowMap = false;
    }
    stage::TextLabel* label = ui->GetLabel_MapNameObject();
    if (!label) return;
    const CMapInfo* info = w::MapRecord(CurMapID());
    label->SetText(info ? w::WorldMapName(info->MapID()) : std::string());
}

void BigMinimapLogic::ChangeBigMiniMap() {
    // The picture's size, which the re-centring reads, may change with it.
    m_roleMark.valid = false;
    BigMinimapUI* ui = GetUI();
    stage::ImageSprite* picture = ui ? ui->GetSprite_BigMinimapObject() : nullptr;
    if (!picture) return;
    SceneManager& scenes = SceneManager::GetInstance();
    const std::uint32_t nSceneID = scenes.GetCurSceneID();
    // One atlas is made and then refilled for later scenes: created in scene 12, it is still named
    // Scene-12_Atlas while it serves scene 15.
    if (!m_pCurBigMiniMap) {
        const std::string name = "Scene-" + std::to_string(nSceneID) + "_Atlas";
        stage::World::GetInstance().CreateNode(name, picture->Node());
        m_pCurBigMiniMap = std::make_shared<stage::SpriteAtlas>(name);
    }
    const std::shared_ptr<stage::UiMaterial>& material = m_pCurBigMiniMap->Material();
    if (const Scene* scene = scenes.GetCurScene()) {
        if (const std::shared_ptr<stage::PixelImage>& texture = scene->GetBigMiniMap()) {
            material->SetMainTexture(texture);
            m_pCurBigMiniMap->SetTexture(texture->Name());
            m_pCurBigMiniMap->SetTextureSize(texture->Width(), texture->Height());
            m_pCurBigMiniMap->ClearSprites();
            stage::SpriteAtlas::Sprite sprite;
            sprite.name = texture->Name();
            sprite.width = texture->Width();
            sprite.height = texture->Height();
            m_pCurBigMiniMap->AddSprite(sprite);
            DebugCustom::LogWarning("The BigMiniMap Name=" + texture->Name());
        } else {
            material->SetMainTexture(std::shared_ptr<stage::Texture>());
            const SceneData* row = scene->GetSceneData().get();
            // A generated map may come without a stored picture, so the absence is an error just
            // for other scenes or a missing row.
            if (!row || !row->m_bAutoGenerateMap) DebugCustom::LogError("The Scene Texture No Find");
        }
    } else {
        DebugCustom::LogError("The Scene no Find Id=" + std::to_string(nSceneID));
    }
    picture->SetAtlas(m_pCurBigMiniMap);
    const auto row = w::WorldMapRow(CurMapID());
    // The atlas was filled with a single sprite named after the texture, so the picture finds it
    // when this name equals the texture's.
    picture->SetSpriteName(row && row->IsExploreMapEx() ? row->m_strMapSpriteName : std::to_string(nSceneID));
}

void BigMinimapLogic::ClearBigMiniMap() {
    m_roleMark.valid = false;
    BigMinimapUI* ui = GetUI();
    // m_pCurBigMiniMap itself is kept, so a later ChangeBigMiniMap refills it rather than making
    // another.
    if (stage::ImageSprite* picture = ui ? ui->GetSprite_BigMinimapObject() : nullptr) picture->ClearAtlas();
}

// ---- border

std::vector<SBianLine> BigMinimapLogic::BorderSegments() {
    std::vector<SBianLine> lines;
    SceneManager& scenes = SceneManager::GetInstance();
    GeneratedMapHost& gen = scenes.GenMap();
    const SceneData* row = CurSceneRow();
    auto toMap = [](float x, float z) {
        float mx = 0.0f;
        float my = 0.0f;
        UpdatePos(x, z, mx, my);
        return stage::Vector3{mx, my, 0.0f};
    };
    if (row && SceneInfo::Is2DMap(*row)) {
        if (DungeonMap* dungeon = gen.m_AutoMapGenerator2D.Get()) {
            const stage::Vector3 shift = dungeon->MapMovedToCenter;
            for (const stage::Vector3& p : dungeon->GetBorderPoints(kBorderStep)) {
                SBianLine line;
                line.vecStartPos = toMap(p.x + shift.x, p.z + shift.z);
                lines.push_back(line);
            }
        }
        NeedReBuildBorder = false;
        return lines;
    }
    // Until the border resources are all loaded the flag stays up, so segments made now are
    // provisional and the next BuildBorder replaces them.
    if (gen.IsAllBorderResLoaded()) NeedReBuildBorder = false;
    MeshGenerator* mesh = gen.m_MeshGenerator.Get();
    if (!mesh) return lines;
    const auto& objects = mesh->m_lstBorderObjects;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& o = objects[i];
        if (!o || o->m_GameObjType == MeshGenerator::BorderObjType_Ground) continue;
        // The modulo closes the ring: of 4 objects, index 3 ends at index 0. A ground object,
        // skipped as a start, can still be an end point; a null neighbour leaves vecEndPos at its
        // default.
        const auto& next = objects[(i + 1) % objects.size()];
        SBianLine line;
        line.vecStartPos = toMap(o->m_vPos.x, o->m_vPos.z);
        if (next) line.vecEndPos = toMap(next->m_vPos.x, next->m_vPos.z);
        line.m_Rot = o->m_Rot;
        lines.push_back(line);
    }
    return lines;
}

void BigMinimapLogic::BuildBorder() {
    if (!NeedReBuildBorder) return;
    BigMinimapUI* ui = GetUI();
    stage::ImageSprite* parent = ui ? ui->GetSprite_BianObject() : nullptr;
    stage::ImageSprite* tmpl = ui ? ui->GetSprite_LineObject() : nullptr;
    // Checked before BorderSegments, which may lower the flag; a missing widget thus leaves the
    // rebuild pending.
    if (!parent || !tmpl) return;
    tmpl->Node()->SetActive(false);
    const std::vector<SBianLine> lines = BorderSegments();
    for (auto& [key, line] : m_dicbianInfo) {
        if (stage::SceneNode* node = line.Get()) stage::World::GetInstance().DestroyImmediate(node);
    }
    m_dicbianInfo.clear();
    const stage::Vector3 scale = tmpl->Node()->GetPlacement().LocalScale();
    for (const SBianLine& line : lines) {
        stage::SceneNode* copy = stage::World::GetInstance().AddChild(parent->Node(), *tmpl->Node());
        if (copy) {
            copy->SetActive(true);
            copy->GetPlacement().SetLocalPosition(line.vecStartPos);
            copy->GetPlacement().SetLocalScale(scale);
        }
        // The size before insertion is the segment's index: 0, 1, 2 and so on. A failed copy still
        // takes a key with an empty reference, which the clean-up loop above passes over.
        const std::int32_t key = static_cast<std::int32_t>(m_dicbianInfo.size());
        m_dicbianInfo[key] = copy ? stage::NodeRef(copy) : stage::NodeRef();
    }
}

// ---- fog mask

void BigMinimapLogic::FillFogRows() {
    // Looks the minimap up on each call instead of capturing one, so the callback can stay
    // registered while no minimap exists and then does nothing.
    FogOfWar3D::Sources().changeMask = [](const std::shared_ptr<stage::Texture>& mask) {
        if (BigMinimapLogic* minimap = GetInstance()) minimap->ChangeMask(mask);
    };
}

void BigMinimapLogic::ChangeMask(const std::shared_ptr<stage::Texture>& texture) {
    BigMinimapUI* ui = GetUI();
    stage::SceneNode* mask = ui ? ui->GetTexture_MaskObject() : nullptr;
    if (!mask) return;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // With no master the mask is shown; hiding it takes a role known to be on one of these two
    // kinds of map.
    mask->SetActive(!(role && (role->IsInTHouseMap() || role->IsPetMap())));
    if (auto* image = mask->GetComponent<stage::TextureImage>())
        image->SetTexture(texture ? texture->Name() : std::string());
}

void BigMinimapLogic::ShowAfresh() {
    BigMinimapLogic* minimap = GetInstance();
    if (!minimap) return;
    // The rebuild does not wait for the next showing: InitWeightInfo runs at once, whether or not
    // the map is visible.
    minimap->FristShowMap(true);
    minimap->InitWeightInfo();
}
