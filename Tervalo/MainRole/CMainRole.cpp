/*
 * Runs the player's own character: its stored attributes and money, walking speed, placement,
 * frame update, move checks and the steps that lead to an exploration burst. Attribute access goes
 * through Store() into the base data block; without that block reads give 0 and writes are
 * dropped. The named setters all end in Set, which takes a row from SetRules, works out the new
 * value and passes it to SetCharAttr, where the silver warning and the view refresh are triggered.
 * SetPos remembers the cell that CheckMove later compares, and BalanceConsume raises, through
 * StopForBurst, a flag that makes CheckMove block movement.
 */
#include "Tervalo/MainRole/CMainRole.h"

#include <algorithm>
#include <limits>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Shops/ExchData.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CCharModulusTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"

// The status object receives this while the role is still being built. m_charinfo already exists
// because it is declared earlier, but the life-skill and NPC-shop members are declared later and
// do not exist yet, so the CMainRoleStatus constructor must not reach for them. Swapping the
// member declarations would change what it may use.
CMainRole::CMainRole(std::uint64_t uId)
    : CPlayer(tEntity_Class_Player, uId), m_charinfo(std::make_unique<CharInfo>()), m_cMainRoleStatus(std::make_unique<CMainRoleStatus>(this)) {}


// ---- identity

#define MAINROLE_BASE_PROPERTY(Type, Prop, field)             \
    Type CMainRole::Prop() const {                            \
        const BaseDataInfo* base = m_charinfo->m_baseinfo;    \
        return base ? base->field : Type{};                   \
    }                                                         \
    void CMainRole::Prop(const Type& value) {                 \
        if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->field = value; \
    }

// Without the base block a getter returns a default-made value and a setter drops the new one with
// no sign to the caller, so identity values have to be set after the block is in place.
MAINROLE_BASE_PROPERTY(std::string, IDFA, m_strIDFA)
MAINROLE_BASE_PROPERTY(std::string, AccountName, m_strAccountName)
MAINROLE_BASE_PROPERTY(std::string, Password, m_strPassword)
MAINROLE_BASE_PROPERTY(std::string, Name, m_strCharName)
#undef MAINROLE_BASE_PROPERTY

#define MAINROLE_BASE_VALUE(Prop, field)                      \
    std::int32_t CMainRole::Prop() const {                    \
        const BaseDataInfo* base = m_charinfo->m_baseinfo;    \
        return base ? base->field : 0;                        \
    }                                                         \
    void CMainRole::Prop(std::int32_t value) {                \
        if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->field = value; \
    }

MAINROLE_BASE_VALUE(Sex, m_nSex)
MAINROLE_BASE_VALUE(Register, m_nRegister)
MAINROLE_BASE_VALUE(Young, m_nYoung)
#undef MAINROLE_BASE_VALUE

std::int64_t CMainRole::OnlyID() const {
    const BaseDataInfo* base = m_charinfo->m_baseinfo;
    return base ? base->GetOnlyID() : 0;
}

void CMainRole::OnlyID(std::int64_t value) {
    if (BaseDataInfo* base = m_charinfo->m_baseinfo) base->SetOnlyID(value);
}

// ---- attributes

CCharAttr* CMainRole::Store() const {
    // The pointer leads into the base block and is looked up again on each call. Do not keep it
    // across anything that may replace the block.
    BaseDataInfo* base = m_charinfo->m_baseinfo;
    return base ? &base->m_cCharAttr : nullptr;
}

std::int64_t CMainRole::GetCharAttr(enumCharAttr kind) const {
    const CCharAttr* store = Store();
    return store ? store->GetCharAttr(kind) : 0;
}

std::int32_t CMainRole::Get32(enumCharAttr kind) const { return mainrole_slot::Int32(GetCharAttr(kind)); }

// This maximum is kept in its slot as a float, unlike the counts read through Get32, so it must be
// decoded as a float before it becomes an integer.
std::int32_t CMainRole::GetMaxBattleHero() const {
    return outside::ToInt32(mainrole_slot::Float(GetCharAttr(eCharAttr_HeroMaxCount)), "hero count maximum");
}

