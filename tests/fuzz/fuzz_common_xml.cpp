// The game rules of Common.xml as they arrive in the XML pack: any text
// through the reader of all its sections, into a fresh set of defaults; then
// every field written as text and the lookups asked, as the game asks them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/CommonXMLSections.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLogs();
    auto rules = std::make_unique<CommonXML>();
    rules->LoadXML(stage::NullableString(std::string(reinterpret_cast<const char*>(data), size)));

    std::size_t written = 0;
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        if (f.Value != nullptr) written += f.Value(*rules).size();
    }
    for (std::int32_t n : {-1, 0, 1, 2, 5, 100, 1000000}) {
        rules->GetWishDiamondCount(n);
        rules->GetDoneRewardRate(n);
        rules->GetMutExpItem(n);
        rules->GetMutLiLianExpItem(n);
        rules->GetMutExpItemID(n);
        rules->GetMutExpItemIDByMut(n);
        rules->GetMutLiLianExpItemID(n);
        rules->GetMutLiLianExpItemIDByMut(n);
        rules->IsTreasureBoxItem(n);
        rules->GetCharAttrValue1(n);
        rules->GetCharAttrValue2(n);
        rules->GetTransferInfo(n);
        rules->GetMaxFightHero(n);
        rules->GetItemByFightSpeed(n);
        std::int32_t item = 0;
        std::int32_t count = 0;
        rules->GetCustomItemID(n, item, count);
        rules->GetTuPoTime(n);
        rules->IsSecretMoneyID(n);
        rules->GetResetTime(n);
        rules->GetCollectDecItemInfo(n);
        rules->IsLiveQuest(n);
        rules->IsSectPoint(n);
        rules->GetModelDir(n);
        rules->IsManWang(n);
        rules->GetRankReward(n);
        rules->IsNpcVisit(n);
        rules->GetGrowNeedItem(n);
        rules->IsGrowOpeItem(n);
        rules->GetGrowEventType(n);
        rules->GetTreasureDigBoxModelID(n);
    }
    rules->GetGrowNeedList();
    rules->GetThouseExchangeList();
    rules->GetTuPoItemIDs();
    (void)written;
    return 0;
}
