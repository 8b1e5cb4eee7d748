#pragma once
// The game's services for the shared table rules: the floating tips of the
// tips screen with the text table's entry, the generated name of the name
// lists, the skill bonus formula of the fight library, the give request
// of the quest requests and the roster's skill value of the battle
// screen's hero. The quest order belongs to the NPC manager, not
// built yet: they keep the base's answers.

#include "TervaloUtil/Common/TableCommonServices.h"

class GameTableCommonServices : public TableCommonServices {
public:
    // Nothing for a text the table lacks or before the tips screen exists.
    void ShowTips(std::int32_t nTextID) override;
    std::string GetBornName() const override;
    // Request 118.
    void ReqGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount, bool bExchange) override;
    double Formular_SkillProAdd(std::int32_t nBase, std::int32_t nLevel, float fMod, std::int32_t nProIndex,
                                std::int32_t nAddSkillStarValue, std::int32_t nSkillStarLvUpScale) const override;
    // The roster's value of the skill for the battle screen's hero.
    std::optional<std::int32_t> BattleHeroSkillValue(std::int64_t nSkillID) const override;
};
