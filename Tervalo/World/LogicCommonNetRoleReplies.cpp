// The shared requests and replies that change the main role's records: the
// rename (81 and its reply 1155), the box shops (1184), the hunts (1238,
// 1239, 1328) and the advert days' end (1274). Declared in
// Tervalo/World/RoleRecordNet.h.

#include <memory>
#include <string>

#include "Tervalo/Messages/Msg_C_S_ReqReName.h"
#include "Tervalo/Messages/Msg_S_C_AckAdsDaysEndTime.h"
#include "Tervalo/Messages/Msg_S_C_AckGetHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckTrapHunt.h"
#include "Tervalo/Messages/Msg_S_C_AckUpdateHuntPos.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CreateBoxShop.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ReName.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNetTips.h"
#include "Tervalo/Messages/Routes/RoleRecordNetRoutes.h"
#include "Tervalo/PlayerData/CNpcShopDataInfo.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/World/RoleRecordNet.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

using namespace worldnet;

namespace {

// Sends the rename request and writes server replies into the main role's name, shops, hunts and
// advert time. The handlers look the role up again through Role() or RoleMaster(), which give null
// before login, so no role pointer is kept between messages. The box shop, trap, hunt and advert
// handlers answer false when the record they must change is missing. A new name or advert time
// also marks the UI dirty, so the screens pick up the change.
void RoleDataDirty() { UIUpdate::Instance().NeedUpdateUI(true); }

MasterDataInfo* RoleMaster() {
    const std::shared_ptr<CMainRole> role = Role();
    return role ? role->GetCharInfo().m_masterinfo : nullptr;
}

}  // namespace

RoleRecordNet& RoleRecordNet::Instance() {
    static RoleRecordNet instance;
    return instance;
}

void RoleRecordNet::InstallReplies() { RoleRecordNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void RoleRecordNet::ReqReName(const std::string& strName) {
    const std::shared_ptr<CMainRole> role = Role();
    // A role is named once: with a name already set, or an empty new one, nothing is sent.
    if (!role || !role->Name().empty() || strName.empty()) return;
    auto msg = NewRequest<Msg_C_S_ReqReName>();
    if (!msg) return;
    msg->strName = strName;
    Send(std::move(msg));
}

bool RoleRecordNet::OnMsgAckName(Msg_S_C_Ack_ReName& msg) {
    // Released before the result is read, so a refused rename frees the lock too.
    LogicCommonNet::IsLock(false);
    if (msg.nResult == 0) {
        // The name comes from the reply, not from the text that was requested.
        if (const std::shared_ptr<CMainRole> role = Role()) role->Name(msg.strName.Value());
        RoleDataDirty();
        return true;
    }
    // A refusal code becomes a table text. With no text for the code the tip is skipped, and the
    // reply still counts as handled.
    const std::string text = LogicCommon::TableString(LogicCommonNet::ReNameResultText(msg.nResult));
    if (!text.empty()) ShowTip(text);
    return true;
}

bool RoleRecordNet::OnMsgAckCreateBoxShop(Msg_S_C_Ack_CreateBoxShop& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
    if (other == nullptr || !msg.sShopData) return false;
    // Filled before the duplicate check because the NPC id is read from the finished record. A
    // duplicate is simply released on return.
    auto record = std::make_shared<CNpcShopDataInfo>();
    record->SetServerData(&*msg.sShopData);
    // The first record of an NPC stays.
    if (!other->HasBoxShop(record->GetNpcID())) other->AddBoxShop(std::move(record));
    return true;
}

bool RoleRecordNet::OnMsgAckTrapHunt(Msg_S_C_AckTrapHunt& msg) {
    // A refusal leaves the hunt and the trap untouched.
    if (msg.nResult != 0) return true;
    MasterDataInfo* master = RoleMaster();
    if (master == nullptr) return false;
    master->SetHuntIsBeTrap(msg.nHuntID, msg.bTrapHunt);
    master->DelTrap(msg.lTrapID);
    return true;
}

bool RoleRecordNet::OnMsgAckGetHunt(Msg_S_C_AckGetHunt& msg) {
    MasterDataInfo* master = RoleMaster();
    CHuntMapInfo* found = master ? master->GetHuntMapInfo(msg.nHuntID) : nullptr;
    if (found == nullptr) return false;
    // Edited as a copy, so the stored hunt changes only when SetHuntMapInfo takes it back.
    CHuntMapInfo hunt = *found;
    hunt.IsBeHunt(false);
    hunt.SetTime(msg.lTime);
    master->SetHuntMapInfo(hunt);
    CTrapDataInfo& data = master->m_pHuntData;
    // Must be read before SetLevel overwrites it: going from 3 to 4 shows the tip, while gaining
    // experience within level 3 does not.
    const std::int32_t nOldLevel = data.GetLevel();
    data.SetLevel(msg.nTrapLv);
    data.SetExp(msg.nTrapExp);
    if (nOldLevel != msg.nTrapLv) Tip(eEnumType_HuntLevelUpSucc);
    return true;
}

bool RoleRecordNet::OnMsgAckUpdateHuntPos(Msg_S_C_AckUpdateHuntPos* msg) {
    if (msg == nullptr) return false;
    // Without data or with a trap id of 0 or less no position is stored, but the lock below is
    // still released.
    if (msg->sData && msg->sData->nTrapID > 0) {
        if (MasterDataInfo* master = RoleMaster())
            master->SetHuntPos(msg->sData->nTrapID, stage::Vector2{msg->sData->fPosX, msg->sData->fPosY});
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool RoleRecordNet::OnMsgAckAdsDaysEndTime(Msg_S_C_AckAdsDaysEndTime& msg) {
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return false;
    role->SetAdsDaysEndTime(msg.lEndTime);
    RoleDataDirty();
    return true;
}
