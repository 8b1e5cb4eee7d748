/*
 * Turns a monster table row into a creature that waits on a map or stands in a fight.
 * InitConfigureAndChangeModel copies the row, makes the fight values and starts the model;
 * OnEntityLoaded then does what needs a loaded model and, for a monster with m_nPosition above 0,
 * readies and announces the fighter. On a map, Update checks the main role's distance, and
 * TakeApproach leads to MapPointCallBack, directly or after a talk. IsRed and GetHero, fed by
 * m_lHeroMonsterID and the arena modes, steer the model type, actions and colours. The last two
 * methods belong to CBiology but need the CMonster type.
 */
#include "Tervalo/Creatures/CMonster.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <typeinfo>

#include "Fight/CCharAttr.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CPhalanx.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/SearchNode.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CPlayer.h"
#include "Tervalo/Creatures/CSkillInfoRow.h"
#include "Tervalo/Creatures/CreatureModel.h"
#include "Tervalo/Creatures/CreatureUserString.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameState/GameTransitions.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Tervalo/Battle/DoneBattleLogic.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/ServerFight/ArenaFightMgr.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/World/CartData.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Records/SArenaHeroInfo.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CStatusTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// GameMain's game states.
constexpr std::int32_t kGame = 5, kProbe = 7, kFight = 8, kTreasureHouse = 10, kPetProbe = 11;
// Fight-state row ids above this drop to their remainder.
constexpr std::int32_t kRowIdModulo = 10000;
// The row an arena fighter falls back to.
constexpr std::int32_t kArenaFallbackRow = 1;
// Diagonal steps cost this many straight ones.
constexpr float kDiagonal = 1.414f;
// Offsets of the plate's name and state parts.
constexpr stage::Vector3 kNameOffset{0.0f, 10.0f, 0.0f};
constexpr stage::Vector3 kStateOffset{0.0f, -5.0f, 0.0f};

// The player manager types its master without the cast's walk of the class
// tree, which every monster pays every frame.
CMainRole* MainRole() { return GamePlayerMgr::GetInstance().Master(); }

// Scene map types on which monsters never hide.
bool KeepsMonstersShown(std::uint32_t uType) { return uType == 1 || uType == 3 || uType == 4; }

// kFight is not listed, so approaches start nothing while a fight is running.
bool TriggersInState(std::int32_t state) {
    return state == kProbe || state == kGame || state == kTreasureHouse || state == kPetProbe;
}

// The hero slot of the weapon.
constexpr std::int32_t kWeaponSlot = 2;

// A scene without map data counts as not 2D.
bool IsCurrent2DMap() {
    const SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> data = scenes.GetMapData(scenes.GetCurSceneID());
    return data != nullptr && SceneInfo::Is2DMap(*data);
}

// The result screen waits for the server's verdict on the last fight.
bool WaitsForServerResult() {
    // With no result screen there is nothing to wait for.
    const DoneBattleLogic* screen = DoneBattleLogic::GetInstance();
    return screen != nullptr && screen->m_bWaitServerResult;
}

// The dialogue plays the map point's talk, then the completion runs; without
// the dialogue it runs at once.
void PlayMapPlot(std::int32_t nTalkID, std::function<void()> onComplete) {
    NpcChatDialogLogic* dialog = NpcChatDialogLogic::GetInstance();
    if (dialog == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    dialog->ShowMapPlot(
        nTalkID,
        [done = std::move(onComplete)](const std::shared_ptr<const CTaskPair>&, const std::shared_ptr<const CQuestPair>&) {
            // Calling an empty std::function throws, hence the test here as well as on the direct
            // path.
            if (done) done();
        },
        false, false);
}

// Null when no map is current or the table is not loaded, so callers test the row before use.
std::shared_ptr<const CWorldMapCfgPair> CurrentMapRow() {
    const std::int32_t mapId = GameState::GetInstance().CurMapID();
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    return mapId >= 1 && maps ? maps->GetWorldMapCfgPair(mapId) : nullptr;
}

}  // namespace

