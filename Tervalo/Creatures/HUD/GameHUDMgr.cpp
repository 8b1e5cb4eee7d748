/*
 * Shows fight numbers, effect sprites and texts for creatures, each through a UIHUDEffect display
 * looked up by creature uid. m_dicAllHUD holds one display per creature, m_dicAllHUDEx a list of
 * fixed ones so that several numbers can stand side by side, and m_dicAllHUDText the separate text
 * widgets. The show methods turn a type and number into sprite names, find or create a display and
 * add the names to it. DeleteHUDEffect returns displays to a spare pool that CreateHUDEffect draws
 * from before it makes a new node. Displays waiting for their creature are woken from the late
 * frame when the creature tables change.
 */
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string_view>

#include "Fight/CAttTargetResult.h"
#include "Stage/render/LayerNames.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/GameState/GameData.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// The places of the nine positions in the order numbers take them: middle,
// right and up, left and down, ...
constexpr std::int32_t kNineSlots[9] = {4, 8, 0, 6, 2, 7, 5, 1, 3};
constexpr float kColumnStep = 80.0f, kRowStep = 40.0f;
const stage::Vector3 kHeadOffset{0.0f, 1.8f, 0.0f};
// The digit widgets a display made ahead holds: a lead and five digits.
constexpr int kSpareSprites = 6;
// The most displays kept; more are destroyed when their creature goes.
constexpr std::size_t kMostSpareHUD = 64;
// The names a number holds at most: title, lead, sign and ten digits.
constexpr std::size_t kMostNumberNames = 13;
// Room for the longest name built here: "player_vs_monster0" has 18 characters and "_symbol" 7,
// together 25. A longer title from a caller just makes its string grow.
constexpr std::size_t kNumberNameLength = 32;

// The number styles' texts, made before the first number.
const std::string kLeadWard = "player_vs_ward", kLeadCritical = "player_vs_critical", kLeadMiss = "player_vs_miss",
                  kRestore = "restore_hp", kNone;
constexpr std::string_view kSymbolSuffix = "_symbol";
// A digit is appended directly, so a 7 becomes "player_vs_monster7" for a critical hit and
// "player_vs_monster07" for a normal one. The trailing 0 of the normal prefix is part of the
// sprite name, not of the number.
const std::string kPrefixCritical = "player_vs_monster", kPrefixStatus = "poison",
                  kPrefixNormal = "player_vs_monster0";

// The first entry of a list kept in uid order at or after the uid.
template <class List>
auto LowerBound(List& list, std::uint64_t uId) {
    return std::lower_bound(list.begin(), list.end(), uId,
                            [](const auto& entry, std::uint64_t id) { return entry.first < id; });
}

stage::CameraView* MainCamera() {
    return stage::CameraView::Main(stage::World::GetInstance());
}

stage::Vector3 CameraPos(const stage::CameraView& camera) {
    const stage::SceneNode* node = camera.Node();
    return node ? node->GetPlacement().WorldPosition() : stage::Vector3(0.0f);
}

}  // namespace

// ---- life

GameHUDMgr* GameHUDMgr::getSingleton() { return s_instance; }

void GameHUDMgr::ReadSettings(const stage::SettingsReader& s) {
    m_defaultConfig = s.GetComponentRef<UIHUDConfig>("m_defaultConfig");
    m_LevelupTextConfig = s.GetComponentRef<UIHUDConfig>("m_LevelupTextConfig");
    m_FightAttackConfig = s.GetComponentRef<UIHUDConfig>("m_FightAttackConfig");
    m_HUDTextPrefab = s.GetNodeRef("m_HUDTextPrefab");
    m_HUDParent = s.GetNodeRef("m_HUDParent");
    // The counts and the scale pass their present value as the default, so a setting that is
    // absent leaves the member as it was.
    m_nHUDTextCount = s.GetInt("m_nHUDTextCount", m_nHUDTextCount);
    m_nTextCount = s.GetInt("m_nTextCount", m_nTextCount);
    m_nHUDEffectCount = s.GetInt("m_nHUDEffectCount", m_nHUDEffectCount);
    m_fUIScale = s.GetFloat("m_fUIScale", m_fUIScale);
}