void CMainRole::ShowTip(const std::string& text) const { LogicCommon::ShowTips(text); }

// Writes the slot as given, with no check for negative amounts and no request for a UI refresh;
// those belong to Set. Callers must pass a complete 64-bit slot, not a bare amount for a kind that
// packs its value.
void CMainRole::SetCharAttr(enumCharAttr kind, std::int64_t value) {
    CCharAttr* store = Store();
    if (store == nullptr) return;
    if (kind == eCharAttr_Money || kind == eCharAttr_Sliver) {
        // The old silver has to be read before the store changes. Money takes this path too, but
        // both readings are of silver, so a change of money alone shows no rise and gives no
        // warning. Going from 1,500,000 to 1,500,001 warns; rewriting 1,500,001 with itself does
        // not.
        const std::int32_t before = GetSliver();
        store->SetCharAttr(kind, value);
        const std::int32_t after = GetSliver();
        // Compared wide: a wrapped silver must not count as a rise.
        if (std::int64_t{after} - before >= 1 && after >= kSilverWarnAt)
            ShowTip(LogicCommon::TableFormat(eEnumType_WarnSilverTooMuch, kSilverWarnLimit));
        return;
    }
    store->SetCharAttr(kind, value);
    // The refresh comes after the write so that it works from the new view value.
    if (kind == eCharAttr_View) RefeashView();
}

const std::array<CMainRole::SetRule, CMainRole::kSetterCount>& CMainRole::SetRules() {
    using enum SetTip;
    // Rows are found by position: Set uses the Setter value as the index, so the rows must stay in
    // the order of that enum. A new setter needs an enum entry, a row at the same place and a
    // higher kSetterCount; the name column plays no part in the lookup.
    static constexpr std::array<SetRule, kSetterCount> kRules{{
        {"SetMoney", eCharAttr_Money, false, GetItemWhenShown, 1, "Error:SetMoney < 0",
         "Error:SetMoney Money < nValue", SetExtra::None},
        {"SetSliver", eCharAttr_Sliver, false, GetItemWhenShown, 2, "Error:SetSliver < 0",
         "Error:SetSliver Sliver < nValue", SetExtra::None},
        {"SetCartMoney", eCharAttr_CartMoney, false, NamedWhenShown, 1044, "Error:SetCartMoney < 0",
         "Error:SetCartMoney Money < nValue", SetExtra::None},
        {"SetSecretMoney", eCharAttr_SecretMoney, true, NamedWhenShown, 1101, "Error:SetSecretMoney < 0",
         "Error:SetSecretMoney secret < nValue", SetExtra::None},
        {"SetLiLian", eCharAttr_Exp, true, GetItemAlways, 3, "Error:SetLiLian < 0", "Error:SetLiLian lilian < nValue",
         SetExtra::None},
        {"SetLuck", eCharAttr_Luck, false, TextAlways, 810, "Error:SetLuck < 0", "Error:SetLuck SetLuck < nValue",
         SetExtra::None},
        {"SetCharm", eCharAttr_Charm, false, TextAlways, 811, "Error:SetCharm < 0", "Error:SetCharm SetCharm < nValue",
         SetExtra::None},
        {"SetSpirit", eCharAttr_Spirit, false, TextAlways, 812, "Error:SetSpirit < 0",
         "Error:SetSpirit SetSpirit < nValue", SetExtra::None},
        {"SetKnowledge", eCharAttr_Knowledge, false, TextAlways, 813, "Error:SetKnowledge < 0",
         "Error:SetKnowledge SetKnowledge < nValue", SetExtra::None},
        {"SetWisdom", eCharAttr_Wisdom, false, TextAlways, 814, "Error:SetWisdom < 0", "Error:SetWisdom Wisdom < nValue",
         SetExtra::None},
        {"SetWine", eCharAttr_Wine, false, TextAlways, 815, "Error:SetWine < 0", "Error:SetWine Wine < nValue",
         SetExtra::None},
        {"SetPrestige", eCharAttr_Prestige, false, TextAlways, 623, "Error:SetPrestige < 0",
         "Error:SetPrestige Prestige < nValue", SetExtra::None},
        {"SetSectsPoints", eCharAttr_Points, false, TextAlways, 622, "Error:SetSectsPoints < 0",
         "Error:SetSectsPoints Points < nValue", SetExtra::AddsSumPoints},
        {"SetSumPoints", eCharAttr_SumPoints, false, None, 0, "Error:SetSumPoints < 0",
         "Error:SetSumPoints SumPoints < nValue", SetExtra::None},
        {"SetGoodEvil", eCharAttr_GoodEvil, false, None, 0, "Error:SetGoodEvil < 0",
         "Error:SetGoodEvil GoodEvil < nValue", SetExtra::None},
        {"SetTP", eCharAttr_TP, false, None, 0, "Error:SetTP < 0", "Error:SetTP TP < nValue", SetExtra::None},
        {"SetWater", eCharAttr_Water, false, None, 0, "Error:SetWater < 0", "Error:SetWater Water < nValue",
         SetExtra::CappedAtWaterMax},
        {"SetBagCount", eCharAttr_BagCount, false, None, 0, "Error:SetBagCount < 0",
         "Error:SetBagCount Count < nValue", SetExtra::None},
    }};
    return kRules;
}

