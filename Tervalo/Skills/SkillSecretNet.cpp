/*
 * Sends the skill-secret requests to the server and applies the replies to the client's state.
 * Each request builds a message, fills it and hands it to worldnet::Send without waiting; results
 * arrive later through the ProcessMsg overloads, which the router reaches once Install has
 * registered them. The Ack handlers then write to the master role or to a hero's skill, and most
 * ask for a redraw instead of drawing themselves. Refusals change no game data and at most show a
 * tip.
 */
#include "Tervalo/Skills/SkillSecretNet.h"

#include <memory>
#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Heroes/ResultTips.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqDeleteAllMaxSecretBag.h"
#include "Tervalo/Messages/Msg_C_S_ReqSecretGem.h"
#include "Tervalo/Messages/Msg_C_S_ReqSellSecret.h"
#include "Tervalo/Messages/Msg_C_S_ReqSkillSecretLvUp.h"
#include "Tervalo/Messages/Routes/SkillSecretNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/SkillSecretLevelUpLogic.h"
#include "Tervalo/Skills/SkillSecretLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// A function-local static is built on first use, so callers don't depend on static initialisation
// order. Returning a reference lets Instance and ResetInstance act on the same pointer.
std::unique_ptr<SkillSecretNet>& SecretNetHolder() {
    static std::unique_ptr<SkillSecretNet> holder;
    return holder;
}

// The sale's refusals; 13 fills its {0} with the level below which secrets
// cannot be sold.
constexpr std::int32_t kSecretSaleLevel = 10;

void SecretRedraw() { UIUpdate::Instance().NeedUpdateUI(true); }

}  // namespace

// Creates the object on demand but binds no handlers. After ResetInstance the next call builds a
// new one, which receives replies only once Install has run again.
SkillSecretNet& SkillSecretNet::Instance() {
    auto& holder = SecretNetHolder();
    if (!holder) {
        holder = std::make_unique<SkillSecretNet>();
        ResetRegistry::Register(&SkillSecretNet::ResetInstance);
    }
    return *holder;
}

void SkillSecretNet::ResetInstance() {
    // The routes were registered with a reference to the instance, so they must go before the
    // object is destroyed, or the router could call into freed memory.
    SkillSecretNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    SecretNetHolder().reset();
}

void SkillSecretNet::Install() { SkillSecretNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// ---- requests: none takes the request lock

void SkillSecretNet::ReqSkillSecretLvUp(std::int32_t nSecretID) {
    // A null request means nothing is sent, and the caller isn't told.
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSkillSecretLvUp>();
    if (!msg) return;
    msg->nSecretID = nSecretID;
    worldnet::Send(std::move(msg));
}

void SkillSecretNet::ReqSellSecret(std::int32_t nSecretID, std::int32_t nSellCount) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSellSecret>();
    if (!msg) return;
    msg->nSecretID = nSecretID;
    msg->nSellCount = nSellCount;
    worldnet::Send(std::move(msg));
}

void SkillSecretNet::ReqSecretGem(std::int32_t nSecretID, std::int64_t lHeroOnlyID, std::int64_t lSelSkillID) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSecretGem>();
    if (!msg) return;
    msg->nSecretID = nSecretID;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->lSelSkillID = lSelSkillID;
    worldnet::Send(std::move(msg));
}

void SkillSecretNet::ReqDeleteAllMaxSecretBag() { worldnet::Send(worldnet::NewRequest<Msg_C_S_ReqDeleteAllMaxSecretBag>()); }

// ---- replies

bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_SecretLvUp& msg) {
    // True is returned whatever nResult holds, so a refusal still counts as a processed message.
    AckSecretLvUp(msg);
    return true;
}
bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_UpdateSecret& msg) {
    AckUpdateSecret(msg);
    return true;
}
bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_RemoveSecret& msg) {
    AckRemoveSecret(msg);
    return true;
}
bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_SellSecret& msg) {
    AckSellSecret(msg);
    return true;
}
bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_ChangeSecretGem& msg) {
    AckChangeSecretGem(msg);
    return true;
}
bool SkillSecretNet::ProcessMsg(Msg_S_C_Ack_DeleteAllMaxSecretBag& msg) {
    AckDeleteAllMaxSecretBag(msg);
    return true;
}

