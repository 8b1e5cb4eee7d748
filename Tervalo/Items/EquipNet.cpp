/*
 * Sends the forging screen's requests and applies the server's replies to the items, then redraws
 * the screen. Make, compound and gem requests start from a locked request, and their reply
 * handlers open with a release object; the two suit requests use a plain one and set a busy flag
 * that their reply clears. A reply with a non-zero result only gives a tip, plus a UI update for
 * suits. A successful suit or inlay reply changes the piece in the bag or on its hero first and
 * refreshes the screen afterwards, so the redraw reads the new values.
 */
#include "Tervalo/Items/EquipNet.h"

#include <array>
#include <memory>
#include <string>

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CItemProperty.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/EquipLogic.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCompoundGem.h"
#include "Tervalo/Messages/Msg_C_S_ReqInlayGem.h"
#include "Tervalo/Messages/Msg_C_S_ReqMakeEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqRemoveGem.h"
#include "Tervalo/Messages/Msg_C_S_ReqSuitEquipLevelUp.h"
#include "Tervalo/Messages/Msg_C_S_ReqSuitEquipUpgrade.h"
#include "Tervalo/Messages/Routes/EquipNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/PlayerData/HeroInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CSuitEquipTable.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

using worldnet::LockRelease;
using worldnet::LockedRequest;

