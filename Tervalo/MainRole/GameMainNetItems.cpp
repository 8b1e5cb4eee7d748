// The main net answers that change a bag item or a hero's equipment: its
// server record (reply 1097) and its count (1367).

#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/PlayerData/CPack.h"
#include "Tervalo/Messages/Msg_S_C_UpdateItem.h"
#include "Tervalo/Messages/Msg_S_C_UpdateItemCnt.h"
#include "Tervalo/MainRole/GameMainNet.h"
#include "Tervalo/MainRole/IGameMainNetRole.h"

// Finds the item by its unique id, either among a hero's worn pieces or in the role's bag, and
// overwrites its data with the server's record. An item that is not found ends the call without a
// UI refresh.
void GameMainNet::AckUpdateItem(const Msg_S_C_UpdateItem* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    if (!msg->m_sItem) {
        LogMissingRecord("AckUpdateItem", "item record");
        return;
    }
    const std::int64_t lItemOnlyID = msg->m_sItem->nOnlyInt;
    // The hero id chooses the place to search: 0 means the bag, 1 or more that hero's equipment.
    const bool bHeroItem = msg->lHeroOnlyID >= 1;
    CCharItem* item = nullptr;
    if (bHeroItem) {
        // The roster hero's worn piece; none when the roster lacks the hero.
        if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg->lHeroOnlyID, false)) {
            item = hero->GetEquipByOnlyID(lItemOnlyID);
        }
    } else if (CPack* bag = role->GetBag()) {
        item = bag->GetItemByOnlyeID(lItemOnlyID);
    }
    if (item == nullptr) return;
    // The new record goes in before the hero's Update, which would otherwise work from the old
    // piece.
    item->SetServerData(*msg->m_sItem);
    if (bHeroItem) {
        if (const GameHeroMgr::HeroPtr hero = GameHeroMgr::Instance().FindHero(msg->lHeroOnlyID, true)) hero->Update();
    }
    MarkRefresh();
}

void GameMainNet::AckUpdateItemCount(const Msg_S_C_UpdateItemCnt* msg) {
    IGameMainNetRole* role = Role();
    if (msg == nullptr || role == nullptr) return;
    if (CPack* pack = role->GetBagByType(static_cast<ePackType>(msg->m_ePackType))) {
        // The count is the new amount, not a difference: a stack of 5 with nNewCount 3 ends at 3.
        // A missing pack or item is skipped, yet the refresh still follows.
        if (CCharItem* item = pack->GetItemByOnlyeID(msg->nOnlyID)) item->SetItemCount(msg->nNewCount, true);
    }
    MarkRefresh();
}
