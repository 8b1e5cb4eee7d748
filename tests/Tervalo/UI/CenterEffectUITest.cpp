// The centre effects on a small document: the types taken, one handed over
// per frame, a level-up dropping what queued behind it, the show times, a
// clear that lets the same effect play again, and nothing before start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/UI/CenterEffectUI.h"
#include "tests/Tervalo/UI/UIEffectTestSupport.h"

namespace {

// Runs the centre effect control on a one-branch node document, one frame at a time, and notes
// what it plays. SetUp loads the document and keeps a pointer to the effect control; the static
// CenterEffectUI calls then queue types, and Step advances frames and records in adds each
// resource and show time newly taken. The component has no instance until the first frame, so the
// tests step once before they use Instance(). Expected entries are built with the same Add that
// Current uses, so the texts compare exactly.
class CenterEffectUITest : public effecttest::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        Effects({"lvup", "intensify", "star", "relive"});
        stage::UiKinds::Register();
        // The type is an index into both lists. Type 3 has an empty name and is refused; type 1
        // has a show time of 0 and type 4 has none, so both play for 3 s, while 0 and 2 play for
        // 2.5 s and 1.5 s.
        const nlohmann::json doc = nlohmann::json::parse(R"({"format": "stage.nodes/1", "root": {
            "name": "Center", "children": [{"name": "CenterEffect",
              "components": [{"type": "CenterEffectUI", "settings": {
                "m_cen_effect": "CenterEffect/Effect",
                "m_strResNameList": ["lvup", "intensify", "star", "", "relive"],
                "m_fEffectShowTime": [2.5, 0, 1.5],
                "m_strNpcSelEffName": "npc_sel"}}],
              "children": [{"name": "Effect", "active": false, "components": [{"type": "UIEffectCtrl", "settings": {"tex": "CenterEffect/Effect"}}]}]}]}})");
        auto tmpl = stage::NodeDocumentLoader().Load(doc, "centre");
        ASSERT_NE(tmpl, nullptr);
        root = stage::World::GetInstance().Instantiate(*tmpl);
        ASSERT_NE(root, nullptr);
        effect = root->FindChild("CenterEffect/Effect")->GetComponent<UIEffectCtrl>();
        ASSERT_NE(effect, nullptr);
    }
    // Each frame: the resource and show time the control newly took.
    void Step(int n) {
        for (int i = 0; i < n; ++i) {
            // Only a change across the frame is recorded: taking the same name and time twice in a
            // row adds one entry. A clear empties the name first, so the repeat is counted again.
            const std::string before = Current();
            fx.Step(1);
            if (const std::string now = Current(); !now.empty() && now != before) adds.push_back(now);
        }
    }
    std::string Current() const {
        return effect->strResName.empty() ? "" : Add(effect->strResName, effect->fLifeTime);
    }
    const std::vector<std::string>& Adds() const { return adds; }
    static std::string Add(const std::string& name, float time) { return name + " " + std::to_string(time); }

    stage::SceneNode* root = nullptr;
    UIEffectCtrl* effect = nullptr;
    std::vector<std::string> adds;
};

TEST_F(CenterEffectUITest, NothingBeforeTheComponentStarts) {
    EXPECT_EQ(CenterEffectUI::Instance(), nullptr);
    // A request made before the first frame is lost, not kept: after the step the queue is still
    // empty and nothing has played.
    CenterEffectUI::ShowEffect(2);
    CenterEffectUI::ClearCenterEffect();
    EXPECT_EQ(CenterEffectUI::GetNpcSelEffName(), "");
    Step(1);
    ASSERT_NE(CenterEffectUI::Instance(), nullptr);
    EXPECT_TRUE(CenterEffectUI::Instance()->Queue().empty());
    EXPECT_TRUE(Adds().empty());
    EXPECT_EQ(CenterEffectUI::GetNpcSelEffName(), "npc_sel");
}

TEST_F(CenterEffectUITest, OnlyTypesZeroToFourWithAResourceAreQueued) {
    Step(1);
    EXPECT_FALSE(CenterEffectUI::Instance()->HasFrameWork()) << "nothing queued: out of the frame";
    // 5 lies past the five names, -1 lies below them and 3 has an empty one.
    for (int type : {5, -1, 3}) CenterEffectUI::ShowEffect(type);
    EXPECT_TRUE(CenterEffectUI::Instance()->Queue().empty());
    EXPECT_FALSE(effect->Node()->ActiveSelf());
    EXPECT_FALSE(CenterEffectUI::Instance()->HasFrameWork()) << "a type refused gives no work";
    CenterEffectUI::ShowEffect(4);
    EXPECT_TRUE(effect->Node()->ActiveSelf()) << "the control is woken";
    EXPECT_TRUE(CenterEffectUI::Instance()->HasFrameWork()) << "a queued type brings it back";
    Step(1);
    EXPECT_EQ(Adds(), (std::vector<std::string>{Add("relive", 3.0f)})) << "no show time: 3 s";
}

TEST_F(CenterEffectUITest, OneTypePerFrameAndALevelUpDropsTheRest) {
    Step(1);
    // The first frame takes type 1, the second takes type 0, the level-up, which empties the queue
    // and so drops type 2.
    for (int type : {1, 0, 2}) CenterEffectUI::ShowEffect(type);
    Step(1);
    EXPECT_EQ(Adds(), (std::vector<std::string>{Add("intensify", 3.0f)})) << "show time 0: 3 s";
    Step(1);
    EXPECT_EQ(Adds(), (std::vector<std::string>{Add("intensify", 3.0f), Add("lvup", 2.5f)}));
    EXPECT_TRUE(CenterEffectUI::Instance()->Queue().empty());
    Step(2);
    EXPECT_EQ(Adds().size(), 2u) << "the star never plays";
}

TEST_F(CenterEffectUITest, AClearLetsThePlayingEffectPlayAgain) {
    Step(1);
    CenterEffectUI::ShowEffect(2);
    Step(1);
    CenterEffectUI::ShowEffect(2);
    Step(1);
    EXPECT_EQ(Adds(), (std::vector<std::string>{Add("star", 1.5f)})) << "the same resource changes nothing";
    ASSERT_TRUE(StepUntilShown(*effect));
    // This leaves an entry waiting, so the clear has to drop the queue as well as empty the
    // control's resource name.
    CenterEffectUI::ShowEffect(1);
    CenterEffectUI::ClearCenterEffect();
    EXPECT_TRUE(CenterEffectUI::Instance()->Queue().empty());
    EXPECT_EQ(effect->strResName, "");
    CenterEffectUI::ShowEffect(2);
    Step(1);
    EXPECT_EQ(Adds(), (std::vector<std::string>{Add("star", 1.5f), Add("star", 1.5f)}));
}

}  // namespace