namespace {

// Result code -> tip, one column per reply kind (make, compound, inlay,
// level-up, upgrade); the last row holds every other code.
struct EquipResultRow {
    std::int32_t nResult;
    // Indexed by the numeric value of eReply, so the order of the columns has to follow that enum.
    std::array<std::int32_t, 5> texts;
};
// Marks the catch-all row. The search stops at it, so it must stay last; a row placed after it
// would never be found.
constexpr std::int32_t kEquipAnyOther = -1;
// Code 9, for example, gives the level-up and upgrade kinds the maximum-level text, but the other
// three the data error text.
constexpr std::array<EquipResultRow, 8> kEquipResults{{
    {1, {eEnumType_NoItem, eEnumType_NoItem, eEnumType_NoItem, eEnumType_NoSuitEquip, eEnumType_NoSuitEquip}},
    {4, {eEnumType_NoMaterial, eEnumType_NoMaterial, eEnumType_NoMaterial, eEnumType_NoMaterial,
         eEnumType_DataError_ReLogin}},
    {9, {eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin,
         eEnumType_EquipLevelMax, eEnumType_EquipLevelMax}},
    {14, {eEnumType_NoMoneyOrSilver, eEnumType_NoMoneyOrSilver, eEnumType_NoMoneyOrSilver,
          eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin}},
    {16, {eEnumType_DataError_ReLogin, eEnumType_PackIsFull, eEnumType_PackIsFull, eEnumType_DataError_ReLogin,
          eEnumType_DataError_ReLogin}},
    {17, {eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin,
          eEnumType_NoFindHero, eEnumType_NoFindHero}},
    {22, {eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin,
          eEnumType_NoEquipType, eEnumType_DataError_ReLogin}},
    {kEquipAnyOther, {eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin,
                      eEnumType_DataError_ReLogin, eEnumType_DataError_ReLogin}},
}};

// The holder is a function static, so it exists on first use whatever the order of start-up, and a
// reset can empty it and a later Instance() fill it again.
std::unique_ptr<EquipNet>& EquipNetHolder() {
    static std::unique_ptr<EquipNet> holder;
    return holder;
}

void EquipTip(EquipNet::eReply eKind, std::int32_t nResult) {
    const std::string text = LogicCommon::TableString(EquipNet::ResultText(eKind, nResult));
    // A result of 0 and a text missing from the table both end here without showing an empty tip.
    if (!text.empty()) LogicCommon::ShowTips(text);
}

CPack* EquipNetBag() {
    const std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().GetMaster();
    return role ? role->GetBag() : nullptr;
}

// The hero's own handle on a worn piece.
std::shared_ptr<CCharItem> EquipNetWorn(const CHero& hero, const CCharItem* piece) {
    // An empty slot's item is no piece.
    if (piece == nullptr || piece->IsNull()) return nullptr;
    // The hero's lookups return raw pointers. Matching the address against the slots yields the
    // shared pointer, so the caller co-owns the piece while it changes it and passes it to the
    // screen.
    for (const std::shared_ptr<CCharItem>& item : hero.GetHeroInfo().m_vecEquip)
        if (item.get() == piece) return item;
    return nullptr;
}

// The wearer a reply names; null and logged when it is not in the roster.
GameHeroMgr::HeroPtr EquipNetWearer(std::int64_t lHeroOnlyID, const char* reply) {
    GameHeroMgr::HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
    if (!hero)
        DebugCustom::LogError(std::string(reply) + ": wearer " + std::to_string(lHeroOnlyID) +
                              " is not in the roster; nothing is changed");
    return hero;
}

// The piece a suit reply names: the bag item for a wearer below 1, else the
// wearer's piece in part *pPart, or by unique id without a part. Null, and
// logged, for a wearer not in the roster or a part that holds no piece.
std::shared_ptr<CCharItem> EquipNetSuitPiece(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID,
                                             const std::int32_t* pPart, const char* reply,
                                             GameHeroMgr::HeroPtr& hero) {
    // hero stays null on this path, which the callers use as the sign that no hero has to be
    // updated.
    if (lHeroOnlyID < 1) return EquipLogic::BagItem(lItemOnlyID);
    hero = EquipNetWearer(lHeroOnlyID, reply);
    if (!hero) return nullptr;
    // The upgrade reply passes no part and goes by unique id; a miss there returns null without a
    // log line, unlike a miss by part.
    if (pPart == nullptr) return EquipNetWorn(*hero, hero->GetEquipByOnlyID(lItemOnlyID));
    std::shared_ptr<CCharItem> piece = EquipNetWorn(*hero, hero->GetEquip(*pPart));
    if (!piece)
        DebugCustom::LogError(std::string(reply) + ": part " + std::to_string(*pPart) + " of hero " +
                              std::to_string(lHeroOnlyID) + " holds no piece; nothing is changed");
    return piece;
}

// The reply's properties replace the piece's, each with maximum 0.
template <class Records>
void EquipNetRebuild(CCharItem& piece, const Records& base, const Records& rand) {
    // Both lists are emptied before filling, so properties of the former level don't pile up under
    // the new ones. An empty list in the reply leaves the piece without properties of that kind.
    piece.ClearBasePro();
    for (const auto& record : base) {
        CItemProperty pro;
        pro.SetPro(record.nProType, record.nProValue, 0);
        piece.AddBasePro(&pro);
    }
    piece.ClearRandPro();
    for (const auto& record : rand) {
        CItemProperty pro;
        pro.SetPro(record.nProType, record.nProValue, 0);
        piece.AddRandPro(&pro);
    }
}

// May be null when no screen exists, so each reply handler tests it; item data is updated either
// way.
EquipLogic* EquipScreen() { return EquipLogic::GetInstance(); }

}  // namespace

// Takes the first row that has the code, or else the catch-all. Code 4 for the upgrade kind gives
// the data error text, while for the other four it is the missing material text.
std::int32_t EquipNet::ResultText(eReply eKind, std::int32_t nResult) {
    // 0 is success and has no text; without this line it would fall through to the catch-all row.
    if (nResult == 0) return 0;
    const auto column = static_cast<std::size_t>(eKind);
    for (const EquipResultRow& row : kEquipResults) {
        if (row.nResult == nResult || row.nResult == kEquipAnyOther) return row.texts[column];
    }
    return eEnumType_DataError_ReLogin;
}

EquipNet& EquipNet::Instance() {
    auto& holder = EquipNetHolder();
    if (!holder) {
        holder = std::make_unique<EquipNet>();
        // Registered at each creation, not once per run, so an instance made after a reset is also
        // covered by the next one.
        ResetRegistry::Register(&EquipNet::ResetInstance);
    }
    return *holder;
}

