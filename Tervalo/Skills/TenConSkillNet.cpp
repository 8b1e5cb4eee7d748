/*
 * Sends the draw and box requests to the server and turns the replies into screen updates or tips.
 * Each request method gets its message from worldnet::NewRequest, fills it in and hands it to
 * worldnet::Send; the answer arrives later through the router in one of the ProcessMsg overloads.
 * Both draw replies share AckDraw, while the box reply only refreshes the draw screen. Install has
 * to run before replies can reach this object. No draw state is kept here: the pending flag and
 * the results live in TenConSkillLogic.
 */
#include "Tervalo/Skills/TenConSkillNet.h"

#include <memory>
#include <string>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/runtime/TextFormat.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqSecretTenConSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqTenConSkill.h"
#include "Tervalo/Messages/Msg_C_S_ReqTenConSkillBox.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SecretTenConSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TenConSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TenConSkillBox.h"
#include "Tervalo/Messages/Routes/TenConSkillNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Skills/TenConSkillLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A function-local static is built on first use, and the pointer in it lets ResetInstance empty
// the holder and Instance fill it again.
std::unique_ptr<TenConSkillNet>& DrawNetHolder() {
    static std::unique_ptr<TenConSkillNet> holder;
    return holder;
}

void ReplyTip(const std::string& text) {
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

TenConSkillNet& TenConSkillNet::Instance() {
    auto& holder = DrawNetHolder();
    if (!holder) {
        holder = std::make_unique<TenConSkillNet>();
        ResetRegistry::Register(&TenConSkillNet::ResetInstance);
    }
    return *holder;
}

void TenConSkillNet::ResetInstance() {
    // The routes go first, since they were registered with the object that the next line destroys.
    // After a reset, Install has to run again before replies are handled.
    TenConSkillNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    DrawNetHolder().reset();
}

void TenConSkillNet::Install() { TenConSkillNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void TenConSkillNet::ReqTenConSkill(std::int32_t nType, bool bGuideOneOpe) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqTenConSkill>();
    // Without a message nothing is sent, and the caller gets no sign of it. The other two requests
    // behave the same way.
    if (!msg) return;
    msg->nType = nType;
    msg->bGuideOneOpe = bGuideOneOpe;
    worldnet::Send(std::move(msg));
}

void TenConSkillNet::ReqTenConSkillBox(std::int32_t nBoxID, std::int32_t nShowType) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqTenConSkillBox>();
    if (!msg) return;
    msg->nBoxID = nBoxID;
    msg->nShowType = nShowType;
    worldnet::Send(std::move(msg));
}

void TenConSkillNet::ReqSecretTenConSkill(std::int32_t nType) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSecretTenConSkill>();
    if (!msg) return;
    msg->nType = nType;
    worldnet::Send(std::move(msg));
}

// Result codes without a case, and code 4 with a material id below 1 or without an item row, end
// without a tip.
void TenConSkillNet::DrawResultTip(std::int32_t nResult, std::int32_t nMaterialID) {
    switch (nResult) {
        case 3: ReplyTip(LogicCommon::TableString(eEnumType_NoFreeCountByTenConSkill)); break;
        case 4: {
            if (nMaterialID < 1) break;
            const auto& items = CItemTable::Instance();
            const auto row = items ? items->GetItemPair(nMaterialID) : nullptr;
            if (row) ReplyTip(stage::Format("{0}{1}", LogicCommon::TableString(eEnumType_Missing), row->GetItemName()));
            break;
        }
        case 13: ReplyTip(LogicCommon::TableString(eEnumType_NoLevel)); break;
        case 15: ReplyTip(LogicCommon::TableString(eEnumType_notsliver)); break;
        case 16: ReplyTip(LogicCommon::TableString(eEnumType_Pack_NoEnoughtCount)); break;
        default: break;
    }
}

// Both draw replies: the pending flag is cleared, then the results are shown
// or the result's tip names the ten-draw material of the reply's kind.
template <class Reply>
bool TenConSkillNet::AckDraw(const Reply& msg, bool bSecret) {
    worldnet::LockRelease release;
    TenConSkillLogic* screen = TenConSkillLogic::GetInstance();
    // Cleared for failed replies as well, or a refused draw would leave the screen marked as still
    // waiting.
    if (screen != nullptr) screen->IsReqTenConSkill(false);
    // A failure gives its tip even when the draw screen does not exist, whereas the results of a
    // successful draw are dropped without a screen to show them.
    if (msg.nResult != 0) {
        const CommonXML& xml = CommonXML::Instance();
        DrawResultTip(msg.nResult, bSecret ? xml.m_nSecretTenNeedItemID : xml.m_nTenNeedItemID);
    } else if (screen != nullptr) {
        if (bSecret)
            screen->AckSecretTenConSkill(msg.nOpeType, msg.lstSkill);
        else
            screen->AckTenConSkill(msg.nOpeType, msg.lstSkill);
    }
    return true;
}

bool TenConSkillNet::ProcessMsg(Msg_S_C_Ack_TenConSkill& msg) { return AckDraw(msg, false); }

bool TenConSkillNet::ProcessMsg(Msg_S_C_Ack_SecretTenConSkill& msg) { return AckDraw(msg, true); }

bool TenConSkillNet::ProcessMsg(Msg_S_C_Ack_TenConSkillBox& msg) {
    worldnet::LockRelease release;
    // Only a granted claim changes what the screen shows; any other result leaves it as it is,
    // without a tip.
    if (msg.m_nResult == 0)
        if (TenConSkillLogic* screen = TenConSkillLogic::GetInstance()) screen->Refresh(true);
    return true;
}
