// The skill secret requests as python3's json reads their bodies, without
// the request lock, and the six replies: the progress records, the copies,
// the sale's tips, fitting and taking off, the delete-all button, and the
// lock released by every one.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/ui/PushButton.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ChangeSecretGem.h"
#include "Tervalo/Messages/Msg_S_C_Ack_DeleteAllMaxSecretBag.h"
#include "Tervalo/Messages/Msg_S_C_Ack_RemoveSecret.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SecretLvUp.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SellSecret.h"
#include "Tervalo/Messages/Msg_S_C_Ack_UpdateSecret.h"
#include "tests/Tervalo/Skills/SkillSecretTestSupport.h"

namespace secrettest {
namespace {

// Drives SkillSecretNet without a server: tests either send requests and read the queued messages,
// or build replies by hand and pass them to ProcessMsg. LvUp makes the level-up reply, and Handle
// takes the lock before the call and reports whether the handler let it go. The effects are then
// read from the shared World state: the role's records, the screens, the tips and the redraw flag.
class SkillSecretNetTest : public World {
protected:
    static SkillSecretNet& Net() { return SkillSecretNet::Instance(); }
    // The record is filled in whatever the result is, so a refused reply also carries one and a
    // test can show that it was not stored.
    static Msg_S_C_Ack_SecretLvUp LvUp(std::int32_t nResult, std::int32_t nID, bool bActive, std::int32_t nLevel) {
        Msg_S_C_Ack_SecretLvUp msg;
        msg.nResult = nResult;
        S_SecretActiveInfo s;
        s.nSecretID = nID;
        s.bActive = bActive;
        s.nLevel = nLevel;
        msg.sSecretAct = s;
        return msg;
    }
    // The reply handled with the lock held; false when it was not released.
    template <class M>
    static bool Handle(M& msg) {
        // Taken here so that a free lock afterwards can only be the handler's doing. IsLock with
        // an argument sets the lock, without one it reads it.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Net().ProcessMsg(msg));
        return !LogicCommonNet::IsLock();
    }
};

TEST_F(SkillSecretNetTest, RequestsCarryDecimalTextsAndTakeNoLock) {
    // Four requests go out while the lock is held, which shows that they are not blocked by it;
    // the fifth goes out with the lock free, which shows that they do not take it.
    LogicCommonNet::IsLock(true);
    Net().ReqSkillSecretLvUp(101);
    Net().ReqSellSecret(101, 3);
    Net().ReqSecretGem(101, 900'000'000'007, 401);
    Net().ReqDeleteAllMaxSecretBag();
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the lock is neither needed nor released";
    LogicCommonNet::IsLock(false);
    // Secret ID 0 is the form that takes a secret off. It uses the same message type as fitting,
    // 324, and its body still has three fields.
    Net().ReqSecretGem(0, 7, 401);
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "nor taken";
    const auto queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 5u);
    std::vector<int> numbers;
    for (const auto& m : queued) numbers.push_back(m->m_sMsgHead.m_stMsgType);
    EXPECT_EQ(numbers, (std::vector<int>{322, 323, 324, 325, 324}));
    EXPECT_EQ(bodies::BodyPairs(*queued[0]), "1SD=\"101\"\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[1]), "1SD=\"101\" 2ST=\"3\"\n");
    // The hero ID 900000000007 does not fit in 32 bits, so this text would differ if the ID were
    // narrowed on its way into the body.
    EXPECT_EQ(bodies::BodyPairs(*queued[2]), "1SD=\"101\" 2HD=\"900000000007\" 3SD=\"401\"\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[3]), "\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[4]), "1SD=\"0\" 2HD=\"7\" 3SD=\"401\"\n");
}

TEST_F(SkillSecretNetTest, LevelUpRepliesReplaceTheRecordOnlyOnSuccess) {
    LoadScreens();
    Progress(101, false, 0);
    Copies(101, 5);
    levelUp.m_nSelectSecretID = 101;
    levelUp.SetVisible(true);
    // The buttons are disabled as they are after a click, so finding them enabled below can only
    // come from the reply.
    levelUp.ShowLevelUpBtnEnable(false);

    // The refused reply carries an active record of level 1, yet the stored record must stay
    // inactive and the keep-selection flag unset.
    auto refused = LvUp(4, 101, true, 1);
    EXPECT_TRUE(Handle(refused));
    EXPECT_TRUE(levelUp.GetUI()->GetButton_ActiveObject()->IsEnabledState()) << "enabled again while shown";
    EXPECT_TRUE(levelUp.GetUI()->GetButton_LevelUpObject()->IsEnabledState());
    EXPECT_EQ(LastTip(), "no water");
    EXPECT_FALSE(Role()->GetSecretActiveInfo(101)->GetActive());
    EXPECT_FALSE(Net().m_bNotNeedResetRef);
    auto noItem = LvUp(1, 101, true, 1);
    EXPECT_TRUE(Handle(noItem));
    EXPECT_EQ(LastTip(), "no item");
    // Tips are counted because LastTip would still read "no item" from the reply before; only the
    // count shows that result 2 adds none.
    const std::size_t tips = Tips().size();
    auto silent = LvUp(2, 101, true, 1);
    EXPECT_TRUE(Handle(silent));
    EXPECT_EQ(Tips().size(), tips);

    levelUp.SetVisible(false);
    // The redraw flag is cleared first, so Redrawn below tells of this reply alone.
    UIUpdate::Instance().NeedUpdateUI(false);
    auto done = LvUp(0, 101, true, 1);
    EXPECT_TRUE(Handle(done));
    const CSecretActiveInfo* record = Role()->GetSecretActiveInfo(101);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->GetActive());
    EXPECT_EQ(record->GetLevel(), 1);
    // The secret screen reads this flag on its next full refresh and keeps the selected cell
    // instead of going back to the first.
    EXPECT_TRUE(Net().m_bNotNeedResetRef);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(Role()->GetSkillSecretCountByID(101), 5) << "the copies change only by their own reply";
    auto added = LvUp(0, 201, true, 2);
    EXPECT_TRUE(Handle(added));
    ASSERT_NE(Role()->GetSecretActiveInfo(201), nullptr) << "a record not held is added";
    EXPECT_EQ(Role()->GetSecretActiveInfo(201)->GetLevel(), 2);
}