void EquipNet::ResetInstance() {
    // The routes were registered with a reference to this instance, so they must go before it is
    // destroyed; otherwise a later message would reach a dead object.
    EquipNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    EquipNetHolder().reset();
}

// Creates the instance if need be, as the handlers are bound to it.
void EquipNet::Install() { EquipNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

// ---- requests

bool EquipNet::ReqMakeEquip(std::int32_t nNpcID, std::int32_t nNewEquipID, const std::vector<std::int64_t>& vSpeMaterial) {
    auto msg = LockedRequest<Msg_C_S_ReqMakeEquip>();
    // No message means nothing is sent, and the false return lets the caller know; the other
    // locked requests do the same.
    if (!msg) return false;
    msg->nNpcID = nNpcID;
    msg->nNewEquipID = nNewEquipID;
    // The message sets the number of slots. Surplus ids are dropped and unused slots keep their
    // initial value: with 3 slots and 2 ids, the third is left as it was.
    for (std::size_t i = 0; i < msg->vSpeMaterial.size() && i < vSpeMaterial.size(); ++i)
        msg->vSpeMaterial[i] = vSpeMaterial[i];
    worldnet::Send(std::move(msg));
    return true;
}

bool EquipNet::ReqCompoundGem(std::int32_t nDstGemID, std::int32_t nCount) {
    auto msg = LockedRequest<Msg_C_S_ReqCompoundGem>();
    if (!msg) return false;
    msg->nDstGemID = nDstGemID;
    msg->nCount = nCount;
    worldnet::Send(std::move(msg));
    return true;
}

bool EquipNet::ReqInlayGem(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID, const std::vector<std::int32_t>& vGem) {
    auto msg = LockedRequest<Msg_C_S_ReqInlayGem>();
    if (!msg) return false;
    msg->lItemOnlyID = lItemOnlyID;
    msg->lHeroOnlyID = lHeroOnlyID;
    // Position is meaning here: entry i is the gem for hole i, and the inlay reply is read by the
    // same index. The shorter of the two lists ends the copy.
    for (std::size_t i = 0; i < msg->vGem.size() && i < vGem.size(); ++i) msg->vGem[i] = vGem[i];
    worldnet::Send(std::move(msg));
    return true;
}

bool EquipNet::ReqRemoveGem(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID, std::int32_t nIndex, bool bRemoveAll) {
    auto msg = LockedRequest<Msg_C_S_ReqRemoveGem>();
    if (!msg) return false;
    msg->lItemOnlyID = lItemOnlyID;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->nIndex = nIndex;
    msg->bRemoveAll = bRemoveAll;
    worldnet::Send(std::move(msg));
    return true;
}

void EquipNet::ReqSuitEquipLevelUp(std::int64_t lHeroOnlyID, std::int32_t ePartId, const CCharItem* pCharItem) {
    // Only the upper bound and the null piece are tested here; EquipLogic has already limited the
    // part to 0 to 5.
    if (ePartId > 5 || pCharItem == nullptr) return;
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSuitEquipLevelUp>();
    if (!msg) return;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->nPartId = ePartId;
    msg->lItemOnlyID = pCharItem->nOnlyInt;
    // Set only once a message exists and before it is sent, so an early return can't leave the
    // flag on. The reply clears it whatever its result.
    m_bEuipLevelUping = true;
    worldnet::Send(std::move(msg));
}

void EquipNet::ReqSuitEquipUpgrade(std::int64_t lHeroOnlyID, std::int64_t lItemOnlyID,
                                   const std::vector<std::int64_t>& lstItemEquipMat) {
    // Checks again that the piece is where the request says: in the bag for a wearer below 1, else
    // on that hero. A piece moved in the meantime ends the request silently.
    if (lHeroOnlyID < 1) {
        const CPack* bag = EquipNetBag();
        if (bag == nullptr || !bag->IsHaveItemByOnlyID(lItemOnlyID)) return;
    } else {
        const GameHeroMgr::HeroPtr hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false);
        if (!hero || hero->GetEquipByOnlyID(lItemOnlyID) == nullptr) return;
    }
    auto msg = worldnet::NewRequest<Msg_C_S_ReqSuitEquipUpgrade>();
    if (!msg) return;
    msg->lHeroOnlyID = lHeroOnlyID;
    msg->lItemOnlyID = lItemOnlyID;
    // Copied in the order of choosing; the screen's own list stays as it is until the reply.
    msg->m_lstDelItemOnlyID = lstItemEquipMat;
    m_bEquipUpgrade = true;
    worldnet::Send(std::move(msg));
}

