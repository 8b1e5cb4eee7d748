/*
 * Sends the player's item requests to the server and applies the replies to the role, the bag
 * screen and the tips screen. The static Req methods fill a message and send it; the ProcessMsg
 * overloads, entered into the router by Install, take the answers. A failed reply is looked up in
 * a table of result codes that picks the tip and says whether the bag drops the item. The only
 * state kept between request and reply is the id of the item being used, which both use requests
 * write and the use answer consumes.
 */
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Items/ItemInfoNet.h"
#include "Stage/ui/Markup.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Tervalo/Logic/GameSound.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/CHeroRows.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/Items/StoreLogic.h"
#include "Tervalo/PlayerData/ePackType.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MSG_S_C_AckIntensifyEquip.h"
#include "Tervalo/Messages/MSG_S_C_AckItemSell.h"
#include "Tervalo/Messages/MSG_S_C_AckTryUseItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqGetTreasureBoxPos.h"
#include "Tervalo/Messages/Msg_C_S_ReqIntensifyEquip.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemDestroy.h"
#include "Tervalo/Messages/Msg_C_S_ReqItemSell.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuickSellItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqTryUseItemEx.h"
#include "Tervalo/Messages/Msg_S_C_AckDrink.h"
#include "Tervalo/Messages/Msg_S_C_AckItemDestroy.h"
#include "Tervalo/Messages/Msg_S_C_AckNpcGiveData.h"
#include "Tervalo/Messages/Msg_S_C_AckTreasureBoxPos.h"
#include "Tervalo/Messages/Msg_S_C_AckUseDanYao.h"
#include "Tervalo/Messages/Msg_S_C_Ack_QuickSellItem.h"
#include "Tervalo/Messages/Routes/ItemInfoNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LockedRequest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/World/LogicCommonNetWorldSupport.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroPair.h"
#include "TervaloUtil/Tables/CItemPair.h"
#include "TervaloUtil/TableCore/TableText.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Core/ResetRegistry.h"

using worldnet::LockRelease;
using worldnet::LockedRequest;

namespace {

using Row = ItemInfoNet::ResultRow;

// ShowTip returns on this value before it touches the string table, so a code can be listed and
// still show nothing.
constexpr std::int32_t kSilent = 0;
// Attribute kinds of a pill.
constexpr std::int32_t kBaseAttr = 1;
constexpr std::int32_t kFightAttr = 2;

// Only code 6 takes the item out of the bag; codes 3 and 7 show their text and leave it there.
constexpr std::array<Row, 3> kSell{{
    {3, 757},                      // eEnumType_LockItemNoSell
    {6, eEnumType_NoItem, true},
    {7, eEnumType_DelItemFail},
}};

// Code 1 is listed as silent on purpose of the lookup: without its row it would fall to the
// re-login text. No row sets bRemove, because the handler reads nothing but nText.
constexpr std::array<Row, 11> kUse{{
    {1, kSilent},
    {3, eEnumType_LockItemNoUse},
    {4, eEnumType_NoMaterial},
    {5, 1086},   // eEnumType_MaxItemBagCount
    {6, eEnumType_NoItem},
    {7, eEnumType_DelItemFail},
    {9, 351},    // eEnumType_WorkMax
    {13, eEnumType_NoLevel},
    {16, eEnumType_Pack_NoEnoughtCount},
    {21, 722},   // eEnumType_ReplacableMax
    {29, 1238},  // eEnumType_PetMax
}};

// Code 1 removes the equipment the reply names; the other refusals leave it in the bag.
constexpr std::array<Row, 5> kIntensify{{
    {1, eEnumType_NoItem, true},
    {4, eEnumType_NoMaterial},
    {8, 61},   // eEnumType_MaxIntensifyLevel
    {14, 300},  // eEnumType_NoMoneyOrSilver
    {17, 290},  // eEnumType_NoFindHero
}};

constexpr std::array<Row, 3> kDestroy{{
    {3, 756},  // eEnumType_LockItemNoDesctory
    {6, eEnumType_NoItem, true},
    {7, eEnumType_DelItemFail},
}};

constexpr std::array<Row, 3> kDrink{{
    {6, eEnumType_NoItem},
    {13, eEnumType_NoLevel},
    {33, 505},  // eEnumType_AlreadyZuiJiu
}};

constexpr std::array<Row, 4> kQuickSell{{
    {1, 1182},  // eEnumType_NoCanQuickSellQuality
    {2, 1180},  // eEnumType_NoCanQuickSellType
    {3, 1181},  // eEnumType_NoCanQuickSellCount
    {16, eEnumType_Pack_NoEnoughtCount},
}};

// The -1 is never compared, since Find hands this row back only after its search has failed. A
// sale refused with the unlisted code 99, for example, shows the re-login text and removes
// nothing.
constexpr Row kOtherReLogin{-1, eEnumType_DataError_ReLogin};
constexpr Row kOtherSilent{-1, kSilent};

// Returned by reference so that Instance can fill the pointer and ResetInstance can empty it. The
// function-local static is built on the first call, whatever the initialisation order of other
// files.
std::unique_ptr<ItemInfoNet>& Holder() {
    static std::unique_ptr<ItemInfoNet> holder;
    return holder;
}

// Can be null, so callers test it; the shared pointer keeps the role alive while a handler works
// on it.
std::shared_ptr<CMainRole> Role() { return GamePlayerMgr::GetInstance().GetMaster(); }

void PlaySellSound() { GameSound::PlaySound(ItemInfoNet::kSellSound, nullptr, false, 1.0f); }

}  // namespace