void CMainRole::Set(Setter which, std::int64_t nValue, int nMode, bool bShowTips) {
    const SetRule& rule = SetRules()[static_cast<std::size_t>(which)];
    // A refused amount leaves before any write, tip or UI refresh. To lower a value, pass a
    // positive amount with SKW_SETSUB.
    if (nValue < 0) {
        DebugCustom::LogError(rule.negativeLog);
        return;
    }
    const std::int64_t slot = GetCharAttr(rule.kind);
    // Wide rows (secret money and LiLian) count with the whole 64-bit slot; the others count with
    // the 32-bit value decoded from it. The untouched slot is kept as well, because the final
    // write needs it to build the new one.
    const std::int64_t current = rule.wide ? slot : mainrole_slot::Int32(slot);
    std::int64_t next = current;
    switch (nMode) {
        case SKW_SET:
            next = nValue;
            break;
        case SKW_SETADD:
            // For a narrow row the amount is cut to 32 bits before the addition. The named setters
            // of those rows already take 32-bit amounts, so this matters only to direct callers of
            // Set: 4,294,967,297 would add 1.
            next = rule.wide ? mainrole_slot::Add64(current, nValue)
                             : mainrole_slot::Add32(static_cast<std::int32_t>(current), static_cast<std::int32_t>(nValue));
            // Adding sect points also adds the same amount to the running sum, through a nested
            // Set that ends there because the SumPoints row has no extra rule. Gaining 50 raises
            // both by 50; spending 50 afterwards lowers only the points, so the sum keeps what was
            // earned.
            if (rule.extra == SetExtra::AddsSumPoints) SetSumPoints(static_cast<std::int32_t>(nValue), SKW_SETADD);
            // Tips belong to additions alone and state the amount asked for, not the resulting
            // total. They are issued before the new value is stored.
            switch (rule.tip) {
                case SetTip::GetItemWhenShown:
                    if (bShowTips) ItemLogicCommon::ShowGetItem(rule.tipArg, static_cast<std::int32_t>(nValue), true, -1, -1);
                    break;
                case SetTip::GetItemAlways:
                    ItemLogicCommon::ShowGetItem(rule.tipArg, static_cast<std::int32_t>(nValue), true, -1, -1);
                    break;
                case SetTip::NamedWhenShown:
                    if (bShowTips) {
                        const std::string text =
                            LogicCommon::TableFormat(eEnumType_AddItemInfo, LogicCommon::TableString(rule.tipArg), nValue);
                        if (!text.empty()) ShowTip(text);
                    }
                    break;
                case SetTip::TextAlways:
                    ShowTip(LogicCommon::TableFormat(rule.tipArg, nValue));
                    break;
                case SetTip::None:
                    break;
            }
            break;
        case SKW_SETSUB:
            // A shortage is not a refusal: taking 50 from 30 logs and stores 0. A caller that must
            // not spend more than is held has to compare first.
            if (current < nValue) {
                DebugCustom::LogError(rule.shortLog);
                next = 0;
            } else {
                next = current - nValue;
            }
            break;
        default:
            break;
    }
    // The cap follows the mode switch, so it applies to set, add and subtract alike. With a
    // maximum of 100, adding 20 to 90 gives 110 and stores 100; a stored value already above the
    // maximum also comes down on the next call.
    if (rule.extra == SetExtra::CappedAtWaterMax)
        next = std::min<std::int64_t>(next, CommonXML::Instance().m_nWaterMax);
    // Writing through SetCharAttr rather than the store is what lets SetSliver reach the silver
    // warning.
    SetCharAttr(rule.kind, rule.wide ? next : mainrole_slot::WithInt32(slot, static_cast<std::int32_t>(next)));
    UIUpdate::Instance().NeedUpdateUI(true);
}