CMonster::CMonster(tEntity_Class classId, tEntity_Class childId, std::uint64_t uId, bool bInBattle) : CBiology(uId) {
    m_classId = classId;
    m_childId = childId;
    InBattle = bInBattle;
}

bool CMonster::IsArenaFight() { return CartData::GetInstance().IsCartFight() || TournData::Instance().IsTournFight(); }

std::shared_ptr<CHero> CMonster::RosterHero(std::int64_t heroId) { return GameHeroMgr::Instance().FindHero(heroId, true); }

// An absent slot and a null item both give 0, which UpdateSpeWeaponEffect takes as no weapon.
std::int32_t CMonster::WeaponItemID(const CHero& hero) {
    const CCharItem* weapon = hero.GetEquip(kWeaponSlot);
    return weapon != nullptr && !weapon->IsNull() ? weapon->m_nItemID : 0;
}

// ---- sides and heroes

bool CMonster::IsRed() {
    // Sides swap when ArenaFightMgr reports IsBeFight. A monster with hero id 42 is red in a
    // normal fight and not in that one; with id 0 it is the other way round.
    if (ArenaFightMgr::Instance().IsBeFight()) return m_lHeroMonsterID == 0;
    return m_lHeroMonsterID > 0;
}

std::shared_ptr<CHero> CMonster::GetHero() {
    // In a tourn fight both sides use the hero built by SetArenaHero; in a cart fight only the
    // side that is not red does. That hero is null until SetArenaHero has run. Otherwise the hero
    // comes from the roster by id.
    if (TournData::Instance().IsTournFight() || (CartData::GetInstance().IsCartFight() && !IsRed()))
        return m_pArenaHeroInfo;
    return RosterHero(m_lHeroMonsterID);
}

std::int32_t CMonster::GetWeaponType() {
    const std::shared_ptr<CHero> hero = GetHero();
    return hero ? hero->GetWeaponType() : 7;
}

std::string CMonster::GetWeaponTypeAction(const std::string& strAction, bool bInBattle, bool bCombo) {
    const std::shared_ptr<CHero> hero = GetHero();
    // An empty name means there is no hero to choose a variant; GetSkillTypeAction follows the
    // same rule.
    return hero ? hero->GetWeaponTypeAction(strAction, bInBattle, bCombo) : std::string{};
}

std::string CMonster::GetSkillTypeAction(const std::string& strAction, bool bInBattle, bool bCombo) {
    const std::shared_ptr<CHero> hero = GetHero();
    return hero ? hero->GetSkillTypeAction(strAction, bInBattle, bCombo) : std::string{};
}

std::string CMonster::GetArenaSkillTypeAction(const std::string& strAction, bool bInBattle, bool bCombo) {
    return GetSkillTypeAction(strAction, bInBattle, bCombo);
}

// Call this before InitConfigureAndChangeModel: the record allows the fallback row there, and
// m_bArenaHero makes CreateModel choose a component entity. A true bMonster does not lower a flag
// set earlier. The hero object is made once and refilled by later calls.
void CMonster::SetArenaHero(bool bMonster, const std::shared_ptr<SArenaHeroInfo>& record) {
    if (!bMonster) m_bArenaHero = true;
    m_pArenaHero = record;
    if (!m_pArenaHeroInfo) m_pArenaHeroInfo = std::shared_ptr<CHero>(CHero::Make());
    if (record && m_pArenaHeroInfo) {
        const ArenaHeroFields fields = ArenaHeroFields::Of(*record);
        // InitArena gets the address of a local, so it must copy what it needs before it returns.
        m_pArenaHeroInfo->InitArena(&fields, GetUid());
    }
}

bool CMonster::IsInValidAttackTarget(const Ptr& target) {
    if (const CPhalanx* fight = GameState::GetInstance().FightPhalanx()) {
        // During a fight, true means that the phalanx puts both on the same side; a null target
        // gives false.
        return target && fight->IsRed(GetUid()) == fight->IsRed(target->GetUid());
    }
    return CBiology::IsInValidAttackTarget(target);
}

// ---- hit points

