// The main role's advert-free days and line, the mails' solo-arena notices,
// the learned recipes, the daily ManWang entries, the guide's answer to an
// opened screen, the account binding and the level-gift values. The quest
// and task counters, the VIP products and the shown box are the real
// owners' (the quests of the player manager's main role).

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CGMailData.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/Quests/GuideLogic.h"
#include "Tervalo/Records/S_GMailData.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextLabel.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

using logiccommontest::Install;

// Stamps count seconds, so 30 * kHour is 108000, a day and a quarter.
constexpr std::int64_t kHour = 3600;

// Writes to the shared quest manager, so a count stays until the next write or the reset in
// TearDown.
void QuestCount(std::int32_t nQuest, std::int32_t nValue) { GameQuestMgr::GetInstance().SetQuestCount(nQuest, nValue, false); }

// Puts a role with real data blocks under a fixed clock and a small string table, then checks its
// answers through return values, the host's tips and the message box. The quest and task counts
// come from shared managers, which the tests set directly.
class MainRoleGiftsTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        DataBlockFactoryManager::ResetInstance();
        // Must come before the role is made: a role built while the factory has no blocks
        // registered gets null block pointers, which the last test uses on purpose.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_unique<CMainRole>(1001);
        SetNow(stage::DateTime(2026, 3, 10, 12, 0, 0));
        // The same moment as the pinned clock, so an end time of now + 1 is exactly one second
        // ahead.
        now = Stamp(stage::DateTime(2026, 3, 10, 12, 0, 0));
        Strings({{"57", "Warning"},
                 {"676", "no mail"},
                 {"680", "learned "},
                 {"681", "already known"},
                 {"733", "{0} days free"},
                 {"734", "free for ever"},
                 {"792", "lost to {0}"},
                 {"793", "lost twice"},
                 {"794", "lost thrice"},
                 {"796", "out of time"}});
    }
    void TearDown() override {
        role.reset();
        GameQuestMgr::ResetInstance();
        GameTaskCountMgr::ResetInstance();
        CDiamondTable::m_instance = nullptr;
        DataBlockFactoryManager::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    static S_GMailData Mail(std::int64_t id, std::int32_t type, std::int64_t deleteTime) {
        S_GMailData mail;
        mail.lMailOnlyID = id;
        mail.nMailType = type;
        mail.szText = "Iron Fist";
        mail.lDeleteTime = deleteTime;
        return mail;
    }

    // The message box on its screen's document, the one ShowConfirm finds.
    void LoadMessageBox() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_NE(screendoc::LoadScreen("MessageBox"), nullptr);
        box.InitLogic("MessageBox");
        host->screens->registry[eUI_MessageBox] = &box;
        // Cached screen lookups are dropped after the registry has changed, so that the next
        // lookup finds this box.
        LogicInstanceCaches::ResetCaches();
        box.SetVisible(false);
    }
    // The box shown as "title|text", "" while hidden.
    std::string Box() {
        if (!box.IsShow()) return "";
        const auto label = [this](const char* path) {
            const stage::SceneNode* node = box.GetRootObj() ? box.GetRootObj()->FindChild(path) : nullptr;
            const auto* text = node ? node->GetComponent<stage::TextLabel>() : nullptr;
            return text ? text->Text() : std::string("<none>");
        };
        return label("Label_Title") + "|" + label("Label_MessageInfo");
    }

    // Declared before the box, so it is built first and destroyed last.
    stage::WorldFixture fx;
    MessageBoxLogic box;
    std::unique_ptr<CMainRole> role;
    std::int64_t now = 0;
};

TEST_F(MainRoleGiftsTest, AdvertFreeDaysCountAStartedDayAhead) {
    struct Case {
        std::int64_t offset;
        std::int32_t days;
    };
    // Whole days are cut toward zero and a started day is added while time is left: 30 hours give
    // 1 + 1 = 2, and exactly 72 hours give 3 + 1 = 4. Once the time is over nothing is added, so
    // -5 hours give 0 and -30 hours give -1.
    for (const Case& c : {Case{30 * kHour, 2}, Case{5 * kHour, 1}, Case{1, 1}, Case{0, 0}, Case{-5 * kHour, 0},
                          Case{-30 * kHour, -1}, Case{72 * kHour, 4}}) {
        role->SetAdsDaysEndTime(now + c.offset);
        EXPECT_EQ(role->GetFreeAdsDays(), c.days) << c.offset;
    }
    // An end time of 0 means none was set and gives 0, not the large negative number of days since
    // the epoch.
    role->SetAdsDaysEndTime(0);
    EXPECT_EQ(role->GetFreeAdsDays(), 0);
    // The month cards count their days the same way.
    role->SetTime(1 + CMainRole::kCardTimeSlotOffset, now + 30 * kHour, false);
    EXPECT_EQ(role->GetCardDays(1), 2);
}

TEST_F(MainRoleGiftsTest, TheAdvertLineFollowsTheBoughtState) {
    const std::int32_t quest = CommonXML::Instance().m_nAdsDaysQuestID;
    // The cases below work through this quest's count, so a changed setting fails here first.
    ASSERT_EQ(quest, 2939);
    // A count of -1 stands for the lasting purchase: the end time no longer matters, whether
    // unset, past or ahead.
    QuestCount(quest, -1);
    for (std::int64_t end : {std::int64_t{0}, now - 30 * kHour, now + 30 * kHour}) {
        role->SetAdsDaysEndTime(end);
        EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "[c20]free for ever") << end;
    }
    QuestCount(quest, 3);
    role->SetAdsDaysEndTime(now + 30 * kHour);
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "2 days free");
    // Five hours past the end counts as 0 days, and with no days left the line is empty.
    role->SetAdsDaysEndTime(now - 5 * kHour);
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "");
    // With a count of 0 nothing was bought, so the line stays empty although 30 hours remain.
    QuestCount(quest, 0);
    role->SetAdsDaysEndTime(now + 30 * kHour);
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "");

    // A table text that asks for a second value is shown as it stands.
    Strings({{"733", "{0} of {1} days"}});
    QuestCount(quest, 3);
    EXPECT_EQ(role->GetAdsDaysEndTimeInfo(), "{0} of {1} days");
}

