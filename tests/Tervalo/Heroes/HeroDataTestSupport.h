#pragma once
// The hero-screen state and hero request tests share: the skill world
// (main role, bag, roster, tips) with the requests queued for real, the
// hero screens' hooks as one recorder, and helpers that read the queued
// requests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/Heroes/HeroNet.h"
#include "Tervalo/Heroes/HeroScreenHooks.h"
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

namespace herodatatest {

using Log = std::vector<std::string>;

// Every hook of the hero screens, each call one line of `log`.
struct ScreenHooks : HeroDetailHooks,
                     HeroLogicHooks,
                     HeroInfoCtrlHooks,
                     TuPoHooks,
                     LearnJingMaiHooks,
                     LevelUpSkillQualityHooks,
                     LevelUpSkillStarHooks,
                     GuideHooks {
    static std::string N(std::int64_t v) { return std::to_string(v); }
    bool IsShow() override { return detailShown; }
    void RefeshBtn(std::int32_t e, bool b) override { log.push_back("button " + N(e) + (b ? " off" : " on")); }
    void DeleteHero(const std::shared_ptr<CHero>& h, bool) override { log.push_back("delete " + N(h->OnlyID())); }
    void AckAddHeroPoint(std::int64_t id, const std::array<std::int32_t, 9>& v, std::int32_t n) override {
        std::string cells;
        for (const auto c : v) cells += N(c);
        log.push_back("points " + N(id) + " " + cells + " " + N(n));
    }
    void PlayXueWeiEff(bool, std::int32_t n) override { log.push_back("acupoint effect " + N(n)); }
    void UpdateEarnings() override { log.push_back("earnings"); }
    void HideTuPoSpeed() override { log.push_back("hide speed-up"); }
    void RefreshBtnShow() override { log.push_back("buttons"); }
    void Refresh(bool) override { log.push_back("detail refresh"); }
    void ShowHeroInfo(std::int64_t id, bool, bool, bool) override { log.push_back("open " + N(id)); }
    void PlaySkillLvUpEffect(std::int64_t id) override { log.push_back("level effect " + N(id)); }
    void PlayGeniusSkillEffect(const CHero&, const stage::OrderedMap<std::int32_t, std::int32_t>& s) override {
        log.push_back("genius effect " + N(s.Count()));
    }
    void SetCurShowType(std::int32_t n) override { log.push_back("page " + N(n)); }
    void Refresh() override { log.push_back("roster refresh"); }
    void SetCurSelect(stage::SceneNode& obj, bool b) override { log.push_back(obj.Name() + (b ? " marked" : " unmarked")); }
    void SetVisible(bool b) override { log.push_back(b ? "breakthrough shown" : "breakthrough hidden"); }
    void Clear() override { log.push_back("learn cleared"); }
    void AckSkillQualityLvUp(std::int64_t id) override { log.push_back("quality " + N(id)); }
    void AckEventSpeItemMake(std::int64_t id) override { log.push_back("made " + N(id)); }
    void AckSkillLvUpSucc(std::int64_t h, std::int64_t s) override { log.push_back("star " + N(h) + " " + N(s)); }
    void SetHeroLvUp(bool) override { log.push_back("guide level-up"); }

    bool detailShown = false;
    Log log;
};

struct FirstChShown : FirstChHooks {
    bool IsShow() override { return shown; }
    bool shown = false;
};

class Fixture : public heroskilltest::World {
protected:
    void SetUp() override {
        World::SetUp();
        ResetNet();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        hooks = std::make_shared<ScreenHooks>();
        HostSlot<HeroDetailHooks>::Set(hooks);
        HostSlot<HeroLogicHooks>::Set(hooks);
        HostSlot<HeroInfoCtrlHooks>::Set(hooks);
        HostSlot<TuPoHooks>::Set(hooks);
        HostSlot<LearnJingMaiHooks>::Set(hooks);
        HostSlot<LevelUpSkillQualityHooks>::Set(hooks);
        HostSlot<LevelUpSkillStarHooks>::Set(hooks);
        HostSlot<FirstChHooks>::Set(firstCh);
        HostSlot<GuideHooks>::Set(hooks);
        Role();
        HeroNet::Install();
    }
    void TearDown() override {
        HostSlot<HeroDetailHooks>::Set(nullptr);
        HostSlot<HeroLogicHooks>::Set(nullptr);
        HostSlot<HeroInfoCtrlHooks>::Set(nullptr);
        HostSlot<TuPoHooks>::Set(nullptr);
        HostSlot<LearnJingMaiHooks>::Set(nullptr);
        HostSlot<LevelUpSkillQualityHooks>::Set(nullptr);
        HostSlot<LevelUpSkillStarHooks>::Set(nullptr);
        HostSlot<FirstChHooks>::Set(nullptr);
        HostSlot<GuideHooks>::Set(nullptr);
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

    std::shared_ptr<ScreenHooks> hooks;
    std::shared_ptr<FirstChShown> firstCh = std::make_shared<FirstChShown>();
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

}  // namespace herodatatest
