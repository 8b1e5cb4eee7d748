/*
 * Wraps a HeroInfo, which holds the hero's stored values, with the limits, lookups and derived
 * data the game needs. Data arrives through Init, SetServerData or ToCopy; ApplyBaseData,
 * InitManulSkill and Update then rebuild what depends on it, so a change to the raw values needs
 * them before the derived ones are read. Skills live in one learned list, and the selection slots
 * hold only their ids. A state change made through State is also reported to GameHeroMgr.
 */
#include "Tervalo/Heroes/CHero.h"

#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/HeroDataInfo.h"
#include "Tervalo/Records/S_HeroProData.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>

namespace {

// eSel_max is the slot count and also the answer for "no slot", so it must fail this test.
bool ValidSlot(std::int32_t eType) { return eType >= 0 && eType < eSel_max; }

}  // namespace

// Init writes through m_HeroInfo, so the record has to exist before the constructor's body runs.
CHero::CHero() : m_HeroInfo(std::make_unique<HeroInfo>("", -1, nullptr)) { Init(); }

CHero::~CHero() = default;

void CHero::Init() {
    HeroInfo& h = *m_HeroInfo;
    h.m_dwOnlyID = 0;
    h.m_nID = 0;
    h.m_lstSkillID.clear();
    h.m_dicSkillList.Clear();
    h.m_cFightLV1->Clear();
    h.m_cFightLV2->Clear();
    h.SetQuality(1);
    h.SetStarLevel(0);
    h.SetStarExp(0);
    h.SetLevel(1);
    h.SetExp(0);
    h.SetAge(16);
    h.SetSects(0);
    h.SetSectOffer(0);
    // The hero's own setter is used here, since it also clears the injury time.
    SetInjury(0);
    h.SetHungry(HeroInfo::kMaxHungry);
    h.SetGeniusLv(1);
    h.SetGeniusExp(0);
    h.SetAddPoint(0);
    h.SetAddPointSum(0);
    // Written straight to the field: State() would report a change to GameHeroMgr, and during
    // construction there is no shared owner to hand it yet.
    h.m_bState = eHS_WineHouse;
    h.m_eCamp = eCamp_none;
    h.ClearBaseAttr();
    h.ClearAttr();
    h.ClearSkillXiuWei();
    h.ClearSkillWuXing();
    h.ClearGrowUpAttr();
    h.ClearInitBaseAttr();
    h.ClearGenius();
    h.m_vSelSkill.fill(0);
    h.m_bDie = false;
    h.m_nHP = 0;
    h.m_nMP = 0;
    h.m_lstJingMai.clear();
}

// The copy gets its own HeroInfo, then its skill lists and attributes are rebuilt from that data
// instead of being taken from this hero.
std::shared_ptr<CHero> CHero::ToCopy() const {
    std::shared_ptr<CHero> copy = Make();
    copy->Init();
    copy->m_HeroInfo->InitData(*m_HeroInfo);
    copy->InitManulSkill();
    copy->ApplyBaseData(false);
    copy->Update();
    return copy;
}

void CHero::SetServerData(const S_Hero& record, bool bUpdate) {
    m_HeroInfo->SetServerData(record);
    // Without bUpdate only the record is stored; the skill lists and attributes stay as they were
    // until a caller rebuilds them.
    if (!bUpdate) return;
    ApplyBaseData(false);
    InitManulSkill();
    Update();
}

void CHero::FillServerRecord(S_Hero& out) const { out.InitLocalData(m_HeroInfo.get()); }

std::unique_ptr<CHero> CHero::Make() { return std::make_unique<CHero>(); }

// ---- setters with limits

void CHero::SetInjury(std::int32_t value) {
    if (value > kMaxInjury) value = kMaxInjury;
    if (value < 1) {
        m_HeroInfo->m_lInjuryTime = 0;
        m_HeroInfo->SetInjury(0);
        return;
    }
    // The time is saved only when none is running, so a hero already injured keeps the first time
    // however the injury changes, until it drops below 1.
    if (m_HeroInfo->m_lInjuryTime < 1) m_HeroInfo->SaveInjuryTime();
    m_HeroInfo->SetInjury(value);
}