bool CMainRole::IsUnLockMutDamage() const { return GetCharAttr(eCharAttr_UnLockMutDamage) != 0; }

void CMainRole::IsUnLockMutDamage(bool value) { SetCharAttr(eCharAttr_UnLockMutDamage, value ? 1 : 0); }

// ---- temporary money

std::int32_t CMainRole::GetTempMoney() const {
    const CCharAttr* store = Store();
    return store ? store->GetTempMoney() : 0;
}

std::int32_t CMainRole::GetTempSilver() const {
    const CCharAttr* store = Store();
    return store ? store->GetTempSilver() : 0;
}

// Money and silver are handled separately, and each moves only when its amount is positive and its
// own hold is empty. With 500 money and an empty hold, the hold becomes 500 and the money 0; with
// 200 already held, both stay as they are, so a second call cannot overwrite the hold.
void CMainRole::CheckTempMoney() {
    CCharAttr* store = Store();
    if (store == nullptr) return;
    const std::int64_t money = store->GetCharAttr(eCharAttr_Money);
    if (mainrole_slot::Int32(money) > 0 && store->GetTempMoney() == 0) {
        store->SetTempMoney(mainrole_slot::Int32(money));
        store->SetCharAttr(eCharAttr_Money, mainrole_slot::WithInt32(money, 0));
    }
    const std::int64_t silver = store->GetCharAttr(eCharAttr_Sliver);
    if (mainrole_slot::Int32(silver) > 0 && store->GetTempSilver() == 0) {
        store->SetTempSilver(mainrole_slot::Int32(silver));
        store->SetCharAttr(eCharAttr_Sliver, mainrole_slot::WithInt32(silver, 0));
    }
}

// The held amounts are discarded, not returned to money and silver.
void CMainRole::ClearTempMoney() {
    if (CCharAttr* store = Store()) {
        store->SetTempMoney(0);
        store->SetTempSilver(0);
    }
}

// ---- walking speed

float CMainRole::GetAddMoveSpeed() const {
    const std::shared_ptr<CCharModulusTable>& table = CCharModulusTable::Instance();
    const std::shared_ptr<const CCharModulusPair> row = table ? table->GetCharModulusPair(1) : nullptr;
    // Without the row (or with a zero modulus) the bonus counts as none.
    if (!row || row->m_fMoveSpeedMod == 0.0f) return 0.0f;
    // The attribute is a raw number; dividing by the table row's modulus turns it into the share
    // that GetAddMoveSpeedTotal sums.
    return static_cast<float>(Get32(eCharAttr_AddMoveSpeed)) / row->m_fMoveSpeedMod;
}