// The first matching row wins. The result refers into the table, not to a copy, so it stays valid
// for as long as the table and its row array do; here both are static.
const Row& ItemInfoNet::ResultTable::Find(std::int32_t nResult) const {
    const auto it = std::find_if(rows.begin(), rows.end(), [nResult](const Row& r) { return r.nResult == nResult; });
    return it != rows.end() ? *it : other;
}

// The span only points at kSell, which has static storage, so the table can live for the whole run
// without copying the rows. The five methods below work alike.
const ItemInfoNet::ResultTable& ItemInfoNet::SellResults() {
    static const ResultTable table{kSell, kOtherReLogin};
    return table;
}
const ItemInfoNet::ResultTable& ItemInfoNet::UseResults() {
    static const ResultTable table{kUse, kOtherReLogin};
    return table;
}
const ItemInfoNet::ResultTable& ItemInfoNet::IntensifyResults() {
    static const ResultTable table{kIntensify, kOtherReLogin};
    return table;
}
const ItemInfoNet::ResultTable& ItemInfoNet::DestroyResults() {
    static const ResultTable table{kDestroy, kOtherReLogin};
    return table;
}
const ItemInfoNet::ResultTable& ItemInfoNet::DrinkResults() {
    static const ResultTable table{kDrink, kOtherReLogin};
    return table;
}
// Unlike the other tables, a code without a row shows nothing here instead of the re-login text.
const ItemInfoNet::ResultTable& ItemInfoNet::QuickSellResults() {
    static const ResultTable table{kQuickSell, kOtherSilent};
    return table;
}

// Creates the object on demand and hooks up its reset at the same moment, so a run that never uses
// it registers nothing. There is no locking around the check.
ItemInfoNet& ItemInfoNet::Instance() {
    auto& holder = Holder();
    if (!holder) {
        holder = std::make_unique<ItemInfoNet>();
        ResetRegistry::Register(&ItemInfoNet::ResetInstance);
    }
    return *holder;
}

void ItemInfoNet::ResetInstance() {
    // The routes were registered with the object itself, so they must leave the router before the
    // object is destroyed.
    ItemInfoNetRoutes::Unregister(JasonMsgRouter::Instance().Handlers());
    Holder().reset();
}

// Calling Instance here also creates the object if nothing has used it yet.
void ItemInfoNet::Install() { ItemInfoNetRoutes::Register(JasonMsgRouter::Instance().Handlers(), Instance()); }