// Covers the five references ReadSettings fills; displays made while running are not among them.
void GameHUDMgr::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(m_defaultConfig);
    v.Visit(m_LevelupTextConfig);
    v.Visit(m_FightAttackConfig);
    v.Visit(m_HUDTextPrefab);
    v.Visit(m_HUDParent);
}

void GameHUDMgr::OnCreated() { s_instance = this; }

void GameHUDMgr::OnStart() {
    s_instance = this;
    for (std::int32_t i = 0; i < m_nHUDTextCount; ++i) {
        HUDTextData* data = MakeHUDText();
        // MakeHUDText fails for want of a prefab, a world or an instance, so the remaining rounds
        // are given up.
        if (!data) break;
        for (std::int32_t j = 0; j < m_nTextCount; ++j) data->m_HUDText->Add("", stage::Colour::Black(), 0.0f);
    }
    // Sized once here so that showing a number later need not allocate. The largest number,
    // 2147483647, has ten digits, which with title, lead and sign makes 13.
    if (m_numberNames.size() < kMostNumberNames) m_numberNames.resize(kMostNumberNames);
    for (std::string& name : m_numberNames) name.reserve(kNumberNameLength);
    // The count comes from the settings and may be negative; without the max the cast to size_t
    // would ask for an enormous reserve.
    m_dicAllHUD.reserve(static_cast<std::size_t>(std::max(m_nHUDEffectCount, 0)) + m_dicAllHUD.size());
    m_spareHUD.reserve(kMostSpareHUD);
    m_dicAllHUDEx.reserve(kMostSpareHUD);
    m_spareLists.reserve(kMostSpareHUD);
    // Displays made ahead, each with its number panel, as a display of its
    // own makes them; they wait switched off.
    const UIHUDConfig* config = m_defaultConfig.Get();
    std::vector<UIHUDEffect*> made;
    made.reserve(static_cast<std::size_t>(std::max(m_nHUDEffectCount, 0)));
    for (std::int32_t i = 0; config && i < m_nHUDEffectCount; ++i) {
        UIHUDEffect* hud = CreateHUDEffect(0, stage::Vector3(0.0f), true, -1);
        // Only a display standing directly under the manager can be pooled. If the first one is
        // placed elsewhere the others would be too, so it is destroyed and the loop ends.
        if (!hud || hud->Node()->Parent() != Node()) {
            DestroyHUD(hud);
            break;
        }
        hud->PrepareNumber(*config, kSpareSprites);
        made.push_back(hud);
    }
    // Released only after the loop: CreateHUDEffect takes from the pool first, so releasing each
    // one at once would hand the same display back every round. Those beyond the pool's limit of
    // 64 are destroyed by ReleaseHUD.
    for (UIHUDEffect* hud : made) ReleaseHUD(hud);
}

void GameHUDMgr::OnDestroyed() {
    // Another manager may have taken the place since; its registration must survive the end of
    // this one.
    if (s_instance == this) s_instance = nullptr;
    m_spareHUD.clear();
    m_spareLists.clear();
}

// Queues a display whose creature was not found, with the epoch of the tables it looked in. The
// shared seen value lets OnLateFrame skip the list while nothing has changed, so it has to stand
// for every entry. When a display with epoch 6 joins a list seen at 5, seen becomes 0; the next
// late frame at 6 then goes through the list, wakes the one from 5 and keeps the one from 6.
void GameHUDMgr::AwaitCreature(UIHUDEffect& hud, std::uint64_t tablesEpoch) {
    AwaitingList& waiting = m_awaiting;
    std::vector<Awaiting>& list = waiting.list;
    if (list.empty()) waiting.seen = tablesEpoch;
    else if (waiting.seen != tablesEpoch) waiting.seen = 0;
    // A display that is already waiting has its epoch renewed in place, so it holds one entry and
    // is woken once.
    const auto it = std::find_if(list.begin(), list.end(), [&](const Awaiting& a) { return a.hud.Get() == &hud; });
    if (it != list.end()) it->epoch = tablesEpoch;
    else list.push_back({stage::ComponentRef(&hud), tablesEpoch});
    SetLateFrameWork(true);
}

void GameHUDMgr::OnLateFrame() {
    // Made before every display it makes, it runs ahead of them in the late
    // frame: a display woken here is visited in this same pass, as it would
    // have looked its creature up.
    AwaitingList& waiting = m_awaiting;
    if (waiting.list.empty()) {
        // Late-frame work is switched off while nobody waits; AwaitCreature switches it on again.
        SetLateFrameWork(false);
        return;
    }
    const std::uint64_t epoch = CreatureWorld::TablesEpoch();
    if (epoch != waiting.seen) WakeAwaiting(epoch);
}

