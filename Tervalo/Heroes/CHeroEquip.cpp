// The six equipment slots of a hero: putting pieces on and taking them off
// with the bag and the main hero's model, the worn pieces' model resources,
// the active suit bonuses, the weapon classes with the animation suffixes
// they select, and the red dots of the equipment page.

#include "Tervalo/Heroes/CHero.h"

#include "Stage/runtime/Narrowing.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "TervaloUtil/Tables/CEquipTable.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CHero_WuXingTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CQualityTable.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/CSuitTable.h"
#include "TervaloUtil/Tables/eWeaponType.h"
#include "Fight/Fight.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>

namespace {

// Slots run from 0 to eMaxPart - 1. eMaxPart is refused here because PartOfEquipType and
// GetEquipPart use it to answer that there is no slot. AddEquip and UnEquip rely on this test
// before they use GetEquip's result without a null check.
bool ValidPart(std::int32_t nPart) { return nPart >= 0 && nPart < eMaxPart; }

// Null stands for a missing table as well as a missing row, so callers test the result once and
// never touch the table themselves.
std::shared_ptr<const CItemPair> ItemRow(std::int32_t nItemID) {
    const std::shared_ptr<CItemTable>& table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

std::shared_ptr<const CEquipPair> EquipRow(std::int32_t nItemID) {
    const std::shared_ptr<CEquipTable>& table = CEquipTable::Instance();
    return table ? table->GetEquipPair(nItemID) : nullptr;
}

// The model resource of a worn piece: its suit-equipment row for its level,
// or its equipment row; none without the row.
std::optional<std::int32_t> ResourceOf(const CCharItem& item) {
    // Below 1 the piece belongs to no suit and its item id alone picks the row. From 1 up the row
    // depends on item id and level together, so the same suit piece can have another model at
    // another level.
    if (item.m_nSuitID < 1) {
        const std::shared_ptr<const CEquipPair> row = EquipRow(item.m_nItemID);
        if (!row) return std::nullopt;
        return row->m_nResID;
    }
    const std::shared_ptr<CSuitEquipTable>& table = CSuitEquipTable::Instance();
    const std::shared_ptr<const CSuitEquipPair> row =
        table ? table->GetSuitEquipPairByLevel(item.m_nItemID, item.m_nLevel) : nullptr;
    if (!row) return std::nullopt;
    return row->m_nResID;
}

bool IsHoldRun(const std::string& a) { return a == GlobleConfig::s_strWarn; }
bool IsAttack(const std::string& a) { return a == GlobleConfig::s_strAttack; }
bool IsStand(const std::string& a) { return a == GlobleConfig::s_strStand; }

// The suffix of a weapon class for an action that takes one; gloves only
// for the stand action unless bGloveAlways.
std::string ClassSuffix(std::int32_t w, const std::string& strAction, bool bGloveAlways) {
    // eWeaponType_Qiang has no case and falls to the empty suffix, just as eWeaponType_Max does.
    // With bGloveAlways false, gloves give "_glove" for the stand action but nothing for an
    // attack.
    switch (w) {
        case eWeaponType_QuanTao: return bGloveAlways || IsStand(strAction) ? "_glove" : "";
        case eWeaponType_Dao: return "_knife";
        case eWeaponType_Jian: return "_sword";
        case eWeaponType_GunZhang: return "_stick";
        case eWeaponType_AnQi: return "_darts";
        default: return "";
    }
}

std::string WithCombo(std::string suffix, const std::string& strAction, bool bComb) {
    // Only an attack that is part of a combo is extended. The suffix itself is not looked at, so
    // "_sword" becomes "_sword_comb" and an empty suffix becomes "_comb" alone.
    if (!IsAttack(strAction) || !bComb) return suffix;
    suffix += "_comb";
    DebugCustom::Log("动作连击:" + suffix);
    return suffix;
}

// Outside battle no action passes. The action tested by IsHoldRun is not listed because both
// callers answer it before they come here.
bool TakesSuffix(const std::string& strAction, bool inBattle) {
    return inBattle && (IsAttack(strAction) || IsStand(strAction) || CHero::IsWeaponAction(strAction));
}

}  // namespace

// Child types without a case, such as 5 or 8, give eWeaponType_Max. ClassSuffix turns that into an
// empty suffix, so an unlisted child type needs no handling of its own.
std::int32_t CHero::WeaponTypeOfChildType(std::int32_t nChildType) {
    switch (nChildType) {
        case 1: return eWeaponType_QuanTao;
        case 2: return eWeaponType_Dao;
        case 3: return eWeaponType_GunZhang;
        case 4: return eWeaponType_Jian;
        case 7: return eWeaponType_AnQi;
        case 9: return eWeaponType_Qiang;
        default: return eWeaponType_Max;
    }
}

// Equip types count from 1 and slots from 0, so a type must pass through here before it is used as
// a slot. Types outside 1 to 6 give eMaxPart, which ValidPart refuses.
std::int32_t CHero::PartOfEquipType(std::int32_t nEquipType) {
    switch (nEquipType) {
        case 1: return erBangle;
        case 2: return eRing;
        case 3: return eWeaponItemPart;
        case 4: return eAccouterment;
        case 5: return eArmourPart;
        case 6: return eShoePart;
        default: return eMaxPart;
    }
}

// Compares nOnlyInt and not the item id, so two pieces of the same item can be told apart. The
// first match in slot order is returned, and eMaxPart means the piece is not worn.
std::int32_t CHero::GetEquipPart(std::int64_t lItemOnlyID) const {
    for (std::int32_t part = 0; part < eMaxPart; ++part) {
        const CCharItem* item = GetEquip(part);
        if (item != nullptr && !item->IsNull() && item->nOnlyInt == lItemOnlyID) return part;
    }
    return eMaxPart;
}

// ---- on and off

void CHero::AddEquip(std::int32_t nPart, std::int32_t nEquipID) {
    // The created item lives only as long as this call. That is enough because the overload works
    // on its own copy and fills the slot from that. An id that yields no item is logged and leaves
    // the slot as it was.
    const std::shared_ptr<CCharItem> item = LogicCommon::CreateItem(nEquipID, 1, 1, nullptr, false);
    if (!item) {
        DebugCustom::LogError("createitem error,itemid= " + std::to_string(nEquipID));
        return;
    }
    AddEquip(nPart, item.get());
}

// The order is: copy the item, send the worn piece back, fill the slot, recompute, then take the
// new piece out of the bag. Without a main role an empty slot can still be filled, but the bag,
// effect and model steps are left out.
bool CHero::AddEquip(std::int32_t nPart, const CCharItem* pItem) {
    if (!ValidPart(nPart) || pItem == nullptr) return false;
    // The caller's item may be the bag's own, which the pop below frees.
    const std::shared_ptr<CCharItem> put = std::make_shared<CCharItem>();
    put->InitData(*pItem);
    // A worn piece that cannot go back to the bag stays worn: writing over
    // it would lose it.
    const CCharItem* worn = GetEquip(nPart);
    // UnEquip gets false because the Update below covers the removal and the new piece in one
    // recompute. An entry that is null or has no positive nOnlyInt skips the call, since UnEquip
    // would answer false and that would read as a refusal.
    if (!worn->IsNull() && worn->nOnlyInt > 0 && !UnEquip(nPart, false)) {
        DebugCustom::LogError("AddEquip: part " + std::to_string(nPart) + " keeps its piece");
        return false;
    }
    GetEquip(nPart)->InitData(*put);
    // The recompute reads the slots, so it has to follow the line that fills this one.
    Update();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (CPack* bag = role ? role->GetBag() : nullptr) {
        // Counted after the old piece went back and before the new one leaves. Once the pop has
        // run, the count alone can't tell whether the bag had been full: 0 before and 1 after
        // means this piece made the room.
        const std::int32_t freeBefore = ItemLogicCommon::GetNullBagCount(*bag);
        bag->PopItemByOnlyID(put->nOnlyInt, false, true);
        role->RemoveNewAddItem(put->nOnlyInt);
        if (freeBefore == 0 && role->CurItemNoPush()) {
            const std::shared_ptr<CCharItem> held = role->CurItemNoPush();
            role->CurItemNoPush(nullptr);
            if (ItemLogicCommon::GetNullBagCount(*bag) > 0) role->AddItem(held, 1, eType_Pack, false, false, false, -1);
        }
        if (role->IsOpenSpeWeapon()) HeroData::GetInstance().UpdateHeroEffect();
        if (IsMainHero()) {
            // A piece without a resource row is still worn; only the model change is left out, and
            // the model keeps its look.
            if (const std::optional<std::int32_t> res = ResourceOf(*put)) {
                role->ChangeEquip(nPart, *res, -1, role->GetEntity().get());
            }
        }
    }
    return true;
}

// Without a main role the piece stays worn: its bag would be missing and
// the piece lost.
bool CHero::UnEquip(std::int32_t nPart, bool bUpdate) {
    if (!ValidPart(nPart)) return false;
    CCharItem* item = GetEquip(nPart);
    if (item->nOnlyInt <= 0 || item->IsNull()) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) {
        DebugCustom::LogError("UnEquip: no main role to take the piece");
        return false;
    }
    // The bag gets a new item built from the slot's data, because the slot's own object stays with
    // the hero and is wiped on the next line. Clearing first would hand over an empty piece.
    role->AddItem(LogicCommon::CreateItem(item), 1, eType_Pack, false, true, false, -1);
    item->Clear();
    if (IsMainHero()) role->UnEquip(nPart);
    if (bUpdate) Update();
    return true;
}

void CHero::UnAllEquip() {
    // Empty slots answer false before anything happens, so Update runs once for each piece that
    // really comes off. Without a main role every piece stays on.
    for (std::int32_t part = 0; part < eMaxPart; ++part) UnEquip(part, true);
}

// ---- models

CHero::ResInfo CHero::GetHeroEquipResInfo() const {
    // The pairs come out in rising slot order. A slot that is empty or whose piece has no resource
    // row is simply absent, so a pair's position says nothing about its slot.
    ResInfo out;
    for (std::int32_t part = 0; part < eMaxPart; ++part) {
        const CCharItem* item = GetEquip(part);
        if (item == nullptr || item->IsNull()) continue;
        if (const std::optional<std::int32_t> res = ResourceOf(*item)) out.emplace_back(part, *res);
    }
    return out;
}

void CHero::UpdateEquipModel() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    const ResInfo res = GetHeroEquipResInfo();
    // Only the weapon and armour slots are sent to the model, although the list can hold the
    // others too. A slot missing from the list is not reset here.
    for (const std::int32_t part : {static_cast<std::int32_t>(eWeaponItemPart), static_cast<std::int32_t>(eArmourPart)}) {
        const auto at = std::find_if(res.begin(), res.end(), [part](const auto& e) { return e.first == part; });
        if (at != res.end()) role->ChangeEquip(part, at->second, -1, role->GetEntity().get());
    }
}

