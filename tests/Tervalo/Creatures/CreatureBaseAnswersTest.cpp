// What the creature base answers where a kind does not provide a slot, and
// the lines it logs for the slots a kind must provide.

#include "CreatureTestSupport.h"

namespace crttest {
namespace {

using BaseAnswersTest = CreatureTest;

// Checks what a bare creature answers through the CBiology interface when its kind adds nothing of
// its own. Slots a kind must provide log one line for each call and give a neutral value. Other
// slots answer quietly, and AutoExecuteAI enters a state or holds back depending on the arena
// status. The tests build creatures through the shared fixture and read log output through
// LogCapture objects, so where a capture is created decides which calls it counts.
TEST_F(BaseAnswersTest, SlotsAKindMustProvideLogTheirLines) {
    auto c = Creature();
    // Calls go through a base reference but still dispatch virtually, so a slot that TestCreature
    // overrides would not show the base answer. The SetFastPlaySpeed row therefore names
    // CBiology:: explicitly, which turns virtual dispatch off for that call.
    CBiology& b = *c;
    struct Case {
        // The lambdas capture b by reference, so the creature held by c has to outlive the table.
        std::function<void()> call;
        stage::LogLevel level;
        // Serves both as the expected message and as the label of a failed check. Messages are
        // compared character for character, so rewording a base message means changing its row
        // here.
        const char* line;
    };
    const Case cases[] = {
        {[&] { EXPECT_EQ(b.GetMoveSpeed(), 1); }, stage::LogLevel::Error, "GetMoveSpeed这个方法必须继承"},
        {[&] { EXPECT_EQ(b.GetLevel(), 0); }, stage::LogLevel::Error, "GetLevel这个方法必须继承"},
        {[&] { b.SetMaxHp(5); }, stage::LogLevel::Warning, "SetMaxHp这个函数必须继承"},
        {[&] { b.SetMaxMp(5); }, stage::LogLevel::Warning, "SetMaxMp这个函数必须继承"},
        {[&] { b.SetHp(5); }, stage::LogLevel::Error, "SetHp这个方法必须继承"},
        {[&] { EXPECT_EQ(b.GetMp(), 0); }, stage::LogLevel::Error, "GetMp这个方法必须继承"},
        {[&] { b.SetMp(5); }, stage::LogLevel::Error, "SetMp这个方法必须继承"},
        {[&] { EXPECT_EQ(b.GetMaxMp(), 0); }, stage::LogLevel::Warning, "GetMaxMp这个函数必须继承"},
        {[&] { b.SetName(); }, stage::LogLevel::Warning, "SetName这个函数必须继承"},
        {[&] { b.SetNameColor("[ff0000]"); }, stage::LogLevel::Warning, "SetNameColor这个函数必须继承"},
        {[&] { EXPECT_EQ(b.GetNameColor(1, 2), ""); }, stage::LogLevel::Warning, "GetNameColor这个函数必须继承"},
        {[&] { EXPECT_EQ(b.GetAssaultMoveSpeed(), 0u); }, stage::LogLevel::Warning, "需要实现GetAssaultMoveSpeed"},
        {[&] { EXPECT_EQ(b.GetGodHeadNameHeight(), 0.0f); }, stage::LogLevel::Warning, "需要实现GetHeadNameHeight"},
        {[&] { b.ShowName(true); }, stage::LogLevel::Warning, "ShowName这个函数必须继承"},
        {[&] { b.ShowLive(true); }, stage::LogLevel::Warning, "ShowLive这个函数必须继承"},
        {[&] { b.ShowHeadTopInfo(true); }, stage::LogLevel::Warning, "ShowHeadTopInfo这个函数必须实现"},
        {[&] { EXPECT_EQ(b.GetFinalResult(), nullptr); }, stage::LogLevel::Error, "GetFinalResult 此接口必须实现"},
        {[&] { b.CBiology::SetFastPlaySpeed(1.0f); }, stage::LogLevel::Error, "SetFastPlaySpeed 此接口必须实现"},
        {[&] { b.SetHasDoneSecondAttack(true); }, stage::LogLevel::Error, "SetHasDoneSecondAttack 此接口必须实现"},
        {[&] { b.PopDamageResult(nullptr, false); }, stage::LogLevel::Error, "PopDamageResult 此接口必须实现"},
        {[&] { b.ScaleAnimationCurve(nullptr); }, stage::LogLevel::Error, "设置当前缩放动画曲线， 此接口必须实现"},
        {[&] { b.UpdateStatusIcon({}, 1); }, stage::LogLevel::Error, "UpdateStatusIcon 此接口必须实现"},
        {[&] { b.Say("hi"); }, stage::LogLevel::Error, "Say 接口必须被实现"},
        {[&] { b.OnMsgExitMySight(false); }, stage::LogLevel::Error, "此接口必须实现---OnMsgExitMySight"},
    };
    for (const Case& k : cases) {
        // A fresh capture for each row keeps the count at the lines of that single call.
        stage::LogCapture logs;
        k.call();
        // ASSERT rather than EXPECT, because the next lines index entry 0, which does not exist
        // when nothing was logged.
        ASSERT_EQ(logs.Count(), 1u) << k.line;
        EXPECT_EQ(logs.Entries()[0].level, k.level) << k.line;
        EXPECT_EQ(logs.Entries()[0].message, k.line);
    }
    // These three report only with the state log on.
    stage::LogCapture quiet;
    b.CheckCharaBodyStatusInAttack();
    b.CheckCharaAttackBodyStatus();
    EXPECT_EQ(b.GetFightAuras(), nullptr);
    // Relies on m_bLogState being off up to here. The calls are still answered, GetFightAuras with
    // null, but leave no line.
    EXPECT_EQ(quiet.Count(), 0u);
    GlobleConfig::m_bLogState = true;
    b.CheckCharaBodyStatusInAttack();
    b.CheckCharaAttackBodyStatus();
    b.GetFightAuras();
    // The same capture was empty before the flag went on, so it now holds exactly the three lines
    // in call order.
    EXPECT_EQ(quiet.Messages(), (std::vector<std::string>{"CheckCharaBodyStatusInAttack必须被实现",
                                                          "CheckCharaAttackBodyStatus必须被实现", "GetAuras必须被实现"}));
}

// Unlike the slots in the table above, these answer without logging. The values matter to callers
// as "nothing here" results: a changed default would alter each kind that relies on the base.
TEST_F(BaseAnswersTest, NeutralAnswers) {
    auto c = Creature();
    CBiology& b = *c;
    // Opened before the first call, so the zero count further down covers the getters, the
    // model-less queries and the three setters together.
    stage::LogCapture logs;
    EXPECT_EQ(b.GetDBid(), -1);
    EXPECT_FALSE(b.IsMainRole());
    EXPECT_EQ(b.GetPKMode(), 3);
    // All 32 bits set, the unsigned form of -1, marks "no id" here and for the two sounds below.
    EXPECT_EQ(b.GetConfigureID(), 0xFFFFFFFFu);
    EXPECT_EQ(b.SoundDead(), 0xFFFFFFFFu);
    EXPECT_EQ(b.SoundRun(false), 0xFFFFFFFFu);
    EXPECT_EQ(b.GetDanceId(), -1);
    EXPECT_EQ(b.GetTeamId(), -1);
    EXPECT_EQ(b.GetMonsterType(), -1);
    EXPECT_EQ(b.GetProfession(), 42);
    EXPECT_EQ(b.GetTextColor(), 17);
    EXPECT_EQ(b.GetNormalAttackIndex(), 1u);
    EXPECT_EQ(b.ChangeBodyScale(), 1.0f);
    EXPECT_TRUE(b.UpdateSingleData(1, 2));
    EXPECT_TRUE(b.SyncRideAction(nullptr));
    EXPECT_TRUE(b.IsNeedFaceToTarget(nullptr, false));
    // Reading hit points is quiet even without fight data, while SetHp and GetMp on the same
    // creature log an error.
    EXPECT_EQ(b.GetHp(), 0) << "no fight data";
    EXPECT_FALSE(b.PreUpdate(0.0f, 0.0f)) << "no model";
    // 0.5 / 8.0 gives 0.0625; the expression is left unreduced to show the two inputs.
    EXPECT_FLOAT_EQ(b.CalcTimePerTile(), 0.5f / 8.0f);
    // Without models: the model-order answers.
    EXPECT_EQ(b.GetPos(), stage::Vector3(0.0f));
    EXPECT_EQ(b.GetRotate(), stage::Rotation::Identity());
    EXPECT_EQ(b.GetEularAngle(), 0.0f);
    EXPECT_TRUE(b.GetAnimationNameList().empty());
    EXPECT_FALSE(b.IsInited());
    EXPECT_EQ(b.GetEntityHandle(), 0u);
    EXPECT_FALSE(b.IsPlaying("stand"));
    EXPECT_FALSE(b.HasAnimation("stand"));
    EXPECT_FALSE(b.SyncAction(nullptr));
    EXPECT_EQ(b.GetAnimationClipLength("stand"), 0.0f);
    EXPECT_EQ(b.GetBindPos("Root_node"), stage::Vector3(0.0f));
    // The setters have no model to act on. They must return without a crash and without a log
    // line.
    b.SetBoundsCenter({1.0f, 1.0f, 1.0f});
    b.SetPos(2.0f, 3.0f, 0.0f);
    b.SetNewRot(stage::Rotation::Identity());
    EXPECT_EQ(logs.Count(), 0u);
    // Broken objects ignore rotation; dance clears the target.
    b.SetTarget(Creature(12));
    EXPECT_TRUE(b.ShowDance(true));
    EXPECT_FALSE(b.Target());
}

TEST_F(BaseAnswersTest, ArenaAndAutoAI) {
    auto c = Creature();
    NextFrame();
    // The argument is Idle but the state entered is Stand, so the state id passed in is not the
    // one the creature ends up in.
    c->AutoExecuteAI(StateID_Idle, 0.0f, 0.0f);
    EXPECT_TRUE(c->IsInState(StateID_Stand)) << "outside an arena";
    auto a = Creature(12);
    a->bInArena = true;
    // Ready counts as being in the arena map but not as being in battle, and that combination
    // holds the AI back.
    a->m_emArnStatus = emArnST_Ready;
    EXPECT_TRUE(a->Arn_NowInMap());
    EXPECT_FALSE(a->Arn_NowTheBattle());
    a->AutoExecuteAI(StateID_Idle, 0.0f, 0.0f);
    // A new creature has no state until a first command arrives, so an empty CurState shows that
    // the AI pushed nothing.
    EXPECT_FALSE(a->CurState());
    a->m_emArnStatus = emArnST_Fight;
    EXPECT_TRUE(a->Arn_NowTheBattle());
    // Same call as before with only the status changed to Fight, so the status alone decides
    // whether the AI acts.
    a->AutoExecuteAI(StateID_Idle, 0.0f, 0.0f);
    EXPECT_TRUE(a->IsInState(StateID_Stand));
}

}  // namespace
}  // namespace crttest