void GameHUDMgr::WakeAwaiting(std::uint64_t epoch) {
    AwaitingList& waiting = m_awaiting;
    std::erase_if(waiting.list, [epoch](const Awaiting& a) {
        // An entry of the current epoch has already looked in these very tables, and waking it
        // would repeat a failed search. Older entries are dropped whether or not their display
        // still exists; one that still lacks its creature has to queue again.
        if (a.epoch == epoch) return false;
        if (UIHUDEffect* hud = a.hud.Get()) hud->Wake();
        return true;
    });
    // Those left saw this epoch.
    waiting.seen = epoch;
    if (waiting.list.empty()) SetLateFrameWork(false);
}

void GameHUDMgr::OnAppQuit() {
    for (auto& [uId, ref] : m_dicAllHUD) DestroyHUD(ref.Get());
    m_dicAllHUD.clear();
    m_spareHUD.clear();
}

// Makes a text widget from the prefab under m_HUDParent and enters it as free, with target 0 and
// the name "0". The result points into m_dicAllHUDText itself, so use it before another widget is
// added. Null means that nothing was entered.
GameHUDMgr::HUDTextData* GameHUDMgr::MakeHUDText() {
    stage::SceneNode* prefab = m_HUDTextPrefab.Get();
    stage::World* world = GetWorld();
    if (!prefab || !world) return nullptr;
    stage::SceneNode* node = world->Instantiate(*prefab, m_HUDParent.Get());
    if (!node) return nullptr;
    if (!node->ActiveSelf()) node->SetActive(true);
    node->SetName("0");
    auto* text = node->GetComponent<stage::FloatingText>();
    // The prefab may bring its own FloatingText, and a second one is added only when it has none.
    if (!text) text = node->AddComponent<stage::FloatingText>();
    auto* effect = node->AddComponent<UIHUDEffect>();
    effect->SetTarget(0);
    effect->SetOwner(*this);
    HUDTextData data;
    data.m_HUDText = stage::ComponentRef(text);
    data.m_Effect = stage::ComponentRef(effect);
    m_dicAllHUDText.push_back(std::move(data));
    return &m_dicAllHUDText.back();
}

// Frees the widget without destroying it: AddTextHUD takes an id of 0 as the sign of a free one.
void GameHUDMgr::HUDTextData::clear() {
    m_uCreatureID = 0;
    if (stage::FloatingText* text = m_HUDText.Get()) {
        if (stage::SceneNode* node = text->Node()) node->SetName("0");
    }
    if (UIHUDEffect* effect = m_Effect.Get()) effect->SetTarget(0);
}

// ---- number styles

FightNumberType GameHUDMgr::GetFightNumberType(const CAttTargetResult& result) {
    const std::int32_t status = result.ucStatus;
    if (status & CAttTargetResult::kCritical) return FNT_Crit;
    if (status & CAttTargetResult::kMiss) return FNT_Miss;
    if (status & CAttTargetResult::kWard) return FNT_ParryAttack;
    if (status & (CAttTargetResult::kImmunity0 | CAttTargetResult::kImmunity1)) return FNT_Immunity;
    if (result.stTagNum < 0 || result.stSrcNum < 0) return FNT_Restore;
    if (status & CAttTargetResult::kAddsStatus) return FNT_Status;
    return FNT_NormalAttack;
}

// For callers with the state bits alone: critical again wins over miss, and every other bit counts
// as a normal attack.
FightNumberType GameHUDMgr::GetFightNumberType(std::int32_t nSkillState) {
    if (nSkillState & CAttTargetResult::kCritical) return FNT_Crit;
    if (nSkillState & CAttTargetResult::kMiss) return FNT_Miss;
    return FNT_NormalAttack;
}

// The word sprite set before the digits. A type without one gets the empty kNone, which
// FillNumberSprites skips. The references stay valid because they name constants of this source,
// not temporaries.
const std::string& GameHUDMgr::_GetFightOperationStr(FightNumberType eType) {
    switch (eType) {
        case FNT_ParryAttack:
            return kLeadWard;
        case FNT_Crit:
        case FNT_CritMonsterAttackPlayer:
        case FNT_CritMonsterAttackPet:
        case FNT_CritPetAttackMonster:
            return kLeadCritical;
        case FNT_Miss:
            return kLeadMiss;
        case FNT_Restore:
            return kRestore;
        default:
            return kNone;
    }
}

