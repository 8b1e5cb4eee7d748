/*
 * Builds and sends the custom-skill requests and turns their replies into tips, stored data and
 * redraws. Install hands the single object to the message router, which then brings each reply to
 * its ProcessMsg overload. A made skill goes on to CustomSkillLogic, or straight to the skill
 * manager when that screen does not exist, and an accepted name goes to the screen. Refusals end
 * as a text tip chosen by the result number.
 */
#include "Tervalo/Skills/CustomSkillNet.h"

#include <optional>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomSkill.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomTrick.h"
#include "Tervalo/Messages/Msg_C_S_Req_CustomTrickActive.h"
#include "Tervalo/Messages/Msg_C_S_Req_SkillReName.h"
#include "Tervalo/Messages/Routes/CustomSkillNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Records/CompressedBlock.h"
#include "Tervalo/Records/S_CustomSkill.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "Utilites/Core/ResetRegistry.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Instance and ResetInstance share this one holder, which is created empty on the first call.
std::unique_ptr<CustomSkillNet>& CustomNetHolder() {
    static std::unique_ptr<CustomSkillNet> holder;
    return holder;
}

void CustomNetTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

std::string CustomNetText(std::int32_t nText) { return LogicCommon::TableString(nText); }

// The tip of a making refused for the cultivation: the child-type text of
// the material in the last filled cell and the cultivation needed; empty
// without a placed material in the bag or its skill row.
std::string NoCultivationText() {
    // An id of 0 or less counts as no placed material. The item is found by its only id, but its
    // skill row by m_nItemID.
    const std::int64_t lOnlyID = HeroData::GetInstance().GetFirstCustomSkillID();
    const std::shared_ptr<CMainRole>& role = GamePlayerMgr::GetInstance().GetMaster();
    const CPack* bag = role ? role->GetBag() : nullptr;
    const CCharItem* item = lOnlyID > 0 && bag != nullptr ? bag->GetItemByOnlyeID(lOnlyID) : nullptr;
    const auto& skills = CSkillTable::Instance();
    const auto row = item != nullptr && skills ? skills->GetSkillPair(item->m_nItemID) : nullptr;
    // CustomNetTip shows nothing for an empty text, so result 21 passes without a tip in this
    // case.
    if (!row) return {};
    return LogicCommon::TableFormat(eEnumType_CustomNoXiuWeiInfo, row->strChildShow(),
                         CommonXML::Instance().m_nCustomNeedXiuWei);
}

}  // namespace

CustomSkillNet& CustomSkillNet::Instance() {
    auto& holder = CustomNetHolder();
    if (!holder) {
        holder = std::make_unique<CustomSkillNet>();
        // Registered once for each object built. After a reset the holder is empty, so the next
        // call builds and registers again.
        ResetRegistry::Register(&CustomSkillNet::ResetInstance);
    }
    return *holder;
}

void CustomSkillNet::ResetInstance() {
    // The routes leave the router before the object is destroyed, because they were registered
    // with that object. Replies are handled again only after another Install.
    CustomSkillNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    CustomNetHolder().reset();
}

