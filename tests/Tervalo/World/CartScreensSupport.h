/*
 * Stands up the cart, cart-creation, cart-history and hero-view screens on their loaded documents
 * so a test can drive them like a player. Set-up runs in a fixed order: the base fixture makes the
 * role and the tips host, the network and data singletons are cleared, the documents load, the
 * controllers bind to them, and the rows, texts and clock come last. The controllers share one
 * registry, through which screens are looked up by id. A test then clicks widgets through the UI
 * message manager and reads back the numbers of the queued requests, the label texts and which
 * nodes are switched on.
 */
#pragma once
// The three cart screens on their shipped documents beside the history
// screen, the requests they queue read back by number, a fight host that
// lets the formation fight, and rows of the Cart and refresh-consume tables in table order.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/CartCreateLogic.h"
#include "Tervalo/World/CartHistoryLogic.h"
#include "Tervalo/World/CartLogic.h"
#include "Tervalo/World/GameCartPhotoMgr.h"
#include "Tervalo/World/HeroViewShowLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Tervalo/World/CartSupport.h"

namespace cartscreentest {

// The formation may fight: the main hero (at level 30, above the carts'
// opening level) fights with a weapon and a skill. It stands on no
// position, so the screens' formation cells stay empty.
inline void ReadyFormation() {
    S_Hero r = rostertest::Record(900, 2, eHS_Fight);
    r.bMainRole = true;
    r.ustLevel = 30;
    const std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&r, eHS_Fight);
    // Equipment and skill are written straight into the hero after AddHero, so the record itself
    // carries neither.
    hero->GetEquip(2)->m_nItemID = 3001;
    hero->GetHeroInfo().m_vSelSkill[0] = 101;
}

// A free function because the world is built in the fixture's initialiser list, where the options
// must already be complete.
inline stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

class CartScreensFixture : public carttest::CartFixture {
protected:
    // The value is a whole multiple of 86400, so it is midnight UTC; reading 08:00:00 means the
    // server clock runs eight hours ahead of UTC.
    static constexpr std::int64_t T0 = 1893456000;  // 08:00:00 on the server clock

