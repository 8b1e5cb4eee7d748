// Learning skills from the books of the bag: the learnable list in its
// order, the material candidates of a custom skill, the learn request under
// the shared lock (its body as python3's json reads it) and its replies.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "Tervalo/Messages/MSG_S_C_AckLearnSkill.h"
#include "Tervalo/Messages/Msg_S_C_LearnTrick.h"
#include "Tervalo/Quests/GuideData.h"
#include "Tervalo/PlayerData/CCharSkill.h"
#include "Tervalo/Skills/LearnSkillData.h"
#include "Tervalo/Skills/LearnSkillNet.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "TervaloUtil/Tables/CGuidePair.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"

namespace herodatatest {
namespace {

// The learn-skill screen as far as the rules hide it.
class LearnScreen : public Logic {
public:
    // Hands the base the same id under which SetUp registers this object.
    LearnScreen() : Logic(eUI_LearnSkill) {}
    // Records the call and leaves the base implementation out. Tests compare the whole vector, so
    // a second hide or a show that should not happen fails them as well.
    void SetVisible(bool b) override { shows.push_back(b); }
    std::vector<bool> shows;
};

// A learnable skill row; the texts are literals, as the table fixture keeps views of them.
std::vector<std::pair<std::string_view, std::string_view>> SkillRow(const char* id, const char* type,
                                                                    const char* quality, const char* child,
                                                                    const char* show, const char* prestige = "0") {
    // The id doubles as m_strName while show fills m_strSkillShow, so a tip reveals which of the
    // two it was built from: "no room for Art 401" carries the show text.
    return {{"m_nID", id},           {"m_strName", id},          {"m_strType", type},
            {"m_nQuality", quality}, {"m_strChildType", child},  {"m_bCanLearn", "True"},
            {"m_nNeedSex", "-1"},    {"m_nNeedPrestige", prestige}, {"m_strSkillShow", show}};
}

// The data and net singletons are reset on both sides of a test, because their lists, selection
// and flags live longer than a fixture object.
class LearnSkillTest : public DetailFixture {
protected:
    void SetUp() override {
        DetailFixture::SetUp();
        // Hides asked for by the learn rules reach the recording screen through this registry
        // entry.
        tipsHost->registry[eUI_LearnSkill] = &screen;
        LearnSkillData::ResetInstance();
        LearnSkillNet::ResetInstance();
        LearnSkillNet::Install();
        // Each text is distinct, so comparing the last tip is enough to tell which string id was
        // chosen. The {0} in 175 takes the skill's show text.
        tablefixture::Install<CStringTable, CStringTableFixture>(
            {{{"m_nID", "175"}, {"m_strInfo", "no room for {0}"}}, {{"m_nID", "176"}, {"m_strInfo", "no books"}},
             {{"m_nID", "265"}, {"m_strInfo", "on a trip"}},       {{"m_nID", "282"}, {"m_strInfo", "data error"}},
             {{"m_nID", "291"}, {"m_strInfo", "no skill"}},        {{"m_nID", "739"}, {"m_strInfo", "no material"}}});
        // The skill ids reappear as item ids of type Skill, which is what lets a bag item count as
        // the book of the skill with the same number.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "401"}, {"m_strType", "Skill"}},
            {{"m_nID", "402"}, {"m_strType", "Skill"}},
            {{"m_nID", "403"}, {"m_strType", "Skill"}},
            {{"m_nID", "404"}, {"m_strType", "Skill"}},
            {{"m_nID", "405"}, {"m_strType", "Skill"}},
            {{"m_nID", "406"}, {"m_strType", "Skill"}},
        });
        // 403 and 404 ask more prestige than the role has: listed, not learnable.
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            SkillRow("401", "WaiGong", "3", "DaoFa", "Art 401"),
            SkillRow("402", "WaiGong", "5", "BoJi", "Art 402"),
            SkillRow("403", "WaiGong", "4", "DaoFa", "Art 403", "999"),
            SkillRow("404", "WaiGong", "6", "BoJi", "Art 404", "999"),
            SkillRow("405", "WaiGong", "2", "DaoFa", "Art 405"),
            SkillRow("406", "XinFa", "2", "DaoFa", "Art 406"),
        });
    }
    // The tutorial state is dropped here too, since one test leaves a guide running that would
    // change how the next learn reply behaves. The derived state goes before the base fixture is
    // taken down.
    void TearDown() override {
        LearnSkillNet::ResetInstance();
        LearnSkillData::ResetInstance();
        GuideData::ResetInstance();
        DetailFixture::TearDown();
    }
    static LearnSkillData& Learn() { return LearnSkillData::GetInstance(); }
    // Keeps the list's order and its duplicates, so the expectations check the sorting and the one
    // entry per book.
    static std::vector<std::int64_t> Listed() {
        std::vector<std::int64_t> ids;
        for (const auto& e : Learn().CanLearnSkill()) ids.push_back(e.nSkillID);
        return ids;
    }
    // Builds hero 7 and makes it the selected one. Called without skills, the hero has no child
    // type of its own to steer the list.
    std::shared_ptr<CHero> Shown(std::vector<std::pair<std::int64_t, std::int32_t>> skills = {}) {
        auto hero = Hero(std::move(skills), 7);
        Data().SelOnlyID(7);
        return hero;
    }

    // A fresh object for each test, as gtest builds a new fixture every time, so shows starts
    // empty.
    LearnScreen screen;
};

