// The cut-scene trigger zone: both names needed, the name by sex, once per
// player, the guide marker, the jump points and the jump with its label,
// and the jump button hidden, mirrored and never wired while the
// check-button-position flag is off.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/timeline/SequenceAsset.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Tervalo/Story/TLCollider.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UITypewriterEffect.h"

namespace cuttriggertest {
namespace {

// Drives TLCollider against a scripted host: a test sets the role, sex, guide state and the
// playing or loaded name as plain fields, then reads back the loads, the sounds and the played
// list. The fixture installs this host process-wide through TLColliderHost::Set and keeps its own
// pointer to it, so a test can change the answers between two calls on a zone. LoadCut records the
// name and marks it loaded; a cut scene plays only once a test sets playing itself.
class RecordingHost : public TLColliderHost {
public:
    bool HasMainRole() override { return role; }
    std::int32_t MainRoleSex() override { return sex; }
    // Hands out the host's own list rather than a copy, so a zone can add a name to it, as the
    // guide case checks. Without a role the pointer is null.
    std::vector<std::string>* PlayedCutScenes() override { return role ? &played : nullptr; }
    std::int32_t GuideQuestState() override { return guide; }
    void LoadCut(const std::string& name) override {
        loads.push_back(name);
        loaded = name;
    }
    bool IsCutPlaying(const std::string& name) override { return name == playing; }
    bool IsCutLoaded(const std::string& name) override { return name == loaded || name == playing; }
    bool IsNeedCheckBtnPos() override { return check; }
    void PlayPressSound() override { ++sounds; }

    bool role = true;
    std::int32_t sex = 0;
    std::int32_t guide = 0;
    bool check = false;
    std::string playing;
    std::string loaded;
    int sounds = 0;
    std::vector<std::string> played;
    std::vector<std::string> loads;
};

class CutSceneTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        fx = std::make_unique<stage::WorldFixture>();
        host = std::make_shared<RecordingHost>();
        TLColliderHost::Set(host);
        zone.m_strMaleCutPlay = "cut_m";
        zone.m_strFemaleCutPlay = "cut_f";
        // From time 0 the next jump point is 5, from 5 it is 12, and from 12 on there is none.
        zone.m_lstCutNextTime = {{-1, 5.0}, {2, 12.0}};
    }
    void TearDown() override {
        TLColliderHost::Set(nullptr);
        // The message manager is process-wide, so handlers wired in one test would otherwise still
        // be there in the next.
        UIMessageManager::ResetInstance();
        fx.reset();
    }
    // The zone finds the cut scene, the label and the jump button by tag and name, so those nodes
    // are made here.
    stage::SceneNode* Tagged(const std::string& name) {
        stage::SceneNode* node = fx->MakeNode(name);
        node->SetTag("CutScene");
        return node;
    }
    // Dereferences other, which is null until the test has made its walker node.
    void Enter() { zone.OnTriggerEnter(*other); }

    std::unique_ptr<stage::WorldFixture> fx;
    std::shared_ptr<RecordingHost> host;
    TLCollider zone;
    stage::SceneNode* other = nullptr;
};

TEST_F(CutSceneTriggerTest, TheZoneStartsTheCutSceneOfTheRolesSexOncePerPlayer) {
    other = fx->MakeNode("Walker");
    TLCollider maleOnly;
    maleOnly.m_strMaleCutPlay = "cut_m";
    // Sex 0 picks the male name and 1 the female one. Here the female name is empty, and even sex
    // 0 loads nothing.
    for (int sex : {0, 1}) {
        host->sex = sex;
        maleOnly.OnTriggerEnter(*other);
    }
    EXPECT_TRUE(host->loads.empty()) << "both names must be set";

    {
        stage::LogCapture log;
        host->sex = 2;
        Enter();
        EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "Sex = 2"));
        EXPECT_TRUE(host->loads.empty());
        EXPECT_EQ(zone.GetCutPlayName(2), "");
    }
    host->sex = 1;
    Enter();
    // LoadCut leaves the played list alone, so the second entry finds cut_f still unplayed and
    // loads it again.
    Enter();
    EXPECT_EQ(host->loads, (std::vector<std::string>{"cut_f", "cut_f"})) << "asked again while not yet stopped";

    host->played = {"cut_f"};
    Enter();
    EXPECT_EQ(host->loads.size(), 2u) << "already played";

    host->sex = 0;
    host->guide = 5;
    // The zone adds cut_m to the list through the pointer from PlayedCutScenes, and the loads stay
    // at the two made before.
    Enter();
    EXPECT_EQ(host->played, (std::vector<std::string>{"cut_f", "cut_m"})) << "marked played, not played";
    EXPECT_EQ(host->loads.size(), 2u);

    host->role = false;
    host->played.clear();
    // Without a role the list pointer is null, so this entry must get by without it.
    Enter();
    EXPECT_EQ(host->loads.size(), 2u);
}

TEST_F(CutSceneTriggerTest, TheJumpPointsAreFoundAfterTheCurrentTime) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double at;
        double next;  // 0 for none
    } cases[] = {{0.0, 5.0}, {4.9, 5.0}, {5.0, 12.0}, {11.99, 12.0}, {12.0, 0.0}, {30.0, 0.0}, {-1.0, 0.0}, {nan, 0.0}};
    // The point must lie strictly after the given time: 4.9 gives 5, but 5.0 itself gives 12. A
    // time of -1 gets none although 5 lies after it, and neither does NaN.
    for (const auto& c : cases) {
        const auto jump = zone.GetNextTime(c.at);
        EXPECT_EQ(jump ? jump->m_fNextTime : 0.0, c.next) << c.at;
    }
    TLCollider never;
    never.m_lstCutNextTime = {{1, 0.0}, {1, -3.0}};
    EXPECT_FALSE(never.GetNextTime(0.0)) << "0 or less never matches";
}

