/*
 * Sends the pet and pet-map operations and applies the answers. The two request functions fill a
 * message and hand it over; the routing table brings the replies to the ProcessMsg overloads. A
 * failed operation is looked up in a result table, shown as a tip and changes no pet data. A
 * successful one goes by its operation code to the pet screen or the pet map, or starts the flight
 * to that map, and ends in Done. Granted and deleted pets go straight to the main role, after
 * which an open pet screen rebuilds its list.
 */
#include "Tervalo/Pets/PetNet.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetMapOpe.h"
#include "Tervalo/Messages/Msg_C_S_ReqPetOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckAddPet.h"
#include "Tervalo/Messages/Msg_S_C_AckDeletePet.h"
#include "Tervalo/Messages/Msg_S_C_AckPetMapOpe.h"
#include "Tervalo/Messages/Msg_S_C_AckPetOpe.h"
#include "Tervalo/Messages/Routes/PetNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/Pets/MainPetMapLogic.h"
#include "Tervalo/Pets/PetLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/WorldMapNet.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

namespace {

// Result codes and the string-table numbers of their tips.
struct ResultTip {
    std::int32_t nResult;
    PetNet::Tip tip;
};

// Kept out of the tables because its tip depends on the operation too; PetOpeTip handles it before
// the lookup.
constexpr std::int32_t kResultGradeMax = 9;

using Arg = PetNet::Tip::Arg;

// A code has its meaning only within its own table: 13 gives text 970 with a level here, but plain
// text 297 in the pet-map table. Entries without an argument get Arg::None from the member's
// default.
constexpr std::array<ResultTip, 9> kPetOpeTips{{
    {3, {1244}},                       // eEnumType_PetMaterialErr
    {4, {289}},                        // eEnumType_NoMaterial
    {7, {1239}},                       // eEnumType_PetBattleErr
    {8, {1241}},                       // eEnumType_PetLevelMax
    {13, {970, Arg::OpenPetLevel}},    // eEnumType_NoLvOpenJuBaoPen
    {17, {290}},                       // eEnumType_NoFindHero
    {29, {1238}},                      // eEnumType_PetMax
    {32, {1240}},                      // eEnumType_NoFindPet
    {33, {1026, Arg::EmptyText}},      // eEnumType_ExportMapNoUnLock
}};

constexpr std::array<ResultTip, 7> kPetMapOpeTips{{
    {6, {1252}},   // eEnumType_PetMapSearchIDErr
    {13, {297}},   // eEnumType_NoLevel
    {15, {11}},    // eEnumType_notsliver, shown as it stands
    {28, {1250}},  // eEnumType_PetMapPosErr
    {29, {1249}},  // eEnumType_PetMapNoSearchCnt
    {32, {1251}},  // eEnumType_NoInPetMap
    {33, {675}},   // eEnumType_NoOpenFunction
}};

// A linear search, templated because the two tables differ in size. An unlisted code such as 5
// yields the data-error tip. So would 0, which is why the reply handlers sort out success first.
template <std::size_t N>
PetNet::Tip Lookup(const std::array<ResultTip, N>& table, std::int32_t nResult) {
    const auto it = std::find_if(table.begin(), table.end(), [nResult](const ResultTip& r) { return r.nResult == nResult; });
    return it != table.end() ? it->tip : PetNet::Tip{eEnumType_DataError_ReLogin};
}

void ShowTip(const PetNet::Tip& tip) {
    // Number 0 comes from PetOpeTip when result 9 arrives for an operation other than basis or
    // blood; such a failure passes without a tip.
    if (tip.nText == 0) return;
    const std::string text = LogicCommon::TableString(tip.nText);
    std::string shown;
    switch (tip.arg) {
        case Arg::None:
            shown = text;
            break;
        case Arg::OpenPetLevel:
            // The level is read from the configuration when the tip is shown, so the constexpr
            // table can carry a mark instead of the value.
            shown = TableText::Format(tip.nText, text, CommonXML::Instance().m_sPetCfg.nOpenPetLv);
            break;
        case Arg::EmptyText:
            shown = TableText::Format(tip.nText, text, std::string());
            break;
    }
    if (shown.empty()) return;
    LogicCommon::ShowTips(shown);
}

// The pet list is rebuilt only while the pet screen exists.
void ResetPetList() {
    if (PetLogic* screen = PetLogic::GetInstance()) screen->CheckResetPetList();
}

// Common end of a successful operation. A new path that skips it would neither ask for a redraw
// nor release the request lock.
void Done() {
    UIUpdate::Instance().NeedUpdateUI(true);
    LogicCommonNet::IsLock(false);
}

}  // namespace

PetNet& PetNet::Instance() {
    static PetNet instance;
    return instance;
}