void CustomSkillNet::Install() { CustomSkillNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// All ids are collected before a message is made, so a null entry in the middle of the list ends
// the call with nothing sent and the lock untouched.
bool CustomSkillNet::ReqCustomSkill(const std::vector<std::shared_ptr<CCharItem>>* cMaterialSkill) {
    if (cMaterialSkill == nullptr) return false;
    std::vector<std::int64_t> ids;
    for (const auto& item : *cMaterialSkill) {
        if (!item) return false;
        ids.push_back(item->nOnlyInt);
    }
    auto msg = worldnet::NewRequest<Msg_C_S_Req_CustomSkill>();
    if (!msg) return false;
    msg->lMaterialOnlyID = std::move(ids);
    msg->lHeroOnlyID = 0;
    // The lock is taken after the last early return. Taken earlier, a failed NewRequest would
    // leave it held with no reply on the way to release it.
    LogicCommonNet::IsLock(true);
    worldnet::Send(std::move(msg));
    return true;
}

// Sends the name as given. The checks for empty, banned or duplicate names belong to the caller,
// as in CustomSkillLogic::Button_YesOnButtonClick.
bool CustomSkillNet::ReqReName(std::int64_t lOnlyID, const std::string& strName) {
    auto msg = worldnet::NewRequest<Msg_C_S_Req_SkillReName>();
    if (!msg) return false;
    msg->lOnlyID = lOnlyID;
    msg->strName = strName;
    worldnet::Send(std::move(msg));
    return true;
}

bool CustomSkillNet::ReqCustomTrick(std::int64_t lSkillOnlyID, std::int32_t nTrickID) {
    auto msg = worldnet::NewRequest<Msg_C_S_Req_CustomTrick>();
    if (!msg) return false;
    msg->lSkillOnlyID = lSkillOnlyID;
    msg->nTrickLv = nTrickID;
    LogicCommonNet::IsLock(true);
    worldnet::Send(std::move(msg));
    return true;
}

bool CustomSkillNet::ReqCustomTrickActive(std::int64_t lSkillOnlyID, std::int32_t nTrickID, bool bActive) {
    auto msg = worldnet::NewRequest<Msg_C_S_Req_CustomTrickActive>();
    if (!msg) return false;
    // Here lOnlyID carries the hero that owns the skill, looked up from the skill, and the skill
    // travels in lSkillOnlyID. In the rename request lOnlyID is the skill itself.
    msg->lOnlyID = GameCustomSkillMgr::GetInstance().GetCustomSkillHeroOnlyID(lSkillOnlyID);
    msg->lSkillOnlyID = lSkillOnlyID;
    msg->nTrickLv = nTrickID;
    msg->bActive = bActive;
    LogicCommonNet::IsLock(true);
    worldnet::Send(std::move(msg));
    return true;
}

// Several results share one text: 1, 4 and 6 all report missing material, 3 and 23 the quality. A
// number without a case, such as 7, gets the data error text.
std::string CustomSkillNet::MakeResultText(std::int32_t nResult) {
    switch (nResult) {
        case 0: return {};
        case 1:
        case 4:
        case 6: return CustomNetText(eEnumType_NoMaterial);
        case 3:
        case 23: return CustomNetText(eEnumType_SkillQualityNoMeet);
        case 10: return CustomNetText(eEnumType_WorkMax);
        case 13: return CustomNetText(eEnumType_NoLevel);
        case 20: return CustomNetText(eEnumType_NoCanUseSameSkill);
        case 21: return NoCultivationText();
        case 22: return CustomNetText(eEnumType_SkillTypeNoMeet);
        default: return CustomNetText(eEnumType_DataError_ReLogin);
    }
}

bool CustomSkillNet::ProcessMsg(Msg_S_C_AckCustomSkill& msg) {
    // The guard needs a name to live until the handler returns; an unnamed temporary would be
    // destroyed at the end of this statement, before the reply is processed.
    worldnet::LockRelease release;
    if (msg.m_nResult != 0) {
        CustomNetTip(MakeResultText(msg.m_nResult));
        return true;
    }
    // Without a main role the reply is dropped before its data is unpacked.
    if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) return true;
    std::optional<S_CustomSkill> record = CompressedBlock::ReadRecord<S_CustomSkill>(msg.sData, "Msg_S_C_AckCustomSkill");
    if (!record) return true;
    // AckCustomSkill adds the record to the manager itself, so the direct call is needed only when
    // there is no screen.
    if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance()) screen->AckCustomSkill(&*record);
    else GameCustomSkillMgr::GetInstance().AddCustomSkill(&*record);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool CustomSkillNet::ProcessMsg(Msg_S_C_Ack_SkillReName& msg) {
    switch (msg.nResult) {
        case 0:
            // Leaves the switch before the success tip, so nothing is shown without a main role.
            if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) break;
            if (CustomSkillLogic* screen = CustomSkillLogic::GetInstance())
                screen->AckReName(msg.lOnlyID, msg.strName.Value());
            CustomNetTip(CustomNetText(eEnumType_ReNameSucceed));
            UIUpdate::Instance().NeedUpdateUI(true);
            break;
        case 24: CustomNetTip(CustomNetText(eEnumType_NoSkill)); break;
        // Results 25, 26 and 27 use the same texts as the local checks of the Yes button, so a
        // refusal reads alike whether the client or the server made it.
        case 25: CustomNetTip(CustomNetText(eEnumType_NotReName2)); break;
        case 26: CustomNetTip(CustomNetText(eEnumType_NotReName)); break;
        case 27: CustomNetTip(CustomNetText(eEnumType_NotReName1)); break;
        case 28: CustomNetTip(CustomNetText(eEnumType_NotReName3)); break;
        default: CustomNetTip(CustomNetText(eEnumType_DataError_ReLogin)); break;
    }
    return true;
}

// Result numbers are read per reply: 24 means an unmet skill type here but a missing skill in the
// rename reply, so the switches cannot be merged into one table.
bool CustomSkillNet::ProcessMsg(Msg_S_C_Ack_CustomTrick& msg) {
    worldnet::LockRelease release;
    switch (msg.nResult) {
        case 0: UIUpdate::Instance().NeedUpdateUI(true); break;
        case 1:
        case 4:
        case 6: CustomNetTip(CustomNetText(eEnumType_NoMaterial)); break;
        case 13: CustomNetTip(CustomNetText(eEnumType_NoLevel)); break;
        case 24: CustomNetTip(CustomNetText(eEnumType_SkillTypeNoMeet)); break;
        case 29: CustomNetTip(CustomNetText(eEnumType_NoFindNextTrick)); break;
        default: CustomNetTip(CustomNetText(eEnumType_DataError_ReLogin)); break;
    }
    return true;
}

bool CustomSkillNet::ProcessMsg(Msg_S_C_Ack_CustomTrickActive& msg) {
    worldnet::LockRelease release;
    switch (msg.nResult) {
        // Success stores nothing here; it only asks for a redraw.
        case 0: UIUpdate::Instance().NeedUpdateUI(true); break;
        case 31: CustomNetTip(CustomNetText(eEnumType_TrickIsActive)); break;
        case 24: CustomNetTip(CustomNetText(eEnumType_SkillTypeNoMeet)); break;
        default: CustomNetTip(CustomNetText(eEnumType_DataError_ReLogin)); break;
    }
    return true;
}