void ItemInfoNet::ShowTip(std::int32_t nText) {
    if (nText == kSilent) return;
    const std::string text = LogicCommon::TableString(nText);
    if (!text.empty()) LogicCommon::ShowTips(text);
}

// ---- requests

bool ItemInfoNet::ReqSellItem(std::int64_t lOnlyID, std::int32_t nSellCnt) {
    // A null message means the shared lock is held. False tells the caller that nothing was sent;
    // true says only that the message was handed over, not that the server agreed.
    auto msg = LockedRequest<Msg_C_S_ReqItemSell>();
    if (!msg) return false;
    msg->m_lOnlyID = lOnlyID;
    msg->m_nSellCount = nSellCnt;
    worldnet::Send(std::move(msg));
    return true;
}

bool ItemInfoNet::ReqUseItem(std::int64_t lOnlyID) {
    auto msg = LockedRequest<Msg_C_S_ReqTryUseItem>();
    // Leaving here also protects the waiting id: if item 5 waits for its answer under the lock and
    // item 7 is tried, the id stays 5.
    if (!msg) return false;
    msg->m_lOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
    // The answer (1035) names no item: it acts on this one.
    Instance().m_lUseItemOnlyID = lOnlyID;
    return true;
}

// The hero id is 0 when the tips screen has no hero selected.
bool ItemInfoNet::ReqIntrensifyItem(std::int64_t lOnlyHeroID, std::int64_t lOnlyItemID) {
    auto msg = LockedRequest<Msg_C_S_ReqIntensifyEquip>();
    if (!msg) return false;
    msg->m_lOnlyHeroID = lOnlyHeroID;
    msg->m_lOnlyItemID = lOnlyItemID;
    worldnet::Send(std::move(msg));
    return true;
}

bool ItemInfoNet::ReqDestroyItem(std::int64_t lOnlyID) {
    auto msg = LockedRequest<Msg_C_S_ReqItemDestroy>();
    if (!msg) return false;
    msg->m_lOnlyID = lOnlyID;
    worldnet::Send(std::move(msg));
    return true;
}

// Shares the waiting id with ReqUseItem; one field is enough because both requests go through the
// same lock.
bool ItemInfoNet::ReqUseItemEx(std::int64_t lItemOnlyID, std::int64_t lHeroOnlyID) {
    auto msg = LockedRequest<Msg_C_S_ReqTryUseItemEx>();
    if (!msg) return false;
    msg->lItemOnlyID = lItemOnlyID;
    msg->lHeroOnlyID = lHeroOnlyID;
    worldnet::Send(std::move(msg));
    // Its answer is the plain use's (1035), which names no item either.
    Instance().m_lUseItemOnlyID = lItemOnlyID;
    return true;
}

// Takes an item's table id, not the only id of one held item as the other requests do.
bool ItemInfoNet::ReqGetTreasureBoxPos(std::int32_t nItemID) {
    auto msg = LockedRequest<Msg_C_S_ReqGetTreasureBoxPos>();
    if (!msg) return false;
    msg->nItemID = nItemID;
    worldnet::Send(std::move(msg));
    return true;
}

void ItemInfoNet::ReqQuickSellItem(const std::vector<std::int32_t>& lstQuility, std::int32_t nItemType) {
    auto msg = worldnet::NewRequest<Msg_C_S_ReqQuickSellItem>();
    if (!msg) return;
    msg->lstQuility.clear();
    // Eight qualities are cut to the first six; an empty list gives n = 0 and the message carries
    // none.
    const std::size_t n = std::min(lstQuility.size(), kQuickSellQualities);
    msg->lstQuility.assign(lstQuility.begin(), lstQuility.begin() + static_cast<std::ptrdiff_t>(n));
    msg->nItemType = nItemType;
    worldnet::Send(std::move(msg));
}

// ---- replies

void ItemInfoNet::Refused(const ResultRow& row, std::int64_t lOnlyID) {
    ShowTip(row.nText);
    // A row without bRemove ends here, so the screens are refreshed only when the bag has changed.
    if (!row.bRemove) return;
    if (const std::shared_ptr<CMainRole> role = Role()) role->RemoveItemByOnlyID(lOnlyID, 1, eType_Pack);
    UIUpdate::Instance().NeedUpdateUI(true);
}