const std::string& GameHUDMgr::_GetFightNumberPrefix(FightNumberType eType) {
    switch (eType) {
        case FNT_Crit:
            return kPrefixCritical;
        // No prefix means no digits, so a miss shows its lead alone.
        case FNT_Miss:
            return kNone;
        case FNT_Restore:
            return kRestore;
        case FNT_Status:
            return kPrefixStatus;
        default:
            return kPrefixNormal;
    }
}

bool GameHUDMgr::_GetIsCritAttack(FightNumberType eType) {
    return eType == FNT_Crit || eType == FNT_CritMonsterAttackPlayer || eType == FNT_CritMonsterAttackPet ||
           eType == FNT_CritPetAttackMonster;
}

std::size_t GameHUDMgr::FillNumberSprites(std::vector<std::string>& names, const std::string& strLead,
                                          const std::string& strPrefix, std::int32_t nNumber) {
    return FillNumberSprites(names, kNone, strLead, strPrefix, nNumber, false);
}

// Writes the sprite names in drawing order and returns how many are in use. The vector is not
// shortened, so names past that count are left from earlier numbers and must not be read. A
// critical 305 without title gives player_vs_critical, player_vs_monster3, player_vs_monster0 and
// player_vs_monster5, count 4.
std::size_t GameHUDMgr::FillNumberSprites(std::vector<std::string>& names, const std::string& strTitle,
                                          const std::string& strLead, const std::string& strPrefix,
                                          std::int32_t nNumber, bool bSymbol) {
    std::size_t count = 0;
    const auto next = [&]() -> std::string& {
        // Grows only when all names are used. Growing may move the strings, so a reference from
        // here is good until the next call.
        if (count == names.size()) names.emplace_back();
        return names[count++];
    };
    if (!strTitle.empty()) next().assign(strTitle);
    if (!strLead.empty()) next().assign(strLead);
    // The sign follows the same conditions as the digits, so it cannot stand without a number
    // behind it.
    if (bSymbol && nNumber >= 1 && !strPrefix.empty()) next().assign(strPrefix).append(kSymbolSuffix);
    if (nNumber >= 1 && !strPrefix.empty()) {
        // The number's text is at most 11 characters, within a string's own
        // buffer; each name keeps its buffer from one number to the next.
        for (const char digit : stage::IntegerToString(nNumber)) {
            std::string& name = next();
            name.assign(strPrefix);
            name.push_back(digit);
        }
    }
    return count;
}

// Turns a running count into a column and a row from 0 to 2. Counts 9 to 17 repeat the places of 0
// to 8: both 1 and 10 read slot 8, column 2 and row 2. A negative count, or one of 18 and more,
// falls to slot 0.
void GameHUDMgr::GetNinePos(std::int32_t& nColumn, std::int32_t& nRow, std::int32_t nCount) {
    const std::int32_t k = nCount < 9 ? nCount : nCount - 9;
    const std::int32_t slot = k >= 0 && k < 9 ? kNineSlots[k] : 0;
    nColumn = slot / 3;
    nRow = slot % 3;
}

// The result is fixed by the count, with nothing random in it. Count 0 is slot 4, the middle, and
// gives (0, 0); count 1 is slot 8 and gives (80, 40); count 2 is slot 0 and gives (-80, -40).
stage::Vector3 GameHUDMgr::RandHUDPos(std::int32_t nCount) {
    std::int32_t column = 0, row = 0;
    GetNinePos(column, row, nCount);
    return {static_cast<float>(column) * kColumnStep - kColumnStep, static_cast<float>(row) * kRowStep - kRowStep,
            0.0f};
}

// ---- fight numbers

