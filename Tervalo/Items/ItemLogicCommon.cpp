/*
 * Turns item and secret changes into floating tips, works out the bag's capacity and orders the
 * codex screens. A change runs from the table row through a coloured name and a string-table text
 * to the tip, after which item changes also check the suit unlock; the screens are then asked to
 * refresh. Nothing is cached here: role, roster, quest counts and rules are read from their
 * singletons on each call. The codex comparisons share one scheme, active entries first and then
 * quality and id, and differ in the codex type they pass.
 */
#include "Tervalo/Items/ItemLogicCommon.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/ui/Markup.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/SortKey.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CSkillSecretTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using logicrows::ItemPair;
using sortkey::CompareKeys;
using sortkey::FirstWhen;
using sortkey::SortKey;

// The cells everyone starts with; GetBagCount adds the bought and genius cells to them.
constexpr std::int32_t kBaseBagCount = 300;

// The suit items of the main role's bag; 0 without the role or the bag.
std::int32_t SuitItemCount() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    return bag != nullptr ? bag->GetSuitItemCount() : 0;
}

std::string ColouredName(std::int32_t nQuality, const std::string& strName) {
    // The colour code opens the name and [-] closes it, so text that follows keeps its own colour.
    return stage::Format("{0}{1}[-]", LogicCommon::GetQualityColor(nQuality), strName);
}

// The hero's name in its quality colour, for item 4; "" without the hero.
std::string HeroName(std::int64_t lHeroOnlyID) {
    // Ids below 1 name no hero. The empty result matters to both ShowGetItem functions, which show
    // no tip for item 4 without a hero name.
    if (lHeroOnlyID < 1) return {};
    const auto hero = GameHeroMgr::Instance().FindHero(lHeroOnlyID, false);
    const auto& heroes = CHeroTable::Instance();
    const auto row = (hero && heroes) ? heroes->GetHeroPair(hero->ID()) : nullptr;
    if (!row) return {};
    std::string name;
    // The hero with id 1 bears the role's own name, escaped so that markup characters in it are
    // shown as text. If the role is absent or its name is empty, the table's name is used.
    if (hero->ID() == 1) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster())
            name = stage::Markup::Escape(role->GetName());
    }
    if (name.empty()) name = row->GetHeroName();
    return ColouredName(hero->GetQuality(), name);
}

// A gain or loss text of the string table with the name and amount; a
// text that asks for more than those two is logged and shows nothing.
std::string GainText(int nString, const std::string& strName, std::int64_t lAmount) {
    std::string out;
    // TryFormat reports a text that does not fit its arguments instead of formatting it, so a bad
    // table entry costs one tip and leaves a log line with the string's id.
    if (!stage::TryFormat(out, LogicCommon::TableString(nString), strName, lAmount)) {
        DebugCustom::LogError("ItemLogicCommon: string " + std::to_string(nString) + " is no gain text");
        return {};
    }
    return out;
}

// The one gate for tips: an empty string means nothing to say, which is how the helpers above
// signal a missing hero or an unusable text.
void ShowTip(const std::string& strTip) {
    if (!strTip.empty()) LogicCommon::ShowTips(strTip);
}

// The codex type of heroes; the item comparisons below pass 2 to 7 from the same numbering.
constexpr std::int32_t kTuJianHero = 1;

// The codex key: skipped without the role.
int ActiveFirst(std::int32_t nType, std::int32_t nLeft, std::int32_t nRight) {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return 0;
    // Yields 0 when both entries are active or both are not, which leaves the order to the keys
    // that follow.
    return FirstWhen(role->IsActiveTuJian(nType, nLeft), role->IsActiveTuJian(nType, nRight));
}

std::int64_t CodexQuality(const CItemPair& p) { return p.RandQuality(0); }
std::int64_t RowID(const CItemPair& p) { return p.m_nID; }
// Quality is compared first, and rows of equal quality fall to their ids, which keeps their order
// stable from one sort to the next.
constexpr std::array<SortKey<CItemPair>, 2> kCodexItem{{{CodexQuality, true}, {RowID, false}}};

int CodexItem(std::int32_t nType, const CItemPair& l, const CItemPair& r) {
    // Any nonzero result settles the order here, so quality and id count only between entries of
    // equal codex state.
    if (const int c = ActiveFirst(nType, l.m_nID, r.m_nID)) return c;
    return CompareKeys<CItemPair>(l, r, kCodexItem);
}

std::int64_t HeroQuality(const CHeroPair& p) { return p.GetQuality(); }
std::int64_t HeroID(const CHeroPair& p) { return p.m_nID; }
constexpr std::array<SortKey<CHeroPair>, 2> kCodexHero{{{HeroQuality, true}, {HeroID, false}}};

}  // namespace

// bShow silences the tip alone: the suit check and the refresh still run, so a silent gain can
// open the unlock as well.
void ItemLogicCommon::ShowGetItem(std::int32_t nItemID, std::int32_t nValue, bool bShow, std::int64_t lHeroOnlyID,
                                  std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return;
    if (bShow) {
        std::string tip;
        // Items 1 to 3 skip the string table: the tip is just the name followed by the amount as
        // GET_SHOW_INT writes it.
        if (nItemID >= 1 && nItemID <= 3) {
            tip = stage::Format("{0}{1}", row->GetItemName(), LogicCommon::GET_SHOW_INT(nValue));
        } else {
            const bool bHero = nItemID == 4;
            const std::string hero = bHero ? HeroName(lHeroOnlyID) : std::string();
            // A hero, or a call without a quality of 1 or more, takes the row's first quality for
            // the colour.
            const std::int32_t q = (bHero || nQuality < 1) ? row->GetFirstQuality() : nQuality;
            // The sign picks the text and the amount is shown without it, so -3 gives the removal
            // text with 3. The value is widened before abs because the lowest 32-bit number has no
            // positive counterpart in 32 bits.
            if (!bHero || !hero.empty())
                tip = hero + GainText(nValue > 0 ? eEnumType_AddItemInfo : eEnumType_RemoveItemInfo, ColouredName(q, row->GetItemName()),
                                      std::abs(std::int64_t(nValue)));
        }
        ShowTip(tip);
    }
    CheckGetSuitItem(row.get());
    UIUpdate::Instance().NeedUpdateUI(true);
}

// Works like ShowGetItem, but items 1 to 3 also get their quality colour, and other items except
// heroes take their coloured name from GetItemColorName.
void ItemLogicCommon::ShowGetItem_Quality(std::int32_t nItemID, std::int32_t nValue, bool bShow,
                                          std::int64_t lHeroOnlyID, std::int32_t nQuality) {
    const auto row = ItemPair(nItemID);
    if (!row) return;
    if (bShow) {
        std::string tip;
        if (nItemID >= 1 && nItemID <= 3) {
            tip = stage::Format("{0}{1}[-]{2}", LogicCommon::GetQualityColor(row->GetFirstQuality()),
                                row->GetItemName(), LogicCommon::GET_SHOW_INT(nValue));
        } else {
            const bool bHero = nItemID == 4;
            const std::string hero = bHero ? HeroName(lHeroOnlyID) : std::string();
            const std::string name = bHero ? ColouredName(row->GetFirstQuality(), row->GetItemName())
                                           : LogicCommon::GetItemColorName(nItemID, nQuality);
            if (!bHero || !hero.empty()) tip = hero + GainText(eEnumType_AddItemInfo, name, nValue);
        }
        ShowTip(tip);
    }
    CheckGetSuitItem(row.get());
    UIUpdate::Instance().NeedUpdateUI(true);
}