float CMainRole::GetAddMoveSpeedPer() const {
    return static_cast<float>(Get32(eCharAttr_AddMoveSpeedPer)) / GlobleConfig::RatePer_100();
}

float CMainRole::GetBufferMoveSpeedChange() const { return m_cMainRoleStatus->m_fBuff_MoveSpeed; }

float CMainRole::GetAddMoveSpeedTotal() const {
    // Three bonuses are added and the heroes' injury penalty is taken off before the cap: 0.5 +
    // 0.4 + 0.3 - 0.1 gives 1.1, returned as 1.0. There is no lower limit, so a large penalty can
    // make the result negative.
    const float total = GetAddMoveSpeed() + GetAddMoveSpeedPer() + GetBufferMoveSpeedChange() - GameHeroMgr::Instance().MoveSpeedInjury();
    return std::min(1.0f, total);
}

void CMainRole::SetAddMoveSpeed(std::int32_t n) {
    SetCharAttr(eCharAttr_AddMoveSpeed, mainrole_slot::WithInt32(GetCharAttr(eCharAttr_AddMoveSpeed), n));
}

void CMainRole::SetAddMoveSpeedPer(float f) {
    // The fraction is scaled by the same rate the getter divides by, and the cast drops the rest
    // toward zero. With a rate of 100, 0.157 would be stored as 15 and read back as 0.15.
    const auto n = static_cast<std::int32_t>(GlobleConfig::RatePer_100() * f);
    SetCharAttr(eCharAttr_AddMoveSpeedPer, mainrole_slot::WithInt32(GetCharAttr(eCharAttr_AddMoveSpeedPer), n));
}

// ---- reference times

std::int64_t CMainRole::GetTime(std::int32_t type) const {
    const OtherDataInfo* other = m_charinfo->m_otherinfo;
    // An unknown type gives 0, the same answer as a time stored as 0, so callers cannot tell the
    // two apart.
    if (other == nullptr || type < 0 || type >= kRefTimeCount) return 0;
    return other->m_Data_Time[static_cast<std::size_t>(type)];
}

// The send flag has no effect; the value is stored locally, exactly as by SetTime_Server.
void CMainRole::SetTime(std::int32_t type, std::int64_t value, bool /*bSend*/) { SetTime_Server(type, value); }

void CMainRole::SetTime_Server(std::int32_t type, std::int64_t value) {
    OtherDataInfo* other = m_charinfo->m_otherinfo;
    if (other == nullptr || type < 0 || type >= kRefTimeCount) return;
    other->m_Data_Time[static_cast<std::size_t>(type)] = value;
}

void CMainRole::UpdateSoundswitch() {
    if (CommonDefine::m_bComCore) return;
    SoundManager& sound = SoundManager::GetInstance();
    sound.IsCloseBgMusic(mainrole_slot::Flag(GetCharAttr(eCharAttr_CloseBGSound)));
    sound.IsCloseSoundEffect(mainrole_slot::Flag(GetCharAttr(eCharAttr_CloseSoundEffect)));
}

// ---- frame and moves

namespace {

bool IsWorldState(std::int32_t state) { return CPlayer::IsSafeState(state); }

// The current state can be null, which counts as being in no state.
bool InState(const CBiology& creature, StateID id) {
    return creature.CurState() && creature.CurState()->m_StateID() == id;
}

}  // namespace

void CMainRole::SetPos(float x, float z, float fHeight) {
    CPlayer::SetPos(x, z, fHeight);
    // A place from the server or the save: held inside int32 (NaN as 0), as
    // the moving check compares it.
    m_nLastX = stage::ClampFloatTo<std::int32_t>(x);
    // Despite its name, m_nLastY holds z, the second ground axis, and not the height. CheckMove
    // compares it with pos.z.
    m_nLastY = stage::ClampFloatTo<std::int32_t>(z);
}