void GameHUDMgr::ShowFightNumber(std::uint64_t uId, std::uint64_t /*uAttackerId*/, FightNumberType eType,
                                 std::int32_t nNumber, const stage::Colour& /*colour*/) {
    if (GlobleConfig::m_bCloseHUD) return;
    // A number below 1 is shown as a miss whatever type was asked for: a critical of 0 draws the
    // miss word and no digits.
    if (nNumber < 1) {
        if (eType != FNT_Miss) nNumber = 0;
        eType = FNT_Miss;
    }
    const std::size_t count =
        FillNumberSprites(m_numberNames, _GetFightOperationStr(eType), _GetFightNumberPrefix(eType), nNumber);
    const UIHUDConfig* config = m_defaultConfig.Get();
    // Tested before FollowingHUD, which would otherwise create a display with nothing to show.
    if (count == 0 || !config) return;
    if (UIHUDEffect* hud = FollowingHUD(uId)) {
        hud->AddSprite(std::span<const std::string>(m_numberNames.data(), count), 0.0f, *config,
                       _GetIsCritAttack(eType));
    }
}

// Unlike ShowFightNumber it leaves the type alone for a number below 1; title and lead are then
// drawn without sign and digits.
void GameHUDMgr::ShowFightNumberEx(std::uint64_t uId, std::uint64_t /*uAttackerId*/, const std::string& strTitle,
                                   FightNumberType eType, std::int32_t nNumber, const stage::Vector3& pos,
                                   float fHeight) {
    if (GlobleConfig::m_bCloseHUD) return;
    AddSpriteNumberEx(uId, strTitle, _GetFightOperationStr(eType), _GetFightNumberPrefix(eType), nNumber, 0.0f,
                      _GetIsCritAttack(eType), pos, fHeight);
}

void GameHUDMgr::AddSpriteNumberEx(std::uint64_t uId, const std::string& strTitle, const std::string& strLead,
                                   const std::string& strPrefix, std::int32_t nNumber, float fStay, bool bEnlarge,
                                   const stage::Vector3& pos, float fHeight) {
    const std::size_t count = FillNumberSprites(m_numberNames, strTitle, strLead, strPrefix, nNumber, true);
    const std::span<const std::string> names(m_numberNames.data(), count);
    const UIHUDConfig* config = m_defaultConfig.Get();
    if (names.empty() || !config) return;

    // Looks for the creature's first display that shows nothing at present and makes another when
    // all are busy. The index serves twice, as the place in the list and as the count for the nine
    // positions, so numbers shown at the same time stand apart. With two busy displays the new one
    // gets index 2, to the left and down.
    std::vector<stage::ComponentRef<UIHUDEffect>>& list = FixedHUDs(uId);
    UIHUDEffect* hud = nullptr;
    std::int32_t index = 0;
    for (; index < static_cast<std::int32_t>(list.size()); ++index) {
        UIHUDEffect* candidate = list[index].Get();
        if (candidate && !candidate->m_bShow) {
            hud = candidate;
            if (stage::SceneNode* node = hud->Node()) node->GetPlacement().SetWorldPosition(pos);
            break;
        }
    }
    if (!hud) {
        hud = CreateHUDEffect(uId, pos, false, -1);
        if (!hud) return;
        list.push_back(stage::ComponentRef(hud));
        index = static_cast<std::int32_t>(list.size()) - 1;
    }
    // Placed before the sprites are added; with a height of 0 the display remains at pos.
    UpdateHUDEffectPosEx(*hud, uId, fHeight, index);
    hud->AddSprite(names, fStay, *config, bEnlarge);
}

void GameHUDMgr::UpdateHUDEffectPosEx(UIHUDEffect& hud, std::uint64_t uId, float fHeight, std::int32_t nCount) {
    stage::SceneNode* node = hud.Node();
    const std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uId);
    // Without a height, a node or a known creature the position the caller has set is left
    // untouched.
    if (fHeight == 0.0f || !node || !creature) return;
    const stage::CameraView* camera = MainCamera();
    stage::Vector3 v = camera ? camera->WorldToViewportPoint(creature->GetPos() + kHeadOffset) : stage::Vector3(0.0f);
    v.y += fHeight;
    v += RandHUDPos(nCount);
    if (const stage::CameraView* ui = GameData::GetInstance().GetGameMainUICamera()) {
        node->GetPlacement().SetWorldPosition(ui->ViewportToWorldPoint(v));
    }
    // The local position is what stays: the number stands at the manager's
    // origin shifted by its place among the nine positions.
    node->GetPlacement().SetLocalPosition(v);
}

// ---- other entries