// Unlike the item functions, a secret without a table row still refreshes the screens; only an id
// below 1 returns early.
void ItemLogicCommon::ShowGetSecret(std::int32_t nSecretID, std::int32_t nValue, bool bShow) {
    if (nSecretID < 1) return;
    const auto& secrets = CSkillSecretTable::Instance();
    const auto row = secrets ? secrets->GetSkillSecretPair(nSecretID) : nullptr;
    if (bShow && row) {
        // Qualities below 1 are raised to 1, so the name gets a colour of the lowest real quality.
        const std::string name = ColouredName(std::max(row->m_nQuality, 1), row->m_strName);
        // A value of 2 shows the gain text with 2, and -2 the removal text with 2; a value of 0
        // also takes the removal text. Negating as 64 bits keeps the lowest 32-bit value from
        // overflowing.
        ShowTip(nValue >= 1 ? GainText(eEnumType_AddItemInfo, name, nValue)
                            : GainText(eEnumType_RemoveItemInfo, name, -std::int64_t(nValue)));
    }
    UIUpdate::Instance().NeedUpdateUI(true);
}

void ItemLogicCommon::CheckGetSuitItem(const CItemPair* pRow) {
    if (pRow == nullptr || !pRow->IsSuit()) return;
    GameQuestMgr& quests = GameQuestMgr::GetInstance();
    const std::int32_t quest = CommonXML::Instance().m_nHeroExclusiveOpenSysVar;
    // The quest count serves as the flag that the unlock has happened, so later suit gains stop
    // here. 49 suit items are too few; the 50th passes.
    if (quests.GetQuestCount(quest) >= 1 || SuitItemCount() <= 49) return;
    // The flag is set before the main screen is told, so the unlock is recorded even when that
    // screen does not exist.
    quests.SetQuestCount(quest, 1, false);
    if (GameMainLogic* hud = GameMainLogic::GetInstance())
        hud->VersionByServerControl(TableCommon::Instance().Player().VersionByServerContorl());
}

std::int32_t ItemLogicCommon::GetBagCount() {
    const CommonXML& rules = CommonXML::Instance();
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    // Without a role, or with a negative count, the bought cells are 0, so they can never shrink
    // the base.
    std::int32_t bought = std::max(0, role ? role->GetBagCount() : 0);
    // Both caps apply only when they are above 0, and this one limits the bought cells before the
    // sum. With 50 bought, a cap of 40 and 10 genius cells the capacity is 10 + 40 + 300 = 350,
    // unless the total cap is lower.
    if (rules.m_nMaxItemBagCount > 0) bought = std::min(bought, rules.m_nMaxItemBagCount);
    std::int32_t capacity = GameHeroMgr::Instance().GetGeniusBagCount() + bought + kBaseBagCount;
    if (rules.m_nBagMaxCount > 0) capacity = std::min(capacity, rules.m_nBagMaxCount);
    return capacity;
}

// Follows the same steps as CodexItem, but on hero rows with their own keys.
int ItemLogicCommon::ComHero(const CHeroPair& left, const CHeroPair& right) {
    if (const int c = ActiveFirst(kTuJianHero, left.m_nID, right.m_nID)) return c;
    return CompareKeys<CHeroPair>(left, right, kCodexHero);
}

// The number is the codex type whose active entries come first; giving a comparison another type
// would sort it by the wrong set of activations.
int ItemLogicCommon::SortSkillItem(const CItemPair& left, const CItemPair& right) { return CodexItem(2, left, right); }
int ItemLogicCommon::SortEquipItem(const CItemPair& left, const CItemPair& right) { return CodexItem(3, left, right); }
int ItemLogicCommon::SortJiuItem(const CItemPair& left, const CItemPair& right) { return CodexItem(4, left, right); }
int ItemLogicCommon::SortFoodItem(const CItemPair& left, const CItemPair& right) { return CodexItem(5, left, right); }
int ItemLogicCommon::SortDanYaoItem(const CItemPair& left, const CItemPair& right) { return CodexItem(6, left, right); }
int ItemLogicCommon::SortMaterialItem(const CItemPair& left, const CItemPair& right) {
    return CodexItem(7, left, right);
}