void CMonster::SetMaxHp(std::int32_t nHp) {
    // Without fight values the call is dropped whole, so m_nMaxHP and the HPMax attribute do not
    // drift apart.
    if (!m_formulardata) return;
    m_nMaxHP = nHp;
    m_formulardata->SetCharAttr(eCharAttr_HPMax, nHp);
}

void CMonster::SetHp(std::int32_t nHp) {
    if (!m_formulardata) return;
    // Set the maximum first: with a maximum of 100, SetHp(150) stores 100, and raising the maximum
    // afterwards does not bring back the other 50. There is no lower limit here.
    m_nHP = std::min(nHp, GetMaxHp());
    m_formulardata->SetCharAttr(eCharAttr_HP, m_nHP);
    UpdateHp();
}

// ---- model set-up

std::int32_t CMonster::RowIdToLookUp() const {
    // In a fight, id 20015 looks up row 15. The comparison is strict, so 10000 stays 10000 instead
    // of becoming row 0.
    if (GameState::GetInstance().GetGameState() == kFight && m_nMonsterID > kRowIdModulo) return m_nMonsterID % kRowIdModulo;
    return m_nMonsterID;
}

bool CMonster::InitConfigureAndChangeModel() {
    const std::shared_ptr<CMonsterTable>& table = CMonsterTable::Instance();
    if (!table) return false;
    const std::int32_t rowId = RowIdToLookUp();
    std::shared_ptr<const CMonsterPair> row = table->GetMonsterPair(rowId);
    if (!row) {
        // Only a monster with an arena record may borrow the fallback row, because its hero data
        // comes from that record. For others an unknown id is an error.
        if (!m_pArenaHero) {
            DebugCustom::LogError("error monsterid---" + stage::IntegerToString(GetUid()) + ",id--" +
                                  stage::IntegerToString(rowId));
            return false;
        }
        row = table->GetMonsterPair(kArenaFallbackRow);
    }
    // The monster keeps its own copy, so the table's shared row is not tied to what happens to
    // m_MonsterInfo.
    m_MonsterInfo = row ? row->ToCopy() : nullptr;
    if (!m_MonsterInfo) {
        DebugCustom::LogError("error monsterid---" + stage::IntegerToString(GetUid()));
        return false;
    }
    // Made once, so running the set-up again does not replace existing fight values.
    if (!m_formulardata) MakeFightValues();
    if (m_ent) {
        SetActive(true);
    } else {
        CreateModel();
    }
    if (m_ent) m_ent->SetUserString(CreatureUserString::LogicModelID, stage::IntegerToString(GetUid()));
    return CBiology::InitConfigureAndChangeModel();
}

void CMonster::CreateModel() {
    std::int32_t resId = m_MonsterInfo->m_nResID;
    if (CommonDefine::ComCore() && !IsRed()) {
        // Only the model's resource changes. m_MonsterInfo stays the monster's own row, so the
        // name and body scale still come from there; with no random row the own model is used.
        if (const auto random = CMonsterTable::Instance()->RandomGetMonsterPair()) resId = random->m_nResID;
    }
    s_fAutoIdleIntervalMin = GlobleConfig::MonsterThinkIntervalMin();
    s_fAutoIdleIntervalMax = GlobleConfig::MonsterThinkIntervalMax();
    // Red monsters and arena heroes wear the parts in m_dicEquip, which OnEntityLoaded puts on for
    // exactly these two cases; the others get a plain bone entity.
    const eEntityType type = IsRed() || m_bArenaHero ? eComponentEntity : eBoneEntity;
    m_ent = CreateCreatureModel(*this, type, static_cast<std::uint32_t>(resId), m_MonsterInfo);
    ShowFootShadow(true);
}

