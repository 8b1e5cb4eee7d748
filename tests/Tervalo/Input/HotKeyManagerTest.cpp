// Keyboard bindings through scripted input: handles and names of the game's
// table, the three key states, the left-only modifiers, the pass switch, the
// load gate of InputMgr and the registry entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/InputState.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/HotKeyManager.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/Input/MouseStateManager.h"
#include "Utilites/Config/CVexaGlobalCfg.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/SingletonManager.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using stage::KeyCode;

// Given by its character code, as GameBindings does for the digits and letters.
constexpr auto kBackQuote = static_cast<KeyCode>(96);

// The name is a bare pointer, so the text behind it must live at least as long as the row.
struct Row {
    KeyCode key;
    eInputKeyState state;
    const char* name;
};

// The bindings the game-flow layer registers at start, in its order.
std::vector<Row> GameBindings() {
    // The position in this list decides the handle: the first row gets 1. The twelve movement rows
    // come first, and W down is the one with an empty name.
    std::vector<Row> rows = {{KeyCode::W, eKS_Down, ""},   {KeyCode::A, eKS_Down, "A_D"}, {KeyCode::D, eKS_Down, "D_D"},
                             {KeyCode::S, eKS_Down, "S_D"}, {KeyCode::W, eKS_Up, "W_U"},   {KeyCode::A, eKS_Up, "A_U"},
                             {KeyCode::D, eKS_Up, "D_U"},   {KeyCode::S, eKS_Up, "S_U"},   {KeyCode::W, eKS_Hold, "W_H"},
                             {KeyCode::D, eKS_Hold, "D_H"}, {KeyCode::S, eKS_Hold, "S_H"}, {KeyCode::A, eKS_Hold, "A_H"}};
    // The rows keep pointers into these strings. Being static, the strings survive the return; in
    // a local vector they would be gone before the caller reads a name.
    static const std::vector<std::string> digits = {"1_D", "2_D", "3_D", "4_D", "5_D", "6_D", "7_D", "8_D", "9_D"};
    for (int i = 0; i < 9; ++i) rows.push_back({static_cast<KeyCode>('1' + i), eKS_Down, digits[i].c_str()});
    rows.push_back({KeyCode::Return, eKS_Down, "Return_D"});
    static const std::vector<std::string> letters = {"B", "C", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                     "N", "O", "P", "Q", "R", "T", "U", "V", "X", "Y", "Z"};
    // Letter keys have the codes of the small letters: 'B' - 'A' + 'a' gives 'b'. W, A, S and D
    // are left out, being bound above.
    for (const std::string& l : letters) rows.push_back({static_cast<KeyCode>(l[0] - 'A' + 'a'), eKS_Down, l.c_str()});
    rows.insert(rows.end(), {{KeyCode::F2, eKS_Down, "F2"},   {KeyCode::F4, eKS_Down, "F4"},
                             {KeyCode::F6, eKS_Down, "F6"},   {KeyCode::F9, eKS_Down, "F9"},
                             {KeyCode::F10, eKS_Down, "F10"}, {KeyCode::F12, eKS_Down, "F12"},
                             {KeyCode::Tab, eKS_Down, "Tab"}, {KeyCode::Space, eKS_Down, "Space"},
                             {KeyCode::Escape, eKS_Down, "Esc"}, {kBackQuote, eKS_Down, "BackQuote"}});
    return rows;
}

