/*
 * Prepares what escort-cart logic reads in a test: a main role with carts opened, a main hero
 * above the opening level, a cart table, texts and a settable server clock. Set-up clears the
 * shared singletons and the screen hub first, then installs the tips screen, the role and the
 * tables; tear-down clears them again. Tests build cart records with a free function, add table
 * rows by quality, move the clock and read the floating tips shown since they last looked.
 */
#pragma once
// The escort carts in a test: the main role with its feature switch and main
// hero, the Cart rows, the string texts, the server clock and the floating
// tips.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/World/CartData.h"
#include "TervaloUtil/Tables/CCartPair.h"
#include "TervaloUtil/Tables/CCartTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Json/JsonReadContext.h"
#include "Utilites/Time/CServerTime.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace carttest {

// A cart record with its three parts.
inline SCartDataServer Cart(std::int64_t lDBID, std::int32_t nQuality, std::int64_t lCreate = 0,
                            std::int32_t nState = CartData::kStateEscort) {
    SCartDataServer cart;
    // The parts are optionals; one is made only if the record does not already hold it, because
    // the writes below go straight through it.
    if (!cart.sDataBase) cart.sDataBase.emplace();
    if (!cart.sCartHistory) cart.sCartHistory.emplace();
    cart.sDataBase->m_nDBID = lDBID;
    // Account and owner name follow from the id, so expected texts can be worked out: Cart(5, 2)
    // belongs to account 1005 and is owned by "owner5".
    cart.sDataBase->m_nAccountID = lDBID + 1000;
    cart.sDataBase->m_nCartID = nQuality;
    cart.sDataBase->m_nCreateTime = lCreate;
    cart.sDataBase->m_nCartState = nState;
    cart.sDataBase->m_szCharName = "owner" + std::to_string(lDBID);
    return cart;
}

class CartFixture : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        // Has to come before the screen host is installed, since it blanks the hub's rows.
        ResetCarts();
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        DataBlockFactoryManager::ResetInstance();
        // The data blocks are registered before CreateMaster, so the role's character data can be
        // made from them.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        role->IsOpenCart(true);
        // Level 30 clears the opening level of 25 set below; a test for a closed cart lowers it
        // through MainHeroLevel.
        MainHeroLevel(30);
        // The static instance and the fixture share one table, so rows added later through Row are
        // seen by code that asks for the table.
        CCartTable::m_instance = carts = std::make_shared<CCartTable>();
        Row(2, 1800, "Silver cart");
        CommonXML::Instance().m_nCartSpeedTime = 600;
        CommonXML::Instance().m_nCartOpenLevel = 25;
        Strings({{"11", "no silver"}, {"12", "missing "}, {"136", "too much"}, {"675", "closed"},
                 {"1045", "{0} min"}, {"1050", "max quality"}, {"1067", "opens at {0}"}, {"1069", "arrived"},
                 {"1072", "my cart"}, {"1073", "no count"}, {"1074", "no rob"}, {"1076", "no time"},
                 {"1077", "robbed it"}, {"1078", "rob at {0}"}, {"1083", "gained {0}"}, {"1084", "cart home"},
                 {"1085", "{0} lost {1}"}, {"1139", "being robbed"}, {"1052", "sent {0}"},
                 {"1053", "{0} failed"}, {"1054", "{0} took {1}"}, {"1055", "{0} home with {1}"},
                 {"1056", "failed on {0}"}, {"1057", "took {1} from {0}"}, {"1216", "round one"},
                 {"1220", "beat {0}: {1} wins {2} fame"}, {"1221", "lost to {0} {1} fame"},
                 {"1222", "{0} wins {1} fame"}, {"1223", "{0}: {1}"}});
    }
    // The cart state goes first and the base fixture's last, the reverse of SetUp.
    void TearDown() override {
        ResetCarts();
        LogicCommonFixture::TearDown();
    }
    // The roster's main hero at that level; none for 0.
    static void MainHeroLevel(std::int32_t level) {
        // Clears the whole roster and not just the main hero, so heroes a test added earlier must
        // be added again.
        GameHeroMgr::ResetInstance();
        if (level > 0) rostertest::AddMainHero(1, 2, level, 1, 0);
    }
    void ResetCarts() {
        // The rows are blanked together with the cached lookups on the next line; either one left
        // over could still lead to a screen of the finished test.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        GameHeroMgr::ResetInstance();
        CartData::ResetInstance();
        CCartTable::ResetStatics();
        GameTaskCountMgr::ResetInstance();
        GamePlayerMgr::ResetInstance();
        GameMain::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
    }
    // Adds to the dictionary only, leaving the table's list and highest quality alone. The
    // reference stays good while the table holds the row.
    CCartPair& Row(std::int32_t nQuality, std::int32_t nNeedTime, const std::string& strName) {
        auto row = std::make_shared<CCartPair>();
        // The quality doubles as the row id, which is how a record from Cart finds its row: both
        // use the same number.
        row->m_nID = nQuality;
        row->m_nNeedTime = nNeedTime;
        row->m_strName = strName;
        carts->m_dic.Set(nQuality, row);
        return *row;
    }
    // The server clock at a Unix second.
    static void At(std::int64_t lNow) {
        SetNow(CServerTime::Instance().secondToDataTime(lNow));
        // Reading the clock back catches a wrong conversion between Unix seconds and server time
        // here, and not in a later countdown check.
        ASSERT_EQ(CServerTime::Instance().GetNowTime(false), lNow);
    }
    // The tips shown since the last call.
    std::vector<std::string> Tips() {
        // The queue is not emptied; seenTips marks how far it has been read. With three tips
        // queued and two seen, only the third is returned. The queue may therefore only grow
        // between calls.
        std::vector<std::string> out(tips.Queue().begin() + static_cast<std::ptrdiff_t>(seenTips), tips.Queue().end());
        seenTips = tips.Queue().size();
        return out;
    }
    static CartData& Data() { return CartData::GetInstance(); }

    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    std::shared_ptr<CMainRole> role;
    std::shared_ptr<CCartTable> carts;
    // The length of the tips queue at the last call of Tips.
    std::size_t seenTips = 0;
};

}  // namespace carttest