void GameHUDMgr::ShowFightEffectSprite(std::uint64_t uId, eFightEffectType eType) {
    const char* sprite = nullptr;
    switch (eType) {
        case E_Hedge:
            sprite = "piaozi_zi_01";
            break;
        case E_BaoJi:
            sprite = "piaozi_zi_00";
            break;
        case E_GeDang:
            sprite = "piaozi_zi_02";
            break;
        // The remaining types have no sprite and show nothing.
        default:
            return;
    }
    AddSpriteHUDEffect(uId, sprite, 0.0f, m_FightAttackConfig.Get());
}

void GameHUDMgr::ShowLevelupSprite(std::uint64_t uId) {
    AddSpriteHUDEffect(uId, "levelup", 0.0f, m_LevelupTextConfig.Get());
}

void GameHUDMgr::AddSpriteHUDEffect(std::uint64_t uId, const std::string& strSprite, float fStay,
                                    const UIHUDConfig* config) {
    // Without a style nothing can be drawn, so leave before FollowingHUD makes a display.
    if (!config) return;
    if (UIHUDEffect* hud = FollowingHUD(uId)) hud->AddSprite(strSprite, fStay, *config);
}

void GameHUDMgr::AddTextHUD(std::uint64_t uId, std::uint64_t /*uAttackId*/, const std::string& strText,
                            const stage::Colour& colour) {
    HUDTextData* found = nullptr;
    // The creature's own widget comes first, so its texts gather in one place; then a free one
    // with id 0; only then is a new one made. Entries whose widget no longer exists are passed
    // over in both searches.
    for (HUDTextData& data : m_dicAllHUDText) {
        if (data.m_uCreatureID == uId && data.m_HUDText) {
            found = &data;
            break;
        }
    }
    if (!found) {
        for (HUDTextData& data : m_dicAllHUDText) {
            if (data.m_uCreatureID == 0 && data.m_HUDText) {
                found = &data;
                break;
            }
        }
    }
    if (!found) found = MakeHUDText();
    if (!found) return;
    found->m_uCreatureID = uId;
    if (UIHUDEffect* effect = found->m_Effect.Get()) effect->SetTarget(uId);
    // Not null here: both searches tested the reference, and MakeHUDText has just set it.
    stage::FloatingText* text = found->m_HUDText.Get();
    if (stage::SceneNode* node = text->Node()) node->SetName(stage::IntegerToString(uId));
    text->Add(strText, colour, 0.0f);
}

void GameHUDMgr::AddSpriteNumber(std::uint64_t uId, const std::string& strLead, const std::string& strPrefix,
                                 std::int32_t nNumber, float fStay, bool bEnlarge, const stage::Vector3& pos,
                                 float fHeight) {
    const UIHUDConfig* config = m_defaultConfig.Get();
    const std::size_t count = FillNumberSprites(m_numberNames, strLead, strPrefix, nNumber);
    const std::span<const std::string> names(m_numberNames.data(), count);
    if (names.empty() || !config) return;
    // Uses the same one-per-creature entry as ShowFightNumber, but a display made here does not
    // follow and goes on the layer eLayer_UITIPS. One that already exists keeps its layer and
    // follow state and is only moved to pos.
    UIHUDEffect* hud = FindHUD(uId);
    if (!hud) {
        hud = CreateHUDEffect(uId, pos, false, eLayer_UITIPS);
        if (!hud) return;
        SetFollowing(uId, hud);
    } else if (stage::SceneNode* node = hud->Node()) {
        node->GetPlacement().SetWorldPosition(pos);
    }
    if (stage::SceneNode* node = hud->Node()) {
        stage::Placement& placement = node->GetPlacement();
        // Both ways above have just set the world position, so the height is added once per call
        // and does not pile up over repeated numbers.
        placement.SetLocalPosition(placement.LocalPosition() + stage::Vector3(0.0f, fHeight, 0.0f));
    }
    hud->AddSprite(names, fStay, *config, bEnlarge);
}

// ---- displays

UIHUDEffect* GameHUDMgr::FindHUD(std::uint64_t uId) const {
    const auto it = LowerBound(m_dicAllHUD, uId);
    return it == m_dicAllHUD.end() || it->first != uId ? nullptr : it->second.Get();
}