TEST_F(MainRoleGiftsTest, MailNoticesByType) {
    LoadMessageBox();
    struct Case {
        std::int32_t type;
        bool box;
        const char* tip;     // "" for none
        const char* shown;   // the box, "" for none
    };
    // Type 1 gives a tip but no box even when a box is asked for; types 2 to 4 give both; 0 and 5
    // lie outside the known types and give neither.
    for (const Case& c : {Case{1, true, "out of time", ""}, Case{2, false, "lost to Iron Fist", ""},
                          Case{2, true, "lost to Iron Fist", "Warning|lost to Iron Fist"},
                          Case{3, true, "lost twice", "Warning|lost twice"},
                          Case{4, true, "lost thrice", "Warning|lost thrice"}, Case{5, true, "", ""},
                          Case{0, true, "", ""}}) {
        host->tips.clear();
        box.SetVisible(false);
        CGMailData mail;
        const S_GMailData record = Mail(1, c.type, now + kHour);
        mail.SetServerData(&record);
        role->ShowSoloMailTips(&mail, c.box);
        // An empty expected text means no tip at all, hence an empty list and not a list with one
        // empty string.
        EXPECT_EQ(host->tips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.type;
        EXPECT_EQ(Box(), c.shown) << c.type;
    }
    host->tips.clear();
    CGMailData gone;
    // Type 2 would show both tip and box, but this mail's delete time passed a second ago, so it
    // is silent, as is a null mail.
    const S_GMailData expired = Mail(2, 2, now - 1);
    gone.SetServerData(&expired);
    role->ShowSoloMailTips(&gone, true);
    role->ShowSoloMailTips(nullptr, true);
    EXPECT_TRUE(host->tips.empty());

    // The rival's name comes from the server: its brackets start no tag.
    S_GMailData marked = Mail(3, 2, now + kHour);
    marked.szText = "[ff0000]Iron Fist[-]";
    CGMailData coloured;
    coloured.SetServerData(&marked);
    role->ShowSoloMailTips(&coloured, false);
    ASSERT_EQ(host->tips.size(), 1u);
    // The name is escaped before it goes into the text; otherwise its tags would colour the tip.
    EXPECT_EQ(host->tips[0], "lost to " + stage::Markup::Escape("[ff0000]Iron Fist[-]"));
}

TEST_F(MainRoleGiftsTest, MailsAreAddedOnceAndDeletedWithTheirBox) {
    LoadMessageBox();
    role->ClickGMail();
    EXPECT_EQ(host->tips, std::vector<std::string>{"no mail"});
    EXPECT_FALSE(role->HaveGMail());

    const S_GMailData first = Mail(7, 3, now + kHour);
    role->AddGMail(&first);
    S_GMailData again = Mail(7, 4, now + kHour);
    role->AddGMail(&again);  // the held mail stays; the server's shows its notice
    role->AddGMail(nullptr);
    // Guards the dereference on the next line.
    ASSERT_NE(role->GetGMail(7), nullptr);
    // A repeated id does not overwrite: the type stays 3, although the tip of the newer type 4
    // record was shown.
    EXPECT_EQ(role->GetGMail(7)->m_nMailType, 3);
    EXPECT_EQ(host->tips, (std::vector<std::string>{"no mail", "lost twice", "lost thrice"}));
    // Adding a mail shows its tip only; the box waits for the deletion.
    EXPECT_EQ(Box(), "");

    const S_GMailData second = Mail(8, 1, now + kHour);
    role->AddGMail(&second);
    EXPECT_EQ(role->GetFirstGMail(), role->GetGMail(7));
    host->tips.clear();
    // With mails held, a click no longer shows the "no mail" tip.
    role->ClickGMail();
    EXPECT_TRUE(host->tips.empty());

    role->DeleteGMail(7);
    // The box text comes from the deleted mail's type 3, so the mail has to be read before it is
    // removed.
    EXPECT_EQ(Box(), "Warning|lost twice");
    EXPECT_EQ(role->GetGMail(7), nullptr);
    box.SetVisible(false);
    // Deleting the same id again finds nothing and must leave the box hidden.
    role->DeleteGMail(7);
    EXPECT_EQ(Box(), "");
    EXPECT_EQ(role->GetFirstGMail(), role->GetGMail(8));
}

TEST_F(MainRoleGiftsTest, RecipesAreLearnedOnce) {
    Install<CItemTable, CItemTableFixture>({{{"m_nID", "500"}, {"m_strName", "Elixir"}, {"m_strQuality", "3*50|4*50"}}});
    role->AddLiveSkill(2, 500, false, false);
    EXPECT_EQ(host->tips, std::vector<std::string>{"learned [c21]Elixir[-]"});
    // On a recipe already known, the last argument decides whether the "already known" tip
    // appears: none here, one in the next call. The list keeps a single 500.
    role->AddLiveSkill(2, 500, true, false);
    EXPECT_EQ(host->tips.size(), 1u);
    role->AddLiveSkill(2, 500, false, true);
    EXPECT_EQ(host->tips.back(), "already known");
    ASSERT_NE(role->GetLiveSkillList(2), nullptr);
    EXPECT_EQ(*role->GetLiveSkillList(2), std::vector<std::int32_t>{500});

    host->tips.clear();
    role->AddLiveSkill(2, 501, true, true);  // no item row: learned without a tip
    EXPECT_TRUE(host->tips.empty());
    EXPECT_TRUE(role->IsHaveLiveSkill(2, 501, false));
    // Recipes are kept by type, so 501 learned under type 2 is unknown under type 3.
    EXPECT_FALSE(role->IsHaveLiveSkill(3, 501, false));
    EXPECT_EQ(*role->GetLiveSkillList(2), (std::vector<std::int32_t>{500, 501}));
}

TEST_F(MainRoleGiftsTest, ManWangEntriesFollowTheVipProductsAndTheDaysCounter) {
    struct Case {
        std::int32_t free, vipAdd, products, used, count, left;
    };
    CommonXML& rules = CommonXML::Instance();
    // Five products with a VIP level (quests 901..905), one without.
    std::vector<questtest::Cells> products{{{"m_nID", "1"}, {"m_nQuestID", "900"}}};
    for (const auto& [id, quest] : {std::pair{"2", "901"}, {"3", "902"}, {"4", "903"}, {"5", "904"}, {"6", "905"}})
        products.push_back({{"m_nID", id}, {"m_nVipLevel", "1"}, {"m_nQuestID", quest}});
    Install<CDiamondTable, CDiamondTableFixture>(products);
    // The product without a VIP level is marked as bought for the whole test, so counting it by
    // mistake would lift the two-product cases over the limit.
    QuestCount(900, 1);
    // The free entries plus the VIP extra once three VIP products are owned, with negative
    // settings taken as 0. So -2 and 4 give 0 with two products and 4 with three, while 3 and 2
    // give 5 with three. The rest is never below 0: 3 entries with 7 used leave 0.
    for (const Case& c : {Case{-2, 4, 2, 0, 0, 0}, Case{-2, 4, 3, 0, 4, 4}, Case{3, 2, 3, 1, 5, 4},
                          Case{3, -2, 5, 1, 3, 2}, Case{3, 2, 2, 7, 3, 0}}) {
        rules.m_nManWangFreeCnt = c.free;
        rules.m_nManWangVipAddCnt = c.vipAdd;
        // Writes all five counts, zeros included, so products owned in an earlier case do not
        // linger.
        for (int i = 1; i <= 5; ++i) QuestCount(900 + i, i <= c.products ? 1 : 0);
        GameTaskCountMgr::GetInstance().SetTaskCount(CMainRole::kTaskCountManWang, c.used, false);
        EXPECT_EQ(role->GetManWangEnterCount(), c.count) << c.free << " " << c.products;
        EXPECT_EQ(role->GetLeftCountEnteryManWang(), c.left) << c.free << " " << c.used;
    }
}

TEST_F(MainRoleGiftsTest, BindingAndGiftValuesAndNoBlocks) {
    EXPECT_FALSE(role->IsBindAccount());
    role->SetBindAccount();
    EXPECT_TRUE(role->IsBindAccount());
    EXPECT_EQ(role->GetCharInfo().m_baseinfo->m_nBindAccount, 1);
    role->SetActiveGiftID(12);
    role->SetActiveGiftSkillType(3);
    role->SetLevelGiftTime(now);
    EXPECT_EQ(role->GetActiveGiftID(), 12);
    EXPECT_EQ(role->GetActiveGiftSkillType(), 3);
    EXPECT_EQ(role->GetLevelGiftTime(), now);

    // Emptying the factory makes the next role start without blocks.
    DataBlockFactoryManager::ResetInstance();
    CMainRole bare(1002);
    ASSERT_EQ(bare.GetCharInfo().m_masterinfo, nullptr);
    // For a role with data this count would give the "for ever" line, so the empty line below is
    // due to the missing block.
    QuestCount(CommonXML::Instance().m_nAdsDaysQuestID, -1);
    bare.SetAdsDaysEndTime(now + 30 * kHour);
    EXPECT_EQ(bare.GetFreeAdsDays(), 0);
    EXPECT_EQ(bare.GetAdsDaysEndTimeInfo(), "");
    bare.SetBindAccount();
    EXPECT_FALSE(bare.IsBindAccount());
    host->tips.clear();
    // A type 1 mail that has not expired would show its tip on a role with data; here the add, the
    // click and the delete all stay silent.
    const S_GMailData mail = Mail(1, 1, now + kHour);
    bare.AddGMail(&mail);
    bare.ClickGMail();
    bare.DeleteGMail(1);
    bare.AddLiveSkill(2, 500, true, true);
    EXPECT_TRUE(host->tips.empty());
    EXPECT_FALSE(bare.HaveGMail());
    // Null, where a role with data returns a pointer to its list, so callers must check before
    // they dereference.
    EXPECT_EQ(bare.GetLiveSkillList(2), nullptr);
    EXPECT_FALSE(bare.IsHaveLiveSkill(2, 500, true));
    EXPECT_EQ(bare.GetActiveGiftID(), 0);
}

// The opened screen's check runs over the quests of the player manager's
// main role: quest 8 waits for screen 14 to open (requirement 703); the
// guide's overlay is on its screen's document.
class MainRoleOpenedScreenTest : public questtest::QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        Requirements({{{"m_nID", "703"}, {"m_strType", "OpenUI"}, {"m_nTargetID", "14"}, {"m_nCount", "1"}}});
        Quests({{{"m_nID", "80"}, {"m_nQuestID", "8"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
                 {"m_strFinishRequire", "703"}}});
        ASSERT_NE(screendoc::LoadScreen("Guide"), nullptr);
        guide.InitLogic("Guide");
        host->screens->registry[eUI_Guide] = &guide;
        LogicInstanceCaches::ResetCaches();
        // The guide starts visible, so that hiding it can be observed.
        guide.SetVisible(true);
    }
    // The sent 114s as "type target count require achieve".
    static std::vector<std::string> Checks() {
        // Puts a request's fields on one line, so a single comparison checks both their values and
        // how many requests were sent.
        std::vector<std::string> out;
        for (const auto& m : Sent<Msg_C_S_ReqCheckQuest>()) {
            out.push_back(std::to_string(m->m_nReqType) + " " + std::to_string(m->m_nTargetID) + " " +
                          std::to_string(m->m_nCount) + " " + std::to_string(m->m_bCheckRequire) + " " +
                          std::to_string(m->m_bCheckAchieve));
        }
        return out;
    }

    stage::WorldFixture fx;
    GuideLogic guide;
};

TEST_F(MainRoleOpenedScreenTest, AnOpenedScreenThatFulfilsAStepHidesTheGuide) {
    role->CheckOpenUIRequire(0);
    role->CheckOpenUIRequire(14);  // no quest waits for it yet
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(guide.IsShow());

    // Makes quest 8 active in state 1 with requirement 703 at 0 of 1, which is what the check
    // looks for.
    Active(8, 1, {{703, 0}});
    // Screen 15 is not the requirement's target 14, so no request goes out and the guide stays.
    role->CheckOpenUIRequire(15);
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(guide.IsShow());
    role->CheckOpenUIRequire(14);
    // Exactly one request: none of the earlier calls left one behind.
    EXPECT_EQ(Checks(), std::vector<std::string>{"22 14 1 1 0"});
    EXPECT_FALSE(guide.IsShow());
}

}  // namespace
