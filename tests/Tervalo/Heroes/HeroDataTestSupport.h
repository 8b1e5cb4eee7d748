#pragma once
// The hero-screen state and hero request tests share: the skill world
// (main role, bag, roster, tips) with the requests queued for real, helpers
// that read the queued requests, and the hero detail screen loaded from its
// document.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroDetailLogic.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Tourn/TournData.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/HeroSkillTestSupport.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace herodatatest {

using Log = std::vector<std::string>;

class Fixture : public heroskilltest::World {
protected:
    void SetUp() override {
        World::SetUp();
        ResetNet();
        SkillPage(1);
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        Role();
        HeroNet::Install();
    }
    void TearDown() override {
        ResetNet();
        World::TearDown();
    }
    static void ResetNet() {
        HeroNet::ResetInstance();
        HeroData::ResetInstance();
        TournData::ResetInstance();
        UIUpdate::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::ResetInstance();
        LogicCommonNet::IsLock(false);
    }
    static HeroData& Data() { return HeroData::GetInstance(); }
    static HeroNet& Net() { return HeroNet::Instance(); }
    // The numbers of the requests queued, oldest first; the queue is emptied.
    static std::vector<int> TakeNumbers() {
        std::vector<int> out;
        for (const auto& m : msgtest::TakeQueued()) out.push_back(m->m_sMsgHead.m_stMsgType);
        return out;
    }
    // The queued requests of class M (the queue is kept).
    template <class M>
    static std::vector<M*> Sent() {
        std::vector<M*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i)
            if (auto* m = dynamic_cast<M*>(queue.Get(i).get())) out.push_back(m);
        return out;
    }
    static bool Redrawn() { return UIUpdate::Instance().NeedUpdateUI(); }
};

// The same with a world that runs the widget toolkit, for the screens
// loaded from their documents.
class UiFixture : public Fixture {
protected:
    UiFixture() : fx(UiOptions()) {}
    static stage::WorldFixture::Options UiOptions() {
        stage::WorldFixture::Options o;
        o.ui = true;
        return o;
    }
    stage::WorldFixture fx;
};

// The same with the hero detail screen made from its document and
// registered (hidden until a test shows it), on the game's hero-screen state.
class DetailFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_NE(screendoc::LoadScreen("HeroDetail"), nullptr);
        detail.InitLogic("HeroDetail");
        tipsHost->registry[eUI_HeroDetail] = &detail;
        LogicInstanceCaches::ResetCaches();
    }
    void TearDown() override {
        HeroData::GetInstance().SelOnlyID(0);  // the photo model the screen made goes
        tipsHost->registry.erase(eUI_HeroDetail);
        LogicInstanceCaches::ResetCaches();
        UiFixture::TearDown();
    }
    stage::SceneNode* Widget(const char* name) { return detail.Widget(name); }
    bool Enabled(const char* button) {
        stage::SceneNode* node = Widget(button);
        auto* b = node != nullptr ? node->GetComponent<stage::PushButton>() : nullptr;
        return b != nullptr && b->IsEnabledState();
    }

    HeroDetailLogic detail;
};

}  // namespace herodatatest
