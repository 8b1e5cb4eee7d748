#pragma once
// The services of the layers above that the shared table rules call: tips,
// the give request, the quest order, generated names, the skill formula and
// the hero of the battle screen. Installed at start-up; this base shows and
// sends nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TervaloUtil/Records/CNpcEventInfo.h"

class TableCommonServices {
public:
    virtual ~TableCommonServices() = default;

    // A floating tip with the text table's entry of that number.
    virtual void ShowTips(std::int32_t /*nTextID*/) {}
    virtual void ReqGiveItem(std::int32_t /*nNpcID*/, std::int32_t /*nItemID*/, std::int32_t /*nCount*/,
                             bool /*bExchange*/) {}
    virtual void SortQuestEvent(std::vector<CNpcEventInfo>& /*lst*/) const {}
    virtual std::string GetBornName() const { return {}; }
    virtual double Formular_SkillProAdd(std::int32_t /*nBase*/, std::int32_t /*nLevel*/, float /*fMod*/,
                                        std::int32_t /*nProIndex*/, std::int32_t, std::int32_t) const {
        return 0.0;
    }
    // The skill value of the hero shown in the battle screen; empty without one.
    virtual std::optional<std::int32_t> BattleHeroSkillValue(std::int64_t /*nSkillID*/) const { return std::nullopt; }
};