// Fixture that plays scripted keys frame by frame and collects what the bindings fire, as text
// with the frame number.
class HotKeyTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Runs before and after a case. Before, it makes handles start at 1 and puts the load and
    // block flags back; after, it drops the handlers, which hold a pointer to this fixture, before
    // the fixture goes.
    static void Reset() {
        HotKeyManager::ResetInstance();
        HotKeyManager::ResetStatics();
        MouseStateManager::ResetInstance();
        GamePointMgr::ResetInstance();
        SingletonManager::ResetInstance();
        GlobleConfig::ResetToDefaults();
        CVexaGlobalCfg::ResetToDefaults();
        DebugCustom::ResetToDefaults();
    }

    HotKeyManager& Keys() { return HotKeyManager::GetInstance(); }

    // A binding whose handler records "name@frame".
    std::uint32_t Bind(KeyCode k, eInputKeyState s, const std::string& name, bool shift = false) {
        return Keys().AutoRegHotKey(false, false, shift, k, s, [this](HotKey& hk, float, float) {
            fired.push_back(hk.m_strName + "@" + std::to_string(frame));
            return true;
        }, name);
    }
    // One frame of the client: the input snapshot, then the before-update
    // pass's input step.
    void Frame(bool throughInputMgr = false) {
        fx.Step();
        if (throughInputMgr) {
            InputMgr::Update(0.0f, 0.0f);
        } else {
            Keys().SingletonBeforeUpdate(0.0f, 0.0f);
        }
        ++frame;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    stage::WorldFixture fx;
    std::vector<std::string> fired;
    // Runs in step with the script as long as each fx.Step is followed by one increment.
    int frame = 0;
};

TEST_F(HotKeyTest, TheGameTableGetsHandlesOneToFiftyFourWithItsNames) {
    const std::vector<Row> rows = GameBindings();
    // The sum is 12 movement rows, 9 digits, Return, 22 letters and 10 others.
    ASSERT_EQ(rows.size(), 54u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(Bind(rows[i].key, rows[i].state, rows[i].name), i + 1);
    }
    // A second pass after all registrations shows that the later ones left the earlier handles and
    // their data as they were.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const HotKey* hk = Keys().Find(static_cast<std::uint32_t>(i + 1));
        ASSERT_NE(hk, nullptr);
        EXPECT_EQ(hk->m_strName, rows[i].name);
        EXPECT_EQ(hk->m_Key1, rows[i].key);
        EXPECT_EQ(hk->m_eIS, rows[i].state);
    }
    EXPECT_EQ(static_cast<int>(Keys().Find(54)->m_Key1), 96);
}

TEST_F(HotKeyTest, DownFiresOncePerPressHoldEveryHeldFrameAndUpInTheReleaseFrame) {
    Bind(KeyCode::W, eKS_Down, "down");
    Bind(KeyCode::W, eKS_Hold, "hold");
    Bind(KeyCode::W, eKS_Up, "up");
    fx.Script().At(1).Press(KeyCode::W);
    fx.Script().At(4).Release(KeyCode::W);
    fx.Script().At(6).Press(KeyCode::W);
    fx.Script().At(7).Release(KeyCode::W);
    Frames(9);
    // The press frame gives both down and hold, the release frame gives up without a hold. A press
    // of one frame, at 6, still gives all three.
    EXPECT_EQ(fired, (std::vector<std::string>{"down@1", "hold@1", "hold@2", "hold@3", "up@4", "down@6", "hold@6",
                                               "up@7"}));
}

TEST_F(HotKeyTest, AReleaseFiresEvenWhenNothingIsHeldAnyMore) {
    Bind(KeyCode::A, eKS_Up, "A_U");
    fx.Script().At(0).Press(KeyCode::A);
    fx.Script().At(2).Release(KeyCode::A);
    Frames(4);
    // A is the sole key, so no key is down in the frame of its release. A manager that looked for
    // work only while some key is held would miss the up at 2.
    EXPECT_FALSE(stage::InputState::GetInstance().AnyKey());
    EXPECT_EQ(fired, (std::vector<std::string>{"A_U@2"}));
}

TEST_F(HotKeyTest, OnlyTheLeftShiftCountsForAShiftBinding) {
    Bind(KeyCode::Q, eKS_Down, "shiftQ", true);
    fx.Script().At(0).Press(KeyCode::RightShift);
    fx.Script().At(1).Press(KeyCode::Q);
    // Q comes up together with the swap of the shift keys, so that frame 3 has a new press. With Q
    // still held, the down binding would have nothing to fire on.
    fx.Script().At(2).Release(KeyCode::Q).Release(KeyCode::RightShift).Press(KeyCode::LeftShift);
    fx.Script().At(3).Press(KeyCode::Q);
    Frames(5);
    EXPECT_EQ(fired, (std::vector<std::string>{"shiftQ@3"}));
}

TEST_F(HotKeyTest, WhilePassedNothingFiresAndAReleaseMeanwhileIsLost) {
    Bind(KeyCode::S, eKS_Down, "down");
    Bind(KeyCode::S, eKS_Up, "up");
    fx.Script().At(0).Press(KeyCode::S);
    fx.Script().At(2).Release(KeyCode::S);
    Frame();  // down@0; the release binding is watched
    Keys().PassKeyMessage(true);
    EXPECT_TRUE(Keys().IsPass());
    // Frames 1 and 2 go by unheard, and the release at 2 is among them. Lifting the pass does not
    // make up for it later.
    Frames(2);
    Keys().PassKeyMessage(false);
    Frames(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"down@0"}));
}

TEST_F(HotKeyTest, InputMgrFiresNothingBeforeTheLoadOrUnderTheInputBlock) {
    Bind(KeyCode::Space, eKS_Down, "Space");
    // Taps at 0, 2, 4 and 6 put one press into each phase: 0 before the resources are loaded, 2
    // under the input block, 4 after both.
    for (int press = 0; press < 4; ++press) fx.Script().Tap(press * 2, KeyCode::Space);
    GlobleConfig::m_bInitCsvOk = true;  // resources not yet
    Frame(true);
    Frame(true);
    GlobleConfig::m_bInitResOk = true;
    // The load is complete from here on, so the silence of the next two frames is due to the block
    // alone.
    CVexaGlobalCfg::bHeadoffInput = true;
    Frame(true);
    Frame(true);
    EXPECT_TRUE(fired.empty());
    // The update reports true even while the block holds; its result does not say whether anything
    // was handled.
    EXPECT_TRUE(InputMgr::Update(0.0f, 0.0f));
    CVexaGlobalCfg::bHeadoffInput = false;
    Frame(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"Space@4"}));
    EXPECT_EQ(InputMgr::GetUIFocusType(), 0);
    EXPECT_TRUE(InputMgr::IsMobile());
}

TEST_F(HotKeyTest, InitRegistersTheThreeManagersInOrder) {
    EXPECT_TRUE(InputMgr::Init());
    // The order of registration is part of the check: mouse, keys, then the pointer.
    EXPECT_EQ(SingletonManager::GetInstance().Names(), (std::vector<std::string>{"MouseMgr", "KeyMgr", "GamePointMgr"}));
    // The key manager does not ask the registry to update it; InputMgr::Update or a direct call
    // drives it.
    EXPECT_FALSE(HotKeyManager::GetInstance().IsAutoUpdate());
}

TEST_F(HotKeyTest, ABindingThatCannotBeMadeIsLoggedAndGetsHandleZero) {
    stage::LogCapture capture;
    // The state 4 is cast from a bare number and the handler is null. The refusal leaves no entry
    // behind, and the next binding still gets handle 1.
    EXPECT_EQ(Keys().AutoRegHotKey(false, false, false, KeyCode::B, static_cast<eInputKeyState>(4), nullptr, "B"), 0u);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Info, "注册键盘事件失败"));
    EXPECT_EQ(Keys().Count(), 0u);
    // eKS_None is accepted here and reports type 0, unlike eMS_None at the mouse manager, which is
    // refused with 0.
    EXPECT_EQ(Bind(KeyCode::B, eKS_None, "none"), 1u) << "a failure takes no handle";
    EXPECT_EQ(Keys().Find(1)->IsHotKeyType(), 0);
}