    CartScreensFixture() : fx(UiOptions()) {}
    void SetUp() override {
        CartFixture::SetUp();
        // Runs after the base set-up and so also drops the hero roster made there; ReadyFormation
        // below puts a main hero back.
        ResetAll();
        // Must follow ResetAll, whose ResetToDefaults would undo the callback.
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The view components have to be registered before the documents load, since loading
        // builds nodes that name them.
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        // The hook for derived fixtures: everything is reset by now, but no document is loaded and
        // no controller is bound.
        BeforeScreens();
        for (const char* name : {"Cart", "CartCreate", "CartHistory", "HeroViewShow"})
            ASSERT_NE(screendoc::LoadScreen(name), nullptr) << name;
        // Each controller is given the name of a document loaded just above, so the loop has to
        // come first.
        cart.InitLogic("Cart");
        create.InitLogic("CartCreate");
        history.InitLogic("CartHistory");
        viewer.InitLogic("HeroViewShow");
        // The registry holds plain pointers to this fixture's members; the base fixture installed
        // the same host as the screen lookup.
        tipsHost->registry[eUI_Cart] = &cart;
        tipsHost->registry[eUI_CartCreate] = &create;
        tipsHost->registry[eUI_CartHistory] = &history;
        tipsHost->registry[eUI_HeroViewShow] = &viewer;
        ReadyFormation();
        // The base fixture's table has its one row in the dictionary alone. A new table lets
        // AddRow fill the dictionary, the list and the highest quality together.
        CCartTable::ResetStatics();
        CCartTable::m_instance = carts = std::make_shared<CCartTable>();
        AddRow(1, 1000, "Wood cart");
        // AddRow hands back the row, so the one extra column can be set here.
        AddRow(2, 1800, "Silver cart").m_nSpeedMoney = 100;
        CColor_Configure::Instance().m_colorstring_configure.Set(20, std::string("[ff0000]"));
        CommonXML& xml = CommonXML::Instance();
        xml.m_nCartFightMaxCount = 3;
        xml.m_nCartFreeCount = 2;
        xml.m_nCartBeFightCount = 2;
        // The placeholders stay in the texts so a test can read the filled-in numbers: 1058 given
        // 1, 2, 3 and 4 reads "1:2-3:4".
        Strings({{"11", "no silver"}, {"12", "missing "}, {"675", "closed"}, {"1045", "{0} min"},
                 {"1046", "{0} min {1} s"}, {"1047", "{0} free"}, {"1050", "max quality"}, {"1051", "no carts left"},
                 {"1058", "{0}:{1}-{2}:{3}"}, {"1059", "bonus {0}"}, {"1060", "{0} left"}, {"1061", "not yet"},
                 {"1062", "sped up"}, {"1063", "no cart"}, {"1068", "{0}{1}"}, {"1069", "arrived"},
                 {"1070", "normal"}, {"1071", "scaled"}, {"1072", "my cart"}, {"1073", "no count"},
                 {"1074", "no rob"}, {"1076", "no time"}, {"1077", "robbed it"}, {"1078", "rob at {0}"},
                 {"1079", "on its way"}, {"1080", "at the end"}, {"1081", "escorting"}, {"1082", "reward"},
                 {"1084", "cart home"}});
        At(T0);
    }
    void TearDown() override {
        // Forwarding is a static switch, so it would otherwise stay on for the next test.
        UIMessageManager::SetForwarding(false);
        ResetAll();
        CartFixture::TearDown();
    }
    virtual void BeforeScreens() {}
    // Called from both SetUp and TearDown, so a test neither inherits queued messages or data nor
    // leaves its own behind.
    static void ResetAll() {
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        CacheMsg::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::ResetInstance();
        GameCartPhotoMgr::ResetInstance();
        GameHeroMgr::ResetInstance();
        GameData::ResetInstance();
        CColor_Configure::ResetInstance();
        CRefreshConsumeTable::ResetStatics();
        UIUpdate::ResetInstance();
    }
    // Row fills only the dictionary; this also appends the same row to the list, whose order is
    // the order of the calls, and raises the highest quality. After qualities 1 and 2 the maximum
    // is 2. Use each quality once, or the list would hold two rows for it.
    CCartPair& AddRow(std::int32_t nQuality, std::int32_t nNeedTime, const std::string& strName) {
        CCartPair& row = Row(nQuality, nNeedTime, strName);
        carts->m_lst.push_back(*carts->m_dic.Find(nQuality));
        carts->m_nMaxQuality = std::max(carts->m_nMaxQuality, nQuality);
        return row;
    }
    // The numbers of the requests queued since the last call.
    static std::vector<int> Sent() {
        // Taking the messages empties the queue, so calling Sent before a step discards what
        // set-up or earlier steps queued.
        std::vector<int> out;
        for (const auto& m : msgtest::TakeQueued()) out.push_back(m->m_sMsgHead.m_stMsgType);
        return out;
    }
    static void Click(const stage::NodeComponent* widget) {
        // A null widget fails the test but leaves only this helper; the calling test carries on.
        ASSERT_NE(widget, nullptr);
        UIMessageManager::GetInstance().OnClick(widget->Node());
    }
    // The marker tells an absent label from one whose text is empty.
    static std::string Text(const stage::TextLabel* label) { return label != nullptr ? label->Text() : "<none>"; }
    static bool Shown(const stage::NodeComponent* widget) {
        // ActiveSelf is the node's own switch, so a widget under a hidden parent still counts as
        // shown.
        return widget != nullptr && widget->Node() != nullptr && widget->Node()->ActiveSelf();
    }
    static bool Shown(const stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
    static void Silver(std::int32_t n) { GameMain::MainPlayer()->SetSliver(n, SKW_SET, false); }
    static void Counter(std::int32_t nCounter, std::int32_t n) { GameTaskCountMgr::GetInstance().SetTask_Server(nCounter, n); }

    // Declared before the controllers, so it is destroyed after them and their nodes outlive them.
    stage::WorldFixture fx;
    CartLogic cart;
    CartCreateLogic create;
    CartHistoryLogic history;
    HeroViewShowLogic viewer;
};

}  // namespace cartscreentest