// Replaces the display of a known uid, which also renews an entry gone dead, or inserts at the
// lower bound. That keeps the list sorted, which the binary search relies on.
void GameHUDMgr::SetFollowing(std::uint64_t uId, UIHUDEffect* hud) {
    const auto it = LowerBound(m_dicAllHUD, uId);
    if (it != m_dicAllHUD.end() && it->first == uId) {
        it->second = stage::ComponentRef(hud);
    } else {
        m_dicAllHUD.emplace(it, uId, stage::ComponentRef(hud));
    }
}

const std::vector<stage::ComponentRef<UIHUDEffect>>* GameHUDMgr::FindHUDEx(std::uint64_t uId) const {
    const auto it = LowerBound(m_dicAllHUDEx, uId);
    return it == m_dicAllHUDEx.end() || it->first != uId ? nullptr : &it->second;
}

// Finds the creature's list or enters an empty one, taking the storage of a departed creature's
// list when one is spare. The reference may go stale once a list for another uid is entered or
// erased, so do not hold it over such a call.
std::vector<stage::ComponentRef<UIHUDEffect>>& GameHUDMgr::FixedHUDs(std::uint64_t uId) {
    auto it = LowerBound(m_dicAllHUDEx, uId);
    if (it != m_dicAllHUDEx.end() && it->first == uId) return it->second;
    std::vector<stage::ComponentRef<UIHUDEffect>> list;
    if (!m_spareLists.empty()) {
        list = std::move(m_spareLists.back());
        m_spareLists.pop_back();
    }
    return m_dicAllHUDEx.emplace(it, uId, std::move(list))->second;
}

// A missing display is made at the origin and set to follow, then entered so that the next number
// for this creature finds it.
UIHUDEffect* GameHUDMgr::FollowingHUD(std::uint64_t uId) {
    if (UIHUDEffect* hud = FindHUD(uId)) return hud;
    UIHUDEffect* hud = CreateHUDEffect(uId, stage::Vector3(0.0f), true, -1);
    if (hud) SetFollowing(uId, hud);
    return hud;
}

// Makes a display in one of two ways. With no UI camera or an orthographic one it stands under the
// manager, taken from the pool if possible. With a perspective one it hangs on the creature's
// model and is scaled by distance. A layer of 0 or more replaces the one chosen here and -1 keeps
// it. The caller has to enter the result in a list.
UIHUDEffect* GameHUDMgr::CreateHUDEffect(std::uint64_t uId, const stage::Vector3& pos, bool bFollow, int layer) {
    stage::World* world = GetWorld();
    stage::SceneNode* self = Node();
    if (!world || !self) return nullptr;
    const stage::CameraView* ui = GameData::GetInstance().GetGameMainUICamera();
    if (!ui || ui->Orthographic()) {
        if (UIHUDEffect* hud = TakeSpareHUD()) {
            // Where a new one would stand: last under the manager, at the
            // position, with its new name, layer and transform.
            stage::SceneNode* node = hud->Node();
            node->SetName(stage::IntegerToString(uId));
            UIHUDEffect::StandLastOfShown(*node);
            const int uiLayer = stage::LayerNames::GetInstance().NameToLayer("UI");
            // The layer is set even when "UI" is unknown, as a pooled node may still carry the
            // layer of its last use; 0 is the fallback.
            node->SetLayer(uiLayer >= 0 ? uiLayer : 0);
            if (layer >= 0) node->SetLayer(layer);
            stage::Placement& placement = node->GetPlacement();
            placement.SetLocalPosition(stage::Vector3(0.0f));
            placement.SetLocalRotation(stage::Rotation());
            placement.SetLocalScale(stage::Vector3(1.0f));
            // The world position comes after the local resets, which would otherwise move the node
            // away from it.
            placement.SetWorldPosition(pos);
            // The new target is in place before the node is switched on, so whatever runs on
            // activation meets the new creature.
            hud->Renew(uId, bFollow);
            node->SetActive(true);
            return hud;
        }
    }
    stage::SceneNode* node = world->CreateNode(stage::IntegerToString(uId));
    if (!ui || ui->Orthographic()) {
        node->SetParent(self, false);
        const int uiLayer = stage::LayerNames::GetInstance().NameToLayer("UI");
        if (uiLayer >= 0) node->SetLayer(uiLayer);
        node->GetPlacement().SetLocalScale(stage::Vector3(1.0f));
    } else if (const std::shared_ptr<CBiology> creature = CreatureWorld::FindBiology(uId)) {
        stage::CameraView* camera = MainCamera();
        const stage::Vector3 cameraPos = camera ? CameraPos(*camera) : stage::Vector3(0.0f);
        // Zero stands for not measured yet. The distance from main role to camera is taken once
        // and then kept as the reference for later displays.
        if (m_Fomat == 0.0f) {
            if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
                m_Fomat = glm::distance(role->GetPos(), cameraPos);
            }
        }
        const std::shared_ptr<DynamicEntity>& model = creature->GetEntity();
        if (stage::SceneNode* object = model ? model->GetObject() : nullptr) node->SetParent(object, false);
        // A display further away is made larger to make up for the distance. With a reference of
        // 10 and a creature at 20, newFomat is 0.5 and the scale becomes twice m_fUIScale; at 5 it
        // is 2 and the scale is half.
        newFomat = m_Fomat / glm::distance(creature->GetPos(), cameraPos);
        // A creature at the camera, or no main role to measure from, would
        // give an infinite or zero scale: the display keeps its own then.
        if (std::isfinite(newFomat) && newFomat > 0.0f) {
            node->GetPlacement().SetLocalScale(stage::Vector3(m_fUIScale / newFomat));
        }
    }
    if (layer >= 0) node->SetLayer(layer);
    // Set after the parent and the scale, so pos holds as a world position whichever parent was
    // chosen.
    node->GetPlacement().SetWorldPosition(pos);
    auto* hud = node->AddComponent<UIHUDEffect>();
    hud->SetTarget(uId);
    hud->SetFollow(bFollow);
    hud->SetOwner(*this);
    return hud;
}