// The main hero goes by the player's name; without a role, or with an empty name, it falls back to
// the hero table like the others. Empty means no name was found.
std::string CHero::TipName() const {
    if (IsMainHero()) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            // A tip is label markup: the player's name goes in escaped.
            if (!role->Name().empty()) return stage::Markup::Escape(role->Name());
        }
    }
    const CHeroPair* row = hero_rows::HeroRow(ID());
    return row ? hero_rows::HeroName(*row) : std::string();
}

void CHero::SetHungry(std::int32_t value, bool bShowTips) {
    const std::int32_t current = GetHungry();
    // Only a rise is announced, and the old value must be read before the write below. From 40 to
    // 65 the tip says 25.
    if (bShowTips && value > current) {
        const bool hasRow = IsMainHero() || hero_rows::HeroRow(ID()) != nullptr;
        const std::string name = TipName();
        if (hasRow && !name.empty()) {
            const std::string text = name + LogicCommon::TableFormat(eEnumType_UseFood, value - current);
            if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
        }
    }
    m_HeroInfo->SetHungry(value);
}

void CHero::SetAddPoint(std::int32_t value, std::int32_t eType) {
    if (value < 0) {
        DebugCustom::LogError("Error:SetAddPoint < 0");
        return;
    }
    // The free points and the running sum part ways here: adding raises both, while setting and
    // subtracting touch only the free points. With 5 free of a sum of 20, adding 3 gives 8 of 23,
    // and subtracting 2 then gives 6 of 23.
    switch (eType) {
        case SKW_SET:
            m_HeroInfo->SetAddPoint(value);
            break;
        case SKW_SETADD:
            m_HeroInfo->SetAddPointSum(GetAddPointSum() + value);
            m_HeroInfo->SetAddPoint(GetAddPoint() + value);
            break;
        case SKW_SETSUB:
            // Spending more than is free logs an error and leaves 0, so the free points never go
            // negative here.
            if (GetAddPoint() < value) {
                DebugCustom::LogError("Error:SetAddPoint GetAddPoint < nValue");
                m_HeroInfo->SetAddPoint(0);
            } else {
                m_HeroInfo->SetAddPoint(GetAddPoint() - value);
            }
            break;
        default:
            break;
    }
}

void CHero::ClearBaseAttribute() {
    // Each base attribute returns to its initial value before the points are reset and the totals
    // updated, so the screens redraw from the finished result.
    for (std::int32_t e = eFightingLV1_GenGu; e <= eFightingLV1_JiMing; ++e) SetBaseAttribute(e, GetInitBaseAttribute(e));
    ApplyBaseData(false);
    ResetPoint();
    Update();
    UIUpdate::Instance().NeedUpdateUI(true);
}

void CHero::State(std::int32_t eState) {
    // The old state is read before it is overwritten, because GameHeroMgr is told both. A hero not
    // owned by a shared_ptr reaches it as null.
    const std::int32_t old = m_HeroInfo->m_bState;
    m_HeroInfo->m_bState = eState;
    GameHeroMgr::Instance().ChangeHeroState(weak_from_this().lock(), old, eState);
}

void CHero::SetDie() {
    // The flag is set before the state change, so GameHeroMgr already finds the hero dead when it
    // is told; the HP is zeroed after that.
    Die(true);
    State(eHS_Dead);
    HP(0);
}

CCharItem* CHero::GetEquip(std::int32_t nPart) const {
    // The negative test comes first, since the cast would turn -1 into a huge index. The pointer
    // returned still belongs to the slot, and an empty slot gives null.
    if (nPart < 0 || static_cast<std::size_t>(nPart) >= HeroInfo::kEquipSlots) return nullptr;
    return m_HeroInfo->m_vecEquip[static_cast<std::size_t>(nPart)].get();
}

CCharItem* CHero::GetEquipByOnlyID(std::int64_t lOnlyID) const {
    for (const std::shared_ptr<CCharItem>& item : m_HeroInfo->m_vecEquip) {
        // A slot may hold an item object that counts as null, so both tests are needed before its
        // id is compared.
        if (item && !item->IsNull() && item->nOnlyInt == lOnlyID) return item.get();
    }
    return nullptr;
}

// ---- indexed values

std::int32_t CHero::GetBaseAttribute(std::int32_t e) const {
    return e >= 1 && e <= 8 ? m_HeroInfo->GetvBaseAttr(e) : 0;
}