TEST_F(LearnSkillTest, LearnableBooksComeFirstThenTheHerosChildType) {
    // The second argument is the book's only id, kept apart from the skill id. 405 is left out
    // here because the second half of the test needs it.
    for (std::int32_t id : {401, 402, 403, 404, 406}) Put(id, 1000 + id);
    Put(401, 2401);  // a second book of one skill is a second entry
    Shown();
    Learn().UpdateCanLearnSkill();
    // The two learnable arts come first, by falling quality: 402 with 5, then both books of 401
    // with 3. The ones short of prestige follow in the same way, 404 with 6 and 403 with 4, so the
    // highest quality does not beat being learnable.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{402, 401, 401, 404, 403})) << "the inner art 406 is of another page";
    // An update without an earlier choice selects the first entry of the list.
    EXPECT_EQ(Learn().GetSelSkillID(), 402);
    Learn().SetSelSkill(401);
    EXPECT_EQ(Learn().GetSelSkillID(), 401);
    // An id that is not in the list clears the selection instead of keeping 401.
    Learn().SetSelSkill(999);
    EXPECT_EQ(Learn().GetSelSkillID(), 0);
    // A filled list must not hide the screen.
    EXPECT_TRUE(screen.shows.empty());

    // A hero whose first selected skill is a sabre art (child type 2).
    Put(405, 1405);
    // Hero 8 already knows 405, so the book of 405 put above stays out of its list.
    const auto hero = Hero({{405, 1}}, 8);
    hero->SetSelSkill(0, 405);
    Data().SelOnlyID(8);
    // Raised by hand to show that the update itself consumes the flag.
    Learn().IsNeedReset(true);
    Learn().UpdateCanLearnSkill();
    EXPECT_FALSE(Learn().IsNeedReset());
    // The hero's child type now outranks being learnable: the sabre arts 401, 401 and 403 lead
    // although 403 asks too much prestige, and the other type follows with 402 before 404. Within
    // a type the learnable ones still come first.
    EXPECT_EQ(Listed(), (std::vector<std::int64_t>{401, 401, 403, 402, 404}));
}

// With an empty bag the update clears the selection, hides the screen once and shows string 176.
TEST_F(LearnSkillTest, NoBookHidesTheScreenWithItsTip) {
    Shown();
    Learn().UpdateCanLearnSkill();
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Learn().GetSelSkillID(), 0);
    EXPECT_EQ(screen.shows, std::vector<bool>{false});
    EXPECT_EQ(LastTip(), "no books");
}