// Runs when the model has loaded. The plate's parts, bindings, layer, equipment and controllers
// are set before the fighter is announced, so a listener to fighterReady meets a finished model.
void CMonster::OnEntityLoaded(Entity* entity, const std::shared_ptr<void>& userObject) {
    if (m_ent && m_MonsterInfo) m_ent->SetScale(m_MonsterInfo->m_fBodyScaleRate);
    CBiology::OnEntityLoaded(entity, userObject);
    // The shadow hangs on a bone, which can be looked up only once the model is initialized.
    if (m_ent && m_ent->IsInited() && m_footshadowEnt) m_footshadowEnt->Bind(m_ent->GetBind("Root_node"), m_ent.get());
    if (const CMainRole* main = MainRole(); main && main->IsOpenSpeWeapon()) UpdateSpeWeaponEffect();
    if (m_NameModule) {
        m_NameModule->CreateCreatureName(m_Name, GetTextColorString(), kNameOffset);
        m_NameModule->GetStateObject(m_Name, kStateOffset);
        if (stage::SceneNode* root = m_NameModule->GetRootObj()) {
            root->GetPlacement().SetLocalPosition({kPlateParking, kPlateParking, kPlateParking});
        }
    }
    // The notification may come without an entity; the own model then takes the layer.
    if (Entity* loaded = entity ? entity : m_ent.get()) loaded->SetLayer(kModelLayer);
    ChangeNameState();
    if (IsRed() || m_bArenaHero) {
        for (const auto& [part, resId] : m_dicEquip) ChangeEquip(part, resId, -1, m_ent.get());
    }
    if (stage::SceneNode* obj = m_ent ? m_ent->GetObject() : nullptr) {
        if (stage::PathFollower* agent = m_ent->GetNavAgent()) {
            // Path finding works only for monsters in battle; outside, the agent is off and its
            // radius is 0, so it takes up no room.
            agent->SetEnabled(InBattle);
            agent->radius = InBattle ? kBattleAgentRadius : 0.0f;
        }
        // The entity finds its controller only after this notification.
        if (IsCurrent2DMap()) {
            if (auto* walker = obj->GetComponent<stage::WalkerController>()) walker->SetEnabled(false);
        }
    }
    if (m_nPosition > 0) PushCommand(StateID_Stand);
    UpdateNameColor();
    if (m_nPosition > 0) {
        // The order matters: PrepareFighter comes before the fight is recorded for verification
        // and before fighterReady, so both deal with a prepared fighter.
        PrepareFighter();
        FightVerifyMgr& verify = FightVerifyMgr::Instance();
        if (verify.NeedFightVersify()) verify.AddMonster(this, IsRed());
        if (const GameTransitions& flow = GameTransitions::Get(); flow.fighterReady) flow.fighterReady(GetUid());
        CheckFightStartSecretStatus();
    }
}

// ---- name plate

void CMonster::SetName() {
    // Without a row the name already in m_Name stays.
    if (m_MonsterInfo) m_Name = m_MonsterInfo->m_strName;
}

void CMonster::SetNameColor(const std::string& strColor) {
    if (m_NameModule) m_NameModule->SetNameColor(strColor);
}

void CMonster::_InitNameModule() {
    // Bosses get no plate from here, so m_NameModule can stay null; the plate methods below test
    // for that.
    if (IsBoss()) return;
    SetName();
    if (!m_NameModule) m_NameModule = BiologyHUDLogic::CreateBiologyHUD();
    if (!m_NameModule) {
        DebugCustom::LogError("_InitNameModule Error!!!");
        ChangeNameState();
        return;
    }
    m_NameModule->SetMainPlayerStatePicBg(IsMainRole(), IsMonster());
    ChangeNameState();
    m_NameModule->ClearStateEffect();
}

// Brings the plate back to the name alone, with the live bar, status icon and status effect
// hidden. On a fight map the hit points are refreshed first. Without a plate the calls do no harm.
void CMonster::ChangeNameState() {
    if (const auto map = CurrentMapRow(); map && map->IsFightMap()) UpdateHp();
    ShowLive(false);
    ShowName(true);
    if (m_NameModule) {
        m_NameModule->HideStatus(true);
        m_NameModule->ShowStatusEff(false);
    }
}

void CMonster::ShowStatusEffect(std::int32_t nStatusId) {
    // An id below 1, an unknown status or an empty icon name leaves the picture as it is.
    if (nStatusId < 1 || !m_NameModule) return;
    const std::shared_ptr<CStatusTable>& statuses = CStatusTable::Instance();
    const auto row = statuses ? statuses->GetStatusPair(nStatusId) : nullptr;
    if (row && !row->m_strIconName.empty()) m_NameModule->SetStatusEffPic(row->m_strIconName);
}

void CMonster::UpdateStatusIcon(const std::vector<std::int32_t>& /*statusIds*/, std::int32_t nStatusId) {
    // The old icon is hidden before the new one is tried, so an id of 0 ends with no icon.
    if (m_NameModule && m_NameModule->IsShowStatus()) m_NameModule->HideStatus(true);
    ShowStatusEffect(nStatusId);
}

void CMonster::ShowName(bool bShow) {
    if (m_NameModule) m_NameModule->IsShowName(bShow);
}

void CMonster::ShowLive(bool bShow) {
    // Refreshed before the bar appears, so it does not open with an old value; hiding needs no
    // refresh.
    if (bShow) UpdateHp();
    if (m_NameModule) m_NameModule->ShowState(bShow);
}

void CMonster::ShowHeadTopInfo(bool bShow) {
    ShowName(bShow);
    ShowLive(bShow);
}

void CMonster::TotalCount(std::int32_t n) {
    // An unchanged count skips the rebuild of the plate and its name.
    if (n == m_nTotalCount) return;
    m_nTotalCount = n;
    ChangeNameState();
    ChangeCreatureName(m_Name);
}

void CMonster::ChangeHPSilder() {
    const CPhalanx* fight = GameState::GetInstance().FightPhalanx();
    // The bar is inverted for every monster that the phalanx does not call red, which includes all
    // of them when there is no fight.
    if (m_NameModule) m_NameModule->InverseSilder(!(fight && fight->IsRed(GetUid())), true);
}

// Fighters on the red side and arena fighters keep the normal colour. Others are coloured by how
// far the monster's m_nNeedlv lies from the main hero's level.
void CMonster::UpdateNameColor() {
    const CColor_Configure& colours = CColor_Configure::Instance();
    if (IsRed() || IsArenaFight()) {
        SetNameColor(colours.getColorString(CC_TEXT_MONSTER_COLOR));
        return;
    }
    if (!m_MonsterInfo) return;
    const std::shared_ptr<CHero> mainHero = GameHeroMgr::Instance().GetMainHero();
    // Without a main hero the level counts as 0. If kLevelGap were 5, a monster of 30 against a
    // hero of 20 gives 10 and CC_NotMeet_Color; 20 against 30 gives -10 and the other special
    // colour. A gap of exactly 5 either way keeps the normal one.
    const std::int32_t gap = m_MonsterInfo->m_nNeedlv - (mainHero ? mainHero->GetLevel() : 0);
    ColorConfigure colour = CC_TEXT_MONSTER_COLOR;
    if (gap > kLevelGap) {
        colour = CC_NotMeet_Color;
    } else if (-gap > kLevelGap) {
        colour = CC_CHATCHN_HYPER_QUALITY_1;
    }
    SetNameColor(colours.getColorString(colour));
}

void CMonster::UpdateSpeWeaponEffect() {
    if (m_lHeroMonsterID < 1) return;
    // Goes to the roster by id and not through GetHero, so a hero built from an arena record is
    // not considered.
    const std::shared_ptr<CHero> hero = RosterHero(m_lHeroMonsterID);
    if (!hero) return;
    const std::int32_t itemId = WeaponItemID(*hero);
    const std::shared_ptr<CEquipTable>& equips = CEquipTable::Instance();
    const auto row = itemId > 0 && equips ? equips->GetEquipPair(itemId) : nullptr;
    if (!row || !row->m_bIsSpeWeapon || row->m_nEquipEffect <= 0) return;
    m_uEffectOnlyID = GameEffectMgr::GetInstance().CreateBindEffect(static_cast<std::uint32_t>(row->m_nEquipEffect),
                                                                    GetUid(), 0.0f, 1.0f, 1.0f);
}

// ---- photo copy

void CMonster::ShowPhotoObject(std::int32_t /*nStage*/) {
    if (!m_copyEnt || !m_copyEnt->GetObject()) return;
    // The copy is there to be looked at, so its walker controller is switched off.
    if (stage::WalkerController* walker = m_copyEnt->GetCharacterCtrl()) walker->SetEnabled(false);
}

void CMonster::DestoryPhotoObject(std::int32_t /*nStage*/) { DeleteModel(m_copyEnt); }

// ---- hiding

void CMonster::SetHide(bool bNeedHide, bool /*bNative*/) {
    if (m_bNeedHide == bNeedHide) return;
    // A monster without hit points cannot be shown again, so a late show does not bring a dead one
    // back into view.
    if (!bNeedHide && GetHp() < 1) return;
    // Returns before m_bNeedHide changes, so on these maps a refused hide leaves no flag behind.
    if (KeepsMonstersShown(CPlayer::CurrentMapType())) return;
    m_bNeedHide = bNeedHide;
    // A hide leaves m_bActive false, so the show that follows it activates.
    const bool bVisible = bNeedHide ? false : !m_bActive;
    if (m_footshadowEnt) m_footshadowEnt->SetActive(bVisible);
    SetActive(bVisible);
    if (bNeedHide) {
        // The state is remembered across the hide: a monster hidden while standing is sent back to
        // the stand state when shown.
        if (m_curState) m_tempState = m_curState->m_StateID();
    } else if (m_tempState != StateID_Null) {
        PushCommand(m_tempState);
    }
}

// ---- frame update

void CMonster::Update(float fTime, float fDeltaTime) {
    CheckMainRoleDistance();
    // Only the absolute time is scaled, not the step: at speed 2 a time of 10 becomes 20 while
    // fDeltaTime stays as it is.
    const float fPlayTime = FastSecondAttack() ? fTime * m_fFastPlaySpeed : fTime;
    if (m_bStartEndAttack) {
        // Counts up to m_fMoveBornPosWaitTime after an attack ends. The flag falls before
        // RestoreBattling, so the return to battle, which also clears the target list, happens
        // once.
        m_fMoveBornPos += fDeltaTime;
        if (m_fMoveBornPos >= m_fMoveBornPosWaitTime) {
            m_bStartEndAttack = false;
            RestoreBattling(m_fTime, m_fDelayTime);
        }
    }
    CBiology::Update(fPlayTime, fDeltaTime);
}

void CMonster::DoStrike(const Ptr& striker, StrikeType type) {
    // An attack is not interrupted. Leaving before the base call also keeps StrikeTypes unchanged;
    // DoDodge is held back in the same way.
    if (IsInState(StateID_Attack)) return;
    CBiology::DoStrike(striker, type);
}

void CMonster::DoDodge() {
    if (IsInState(StateID_Attack)) return;
    CBiology::DoDodge();
}

// ---- path time

float CMonster::SyncTotalTime(float fTimePerTile, const SearchNode*& last) {
    const SearchNode* node = movePaths.Head();
    if (!node) return 99999.0f;
    float total = 0.0f;
    for (; node; node = node->parent) {
        last = node;
        if (const SearchNode* next = node->parent) {
            // Sharing a column or a row makes a step straight; otherwise it is diagonal.
            const bool straight = node->GetX() == next->GetX() || node->GetY() == next->GetY();
            total += straight ? fTimePerTile : fTimePerTile * kDiagonal;
            continue;
        }
        // The step from the last cell to the recorded end point.
        const bool straight = stage::FloatToInt32(node->position.x * 2.0f) == node->GetX() ||
                              stage::FloatToInt32(node->position.z * 2.0f) == node->GetY();
        total += straight ? fTimePerTile : fTimePerTile * kDiagonal;
    }
    return total;
}

// ---- the proximity trigger

bool CMonster::TriggerGate(float& fRadius) {
    if (WaitsForServerResult()) return false;
    if (!TriggersInState(GameState::GetInstance().GetGameState())) return false;
    if (GameHeroMgr::Instance().IsAllDeath()) return false;
    fRadius = TriggerRadius();
    return true;
}

