/*
 * Connects the shared table rules to the game's tips screen, name lists, fight formula and quest
 * requests. Most calls are passed straight through. Showing a tip takes two steps, first finding
 * the text and then the screen, and either one missing ends the call quietly for the caller.
 */
#include "Tervalo/GameFlow/GameTableCommonServices.h"

#include <memory>

#include "Tervalo/Quests/TaskPoolNet.h"
#include "Fight/CFormula.h"
#include "Tervalo/Account/BaiJiaXingXML.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Logging/DebugCustom.h"

void GameTableCommonServices::ShowTips(std::int32_t nTextID) {
    const std::shared_ptr<CStringTable>& strings = CStringTable::Instance();
    // A missing table and a missing entry both end up as an empty string, so the one check below
    // handles both and logs the id.
    const std::string text = strings ? strings->GetString(nTextID) : std::string();
    if (text.empty()) {
        DebugCustom::LogWarning("TableCommon tip " + std::to_string(nTextID) + " has no text");
        return;
    }
    // The text is not queued: a tip asked for before the screen exists is lost without a log line.
    if (MessageTipsLogic* tips = MessageTipsLogic::GetInstance()) tips->ShowTips(text);
}

std::string GameTableCommonServices::GetBornName() const { return BaiJiaXingXML::GetBornName(); }

double GameTableCommonServices::Formular_SkillProAdd(std::int32_t nBase, std::int32_t nLevel, float fMod,
                                                     std::int32_t nProIndex, std::int32_t nAddSkillStarValue,
                                                     std::int32_t nSkillStarLvUpScale) const {
    // The star scale arrives as an integer but the formula takes a float, so it is converted here;
    // whole numbers up to 16777216 convert exactly.
    return CFormula::Formular_SkillProAdd(nBase, nLevel, fMod, nProIndex, nAddSkillStarValue,
                                          static_cast<float>(nSkillStarLvUpScale));
}

void GameTableCommonServices::ReqGiveItem(std::int32_t nNpcID, std::int32_t nItemID, std::int32_t nCount,
                                          bool bExchange) {
    TaskPoolNet::ReqGiveItem(nNpcID, nItemID, nCount, bExchange);
}