// ---- replies

bool EquipNet::ProcessMsg(Msg_S_C_AckMakeEquip& msg) {
    // A scope object at the very top, so the failure return is covered the same as the normal one.
    const LockRelease release;
    if (msg.nResult != 0) {
        EquipTip(eMake, msg.nResult);
        return true;
    }
    // The tip window opens only if the reply names an item and the bag already holds it. The
    // screen below is refreshed in either case.
    if (const std::shared_ptr<CCharItem> item = msg.lItemOnlyID > 0 ? EquipLogic::BagItem(msg.lItemOnlyID) : nullptr) {
        if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) {
            tips->RefeashItemInfo(item, ItemShowType::eType_SpoilPack, nullptr, true, true);
            tips->ShowItemEff(true);
        }
    }
    if (EquipLogic* screen = EquipScreen()) {
        // The chosen special materials are dropped before the redraws, so the screen isn't drawn
        // again with the ones used for the finished piece.
        screen->ClearSpeMaterial();
        screen->RefeashEquipMake(0, false);
        screen->Refresh(false);
    }
    return true;
}

bool EquipNet::ProcessMsg(Msg_S_C_AckCompoundGem& msg) {
    const LockRelease release;
    if (msg.nResult != 0) {
        EquipTip(eCompound, msg.nResult);
        return true;
    }
    if (EquipLogic* screen = EquipScreen()) {
        screen->ShowIntensifyEff(true);
        screen->Refresh(false);
    }
    return true;
}

// Writes the gems the reply lists into the piece's holes. The screen is refreshed at the end even
// if the piece wasn't found, and only a failed result skips that.
bool EquipNet::ProcessMsg(Msg_S_C_AckInlayGem& msg) {
    const LockRelease release;
    if (msg.nResult != 0) {
        EquipTip(eInlay, msg.nResult);
        return true;
    }
    GameHeroMgr::HeroPtr hero;
    CCharItem* piece = nullptr;
    // hero is set only for a worn piece; for one in the bag it stays null and the hero update
    // below is skipped.
    if (msg.lHeroOnlyID > 0) {
        hero = EquipNetWearer(msg.lHeroOnlyID, "AckInlayGem");
        piece = hero ? hero->GetEquipByOnlyID(msg.lItemOnlyID) : nullptr;
    } else if (const CPack* bag = EquipNetBag()) {
        piece = bag->GetItemByOnlyeID(msg.lItemOnlyID);
    }
    EquipLogic* screen = EquipScreen();
    if (piece != nullptr) {
        bool bTakenOut = false;
        if (msg.strJ4.has_value()) {
            const std::int32_t nHoles = static_cast<std::int32_t>(piece->GetHoleList().size());
            for (std::size_t i = 0; i < msg.vGem.size(); ++i) {
                const auto n = static_cast<std::int32_t>(i);
                // For an item with 2 holes and a reply with 4 entries, entries 2 and 3 are logged
                // and skipped while 0 and 1 are still applied.
                if (n >= nHoles) {
                    DebugCustom::LogError("AckInlayGem: hole " + std::to_string(n) + " of item " +
                                          std::to_string(msg.lItemOnlyID) + " is past its " + std::to_string(nHoles) +
                                          " holes; it is left alone");
                    continue;
                }
                // Has to read the old gem before SetHoleGem replaces it. A hole that had a gem and
                // now gets 0 means one was taken out.
                if (piece->GetHoleIDByIndex(n) > 0 && msg.vGem[i] == 0) bTakenOut = true;
                piece->SetHoleGem(n, msg.vGem[i]);
            }
        }
        if (screen != nullptr) screen->ShowIntensifyEff(true);
        // Price and hero figures are worked out only after all the holes are written, so they rest
        // on the final gems.
        LogicCommon::UpdateItemPrice(piece);
        if (hero) hero->Update();
        // The success text speaks of inlaying, so it is left out as soon as one hole was emptied,
        // even if another was filled.
        if (!bTakenOut) {
            const std::string text = LogicCommon::TableString(eEnumType_InlayGemSucc);
            if (!text.empty()) LogicCommon::ShowTips(text);
        }
    }
    if (screen != nullptr) screen->Refresh(false);
    return true;
}