void CMainRole::Update(float fTime, float fDeltaTime) {
    // The player's own update runs between the map step and the position save below, so a position
    // it changes is saved in the same frame.
    UpdateBorderAndMinimap();
    CPlayer::Update(fTime, fDeltaTime);
    // A role that is no longer dead but still sits in the death state is sent back to idle.
    if (!IsDied() && InState(*this, StateID_Die)) PushCommand(StateID_Idle);
    FindObjectHelper();
    if (!m_cMainRoleStatus->m_lstStatusID.empty()) m_cMainRoleStatus->Update(fTime, fDeltaTime);
    // The saved position follows the role every frame; without a model the
    // role has no position, and the stored one is kept.
    if (m_charinfo->m_baseinfo && GetEntity() && IsWorldState(GameState::GetInstance().GetGameState())) SavePos();
    UpdateFlyStopAndSync(fDeltaTime);
    // Below the lowest height only y changes: a role at y = 4 is lifted to 10. Calling this
    // class's SetPos here would make the present cell the last placement, and CheckMove would then
    // skip its stop checks on it.
    if (GameState::GetInstance().GetGameState() == 5 && GetEntity()) {
        const stage::Vector3 pos = GetPos();
        // The placement without the remembered cell.
        if (pos.y < kLowestGameHeight) CBiology::SetPos(pos.x, pos.z, kLowestGameHeight);
    }
    ServerFightMgrEx::Instance().Update(fTime, fDeltaTime);
    ExchData::Instance().Update();
}

void CMainRole::UpdateBorderAndMinimap() {
    const std::int32_t state = GameState::GetInstance().GetGameState();
    BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    // The generated maps: exploration, the treasure house and the pets' map.
    if (state == 7 || state == 10 || state == 11) {
        GeneratedMapHost& map = SceneManager::GetInstance().GenMap();
        map.UpdateAutoMapBorderObjects(GetPos(), CommonDefine::ComCore());
        // This holds on each frame once the border is loaded, so BuildBorder has to cope with
        // repeated calls.
        if (map.IsAllBorderResLoaded() && minimap != nullptr) minimap->BuildBorder();
    }
    if (minimap != nullptr && minimap->IsShow()) {
        const stage::Vector3 pos = GetPos();
        minimap->UpdateMainRoleGameObject(GetUid(), pos.x, pos.y, pos.z);
    }
}

void CMainRole::UpdateFlyStopAndSync(float fDeltaTime) {
    // While a fly stop runs, no position is sent. FlyStopMove(false) ends it and also zeroes the
    // timer, so the next stop starts from 0.
    if (m_bFlyStopMove) {
        m_fFlyStopMoveTime += fDeltaTime;
        if (m_fFlyStopMoveTime >= kFlyStopSeconds) FlyStopMove(false);
        return;
    }
    // Standing still pauses the sync timer without clearing it, so the time gathered earlier
    // counts when walking resumes.
    if (LogicCommon::m_bNotGame || !InState(*this, StateID_Move) || !IsWorldState(GameState::GetInstance().GetGameState()))
        return;
    s_fLastSynTime += fDeltaTime;
    if (s_fLastSynTime >= kSyncInterval) {
        // At most one request goes out per call. At 0.6 s one is sent and 0.1 s stays; after a
        // long frame of 1.7 s one is sent and 1.2 s stays, so the following walking frames send
        // again until less than 0.5 s is left.
        s_fLastSynTime -= kSyncInterval;
        GameMainNet::Instance().ReqSynCharPos(true);
    }
}

bool CMainRole::IsAdventureMap() const {
    return IsOpenAdventure() && GameState::GetInstance().CurRandAdventureID() > 0;
}