// Compares the main role's place with the monster's and takes the approach once per visit. A role
// that is missing counts as far away.
void CMonster::CheckMainRoleDistance() {
    if (LogicCommon::m_bNotGame) return;
    GameMonsterMgr& mgr = GameMonsterMgr::Current();
    // The same for every monster of a pass: the pass works it out once.
    float radius = 0.0f;
    if (!mgr.PassTriggerGate(radius)) return;
    CMainRole* main = mgr.PassMainRole();
    const stage::Vector3 pos = ApproachPos();
    bool near = false;
    if (main) {
        const stage::Vector3 at = mgr.MainRolePos(*main);
        near = IsInValidRadius(at.x, at.z, pos.x, pos.z, radius);
    }
    if (near) {
        // False means the approach is already taken, refused or left to a dialogue, and the ready
        // timer below is skipped for this monster.
        if (!TakeApproach(mgr, *main, pos)) return;
    } else {
        // Leaving the radius arms the next approach. m_lTrigMonster is cleared only if it names
        // this monster, so a far monster does not wipe the mark of the one that triggered.
        m_bCheckMessage = false;
        if (main && main->m_lTrigMonster == GetUid()) main->m_lTrigMonster = 0;
    }
    // A value of 1 or more is a start time. If it were 5000 and kReadyFightMs 3000, the flag would
    // be set from 8000 on.
    const std::int64_t ready = mgr.GetReadyFight();
    if (ready >= 1 && mgr.ReadyFightNow() - ready >= kReadyFightMs) mgr.SetReadyFight(true);
}

bool CMonster::TakeApproach(GameMonsterMgr& mgr, CMainRole& main, const stage::Vector3& pos) {
    // The role is still inside from an earlier approach; CheckMainRoleDistance lowers the flag
    // when it leaves.
    if (m_bCheckMessage) return false;
    // What the approach starts (a dialogue, a fight) may move the role.
    mgr.ForgetMainRolePos();
    // This returns before m_bCheckMessage is raised, so a role that stops flying inside the radius
    // still triggers.
    if (main.m_bIsFlyMap) {
        DebugCustom::Log("CheckMainRoleDistance-------FlyColliderCtrl");
        return false;
    }
    m_bCheckMessage = true;
    main.m_bColliderStopMove = true;
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) {
        const stage::Vector3 at = WorldToUI(pos);
        hud->ShowBattleAnim(true, at.x, at.y, at.z);
    }
    // The latch is already up, so an approach stopped here is not tried again until the role has
    // left the radius.
    if (mgr.IsReadyFight()) return false;
    if (const std::int32_t mapId = GameState::GetInstance().CurMapID(); mapId >= 1) {
        const auto map = CurrentMapRow();
        const std::shared_ptr<CMapPointTable>& points = CMapPointTable::Instance();
        // Talks exist only on explore maps, where the monster's uid serves as the map point id.
        const auto point = map && map->IsExploreMapEx() && GetUid() >= 1 && points
                               ? points->GetMapPointPair(static_cast<std::int32_t>(GetUid()))
                               : nullptr;
        if (point && point->m_nTalkID >= 1) {
            // The player may take long over the talk and the monster may be gone by then; the
            // completion then does nothing.
            std::weak_ptr<CBiology> weak = weak_from_this();
            PlayMapPlot(point->m_nTalkID, [weak] {
                if (auto self = std::dynamic_pointer_cast<CMonster>(weak.lock())) self->MapPointCallBack(nullptr, nullptr);
            });
            // MapPointCallBack is left to the dialogue's completion.
            return false;
        }
        MapPointCallBack(nullptr, nullptr);
    }
    return true;
}

