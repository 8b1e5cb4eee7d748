/*
 * Sends the request to forget a hero's skill and turns the server's reply into a screen update or
 * a tip. Install hands the single object to the message router, which brings the reply to
 * ProcessMsg. On success the hero is looked up and passed to the forget-skill screen, which
 * applies the change; any other result only picks a text.
 */
#include "Tervalo/Skills/DeleteSkillNet.h"

#include <memory>
#include <utility>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqDeleteHeroSkill.h"
#include "Tervalo/Messages/Routes/DeleteSkillNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Skills/DeleteSkillLogic.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::unique_ptr<DeleteSkillNet>& DeleteNetHolder() {
    static std::unique_ptr<DeleteSkillNet> holder;
    return holder;
}

void DeleteNetTip(std::int32_t nText) {
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

}  // namespace

DeleteSkillNet& DeleteSkillNet::Instance() {
    auto& holder = DeleteNetHolder();
    if (!holder) {
        holder = std::make_unique<DeleteSkillNet>();
        // Registered with each new object, so one made after a reset is reset in its turn.
        ResetRegistry::Register(&DeleteSkillNet::ResetInstance);
    }
    return *holder;
}

void DeleteSkillNet::ResetInstance() {
    // The routes were registered with this object, so they leave the router before it is
    // destroyed.
    DeleteSkillNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    DeleteNetHolder().reset();
}

void DeleteSkillNet::Install() { DeleteSkillNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

bool DeleteSkillNet::ReqDeleteHeroSkill(std::int64_t lOnlyID, std::int64_t nSkillID) {
    auto msg = worldnet::LockedRequest<Msg_C_S_ReqDeleteHeroSkill>();
    // No message means the shared lock is held: nothing is sent and the caller gets false.
    if (!msg) return false;
    msg->m_lHeroOnlyID = lOnlyID;
    msg->m_nSkillID = nSkillID;
    worldnet::Send(std::move(msg));
    return true;
}

bool DeleteSkillNet::ProcessMsg(MSG_S_C_AckDeleteHeroSkill& msg) {
    // Stands ahead of the switch so that each result, including success without a main role,
    // passes through it.
    worldnet::LockRelease release;
    switch (msg.m_nResult) {
        case 0:
            if (GamePlayerMgr::GetInstance().GetMaster() == nullptr) break;
            if (const auto hero = GameHeroMgr::Instance().FindHero(msg.m_lOnlyID, true))
                if (DeleteSkillLogic* screen = DeleteSkillLogic::GetInstance())
                    screen->StartDeleteSkill_Server(hero.get(), msg.m_nSkillID);
            break;
        case 1: DeleteNetTip(eEnumType_NoSkill); break;
        case 3: DeleteNetTip(eEnumType_NoMeetCond); break;
        case 4: DeleteNetTip(eEnumType_NoMaterial); break;
        case 5: DeleteNetTip(eEnumType_ExpNoCanOperation); break;
        case 16: DeleteNetTip(eEnumType_Pack_NoEnoughtCount); break;
        case 17: DeleteNetTip(eEnumType_NoFindHero); break;
        // Results without a case of their own, such as 2 or 6 to 15, end here.
        default: DeleteNetTip(eEnumType_DataError_ReLogin); break;
    }
    return true;
}