// ---- weapon classes and animation suffixes

std::int32_t CHero::GetWeaponType() const {
    // An empty slot and a missing item row both end as eWeaponType_Max. The class is read from the
    // item's row, while GetSkillType derives its class from a skill's child type.
    const CCharItem* weapon = GetEquip(eWeaponItemPart);
    const std::shared_ptr<const CItemPair> row = weapon && !weapon->IsNull() ? ItemRow(weapon->m_nItemID) : nullptr;
    return row ? row->m_nWeaponKind : eWeaponType_Max;
}

std::int32_t CHero::GetSkillType() const {
    Fight* fight = GameState::GetInstance().RunningFight();
    if (fight == nullptr) return eWeaponType_Max;
    const auto member = fight->TimeManger().GetMember(static_cast<std::uint64_t>(OnlyID()), false);
    if (!member) return eWeaponType_Max;
    std::int64_t id = GetSelSkill(member->m_nAttSkillIndex);
    // The walk runs only while no positive id is known, so a skill found through the member's own
    // index is kept. If the slots hold 0, 0 and 7, the third one sets 7 and the loop ends there.
    for (std::int32_t slot = eSel_WaiGong; id <= 0 && slot <= eSel_JueJi; ++slot) id = GetSelSkill(slot);
    if (id <= 0 || !HaveThisSkill(id)) return eWeaponType_Max;
    GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    std::optional<std::int32_t> child;
    // A custom skill carries its child type itself, while a table skill needs its row. If neither
    // gives one, child stays empty and the answer is eWeaponType_Max.
    if (custom.IsCustomSkill(id)) {
        if (const CCustomSkill* skill = custom.GetCustomSkill(id)) child = skill->nChildType;
    } else {
        child = hero_rows::SkillChildType(id);
    }
    return child ? WeaponTypeOfChildType(*child) : eWeaponType_Max;
}