TEST_F(HotKeyTest, DestroyAlsoForgetsTheWatchedReleases) {
    Bind(KeyCode::D, eKS_Up, "D_U");
    fx.Script().At(0).Press(KeyCode::D);
    fx.Script().At(2).Release(KeyCode::D);
    Frame();  // watched from now on
    // The key is still down at this point and its release follows at frame 2. Removing the
    // bindings without the list of watched releases would leave an entry pointing at a binding
    // that no longer exists.
    Keys().Destroy();
    EXPECT_EQ(Keys().Count(), 0u);
    Frames(3);
    EXPECT_TRUE(fired.empty()) << "a release must not reach a destroyed game";
}

}  // namespace

namespace {

// The mouse and key managers are walked only in frames whose input could fire
// a registration: a button or key held, a watched button released, a release
// binding waiting.
TEST_F(HotKeyTest, InputMgrWalksTheManagersOnlyWhileInputCouldFireOne) {
    // Both load flags open the gate of InputMgr::Update; without them neither manager would be
    // reached.
    GlobleConfig::m_bInitCsvOk = true;
    GlobleConfig::m_bInitResOk = true;
    Bind(KeyCode::A, eKS_Up, "A_U");
    std::vector<std::string> clicks;
    MouseStateManager::GetInstance().AutoRegMouseState(
        true, false, false, eMS_Up, [&](MouseState&, const stage::Vector3&, float, float, float) {
            clicks.push_back("up@" + std::to_string(frame));
            return true;
        });
    fx.Script().At(1).PressMouse(0);
    fx.Script().At(2).ReleaseMouse(0);
    fx.Script().At(4).Press(KeyCode::A);
    fx.Script().At(5).Release(KeyCode::A);
    std::vector<bool> work;
    for (int i = 0; i < 7; ++i) {
        fx.Step();
        // Asked before the update, because the update changes the answer: it starts the watching
        // of releases and ends it when they fire.
        work.push_back(InputMgr::HasInputWork());
        InputMgr::Update(0.0f, 0.0f);
        ++frame;
    }
    // The held button at 1 also set the release binding watching: it waits
    // through the still frame 3 and fires at the key's release at 5.
    EXPECT_EQ(work, (std::vector<bool>{false, true, true, true, true, true, false}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"up@2"}));
    EXPECT_EQ(fired, (std::vector<std::string>{"A_U@5"}));
}

// The pointer manager leaves the update pass while an update would change
// nothing, and the call that gives it work brings it back.
TEST_F(HotKeyTest, ThePointerManagerRestsUntilItsStateChanges) {
    SingletonManager& registry = SingletonManager::GetInstance();
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    registry.AddSingleton("GamePointMgr", &pointer);
    // With no pick and the common pointer there is nothing to change, so a single update is enough
    // to send the manager to rest.
    registry.SingletonsUpdate(0.0f, 0.02f);
    EXPECT_FALSE(pointer.HasFrameWork(FramePass::Update));
    pointer.SetPointer(eDialog);  // a kind the empty pick would not keep
    EXPECT_TRUE(pointer.HasFrameWork(FramePass::Update));
    registry.SingletonsUpdate(0.0f, 0.02f);
    // One update after the dialog kind does not bring rest yet; the manager stays in the pass.
    EXPECT_TRUE(pointer.HasFrameWork(FramePass::Update));
    pointer.SetPointer(eLock);  // a kind the update keeps
    // eLock stays as it is through the update, so the manager can rest again even though the
    // pointer is not the common one.
    registry.SingletonsUpdate(0.0f, 0.02f);
    EXPECT_FALSE(pointer.HasFrameWork(FramePass::Update));
    // Cleaning up is a change as well and has to wake the manager, or the locked pointer would
    // stay. The update that follows brings back eCommon and rests.
    pointer.CleanUp(false);
    EXPECT_TRUE(pointer.HasFrameWork(FramePass::Update));
    registry.SingletonsUpdate(0.0f, 0.02f);
    EXPECT_EQ(pointer.GetMouseStatue(), eCommon);
    EXPECT_FALSE(pointer.HasFrameWork(FramePass::Update));
}

}  // namespace
