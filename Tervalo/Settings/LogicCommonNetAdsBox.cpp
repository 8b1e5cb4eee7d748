// The reply to the advert box: the settings screen takes a granted box; a
// refused one shows why.

#include <string>

#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Logic/LogicTableRows.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBox.h"
#include "Tervalo/Messages/Routes/AdsBoxNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Settings/AdsBoxNet.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

// Built on the first call and shared from then on, so the reply routes are registered with an
// object that lives until the program ends.
AdsBoxNet& AdsBoxNet::Instance() {
    static AdsBoxNet instance;
    return instance;
}

void AdsBoxNet::InstallReplies() { AdsBoxNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool AdsBoxNet::AckAdsBox(Msg_S_C_Ack_AdsBox* msg) {
    // Runs before the null check and the switch, so a refused, unlisted or null reply gets the
    // same IsLock(false) as a granted one.
    LogicCommonNet::IsLock(false);
    if (msg == nullptr) return false;
    switch (msg->m_nResult) {
        case 0:
            if (SystemSettingLogic* settings = SystemSettingLogic::GetInstance()) settings->AckAdsBox();
            break;
        case 2:
            worldnet::Tip(eEnumType_AdsBoxMaxCount);
            break;
        case 21:
            worldnet::Tip(eEnumType_AdsBuffCD);
            break;
        case 4:
            // An id below 1, or one for which ItemPair finds nothing, shows no tip; the reply
            // still counts as handled.
            if (msg->m_nItemID >= 1) {
                if (auto item = logicrows::ItemPair(msg->m_nItemID)) {
                    const std::string text = TableText::Format(eEnumType_Missing, "{0}{1}",
                                                               LogicCommon::TableString(eEnumType_Missing),
                                                               item->strName());
                    worldnet::ShowTip(text);
                }
            }
            break;
        default:
            break;
    }
    // True says that a message was there, not that the box was granted: results 2, 4 and 21 and
    // unlisted codes end here too.
    return true;
}