TEST_F(SkillSecretNetTest, CopiesAreSetAbsolutelyAndRemovedWithoutTheRecord) {
    Progress(101, true, 2);
    Msg_S_C_Ack_UpdateSecret update;
    update.nSecretID = 102;
    update.nCount = 4;
    EXPECT_TRUE(Handle(update));
    EXPECT_EQ(Role()->GetSkillSecretCountByID(102), 4);
    EXPECT_TRUE(Redrawn());
    // The count is the new total and not a difference: 4 followed by 0 gives 0, where adding would
    // leave 4.
    update.nCount = 0;
    EXPECT_TRUE(Handle(update));
    EXPECT_EQ(Role()->GetSkillSecretCountByID(102), 0);
    EXPECT_NE(Role()->GetSkillSecretByID(102), nullptr) << "an entry of 0 copies stays";

    Copies(101, 3);
    Msg_S_C_Ack_RemoveSecret remove;
    remove.nSecretID = 101;
    // Copies and progress are separate stores under the same ID. Removing the copies of 101 must
    // leave its record active at level 2.
    EXPECT_TRUE(Handle(remove));
    EXPECT_EQ(Role()->GetSkillSecretByID(101), nullptr);
    ASSERT_NE(Role()->GetSecretActiveInfo(101), nullptr) << "the progress stays";
    EXPECT_EQ(Role()->GetSecretActiveInfo(101)->GetLevel(), 2);
}

TEST_F(SkillSecretNetTest, SaleResultsShowTheirTipsAndReleaseTheLock) {
    struct Case {
        std::int32_t nResult;
        const char* tip;
    };
    // Refusals with a tip of their own. Each passes through Handle, so the lock must come free on
    // these paths as well.
    for (const Case& c : {Case{1, "cannot sell"}, Case{4, "no copies"}, Case{6, "too many"}, Case{13, "needs level 10"}}) {
        Msg_S_C_Ack_SellSecret msg;
        msg.nResult = c.nResult;
        EXPECT_TRUE(Handle(msg)) << c.nResult;
        EXPECT_EQ(LastTip(), c.tip) << c.nResult;
    }
    const std::size_t tips = Tips().size();
    UIUpdate::Instance().NeedUpdateUI(false);
    Msg_S_C_Ack_SellSecret other;
    // Result 2 has no tip here and sells nothing, so neither the tip count nor the redraw flag may
    // change.
    other.nResult = 2;
    EXPECT_TRUE(Handle(other));
    EXPECT_EQ(Tips().size(), tips);
    EXPECT_FALSE(Redrawn());
    // The result is left as constructed and is handled as a success: a redraw is asked for, and no
    // tip is shown.
    Msg_S_C_Ack_SellSecret sold;
    EXPECT_TRUE(Handle(sold));
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(Tips().size(), tips);
}