void SkillSecretNet::AckSecretLvUp(const Msg_S_C_Ack_SecretLvUp& msg) {
    // Declared ahead of every early return, so refusals and a missing role pass through it too.
    worldnet::LockRelease release;
    SkillSecretLevelUpLogic* screen = SkillSecretLevelUpLogic::GetInstance();
    // This comes before the result check so that a refused level-up also gives the button back.
    if (screen != nullptr && screen->IsShow()) screen->ShowLevelUpBtnEnable(true);
    if (msg.nResult != 0) {
        // Other non-zero results end silently.
        if (msg.nResult == 1) resulttips::Show(eEnumType_NoItem);
        else if (msg.nResult == 4) resulttips::Show(eEnumType_NoWater);
        return;
    }
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    // The record is optional: without it the role keeps its present one, yet the heroes are still
    // updated and a redraw requested. The pointer leads into the message, not to a separate
    // object.
    if (msg.sSecretAct) role->SetSecretActiveInfo(&*msg.sSecretAct);
    GameHeroMgr::Instance().UpdateFightHero();
    m_bNotNeedResetRef = true;
    SecretRedraw();
}

void SkillSecretNet::AckUpdateSecret(const Msg_S_C_Ack_UpdateSecret& msg) {
    worldnet::LockRelease release;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    role->UpdateSecret(msg.nSecretID, msg.nCount);
    SecretRedraw();
}

void SkillSecretNet::AckRemoveSecret(const Msg_S_C_Ack_RemoveSecret& msg) {
    worldnet::LockRelease release;
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    if (!role) return;
    role->RemoveSecret(msg.nSecretID);
    SecretRedraw();
}

void SkillSecretNet::AckSellSecret(const Msg_S_C_Ack_SellSecret& msg) {
    worldnet::LockRelease release;
    // No count is changed here, even on success; that happens in AckUpdateSecret and
    // AckRemoveSecret. Unlisted results show nothing.
    switch (msg.nResult) {
    case 0: SecretRedraw(); break;
    case 1: resulttips::Show(eEnumType_SecretSelWarm); break;
    case 4: resulttips::Show(eEnumType_SecretNoCount); break;
    case 6: resulttips::Show(eEnumType_SecretSelCountWarm); break;
    case 13: {
        // An empty text means no tip at all, not a blank one.
        const std::string text = LogicCommon::TableString(eEnumType_NoManWangLevel);
        if (!text.empty())
            LogicCommon::ShowTips(TableText::Format(eEnumType_NoManWangLevel, text, kSecretSaleLevel));
        break;
    }
    default: break;
    }
}

void SkillSecretNet::AckChangeSecretGem(const Msg_S_C_Ack_ChangeSecretGem& msg) {
    worldnet::LockRelease release;
    if (msg.nResult != 0) {
        if (msg.nResult == 32) resulttips::Show(eEnumType_SkillTypeNoSameSecret);
        return;
    }
    // Ids of zero or below skip the lookup and give null. The local hero pointer also keeps the
    // hero alive while the raw skill pointer is in use.
    const GameHeroMgr::HeroPtr hero =
        msg.lHeroOnlyID > 0 ? GameHeroMgr::Instance().FindHero(msg.lHeroOnlyID, true) : nullptr;
    CCharSkill* skill = hero && msg.lSkillOnlyID > 0 ? hero->GetSkillByID(msg.lSkillOnlyID) : nullptr;
    if (skill != nullptr) {
        // The id is set before Update so that the hero refreshes with the new secret in place.
        skill->SetSecretID(msg.nSecretID);
        hero->Update();
        // An existing screen is closed through its own button handler, with null because no node
        // was clicked. Without a screen, the flag that AckSecretLvUp raises is lowered instead.
        if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance())
            screen->Button_CloseGemOnButtonClick(nullptr);
        else
            m_bNotNeedResetRef = false;
    }
    // Reached even when the hero or skill wasn't found.
    SecretRedraw();
}

void SkillSecretNet::AckDeleteAllMaxSecretBag(const Msg_S_C_Ack_DeleteAllMaxSecretBag& msg) {
    worldnet::LockRelease release;
    if (msg.nResult != 0) return;
    if (SkillSecretLogic* screen = SkillSecretLogic::GetInstance()) screen->SetDeleteBtnEnable(true);
}