void PetNet::ReqPetOpe(std::int32_t nOpe, std::int64_t lPetOnlyID, std::int64_t lHeroOnlyID, std::int32_t nItemID,
                       std::int32_t nCount, const std::vector<std::int64_t>* materials) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqPetOpe>();
    // Without a message nothing is sent, and the void return gives the caller no sign of it.
    if (!msg) return;
    msg->nOpe = nOpe;
    msg->lPetOnlyID = lPetOnlyID;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->nItemID = nItemID;
    msg->nItemCount = nCount;
    if (materials != nullptr) {
        // The cap also bounds the iterator range below: two pets copy two ids, five copy the first
        // three.
        const std::size_t n = std::min<std::size_t>(materials->size(), 3);
        msg->lMaterialPet.assign(materials->begin(), materials->begin() + static_cast<std::ptrdiff_t>(n));
    }
    worldnet::Send(std::move(msg));
}

void PetNet::ReqPetMapOpe(std::int32_t nOpe) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqPetMapOpe>();
    if (!msg) return;
    msg->nOpe = nOpe;
    worldnet::Send(std::move(msg));
}

// Result 9 with ePOT_Basis or ePOT_Blood names the limit reached; with ePOT_Lock, for example, it
// gives the empty tip, which ShowTip drops.
PetNet::Tip PetNet::PetOpeTip(std::int32_t nResult, std::int32_t nOpe) {
    if (nResult == kResultGradeMax) {
        if (nOpe == ePOT_Basis) return {eEnumType_PetBasisMax};
        if (nOpe == ePOT_Blood) return {eEnumType_PetBloodMax};
        return {};
    }
    return Lookup(kPetOpeTips, nResult);
}

PetNet::Tip PetNet::PetMapOpeTip(std::int32_t nResult) { return Lookup(kPetMapOpeTips, nResult); }

bool PetNet::ProcessMsg(Msg_S_C_AckAddPet& msg) {
    if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
        // A reply that carries no pet passes null. The role changes before the list is rebuilt, so
        // the rebuild can find the new pet.
        role->AddPet(msg.sPet ? &*msg.sPet : nullptr, true);
        ResetPetList();
    }
    return true;
}

bool PetNet::ProcessMsg(Msg_S_C_AckDeletePet& msg) {
    // A failed deletion leaves role and list as they are and shows no tip.
    if (msg.m_nResult == 0) {
        if (const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster()) {
            role->DeletePet(msg.m_lOnlyID);
            ResetPetList();
        }
    }
    LogicCommonNet::IsLock(false);
    return true;
}

bool PetNet::ProcessMsg(Msg_S_C_AckPetOpe& msg) {
    if (msg.nResult != 0) {
        ShowTip(PetOpeTip(msg.nResult, msg.nOpe));
        LogicCommonNet::IsLock(false);
        return true;
    }
    PetLogic* screen = PetLogic::GetInstance();
    // With no pet screen there is nobody to take the values, but the reply still has to end in
    // Done.
    if (screen == nullptr) {
        Done();
        return true;
    }
    switch (msg.nOpe) {
        case ePOT_Equip:
            screen->AckEquipPet(msg.lHeroOnlyID, msg.lPetOnlyID);
            break;
        case ePOT_UnEquip:
            screen->AckUnEquipPet(msg.lHeroOnlyID);
            break;
        case ePOT_UseItem:
            screen->AckUseItem(msg.lHeroOnlyID, msg.lPetOnlyID, msg.nLevel, msg.nExp);
            break;
        case ePOT_Basis:
            screen->AckBasis(msg.lHeroOnlyID, msg.lPetOnlyID, msg.nBasis);
            break;
        case ePOT_Blood:
            screen->AckBlood(msg.lHeroOnlyID, msg.lPetOnlyID, msg.nBlood);
            break;
        case ePOT_Delete:
            // The pet itself leaves through reply 1541.
            screen->ClearSelectData();
            break;
        case ePOT_Lock:
        case ePOT_UnLock:
            // Both cases share one call; the flag is true for ePOT_Lock (7) and false for
            // ePOT_UnLock (8).
            screen->AckLock(msg.lHeroOnlyID, msg.lPetOnlyID, msg.nOpe == ePOT_Lock);
            break;
        // An operation not listed changes nothing here, yet still reaches Done.
        default:
            break;
    }
    Done();
    return true;
}

bool PetNet::ProcessMsg(Msg_S_C_AckPetMapOpe& msg) {
    if (msg.nResult != 0) {
        ShowTip(PetMapOpeTip(msg.nResult));
        LogicCommonNet::IsLock(false);
        return true;
    }
    switch (msg.nOpe) {
        case ePMOT_Search:
            if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->AckSearch();
            break;
        case ePMOT_GetPos:
            if (MainPetMapLogic* map = MainPetMapLogic::GetInstance()) map->AckTargetPos(msg.fPosX, msg.fPosY);
            break;
        case ePMOT_Enter:
            // Success does not move the player by itself: the flight is a further request, with
            // the map taken from the configuration.
            WorldMapNet::ReqFlyToMap(CommonXML::Instance().m_sPetCfg.nPetMapID, true);
            break;
        default:
            break;
    }
    Done();
    return true;
}

void PetNet::InstallReplies() { PetNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }
