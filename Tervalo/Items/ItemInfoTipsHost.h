#pragma once
// What the item tips screen asks of other parts of the game. The
// bag screen's answers (ItemTipsBagHost): whether it is in give mode or on a
// quick-sell page, a cell's index, selecting a cell again and opening the
// quick-sell screen. The skill
// tooltip texts of the hero manager (ItemTipsSkillHost). The bases answer
// as a game without those parts would: no bag screen shown, empty texts;
// the game installs its own (HostSlot).

#include <cstdint>
#include <memory>
#include <string>

class CCharItem;
class CHero;
class CItemPair;

namespace stage {
class SceneNode;
}

class ItemTipsBagHost {
public:
    virtual ~ItemTipsBagHost() = default;
    // StoreLogic.Give: the bag is in give mode.
    virtual bool Give() { return false; }
    // StoreLogic.IsQuickSellPage.
    virtual bool IsQuickSellPage() { return false; }
    // StoreLogic.ShowItemTipsInfo while the bag screen is shown: selects the
    // cell at that index again (the last one past the end).
    virtual void ShowItemTipsInfo(std::int32_t /*nIndex*/) {}
    // StoreLogic.GetItemShowIndex while the bag screen is shown; -1 otherwise.
    virtual std::int32_t GetItemShowIndex(const CCharItem& /*item*/) { return -1; }
    // QuickSellLogic.ShowQuickSellItem: the quick-sell screen for an item
    // type (equipment 10, skill 11).
    virtual void ShowQuickSellItem(std::int32_t /*nItemType*/) {}
};

class ItemTipsSkillHost {
public:
    virtual ~ItemTipsSkillHost() = default;
    // GameHeroMgr.GetSkillAddProInfo: the attribute bonus text of a skill
    // (a table skill id or a custom skill's only id).
    virtual std::string GetSkillAddProInfo(std::int64_t /*lSkillID*/) { return {}; }
    // GameHeroMgr.GetSkillKeZhiInfo: the skill's relation text.
    virtual std::string GetSkillKeZhiInfo(std::int64_t /*lSkillID*/) { return {}; }
    // GameHeroMgr.GetCustomTrickAddProInfoEx: a custom skill's trick text.
    virtual std::string GetCustomTrickAddProInfoEx(std::int64_t /*lOnlyID*/) { return {}; }
};

class ItemUseHost {
public:
    virtual ~ItemUseHost() = default;
    // LiveSkillLogic.ShowLiveSkill(eLiveSkill_Book, book, no parent, reset):
    // the life-skill screen opens on reading the book.
    virtual void ShowReadingPage(std::int32_t /*nBookID*/) {}
    // CHero.GetDanYaoUseCount: how often the hero has taken the pill.
    virtual std::int32_t GetDanYaoUseCount(const CHero& /*hero*/, const CItemPair& /*row*/) { return 0; }
    // HeroEquipItemCtrl.UpdateHeroEquipInfo on a level-up row (the widget
    // added when missing; it keeps the bag's item), and its selection sprite.
    virtual void FillEquipRow(stage::SceneNode& /*row*/, const std::shared_ptr<CCharItem>& /*item*/) {}
    virtual void SetEquipRowPicked(stage::SceneNode& /*row*/, bool /*bPicked*/) {}
};