TEST_F(LearnSkillTest, MaterialCandidatesFollowThePlacedBooksChildType) {
    // The last argument is the quality of the bag item. It is 6 here although the skill row of 401
    // says 3, so the candidates follow the item and not the table.
    const auto sabre = Put(401, 1, 1, 6);
    const auto fist = Put(402, 2, 1, 6);
    Put(403, 3, 1, 5);  // quality 5: never a material
    const auto sabre2 = Put(405, 4, 1, 6);
    Shown();
    // Reduces the candidates to their only ids, which tell two books of one skill apart.
    const auto only = [](const std::vector<std::shared_ptr<CCharItem>>& list) {
        std::vector<std::int64_t> ids;
        for (const auto& i : list) ids.push_back(i->nOnlyInt);
        return ids;
    };
    Learn().UpdateCanSelSkillMat();
    // With no book placed the child type is still open, so quality-6 books of both types are
    // offered.
    EXPECT_EQ(only(Learn().CanSelCustomSkill()), (std::vector<std::int64_t>{1, 2, 4}));
    // The first candidate is preselected.
    EXPECT_EQ(Learn().GetSelCustomMatSkillID(), 1);

    // A sabre book in slot 0: slot 1 offers sabre books in no other slot.
    Data().m_lstCustomSkillMat = {1, 0, 0};
    Learn().SelCustomMatIndex(1);
    Learn().UpdateCanSelSkillMat();
    // Book 1 is taken by slot 0 and book 2 has the other child type, which leaves 4.
    EXPECT_EQ(only(Learn().CanSelCustomSkill()), (std::vector<std::int64_t>{4}));
    Learn().SelCustomMatIndex(0);
    Learn().UpdateCanSelSkillMat();
    // Choosing for slot 0 itself, its book 1 is not counted as used elsewhere, while book 2 is
    // still ruled out by its type.
    EXPECT_EQ(only(Learn().CanSelCustomSkill()), (std::vector<std::int64_t>{1, 4})) << "its own slot's book stays";
    Learn().SetSelCustomSkillMat(4);
    EXPECT_EQ(Learn().GetSelCustomMatSkillID(), 4);

    // Both sabre books are placed now, so slot 2 has nothing left. The single hide below also
    // proves that the earlier updates hid nothing.
    Data().m_lstCustomSkillMat = {1, 4, 0};
    Learn().SelCustomMatIndex(2);
    Learn().UpdateCanSelSkillMat();
    EXPECT_TRUE(Learn().CanSelCustomSkill().empty());
    EXPECT_EQ(screen.shows, std::vector<bool>{false});
    EXPECT_EQ(LastTip(), "no material");
    (void)sabre;
    (void)fist;
    (void)sabre2;
}