void CHero::SetBaseAttribute(std::int32_t e, std::int32_t v) {
    // Base attributes are numbered from 1 to 8; any other number is ignored here and reads as 0 in
    // the getters. An accepted write reapplies the base data at once.
    if (e < 1 || e > 8) return;
    m_HeroInfo->SetvBaseAttr(e, v);
    ApplyBaseData(false);
}

std::int32_t CHero::GetInitBaseAttribute(std::int32_t e) const {
    return e >= 1 && e <= 8 ? m_HeroInfo->GetInitBaseAttr(e) : 0;
}

std::int32_t CHero::GetGrowUpAttr(std::int32_t e) const { return e >= 1 && e <= 8 ? m_HeroInfo->GetGrowUpAttr(e) : 0; }

void CHero::SetGrowUpAttr(std::int32_t e, std::int32_t v) {
    // Unlike SetBaseAttribute, this stores the growth value without reapplying the base data.
    if (e >= 1 && e <= 8) m_HeroInfo->SetGrowUpAttr(e, v);
}

std::int32_t CHero::GetSkillWuXing(std::int32_t e) const { return e >= 1 && e <= 11 ? m_HeroInfo->GetWuXing(e) : 0; }

void CHero::SetSkillWuXing(std::int32_t e, std::int32_t v) {
    if (e >= 1 && e <= 11) m_HeroInfo->SetWuXing(e, v);
}

std::int32_t CHero::GetFightLv1(std::int32_t e) const {
    return e >= 1 && e <= 8 ? m_HeroInfo->m_cFightLV1->GetData(e, DataWeight::DataFlag_Max) : 0;
}

CHero::SStoreIntData CHero::GetAttrLv1(std::int32_t n) const {
    return n >= eFightingLV1_GenGu && n <= eFightingLV1_JiMing ? m_HeroInfo->m_cFightLV1->Record(n) : SStoreIntData{};
}

float CHero::GetFloatAttr(std::int32_t e) const { return m_HeroInfo->m_cFightLV2->GetFloatDataEx(e); }

std::int32_t CHero::GetAttribute(std::int32_t e) const { return stage::FloatToInt32(GetFloatAttr(e)); }

// ---- skills and slots

CCharSkill* CHero::GetSkillByID(std::int64_t id) const {
    if (id < 1) return nullptr;
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill && skill->GetSkillID() == id) return skill.get();
    }
    return nullptr;
}

std::int64_t CHero::GetSelSkill(std::int32_t eType) const {
    return ValidSlot(eType) ? m_HeroInfo->m_vSelSkill[static_cast<std::size_t>(eType)] : 0;
}

void CHero::SetSelSkill(std::int32_t eType, std::int64_t id) {
    if (!ValidSlot(eType)) return;
    // An id below 1 empties the slot and needs no check; a skill the hero lacks is refused and the
    // slot keeps its old one.
    if (id >= 1 && !HaveThisSkill(id)) return;
    m_HeroInfo->m_vSelSkill[static_cast<std::size_t>(eType)] = id;
}

bool CHero::IsSelSkill(std::int64_t id) const { return GetSelSkillIndex(id) < eSel_max; }

// Returns the first slot holding the id, or eSel_max when none does, which is what IsSelSkill
// tests. Asking for 0 finds a slot that holds 0.
std::int32_t CHero::GetSelSkillIndex(std::int64_t id) const {
    for (std::int32_t i = 0; i < eSel_max; ++i) {
        if (GetSelSkill(i) == id) return i;
    }
    return eSel_max;
}

std::int32_t CHero::GetEmptySkillIndex() const {
    // Only the slots from eSel_WaiGong to eSel_JueJi are searched; eSel_max means they are all
    // taken.
    for (std::int32_t i = eSel_WaiGong; i <= eSel_JueJi; ++i) {
        if (GetSelSkill(i) <= 0) return i;
    }
    return eSel_max;
}

std::int32_t CHero::GetSelSkillCount() const {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i < eSel_max; ++i) n += GetSelSkill(i) > 0 ? 1 : 0;
    return n;
}

std::int32_t CHero::GetWaiGongSelSkillCount() const {
    std::int32_t n = 0;
    for (std::int32_t i = eSel_WaiGong; i <= eSel_WaiGong2; ++i) n += GetSelSkill(i) > 0 ? 1 : 0;
    return n;
}

std::int32_t CHero::GetSelectSkillLevel(std::int32_t eType) const {
    const std::int64_t id = GetSelSkill(eType);
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill && skill->GetSkillID() == id) return skill->GetSkillLv();
    }
    // An empty slot or a skill no longer in the learned list counts as level 1.
    return 1;
}

std::int32_t CHero::GetSelSkillMaxLevel() const {
    std::int32_t best = 1;
    // Runs over the whole learned list, whether or not a skill sits in a slot; the answer is at
    // least 1.
    for (const HeroInfo::SkillPtr& skill : m_HeroInfo->m_lstSkillID) {
        if (skill && skill->GetSkillID() > 0) best = std::max<std::int32_t>(best, skill->GetSkillLv());
    }
    return best;
}

// The first slot in order whose skill has a known child type decides. A custom skill without a
// record is passed over and not looked up in the skill table; 0 means no slot gave a type.
std::int32_t CHero::GetSelSkillChildType() const {
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (std::int32_t i = eSel_WaiGong; i <= eSel_JueJi; ++i) {
        const std::int64_t id = GetSelSkill(i);
        if (id <= 0) continue;
        if (custom.IsCustomSkill(id)) {
            if (const CCustomSkill* skill = custom.GetCustomSkill(id)) return hero_rows::CustomChildType(*skill);
            continue;
        }
        if (const std::optional<std::int32_t> type = hero_rows::SkillChildType(id)) return *type;
    }
    return 0;
}

void CHero::InitManulSkill() {
    HeroInfo& h = *m_HeroInfo;
    // The lists are emptied first, so a repeated call rebuilds them instead of adding the skills
    // twice.
    h.m_dicSkillList.Clear();
    h.m_lstManulSkillID.clear();
    h.m_lstPassiveSkillID.clear();
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    for (const HeroInfo::SkillPtr& skill : h.m_lstSkillID) {
        if (!skill) continue;
        const std::int64_t id = skill->GetSkillID();
        std::optional<std::int32_t> type;
        if (custom.IsCustomSkill(id)) {
            if (const CCustomSkill* row = custom.GetCustomSkill(id)) type = hero_rows::CustomSkillType(*row);
        } else {
            type = hero_rows::SkillType(id);
        }
        // A skill whose type cannot be found stays learned but enters none of the typed lists.
        if (!type) continue;
        h.InsertTypeSkill(static_cast<eHeroSkillType>(*type), skill);
        // Every type but eType_WaiGong counts as passive here.
        if (*type != eType_WaiGong) h.m_lstPassiveSkillID.push_back(id);
    }
}

void CHero::CheckQuality() {
    const std::optional<std::int32_t> max = hero_rows::WuXingQualityMax(GetBaseAttribute(eFightingLV1_WuXin));
    // The quality keeps only the low 16 bits of the table's value, so 65537 would give 1. Without
    // a row the quality is also 1.
    SetQuality(max ? static_cast<std::int32_t>(static_cast<std::uint16_t>(*max)) : 1);
}

bool CHero::IsCanExperience() const {
    const std::int32_t state = State();
    return state != eHS_Experience && state != eHS_ExperienceDead && state != eHS_WaitPickUp;
}

void CHero::FillProRecord(S_HeroProData& out) const {
    out.lHeroOnlyID = OnlyID();
    for (std::size_t i = 0; i < out.lstHeroProLv2.size(); ++i) {
        // The record's array starts at 0 and the attributes at 1, so element 0 takes attribute 1.
        // Values are the whole numbers of GetAttribute, not the floats.
        out.lstHeroProLv2[i] = GetAttribute(static_cast<std::int32_t>(i) + 1);
    }
}

void CHero::InstallHeroDataRows() {
    HeroDataInfo::HeroRows& rows = HeroDataInfo::Rows();
    // These rows let HeroDataInfo make heroes and fill records without calling CHero directly.
    rows.makeHero = [](const S_Hero& record) -> std::shared_ptr<CHero> {
        // Turning the unique_ptr into a shared_ptr is what lets State() find the hero's owner
        // later.
        std::shared_ptr<CHero> hero = Make();
        // With false the new hero holds only its record; the derived values must be built before
        // they are read.
        hero->SetServerData(record, false);
        return hero;
    };
    rows.fillRecord = [](const CHero& hero, S_Hero& record) { hero.FillServerRecord(record); };
}