bool CMainRole::CheckMove(StateID from, float fDeltaTime) {
    if (!IsWorldState(GameState::GetInstance().GetGameState()) || LogicCommon::m_bNotGame) return true;
    const stage::Vector3 pos = GetPos();
    // This early path lets a freshly placed role walk off its cell even with a stop flag raised.
    // It also skips the mask check and the all-heroes-dead check below.
    if (stage::ClampFloatTo<std::int32_t>(pos.x) == m_nLastX && stage::ClampFloatTo<std::int32_t>(pos.z) == m_nLastY)
        return CPlayer::CheckMove(from, fDeltaTime);
    MapScenePoints::CheckMask(pos);
    BoomBirthTipsLogic* boomTips = BoomBirthTipsLogic::GetInstance();
    const bool boomTipsShown = boomTips != nullptr && boomTips->IsShow();
    if (m_bColliderStopMove || m_bBoomStopMove || boomTipsShown || MapPlotMgr::GetInstance().IsShow()) {
        // The collider stop lasts for one blocked check, and is used up even when another of these
        // conditions caused the block. m_bBoomStopMove is left standing, so the burst stop goes on
        // blocking.
        m_bColliderStopMove = false;
        return true;
    }
    if (GameHeroMgr::Instance().IsAllDeath()) return true;
    return CPlayer::CheckMove(from, fDeltaTime);
}

void CMainRole::BalanceConsume(float fDistance) {
    if (GlobleConfig::CloseMonsterTrigger()) return;
    m_fTotalDistance += fDistance;
    // Distance gathers over many calls until a full step is reached: 1.5 + 1.5 gives 3 and waits,
    // another 1.5 gives 4.5 and counts as one step, after which the total restarts at 0.
    if (m_fTotalDistance < kOutbreakStepDistance) return;
    m_fTotalDistance = 0.0f;

    const std::int64_t curBoom = GetCharAttr(eCharAttr_CurBoom);
    const std::int32_t nBoom = outside::ToInt32(mainrole_slot::Float(curBoom), "outbreak step");
    // The step count stays at the largest 32-bit value instead of overflowing.
    const auto n = nBoom < std::numeric_limits<std::int32_t>::max() ? nBoom + 1 : nBoom;
    const auto r = outside::ToInt32(mainrole_slot::Float(GetCharAttr(eCharAttr_BoomRate)), "outbreak rate");
    const auto storeStep = [&] { SetCharAttr(eCharAttr_CurBoom, mainrole_slot::WithFloat(curBoom, static_cast<float>(n))); };
    // Below the rate a step is only counted. With a rate of 5, a stored 3 becomes 4 and ends here;
    // a stored 4 gives 5 and goes on to the roll.
    if (n < r) {
        storeStep();
        return;
    }
    GameState::GetInstance().StartBoom(true);
    if (!m_outbreakDeck) m_outbreakDeck.emplace(100);
    const std::int32_t draw = m_outbreakDeck->GetRandom();
    const auto t = static_cast<std::int32_t>(CommonXML::Instance().GetCharAttrValue2(eCharAttr_BoomRate));
    const std::int64_t startBoom = GetCharAttr(eCharAttr_StartBoom);
    // A StartBoom flag that is already set starts the burst whatever is drawn. Otherwise the draw
    // must fall below the configured chance and m_bIsFristMoveing must be set: with a chance of
    // 30, draws 0 to 29 start it and 30 to 99 do not.
    const bool starts = mainrole_slot::Flag(startBoom) || (draw < t && m_bIsFristMoveing);
    if (!starts) {
        // A failed roll still stores the step, so the count stays at or above the rate and, unless
        // it is reset elsewhere, the next step rolls again.
        storeStep();
        return;
    }
    // On a random adventure's map the burst is dropped: neither the flag nor the step is stored
    // and the role keeps walking.
    if (IsAdventureMap()) return;
    // The flag is stored before the stop, so a later step that gets this far starts a burst
    // without needing a lucky draw for as long as the flag stays set.
    if (!mainrole_slot::Flag(startBoom)) SetCharAttr(eCharAttr_StartBoom, mainrole_slot::WithFlag(startBoom, true));
    StopForBurst();
}

void CMainRole::StopForBurst() {
    // From here CheckMove refuses to move the role once it is off the cell of its last placement.
    m_bBoomStopMove = true;
    BoomBirthTipsLogic::WakeForBurst();
}