bool EquipNet::ProcessMsg(Msg_S_C_AckSuitEquipLevelUp& msg) {
    // Cleared ahead of every check, so a failed result or an unknown piece can't leave the
    // level-up marked as running.
    m_bEuipLevelUping = false;
    if (msg.m_nResult != 0) {
        EquipTip(eLevelUp, msg.m_nResult);
        UIUpdate::Instance().NeedUpdateUI(true);
        return true;
    }
    if (!GamePlayerMgr::GetInstance().GetMaster()) return true;
    GameHeroMgr::HeroPtr hero;
    const std::shared_ptr<CCharItem> piece =
        EquipNetSuitPiece(msg.m_lHeroOnlyID, msg.m_lItemOnlyID, &msg.m_nPartId, "AckSuitEquipLevelUp", hero);
    if (!piece) return true;
    const auto& suits = CSuitEquipTable::Instance();
    bool bHave = false;
    const auto next = suits ? suits->GetNextSuitEquipPairByLevel(piece->m_nItemID, piece->m_nLevel, bHave) : nullptr;
    // Without a next row the piece keeps its level and its properties; the reply's properties are
    // not applied on their own.
    if (!next) return true;
    // The new level comes from the table's next row, found with the piece's old level, and not
    // from the reply. The lookup must therefore come before this assignment.
    piece->m_nLevel = next->m_nlevel;
    EquipNetRebuild(*piece, msg.lstBasePro, msg.lstRandPro);
    // Follows the rebuild, so the wearer is updated with the new level and properties.
    if (hero) hero->Update();
    EquipLogic* screen = EquipScreen();
    // Redraws only if the level-up tab is the one on view; RefeashLevelUp fills labels that the
    // upgrade tab uses too.
    if (screen != nullptr && screen->IsShow() && screen->CurShowType() == eType_LevelUp) screen->RefeashLevelUp(piece);
    return true;
}

bool EquipNet::ProcessMsg(Msg_S_C_AckSuitEquipUpgrade& msg) {
    m_bEquipUpgrade = false;
    if (msg.m_nResult != 0) {
        EquipTip(eUpgrade, msg.m_nResult);
        UIUpdate::Instance().NeedUpdateUI(true);
        return true;
    }
    if (!GamePlayerMgr::GetInstance().GetMaster()) return true;
    GameHeroMgr::HeroPtr hero;
    const std::shared_ptr<CCharItem> piece =
        EquipNetSuitPiece(msg.m_lHeroOnlyID, msg.m_lItemOnlyID, nullptr, "AckSuitEquipUpgrade", hero);
    if (!piece) return true;
    // Quality and experience are set to the reply's values, not added to. The forecast made while
    // choosing materials plays no part here.
    piece->m_nQuality = msg.m_nQuality;
    piece->m_nDegree = msg.m_nExp;
    EquipNetRebuild(*piece, msg.lstBasePro, msg.lstRandPro);
    if (hero) hero->Update();
    if (EquipLogic* screen = EquipScreen()) {
        // Cleared before the refresh, because both the grid and the experience bar are built from
        // this list and would otherwise still count the used materials.
        screen->ClearSelSuitList();
        screen->Refresh(true);
    }
    return true;
}