bool CHero::IsWeaponAction(const std::string& a) {
    return a == GlobleConfig::s_strStriked || a == GlobleConfig::s_strMiss || a == GlobleConfig::s_strSpecialMiss ||
           a == GlobleConfig::s_strBlock || a == GlobleConfig::s_strSpecialBlock;
}

std::string CHero::GetWeaponTypeAction(const std::string& strAction, bool inBattle, bool bComb) const {
    const std::int32_t w = GetWeaponType();
    // Answered before the battle test, so this action gets its suffix outside a fight too. A worn
    // eWeaponType_Jian gives "_weapons", eWeaponType_GunZhang gives "_weaponl", and gloves give
    // nothing.
    if (IsHoldRun(strAction)) {
        if (w == eWeaponType_Dao || w == eWeaponType_Qiang || w == eWeaponType_Jian) return "_weapons";
        return w == eWeaponType_GunZhang ? "_weaponl" : "";
    }
    if (!TakesSuffix(strAction, inBattle)) return {};
    return WithCombo(ClassSuffix(w, strAction, false), strAction, bComb);
}

std::string CHero::GetSkillTypeAction(const std::string& strAction, bool inBattle, bool bComb) const {
    const std::int32_t s = GetSkillType();
    if (IsHoldRun(strAction)) {
        // Two sources meet here: the worn weapon decides on "_weapons", but the skill's class
        // decides on "_weaponl".
        const std::int32_t w = GetWeaponType();
        if (w == eWeaponType_Dao || w == eWeaponType_Qiang || w == eWeaponType_Jian) return "_weapons";
        return s == eWeaponType_GunZhang ? "_weaponl" : "";
    }
    if (!TakesSuffix(strAction, inBattle)) return {};
    // Passing true gives gloves their suffix for every action that takes one. A glove skill
    // attacking in a combo yields "_glove_comb", where GetWeaponTypeAction yields "_comb" for worn
    // gloves.
    return WithCombo(ClassSuffix(s, strAction, true), strAction, bComb);
}

bool CHero::IsEquipSpeWeapon() const {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role && role->IsOpenSpeWeapon() && GetOwnSpeWeapon() != nullptr;
}

CCharItem* CHero::GetOwnSpeWeapon() const {
    const CHeroPair* heroRow = hero_rows::HeroRow(ID());
    if (heroRow == nullptr || heroRow->m_nSpeWeaponID <= 0) return nullptr;
    CCharItem* weapon = GetEquip(eWeaponItemPart);
    const std::shared_ptr<const CEquipPair> row = weapon ? EquipRow(weapon->m_nItemID) : nullptr;
    // The worn piece must be flagged as a special weapon and also be the very one the hero's row
    // names, so another hero's special weapon gives null. The pointer leads into the slot itself,
    // so changes made through it change the worn piece.
    return row && row->m_bIsSpeWeapon && row->m_nID == heroRow->m_nSpeWeaponID ? weapon : nullptr;
}

// ---- suits

CHero::AttrMap CHero::GetSuitActiveProInfo(std::int32_t nSuitType) const {
    const SuitPieces groups = GetSuitItemInfo();
    AttrMap out;
    const std::shared_ptr<CSuitTable>& table = CSuitTable::Instance();
    if (!table) return out;
    for (const auto& [suitId, pieces] : groups) {
        const std::shared_ptr<const CSuitPair> suit = table->GetSuitPair(suitId);
        if (!suit) continue;
        for (const CSuitActive& entry : suit->lstSuitProperty) {
            if (entry.m_nAttrType != nSuitType) continue;
            // Each entry counts for itself the pieces that reach both its quality and its level.
            // If an entry needs 3 pieces of level 10 and the worn ones have levels 10, 12 and 8, n
            // is 2 and the entry stays inactive.
            const auto n = std::count_if(pieces.begin(), pieces.end(), [&](const CCharItem* p) {
                return p->m_nQuality >= entry.m_nQuality && p->m_nLevel >= entry.m_nLevel;
            });
            if (n < entry.m_nCount || entry.m_nProType <= 0 || entry.m_nProValue <= 0) continue;
            // Entries for the same property add up, within one suit and across suits: 50 and then
            // 30 for one m_nProType give 80.
            if (std::int32_t* sum = out.Find(entry.m_nProType)) {
                *sum += entry.m_nProValue;
            } else {
                out.Add(std::int32_t{entry.m_nProType}, std::int32_t{entry.m_nProValue});
            }
        }
    }
    return out;
}

// ---- red dots

bool CHero::IsHaveEquipItem(const std::vector<std::shared_ptr<CCharItem>>* lstItems) const {
    if (lstItems == nullptr || lstItems->empty()) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const bool speOpen = role && role->IsOpenSpeWeapon();
    for (const std::shared_ptr<CCharItem>& candidate : *lstItems) {
        if (!candidate) continue;
        const std::shared_ptr<const CItemPair> row = ItemRow(candidate->m_nItemID);
        if (!row || !row->IsEquip()) continue;
        const CCharItem* worn = GetEquip(PartOfEquipType(static_cast<std::int32_t>(row->EquipType())));
        // An empty slot needs no comparison; the first piece that fits it is enough.
        if (worn == nullptr || worn->IsNull()) return true;
        std::int32_t level = candidate->m_nLevel;
        // When the worn piece belongs to no suit, the candidate is judged by its equipment row's
        // level, or 1 without a row. A special weapon counts with its own level once the main role
        // has that feature open.
        if (worn->m_nSuitID < 1) {
            const std::shared_ptr<const CEquipPair> equip = EquipRow(candidate->m_nItemID);
            level = equip ? equip->m_nlevel : 1;
            if (equip && equip->m_bIsSpeWeapon && speOpen) level = candidate->m_nLevel;
        }
        const std::shared_ptr<const CItemPair> wornRow = ItemRow(worn->m_nItemID);
        // Pieces of another weapon kind are passed over, so a better weapon of a different class
        // raises no dot.
        if ((wornRow ? wornRow->m_nWeaponKind : 0) != row->m_nWeaponKind) continue;
        // Level decides first and quality only breaks a tie. Against a worn piece of level 20 and
        // quality 3, level 21 with quality 1 counts, level 20 with quality 4 counts, and level 19
        // with quality 5 does not.
        if (worn->m_nLevel < level || (worn->m_nLevel == level && worn->m_nQuality < candidate->m_nQuality)) return true;
    }
    return false;
}

bool CHero::IsCanOpePeiYang() const {
    const std::shared_ptr<CHero_WuXingTable>& table = CHero_WuXingTable::Instance();
    const std::shared_ptr<const CHero_WuXingPair> row =
        table ? table->GetHero_WuXingPair(GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    if (!row) return false;
    const std::shared_ptr<CQualityTable>& qualities = CQualityTable::Instance();
    const std::int32_t maxQuality = qualities ? qualities->m_nMaxQuality : 1;
    // A hero already at the quality table's maximum is refused: with a maximum of 6, quality 6
    // answers false. Without that table the maximum is taken as 1, which refuses every quality
    // from 1 up.
    if (GetQuality() > row->m_nQualityMax || GetQuality() >= maxQuality) return false;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr && bag->GetItemCount(static_cast<std::uint16_t>(row->m_nMaterialID)) >= row->m_nMaterialCnt;
}

bool CHero::IsCanShowBaseTips(const std::vector<std::shared_ptr<CCharItem>>* lstItems) const {
    // The list is tested before anything else, so an empty one answers false even when
    // IsCanOpePeiYang would answer true.
    if (lstItems == nullptr || lstItems->empty() || State() != eHS_Fight) return false;
    return IsHaveEquipItem(lstItems) || IsCanOpePeiYang();
}