// Shared by the sale and destruction answers. The refresh index is read from the tips before the
// bag drops the item and written back afterwards; without a bag screen -1 is written. The tips
// then let go of their item before they are hidden.
void ItemInfoNet::ItemLeft(std::int64_t lOnlyID) {
    ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance();
    // Without the bag screen no cell is left shown.
    std::int32_t nIndex = -1;
    if (StoreLogic* bag = StoreLogic::GetInstance()) {
        nIndex = tips ? tips->RefreshIndex() : -1;
        bag->DeleteItem(lOnlyID, nIndex);
    }
    if (tips != nullptr) {
        tips->RefreshIndex(nIndex);
        tips->CurICharItem(nullptr);
        tips->SetVisible(false);
    }
}

bool ItemInfoNet::ProcessMsg(MSG_S_C_AckItemSell& msg) {
    // Declared before any test so that every return below is covered by the release.
    LockRelease release;
    if (msg.m_nResult != 0) {
        Refused(SellResults().Find(msg.m_nResult), msg.m_lOnlyID);
        return true;
    }
    ItemLeft(msg.m_lOnlyID);
    // The amount is added to the role's money, not set as its new total; zero or less changes
    // nothing.
    if (msg.m_nGetMoney > 0) {
        if (const std::shared_ptr<CMainRole> role = Role()) role->SetMoney(msg.m_nGetMoney, SKW_SETADD, true);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    PlaySellSound();
    return true;
}

bool ItemInfoNet::ProcessMsg(MSG_S_C_AckTryUseItem& msg) {
    LockRelease release;
    // The id is taken and cleared before the result is read, so a refusal ends the wait as well
    // and a second answer finds 0.
    const std::int64_t lUsed = m_lUseItemOnlyID;
    m_lUseItemOnlyID = 0;
    if (msg.m_nResult == 0) {
        // Nothing is waiting, so there is no item to act on: the answer is logged and counted as
        // handled.
        if (lUsed == 0) {
            DebugCustom::LogWarning("AckTryUseItem: no use of an item waits for this answer");
            return true;
        }
        if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->AckUseItem(lUsed);
        return true;
    }
    const ResultRow& row = UseResults().Find(msg.m_nResult);
    // The locked-item text is the one refusal here that needs an argument filled in, so it cannot
    // go through ShowTip.
    if (row.nText != eEnumType_LockItemNoUse) {
        ShowTip(row.nText);
        return true;
    }
    const std::string text = LogicCommon::TableString(row.nText);
    if (!text.empty())
        LogicCommon::ShowTips(TableText::Format(row.nText, text, LogicCommon::TableString(eEnumType_UseByItemTips)));
    return true;
}

bool ItemInfoNet::ProcessMsg(MSG_S_C_AckIntensifyEquip& msg) {
    LockRelease release;
    if (msg.m_nResult != 0) {
        Refused(IntensifyResults().Find(msg.m_nResult), msg.m_lEquipOnlyID);
        return true;
    }
    // The new level is applied by the tips screen; when that screen does not exist, a success
    // changes nothing here.
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance())
        tips->AckIntensifyItem(msg.m_lHeroOnlyID, msg.m_lEquipOnlyID, msg.m_nCurIntensifyLv);
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_AckItemDestroy& msg) {
    LockRelease release;
    if (msg.m_nResult != 0) {
        Refused(DestroyResults().Find(msg.m_nResult), msg.m_lOnlyID);
        return true;
    }
    ItemLeft(msg.m_lOnlyID);
    // A destruction may give an item in return; both the id and the count must be positive for it
    // to be added.
    if (msg.m_nGetItemID > 0 && msg.m_nGetItemCnt > 0) {
        if (const std::shared_ptr<CMainRole> role = Role())
            role->AddItemByID(msg.m_nGetItemID, msg.m_nGetItemCnt, eType_Pack, true, CMainRole::kMarketMaxQuality);
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    PlaySellSound();
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_AckDrink& msg) {
    LockRelease release;
    if (msg.m_nResult != 0) {
        ShowTip(DrinkResults().Find(msg.m_nResult).nText);
        return true;
    }
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return true;
    // A clearing answer drops the buff and ignores the figures in the message.
    if (msg.m_bClear) {
        role->ClearZuiJiuBuff();
    } else {
        role->AckZuiJiuData(msg.m_nAddZuiJiuExp, msg.m_nTotalZuiJiuExp, msg.m_nZuiJiuLevel, msg.m_nZuiJiuValue,
                            msg.m_nBuffID);
    }
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_AckUseDanYao& msg) {
    // The pill answer leaves the request lock to its safety time.
    const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg.lHeroOnlyID, true);
    const std::shared_ptr<const CItemPair> row = uicommoncell::ItemRow(msg.nItemID);
    // An unknown hero or item ends the work quietly, still reported as handled.
    if (!hero || !row) return true;
    // Done for any item the answer names, before the test that lets only attribute pills through.
    if (ItemInfoTipsLogic* tips = ItemInfoTipsLogic::GetInstance()) tips->UpdateBagIndex(tips->CurICharItem().get());
    if (!row->IsDanYaoPro()) return true;
    // The server sends the pill's whole count: it replaces the record.
    hero->AddDanYaoCount(*row, msg.nUseCount, true);
    // Runs after the new count is recorded, so the update sees it.
    hero->Update();
    if (const CHeroPair* heroRow = hero_rows::HeroRow(hero->ID())) {
        std::int32_t nName = 0;
        // The name's text id is a base plus the attribute type: type 3 gives 166 + 3 = 169 for
        // kind 1 and 14 + 3 = 17 for kind 2. Any other kind leaves 0, and no tip is shown.
        if (row->m_nAttrPro == kBaseAttr) nName = kBaseAttrNames + row->m_nAddProType;
        if (row->m_nAttrPro == kFightAttr) nName = kFightAttrNames + row->m_nAddProType;
        if (nName != 0) {
            std::string heroName = hero_rows::HeroName(*heroRow);
            // The main hero goes by the player's own name when there is one, escaped so that
            // markup in it is shown as plain text.
            if (hero->IsMainHero()) {
                if (const std::shared_ptr<CMainRole> role = Role(); role && !role->Name().empty())
                    heroName = stage::Markup::Escape(role->Name());
            }
            const std::string text = LogicCommon::TableString(eEnumType_HeroAddProInfo);
            if (!text.empty())
                LogicCommon::ShowTips(TableText::Format(eEnumType_HeroAddProInfo, text, heroName,
                                                               LogicCommon::TableString(nName), row->m_nAddProValue));
        }
    }
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_AckTreasureBoxPos& msg) {
    LockRelease release;
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return true;
    // The pointer leads into the message, or is null when the reply carries no data.
    role->SetTreasureBoxData(msg.sBoxData ? &*msg.sBoxData : nullptr);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_AckNpcGiveData& msg) {
    LockRelease release;
    const std::shared_ptr<CMainRole> role = Role();
    if (!role) return true;
    role->SetNpcGiveDataData(msg.sGiveData ? &*msg.sGiveData : nullptr);
    UIUpdate::Instance().NeedUpdateUI(true);
    return true;
}

bool ItemInfoNet::ProcessMsg(Msg_S_C_Ack_QuickSellItem& msg) {
    LockRelease release;
    if (msg.nResult != 0) {
        ShowTip(QuickSellResults().Find(msg.nResult).nText);
        return true;
    }
    // Without a role the bag removal is skipped, but the bag screen is still told which items were
    // sold.
    if (const std::shared_ptr<CMainRole> role = Role()) {
        for (const std::int64_t id : msg.lstSellEquipID) role->RemoveItemByOnlyID(id, 1, eType_Pack);
    }
    if (StoreLogic* bag = StoreLogic::GetInstance()) bag->DeleteItemList(&msg.lstSellEquipID);
    UIUpdate::Instance().NeedUpdateUI(true);
    PlaySellSound();
    return true;
}