// Accepts null, so callers can pass a reference's result on untested. The whole node goes, not
// just the component.
void GameHUDMgr::DestroyHUD(UIHUDEffect* hud) {
    if (!hud) return;
    hud->DeleteAll();
    if (stage::SceneNode* node = hud->Node()) {
        if (stage::World* world = node->GetWorld()) world->Destroy(node);
    }
}

void GameHUDMgr::ReleaseHUD(UIHUDEffect* hud) {
    if (!hud) return;
    stage::SceneNode* node = hud->Node();
    // The pool is for nodes directly under the manager, since CreateHUDEffect reuses them without
    // setting a parent. A display on a creature's model, or one beyond the limit, is destroyed
    // instead.
    if (!node || node->Parent() != Node() || m_spareHUD.size() >= kMostSpareHUD) {
        DestroyHUD(hud);
        return;
    }
    // Emptied and reset before it is switched off, so that nothing of the old creature waits in
    // the pool.
    hud->DeleteAll();
    hud->Reset();
    node->SetActive(false);
    node->SetName("0");
    m_spareHUD.emplace_back(hud);
}

UIHUDEffect* GameHUDMgr::TakeSpareHUD() {
    while (!m_spareHUD.empty()) {
        // The oldest first: those made ahead are taken in their order under
        // the manager, each already after every display shown.
        UIHUDEffect* hud = m_spareHUD.front().Get();
        m_spareHUD.erase(m_spareHUD.begin());
        // An entry whose display is gone, or no longer stands under the manager, is dropped and
        // the next one tried.
        if (hud && hud->Node() && hud->Node()->Parent() == Node()) return hud;
    }
    return nullptr;
}

void GameHUDMgr::DeleteHUDEffect(std::uint64_t uId) {
    if (const auto it = LowerBound(m_dicAllHUD, uId); it != m_dicAllHUD.end() && it->first == uId) {
        // The pointer is read before the erase, which ends the entry it comes from.
        UIHUDEffect* hud = it->second.Get();
        m_dicAllHUD.erase(it);
        ReleaseHUD(hud);
    }
    if (const auto it = LowerBound(m_dicAllHUDEx, uId); it != m_dicAllHUDEx.end() && it->first == uId) {
        for (auto& ref : it->second) ReleaseHUD(ref.Get());
        // The list's room serves the next creature's.
        it->second.clear();
        // The cleared list keeps its storage and is moved out before the erase, for FixedHUDs to
        // hand on. Past 64 spare lists it is simply freed with the entry.
        if (m_spareLists.size() < kMostSpareHUD) m_spareLists.push_back(std::move(it->second));
        m_dicAllHUDEx.erase(it);
    }
}