TEST_F(SkillSecretNetTest, AFittingReplyChangesTheSkillAndClosesTheScreen) {
    LoadScreens();
    auto hero = SelectedHero();
    hero->GetSkillByID(401)->SetSecretID(101);
    // The fitting is recorded twice, in the skill and in the progress record. Setting both lets
    // the test tell which one the reply changes: only the skill.
    Progress(101, true, 1, 401);
    secrets.SetVisible(true);
    // Set beforehand, as a successful level-up would leave it, to show that the fitting reply
    // clears it.
    Net().m_bNotNeedResetRef = true;

    Msg_S_C_Ack_ChangeSecretGem off;
    off.nResult = 0;
    off.nSecretID = 0;
    off.lHeroOnlyID = 7;
    off.lSkillOnlyID = 401;
    EXPECT_TRUE(Handle(off));
    EXPECT_EQ(hero->GetSkillByID(401)->GetSecretID(), 0);
    EXPECT_FALSE(secrets.IsShow());
    EXPECT_FALSE(Net().m_bNotNeedResetRef);
    EXPECT_EQ(Role()->GetSecretActiveInfo(101)->GetSkilOnlyID(), 401) << "the progress records are not changed";

    // Hero and skill stay valid in this copy, so only result 32 can keep secret 101 from being put
    // on the skill.
    Msg_S_C_Ack_ChangeSecretGem wrong = off;
    wrong.nResult = 32;
    wrong.nSecretID = 101;
    EXPECT_TRUE(Handle(wrong));
    EXPECT_EQ(LastTip(), "wrong type");
    EXPECT_EQ(hero->GetSkillByID(401)->GetSecretID(), 0);

    secrets.SetVisible(true);
    // Successful results that name no known hero and skill pair: hero 8, skill 999, and 0 for
    // either. A redraw is still asked for, but the skill keeps its 0 and the screen stays open.
    for (auto [lHero, lSkill] : {std::pair<std::int64_t, std::int64_t>{8, 401}, {7, 999}, {0, 401}, {7, 0}}) {
        UIUpdate::Instance().NeedUpdateUI(false);
        Msg_S_C_Ack_ChangeSecretGem unknown = off;
        unknown.nSecretID = 101;
        unknown.lHeroOnlyID = lHero;
        unknown.lSkillOnlyID = lSkill;
        EXPECT_TRUE(Handle(unknown));
        EXPECT_TRUE(Redrawn()) << lHero << " " << lSkill;
        EXPECT_TRUE(secrets.IsShow());
    }
    EXPECT_EQ(hero->GetSkillByID(401)->GetSecretID(), 0);
}

TEST_F(SkillSecretNetTest, TheDeleteAllReplyEnablesTheButtonOnlyOnSuccess) {
    LoadScreens();
    stage::PushButton* button = secrets.GetUI()->GetButton_AllDeleteObject();
    ASSERT_NE(button, nullptr);
    // Disabled first, as after the request. Result 1 must leave the button so, and result 0
    // enables it.
    secrets.SetDeleteBtnEnable(false);
    Msg_S_C_Ack_DeleteAllMaxSecretBag msg;
    msg.nResult = 1;
    EXPECT_TRUE(Handle(msg));
    EXPECT_FALSE(button->IsEnabledState());
    msg.nResult = 0;
    EXPECT_TRUE(Handle(msg));
    EXPECT_TRUE(button->IsEnabledState());
}

TEST_F(SkillSecretNetTest, TheRouterAnswersEveryReplyAndReleasesTheLock) {
    Msg_S_C_Ack_SecretLvUp a;
    Msg_S_C_Ack_UpdateSecret b;
    Msg_S_C_Ack_RemoveSecret c;
    Msg_S_C_Ack_SellSecret d;
    // Nonzero results on three of the replies check that the lock also comes free when the server
    // did not report success.
    d.nResult = 2;
    Msg_S_C_Ack_ChangeSecretGem e;
    e.nResult = 5;
    Msg_S_C_Ack_DeleteAllMaxSecretBag f;
    f.nResult = 1;
    // The type numbers are filled in by hand because these messages are built here and not read
    // from a frame.
    a.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_SecretLvUp::kMsgType;
    b.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_UpdateSecret::kMsgType;
    c.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_RemoveSecret::kMsgType;
    d.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_SellSecret::kMsgType;
    e.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_ChangeSecretGem::kMsgType;
    f.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_DeleteAllMaxSecretBag::kMsgType;
    // The messages are passed as MsgBase, so the one handler gets no static type from the call and
    // has to tell the six replies apart itself.
    for (MsgBase* m : std::initializer_list<MsgBase*>{&a, &b, &c, &d, &e, &f}) {
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::SkillSecretNet_ProcessMsg, *m, nullptr))
            << m->m_sMsgHead.m_stMsgType;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
    // Through the router, as a received frame.
    auto frame = bodies::Reply<Msg_S_C_Ack_SellSecret>(2345, R"({"1RT":"13"})");
    // The result arrives as the decimal text "13" and must become the number 13 to choose the
    // level tip.
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::SkillSecretNet_ProcessMsg, *frame, nullptr));
    EXPECT_EQ(LastTip(), "needs level 10");
    auto lvUp = bodies::Reply<Msg_S_C_Ack_SecretLvUp>(
        2342, R"({"1RT":"0","2SA":{"1SD":"101","2AE":"1","3LL":"1","4SD":"0"}})");
    ASSERT_NE(lvUp, nullptr);
    // Fatal on purpose, as the next lines dereference the optional. This reply is only parsed, not
    // handled.
    ASSERT_TRUE(lvUp->sSecretAct.has_value());
    EXPECT_EQ(lvUp->sSecretAct->nSecretID, 101);
    EXPECT_TRUE(lvUp->sSecretAct->bActive);
    EXPECT_EQ(lvUp->sSecretAct->nLevel, 1);
}

}  // namespace
}  // namespace secrettest