TEST_F(CutSceneTriggerTest, AJumpEndsTheLabelsTypingThenMovesTheTimeline) {
    stage::SceneNode* cut = Tagged("cut_m");
    auto* player = cut->AddComponent<stage::SequencePlayer>();
    auto sequence = std::make_shared<stage::SequenceAsset>();
    sequence->duration = 20.0;
    player->SetSequence(sequence);
    player->SetTime(5.0);
    stage::SceneNode* label = Tagged("Label2");
    label->AddComponent<UITypewriterEffect>()->RegisterTypewriterEnd([] {});
    // Set by hand, because this test never calls OnFrame, which is where a zone otherwise gets its
    // player.
    zone.m_playDire = stage::ComponentRef<stage::SequencePlayer>(player);

    zone.Button_JumpBtnOnButtonClick(nullptr);
    EXPECT_EQ(player->Time(), 12.0);
    // The typewriter's removal is checked only after a step. The step may also advance the player,
    // so its time is read anew instead of being taken as 12.
    fx->Step();
    EXPECT_EQ(label->GetComponent<UITypewriterEffect>(), nullptr) << "the typing was ended and removed";
    const double later = player->Time();
    ASSERT_GE(later, 12.0);
    zone.Button_JumpBtnOnButtonClick(nullptr);
    EXPECT_EQ(player->Time(), later) << "no point after 12";

    // Of the release and the press only the press plays the sound, hence a count of 1.
    zone.Button_JumpBtnOnBtnPress(nullptr, false);
    zone.Button_JumpBtnOnBtnPress(nullptr, true);
    EXPECT_EQ(host->sounds, 1);
}

TEST_F(CutSceneTriggerTest, WithoutTheCheckFlagTheJumpButtonIsHiddenAndMirroredOnceAndNeverWired) {
    stage::SceneNode* button = Tagged("Button_JumpBtn");
    // An x of 40 becomes -40, and a second mirroring would turn it back to 40, so the two frames
    // run below while the cut scene plays show that it happens once.
    button->GetPlacement().SetLocalPosition({40.0f, 3.0f, 0.0f});
    zone.OnFrame();
    EXPECT_TRUE(button->ActiveSelf()) << "the cut scene is not playing yet";
    host->playing = "cut_m";
    zone.OnFrame();
    zone.OnFrame();
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(button->GetPlacement().LocalPosition().x, -40.0f) << "mirrored once";
    EXPECT_FALSE(zone.m_bIsRegisterBtn);
    // The press goes through the message manager, not straight to the zone, so it tests the
    // registration itself.
    UIMessageManager::GetInstance().OnPress(button, true);
    EXPECT_EQ(host->sounds, 0) << "no handler was registered";

    // On an object, as in a scene: the handlers reach the zone through it.
    TLCollider& wired = *fx->MakeNode("Zone")->AddComponent<TLCollider>();
    wired.m_strMaleCutPlay = zone.m_strMaleCutPlay;
    wired.m_strFemaleCutPlay = zone.m_strFemaleCutPlay;
    host->check = true;
    button->SetActive(true);  // tag search sees active objects only
    // The wiring takes the player from the node named like the playing cut scene, so that node
    // must exist before OnFrame runs.
    stage::SceneNode* cut = Tagged("cut_m");
    cut->AddComponent<stage::SequencePlayer>();
    wired.OnFrame();
    EXPECT_TRUE(wired.m_bIsRegisterBtn) << "with the flag the button is wired";
    EXPECT_NE(wired.m_playDire.Get(), nullptr);
    UIMessageManager::GetInstance().OnPress(button, true);
    EXPECT_EQ(host->sounds, 1);
}

TEST_F(CutSceneTriggerTest, AZoneRestsUntilAZoneLoadsItsCutSceneAndComesBackTheSameFrame) {
    other = fx->MakeNode("Walker");
    const auto zoneOn = [&](const char* name) {
        TLCollider& z = *fx->MakeNode(name)->AddComponent<TLCollider>();
        z.m_strMaleCutPlay = "cut_m";
        z.m_strFemaleCutPlay = "cut_f";
        return &z;
    };
    TLCollider* first = zoneOn("First");
    TLCollider* second = zoneOn("Second");
    stage::SceneNode* button = Tagged("Button_JumpBtn");
    button->GetPlacement().SetLocalPosition({40.0f, 3.0f, 0.0f});
    // One step is enough for both zones to find nothing loaded and give up their frame work.
    fx->Step();
    EXPECT_FALSE(first->HasFrameWork()) << "no cut scene of the zone is loaded";
    EXPECT_FALSE(second->HasFrameWork());

    // A cut scene loaded but not yet playing keeps the zones looking.
    first->OnTriggerEnter(*other);
    ASSERT_EQ(host->loaded, "cut_m");
    EXPECT_TRUE(first->HasFrameWork());
    EXPECT_TRUE(second->HasFrameWork()) << "a zone naming the same cut scene waits for it too";
    fx->Step(2);
    EXPECT_TRUE(second->HasFrameWork());
    host->playing = "cut_m";
    fx->Step();
    EXPECT_FALSE(button->ActiveSelf()) << "the frame the cut scene plays";

    // A zone coming live looks again.
    host->loaded.clear();
    host->playing.clear();
    fx->Step();
    EXPECT_FALSE(second->HasFrameWork());
    // Nothing is loaded or playing at this point, so it is the node going live alone that gives
    // the zone its frame work back.
    second->Node()->SetActive(false);
    second->Node()->SetActive(true);
    EXPECT_TRUE(second->HasFrameWork());
}

}  // namespace
}  // namespace cuttriggertest