TEST_F(LearnSkillTest, TheRequestCarriesDecimalTextsUnderTheLock) {
    // The skill id lies beyond 32 bits, so a narrowing on the way into the body would change the
    // digits expected below.
    EXPECT_TRUE(LearnSkillNet::Instance().ReqLearnSkill(7, 900'000'000'001));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_FALSE(LearnSkillNet::Instance().ReqLearnSkill(7, 401)) << "the second press finds the lock";
    const auto queued = msgtest::TakeQueued();
    // One message for two presses: the refused request must not queue anything.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->m_sMsgHead.m_stMsgType, 28);
    // Both ids travel as quoted decimal strings, the hero's before the skill's.
    EXPECT_EQ(bodies::BodyPairs(*queued[0]), "1HD=\"7\" 2SD=\"900000000001\"\n");
}

TEST_F(LearnSkillTest, TheLearnReplyAddsTheSkillOrTellsWhyNot) {
    for (std::int32_t id : {401, 402}) Put(id, 1000 + id);
    const auto hero = Shown();
    // The detail screen has to be open for the redraw checked after the successful reply.
    detail.GetRootObj()->SetActive(true);
    Learn().UpdateCanLearnSkill();
    ASSERT_EQ(Learn().GetSelSkillID(), 402);
    // Starts on a page other than the learnt art's, so that the turn to 1 can be seen.
    Data().m_eCurSelSkillType = 3;
    const auto reply = [](std::int32_t result, std::int64_t skill) {
        // No request is sent in this test, so the lock is taken by hand. Otherwise the release
        // below would hold without the reply doing anything.
        LogicCommonNet::IsLock(true);
        MSG_S_C_AckLearnSkill msg;
        msg.m_lHeroOnlyID = 7;
        msg.m_nSkillID = skill;
        msg.m_nResult = result;
        msg.m_nSkillMaxLv = 40;
        EXPECT_TRUE(LearnSkillNet::Instance().ProcessMsg(msg));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "released after result " << result;
    };
    // Result 0 is success: the hero gets the skill at level 1 with the cap of 40 from the reply.
    reply(0, 402);
    const CCharSkill* learnt = hero->GetSkillByID(402);
    // Fatal, because the next lines dereference the skill.
    ASSERT_NE(learnt, nullptr);
    EXPECT_EQ(learnt->GetSkillLv(), 1);
    EXPECT_EQ(learnt->GetSkillMaxLv(), 40);
    EXPECT_EQ(Data().m_eCurSelSkillType, 1) << "the shown skills page turns to the learnt outer art";
    // The list still holds the book just learnt, so it is marked for a rebuild.
    EXPECT_TRUE(Learn().IsNeedReset());
    EXPECT_TRUE(Redrawn());
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());

    // Results 1, 5 and 8 have a text of their own. 77 stands for a result without one and falls
    // back to the data error, string 282.
    const struct {
        std::int32_t result;
        std::int64_t skill;
        const char* tip;
    } failures[] = {{1, 401, "no skill"}, {5, 401, "on a trip"}, {8, 401, "no room for Art 401"}, {77, 401, "data error"}};
    for (const auto& f : failures) {
        reply(f.result, f.skill);
        // The result is streamed so that a failure names its row of the array.
        EXPECT_EQ(LastTip(), f.tip) << f.result;
    }
    // Counted rather than read, since the last tip would still be the one from result 77.
    const std::size_t tipsBefore = Tips().size();
    reply(8, 499);  // no row: no tip
    EXPECT_EQ(Tips().size(), tipsBefore);
    // None of the four failures for 401 may have added the skill.
    EXPECT_EQ(hero->GetSkillByID(401), nullptr);

    // The trick reply recomputes the hero and leaves the lock alone.
    LogicCommonNet::IsLock(true);
    Msg_S_C_LearnTrick trick;
    trick.lHeroOnlyID = 7;
    trick.nSkillID = 402;
    EXPECT_TRUE(LearnSkillNet::Instance().ProcessMsg(trick));
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

// The step the guide then shows is the learn screen's tutorial test's.
TEST_F(LearnSkillTest, DuringATutorialTheLearnReplyClosesTheScreen) {
    for (std::int32_t id : {401, 402}) Put(id, 1000 + id);
    const auto hero = Shown();
    detail.GetRootObj()->SetActive(true);
    Learn().UpdateCanLearnSkill();
    // The result is left at its default, which counts as success: 402 is learnt further down.
    const auto reply = [](std::int64_t skill) {
        MSG_S_C_AckLearnSkill msg;
        msg.m_lHeroOnlyID = 7;
        msg.m_nSkillID = skill;
        msg.m_nSkillMaxLv = 40;
        LearnSkillNet::Instance().ProcessMsg(msg);
    };
    // Without a tutorial the screen stays for the next book.
    reply(401);
    EXPECT_TRUE(screen.shows.empty());
    // A guide with two steps standing at index 0 is enough for IsGuiding, which the assertion
    // confirms before the reply depends on it.
    auto guide = std::make_shared<CGuidePair>();
    guide->m_lstSteps = {1, 2};
    GuideData::GetInstance().CurGuildPair(guide);
    GuideData::GetInstance().CurStepIndex(0);
    ASSERT_TRUE(GuideData::GetInstance().IsGuiding());
    reply(402);
    EXPECT_NE(hero->GetSkillByID(402), nullptr);
    // Exactly one hide, caused by the reply for 402. The reply before the guide added none.
    EXPECT_EQ(screen.shows, std::vector<bool>{false});
    // With the detail screen closed the screen is left to the tutorial.
    detail.GetRootObj()->SetActive(false);
    // The guide is still running, so the closed detail screen is what keeps the record at one
    // hide.
    reply(403);
    EXPECT_EQ(screen.shows, std::vector<bool>{false});
}

TEST_F(LearnSkillTest, ASectSkillRaisesTheCapOrIsLearnt) {
    // String 399 is the tip for a newly learnt sect skill.
    tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "399"}, {"m_strInfo", "learnt {0}"}}});
    const auto hero = Shown({{401, 5}});
    // Set beforehand so that the clearing by the reply can be seen.
    Learn().SelLearnSkillID(401);
    // The hero does not know 402, so it is added with 60 as its cap and announced by its name.
    Learn().AckLearnSectSkill(hero, 402, 60);
    ASSERT_NE(hero->GetSkillByID(402), nullptr);
    EXPECT_EQ(hero->GetSkillByID(402)->GetSkillMaxLv(), 60);
    EXPECT_EQ(Learn().SelLearnSkillID(), 0);
    EXPECT_EQ(LastTip(), "learnt 402");
    // The hero already knows 401 with a cap of 100, and the offered 80 must not lower it.
    Learn().AckLearnSectSkill(hero, 401, 80);
    EXPECT_EQ(hero->GetSkillByID(401)->GetSkillMaxLv(), 100) << "a cap above 99 stays";
    // Brought below 99 to reach the other branch: 50 is replaced by 80, and the trained level 5 is
    // kept.
    hero->GetSkillByID(401)->SetSkillMaxLv(50);
    Learn().AckLearnSectSkill(hero, 401, 80);
    EXPECT_EQ(hero->GetSkillByID(401)->GetSkillMaxLv(), 80);
    EXPECT_EQ(hero->GetSkillByID(401)->GetSkillLv(), 5);
    const std::size_t tipsBefore = Tips().size();
    Learn().AckLearnSectSkill(hero, 499, 80);
    EXPECT_EQ(Tips().size(), tipsBefore) << "no row: nothing";
}

}  // namespace
}  // namespace herodatatest