// The kept position's test, in line in the approach check: a kept model
// always has its node, so a model that is the kept one and still has that
// node (the same one, not made anew: creation indexes are never handed out
// twice) stands while its placements do.
inline stage::Vector3 CMonster::ApproachPos() {
    // GetPos's model: the first of the ride, the revived and the own one.
    const DynamicEntity* model = m_rideEnt ? m_rideEnt.get() : m_revEnt ? m_revEnt.get() : m_ent.get();
    const KeptApproachPos& kept = m_keptApproach;
    // The kept pointer is only compared, never followed, so it may outlive the model it came from.
    if (model != nullptr && model == kept.model && model->GetEntityBaseInfo()) {
        const stage::SceneNode* node = model->GetObject();
        // If no placement has changed since the stamp, the equal counts settle it at once;
        // otherwise StandsSince asks about this node.
        if (node != nullptr && kept.node == node->CreationIndex() &&
            (kept.at == stage::Placement::ChangeCount() || node->GetPlacement().StandsSince(kept.at))) {
            return m_keptApproachPos;
        }
    }
    return TakeApproachPos(model);
}

stage::Vector3 CMonster::TakeApproachPos(const DynamicEntity* model) {
    const stage::SceneNode* node = model != nullptr && model->GetEntityBaseInfo() ? model->GetObject() : nullptr;
    // Without a node the position is the model's stored one, which no
    // count follows: read afresh.
    if (node == nullptr) {
        // The emptied key has a null model, which cannot match in ApproachPos, so the next check
        // reads the position again.
        m_keptApproach = {};
        return GetPos();
    }
    // Taken before the read: a change made meanwhile has a later stamp.
    const std::uint64_t at = stage::Placement::ChangeCount();
    m_keptApproach = {model, node->CreationIndex(), at};
    m_keptApproachPos = GetPos();
    return m_keptApproachPos;
}

// A configured radius below 1 counts as not set: 0 gives the default, 5 gives 5.0.
float CMonster::TriggerRadius() {
    const std::int32_t configured = CommonXML::Instance().m_nMonsterRadius;
    return configured < 1 ? kDefaultTriggerRadius : static_cast<float>(configured);
}

// The last step of an approach, reached directly or from the talk's completion. It reads the
// position now, because the monster may have moved during the talk.
void CMonster::MapPointCallBack(const std::shared_ptr<const CTaskPair>& /*task*/,
                                const std::shared_ptr<const CQuestPair>& /*quest*/) {
    const stage::Vector3 pos = GetPos();
    // The hook may be empty; the trigger mark and the ready flag are set all the same.
    if (const GameTransitions& flow = GameTransitions::Get(); flow.mapPointFight) {
        flow.mapPointFight(static_cast<std::int32_t>(GetUid()), m_MonsterInfo ? m_MonsterInfo->m_nID : 0,
                           m_nTotalCount, pos.x, pos.z);
    }
    // Lets CheckMainRoleDistance recognise this monster's own mark when the role walks away.
    if (CMainRole* main = MainRole()) main->m_lTrigMonster = GetUid();
    GameMonsterMgr::GetInstance().SetReadyFight(false);
}

// ---- the creature base's monster-specific steps

bool CBiology::IsRedMonster() {
    auto* monster = IsMonster() ? dynamic_cast<CMonster*>(this) : nullptr;
    return monster && monster->IsRed();
}

// Adjusts an action to the hero's skill type and, for a combo, adds its suffix and transition
// value. Creatures that are not monsters are left alone, as are monsters that are not red outside
// an arena fight.
void CBiology::MonsterActionVariant(AnimationAction& action, bool bCombo, const std::shared_ptr<CSkillInfoRow>& row) {
    auto* monster = IsMonster() ? dynamic_cast<CMonster*>(this) : nullptr;
    if (!monster) return;
    if (!monster->IsRed() && !CMonster::IsArenaFight()) return;
    action.strWeapon(monster->GetSkillTypeAction(action.strFull().Value(), GameState::GetInstance().GetGameState() == kFight, bCombo));
    // The combo part needs a skill row and a hero. Without them the action keeps the weapon
    // variant set above.
    if (!row || !bCombo || !monster->GetHero()) return;
    std::string suffix;
    std::int32_t transValue = -1;
    // When the lookup finds no combo, suffix and transition value are not passed on, so the
    // starting -1 does not reach the action.
    if (!CMonster::SkillCombo(static_cast<std::int32_t>(row->m_lSkillId), monster->GetWeaponType(), suffix, transValue))
        return;
    action.strCombSuffix(std::move(suffix));
    action.CombTransValue(transValue);
}
