// The codex: the red-dot test over the kinds, the kind and selection state,
// the ordered entry lists, the claim's local refusals and its request, and
// the two replies through the real router (claimed counts, tips, the lock,
// the refresh flag, kinds outside the seven); then the codex screen on its
// shipped document: opening, kind toggles, the row lists and the reward
// panel.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/ScrollArea.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Heroes/HeroCommonData.h"
#include "Tervalo/Heroes/HeroCommonLogic.h"
#include "Tervalo/PlayerData/CTuJianInfo.h"
#include "Tervalo/Items/ItemCommonTipsLogic.h"
#include "Tervalo/Items/TuJianData.h"
#include "Tervalo/Items/TuJianLogic.h"
#include "Tervalo/Items/TuJianNet.h"
#include "Tervalo/Messages/Msg_C_S_ReqTuJian.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AddTuJian.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TuJian.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/UICustomWrapContent.h"
#include "TervaloUtil/Tables/CTuJianRewardTableFixture.h"
#include "TervaloUtil/Tables/CTuJianTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Items/ItemTipsTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

// Exercises the codex from the role's records up to the screen. The role keeps one record per
// kind, with the activated ids and the number of rewards claimed; TuJianData holds the shown kind,
// the selections and the refresh flags, and builds the ordered lists from the tables. Claims leave
// through the message queue, and replies enter through the router, which updates the record and
// releases the lock. The screen tests build on the same fixture: they change the data or deliver a
// reply, run an update, and read the nodes.
constexpr std::int32_t kHero = 1, kSkill = 2, kEquip = 3, kMaterial = 7;

class CodexTest : public itemtipstest::ItemTipsFixture {
protected:
    void SetUp() override {
        ItemTipsFixture::SetUp();
        // Collects the tips the code under test shows, in order, so tests can compare them as a
        // list of texts.
        common = std::make_unique<logiccommontest::TipsScreen>();
        TuJianData::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // With an argument IsLock sets the lock, without one it reads it. The lock is static, so
        // one left on by another test would still be on here.
        LogicCommonNet::IsLock(false);
        TuJianNet::Install();
        // Skills 3001..3003 of one quality and 3004 of a higher; 3009 has no row.
        itemtipstest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "3001"}, {"m_strType", "Skill"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "3002"}, {"m_strType", "Skill"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "3003"}, {"m_strType", "Skill"}, {"m_strQuality", "2*100"}},
            {{"m_nID", "3004"}, {"m_strType", "Skill"}, {"m_strQuality", "5*100"}},
            {{"m_nID", "5001"}, {"m_strName", "Jade"}, {"m_strType", "Prop"}, {"m_strQuality", "3*100"}},
        });
        itemtipstest::Install<CHeroTable, CHeroTableFixture>(
            {{{"m_nID", "7"}}, {{"m_nID", "8"}}, {{"m_nID", "9"}}});
        // The codex key and the item id differ, and the skills and heroes are listed out of order,
        // so a list that returned keys or skipped the sorting would fail. Key 3 has item 0 and key
        // 4 an item without a row.
        std::vector<itemtipstest::Cells> codex = {
            {{"m_nID", "1"}, {"m_strType", "Skill"}, {"m_nItemID", "3002"}},
            {{"m_nID", "2"}, {"m_strType", "Skill"}, {"m_nItemID", "3001"}},
            {{"m_nID", "3"}, {"m_strType", "Skill"}, {"m_nItemID", "0"}},
            {{"m_nID", "4"}, {"m_strType", "Skill"}, {"m_nItemID", "3009"}},
            {{"m_nID", "5"}, {"m_strType", "Skill"}, {"m_nItemID", "3004"}},
            {{"m_nID", "6"}, {"m_strType", "Skill"}, {"m_nItemID", "3003"}},
            {{"m_nID", "7"}, {"m_strType", "Hero"}, {"m_nItemID", "9"}},
            {{"m_nID", "8"}, {"m_strType", "Hero"}, {"m_nItemID", "7"}},
            {{"m_nID", "9"}, {"m_strType", "Hero"}, {"m_nItemID", "8"}},
        };
        // Eight entries share one item, which is enough for a kind with as many entries as its
        // reward asks for.
        for (const char* id : {"20", "21", "22", "23", "24", "25", "26", "27"})
            codex.push_back({{"m_nID", id}, {"m_strType", "Material"}, {"m_nItemID", "5001"}});
        itemtipstest::Install<CTuJianTable, CTuJianTableFixture>(codex);
        // A reward cell reads as the number of entries needed, then the item and its amount:
        // "2|5001*1" gives one 5001 for two entries. Rewards are claimed in row order, so a kind's
        // claimed count tells which row is next. The material kind has a reward in the first row
        // alone.
        itemtipstest::Install<CTuJianRewardTable, CTuJianRewardTableFixture>({
            {{"m_nID", "1"}, {"m_strHeroReward", "2|5001*1"}, {"m_strSkillReward", "2|5001*1"},
             {"m_strMaterialReward", "8|5001*3"}},
            {{"m_nID", "2"}, {"m_strHeroReward", "3|5001*2"}, {"m_strSkillReward", "4|5001*2"}},
        });
        Strings({{"123", "bag full"}, {"514", "need {0} more"}, {"506", "heroes {0}: {1}{2} x{3}"},
                 {"510", "all heroes claimed"}, {"509", "materials {0}: {1}{2} x{3}"}, {"513", "all materials"}});
    }
    void TearDown() override {
        TuJianNet::Uninstall();
        TuJianData::ResetInstance();
        CTuJianTable::m_instance = nullptr;
        CTuJianRewardTable::m_instance = nullptr;
        MsgMgrInstance::ResetInstance();
        MsgMgr::ResetInstance();
        NetworkUtility::ResetToDefaults();
        LogicCommonNet::IsLock(false);
        ItemTipsFixture::TearDown();
    }
    // The first activation of a kind also creates its record; before that GetActiveTuJian returns
    // null. The ids are not checked against the tables, and the tests use that to reach a count
    // with ids such as 901.
    void Activate(std::int32_t kind, std::initializer_list<std::int32_t> ids) {
        for (const std::int32_t id : ids) role->AddTuJian(kind, id);
    }
    // The claims queued, as "kind:reward"; the queue is emptied.
    static std::vector<std::string> Claims() {
        // Emptying the queue means each call reports what was sent since the last one. Messages of
        // other types are dropped along with it.
        std::vector<std::string> out;
        for (const auto& m : msgtest::TakeQueued()) {
            if (auto* r = dynamic_cast<Msg_C_S_ReqTuJian*>(m.get()))
                out.push_back(std::to_string(r->nTuJianType) + ":" + std::to_string(r->nTujianRewardID));
        }
        return out;
    }
    // Goes through the real router instead of calling a handler, so a reply whose handler is not
    // installed would show up as a failure.
    static bool Receive(MsgBase& msg) { return JasonMsgRouter::Instance().ProcessJasonMsg(msg); }
    static Msg_S_C_Ack_TuJian Claimed(std::int32_t result, std::int32_t type, std::int32_t done, std::int32_t need) {
        Msg_S_C_Ack_TuJian msg;
        // Built by hand and not decoded from the wire, so the head's type has to be filled in
        // here.
        msg.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_TuJian::kMsgType;
        msg.nResult = result;
        msg.nType = type;
        msg.nCurDoneCnt = done;
        msg.nNeedCnt = need;
        return msg;
    }
    static Msg_S_C_Ack_AddTuJian Added(std::int32_t result, std::int32_t type, std::int32_t id, std::int32_t done) {
        Msg_S_C_Ack_AddTuJian msg;
        msg.m_sMsgHead.m_stMsgType = Msg_S_C_Ack_AddTuJian::kMsgType;
        msg.nResult = result;
        msg.nType = type;
        msg.nItemID = id;
        msg.nCurDoneCnt = done;
        return msg;
    }
    template <class Rows>
    static std::vector<std::int32_t> Ids(const Rows& rows) {
        // The lists hold item or hero rows, so these are item and hero ids, not the keys of the
        // codex entries.
        std::vector<std::int32_t> out;
        for (const auto& r : rows) out.push_back(r->m_nID);
        return out;
    }

    std::unique_ptr<logiccommontest::TipsScreen> common;
};

TEST_F(CodexTest, TheRedDotOfAllKindsAsksEachKindAndNeedsTheRole) {
    TuJianData& data = TuJianData::GetInstance();
    Activate(kMaterial, {5001});
    // Kind 8, one past the seven real kinds, asks about all of them. One material entry is far
    // from the eight needed, so there is nothing to claim.
    EXPECT_FALSE(data.IsHaveReward(8));
    // Eight material entries reach the material reward alone.
    role->GetActiveTuJian(kMaterial)->m_dicActive.Clear();
    for (int id = 1; id <= 8; ++id) role->AddTuJian(kMaterial, 900 + id);
    EXPECT_TRUE(data.IsHaveReward(8));
    EXPECT_TRUE(data.IsHaveReward(kMaterial));
    EXPECT_FALSE(data.IsHaveReward(kSkill));
    // Two skills meet the first skill reward, which needs 2.
    Activate(kSkill, {3001, 3002});
    EXPECT_EQ(data.IsHaveReward(kSkill), role->IsHaveReward(kSkill));
    EXPECT_TRUE(data.IsHaveReward(kSkill));
    role->Destroy();
    role.reset();
    GamePlayerMgr::ResetInstance();
    // The data object outlives the role. Without one it must answer false, for a single kind as
    // well as for all.
    EXPECT_FALSE(data.IsHaveReward(8));
    EXPECT_FALSE(data.IsHaveReward(kMaterial));
}

TEST_F(CodexTest, ChangingTheKindClearsBothSelectionsAndSetsBothFlags) {
    TuJianData& data = TuJianData::GetInstance();
    // The plus turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (const auto& change : {+[](TuJianData& d) { d.ShowTuJian(); }, +[](TuJianData& d) { d.SetCurShowType(3); }}) {
        data.SelHeroID(7);
        data.SelItemID(3001);
        data.IsNeedRefresh(false);
        data.IsNeedReset(false);
        data.CurShowTuJianType(eTuJian_Type::eType_Material);
        change(data);
        EXPECT_EQ(data.SelHeroID(), 0);
        EXPECT_EQ(data.SelItemID(), 0);
        EXPECT_TRUE(data.IsNeedRefresh());
        EXPECT_TRUE(data.IsNeedReset());
    }
    // The last change in the loop was SetCurShowType(3), which is the equipment kind. ShowTuJian
    // goes back to heroes whatever was shown before.
    EXPECT_EQ(data.CurShowTuJianType(), eTuJian_Type::eType_Equip);
    data.ShowTuJian();
    EXPECT_EQ(data.CurShowTuJianType(), eTuJian_Type::eType_Hero);
}

TEST_F(CodexTest, EntriesComeActivatedFirstThenByQualityThenByLowerId) {
    TuJianData& data = TuJianData::GetInstance();
    // Entry 0 and the id without an item row are left out.
    EXPECT_EQ(Ids(data.GetTuJianItem(kSkill)), (std::vector<std::int32_t>{3004, 3001, 3002, 3003}));
    Activate(kSkill, {3003});
    // Activation outranks quality: 3003 was last and now stands before 3004.
    EXPECT_EQ(Ids(data.GetTuJianItem(kSkill)), (std::vector<std::int32_t>{3003, 3004, 3001, 3002}));
    EXPECT_TRUE(data.GetTuJianItem(kEquip).empty());
    EXPECT_EQ(Ids(data.GetTuJianHero()), (std::vector<std::int32_t>{7, 8, 9}));
    Activate(kHero, {9});
    EXPECT_EQ(Ids(data.GetTuJianHero()), (std::vector<std::int32_t>{9, 7, 8}));
}

TEST_F(CodexTest, TheRecordCopiesAddToTheEntriesWithoutEmptyingThem) {
    CTuJianInfo record;
    record.AddActive(1);
    CTuJianInfo source;
    source.m_eType = eTuJian_Type::eType_Skill;
    source.m_nCurDoneCnt = 2;
    source.AddActive(5);
    // The entry lists are merged, 1 and 5 making two, while the claimed count and the kind are
    // taken over from the source. Refilling a used record from fresh data therefore keeps its old
    // entries.
    record.InitData(&source);
    EXPECT_EQ(record.GetActiveCount(), 2);
    EXPECT_EQ(record.GetCurDoneCnt(), 2);
    EXPECT_EQ(record.CurTuJianShowType(), eTuJian_Type::eType_Skill);
}

TEST_F(CodexTest, AClaimIsRefusedLocallyOrSentWithoutTheLock) {
    TuJianData& data = TuJianData::GetInstance();
    data.CurShowTuJianType(eTuJian_Type::eType_Skill);
    data.TryGetReward();  // no record: nothing at all
    EXPECT_TRUE(common->tips.empty());
    Activate(kSkill, {3001});
    data.TryGetReward();
    // The first skill reward needs 2 and one is active, so one more is missing. This check comes
    // before the one for bag space.
    EXPECT_EQ(common->tips, (std::vector<std::string>{"need 1 more"}));
    Activate(kSkill, {3002});
    // A bag of one place, taken.
    const std::int32_t bagMax = CommonXML::Instance().m_nBagMaxCount;
    CommonXML::Instance().m_nBagMaxCount = 1;
    // The held item is the very one the reward would give, and the claim is still refused for lack
    // of space.
    Hold(5001, 1, 77);
    data.TryGetReward();
    EXPECT_EQ(common->tips.back(), "bag full");
    EXPECT_TRUE(Claims().empty());
    CommonXML::Instance().m_nBagMaxCount = bagMax;
    role->SetTuJianDoneCnt(kSkill, 0);
    data.TryGetReward();
    // Kind 2, reward row 1: none has been claimed yet, so the first row is asked for.
    EXPECT_EQ(Claims(), (std::vector<std::string>{"2:1"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Every reward claimed: nothing more is asked.
    role->SetTuJianDoneCnt(kSkill, 2);
    common->tips.clear();
    data.TryGetReward();
    EXPECT_TRUE(Claims().empty());
    EXPECT_TRUE(common->tips.empty());
}

TEST_F(CodexTest, TheClaimReplySetsTheCountWhateverTheResultAndTipsTwoRefusals) {
    Activate(kSkill, {3001});
    struct Case {
        std::int32_t result, need;
        std::vector<std::string> tips;
    };
    // Result 16 reports a full bag, and 4 reports how many entries are missing. Result 7 carries a
    // need of 9 and shows no tip, so the tip depends on the result and not on the need.
    const std::vector<Case> cases = {
        {0, 0, {}}, {16, 0, {"bag full"}}, {4, 2, {"need 2 more"}}, {7, 9, {}}};
    std::int32_t done = 0;
    for (const Case& c : cases) {
        common->tips.clear();
        LogicCommonNet::IsLock(true);
        // The count rises with each case, refusals included. A handler that stored it on success
        // alone would already fail at the second case.
        Msg_S_C_Ack_TuJian msg = Claimed(c.result, kSkill, ++done, c.need);
        EXPECT_TRUE(Receive(msg));
        EXPECT_EQ(role->GetActiveTuJian(kSkill)->GetCurDoneCnt(), done) << c.result;
        EXPECT_EQ(common->tips, c.tips) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
    }
}

TEST_F(CodexTest, TheAddedEntryReplyActivatesOnlyOnSuccess) {
    LogicCommonNet::IsLock(true);
    // Unlike the claim reply, a refused one leaves no trace: the count of 4 is not stored and no
    // record is created, but the lock is still released.
    Msg_S_C_Ack_AddTuJian refused = Added(3, kEquip, 2001, 4);
    EXPECT_TRUE(Receive(refused));
    EXPECT_EQ(role->GetActiveTuJian(kEquip), nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    LogicCommonNet::IsLock(true);
    Msg_S_C_Ack_AddTuJian added = Added(0, kEquip, 2001, 4);
    EXPECT_TRUE(Receive(added));
    ASSERT_NE(role->GetActiveTuJian(kEquip), nullptr);
    EXPECT_TRUE(role->IsActiveTuJian(kEquip, 2001));
    EXPECT_EQ(role->GetActiveTuJian(kEquip)->GetCurDoneCnt(), 4);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The refresh flag only while the screen is shown (no screen here).
    EXPECT_FALSE(TuJianData::GetInstance().IsNeedRefresh());
}

TEST_F(CodexTest, AReplyOfAnUnknownKindChangesNoRecordAndStillReleasesTheLock) {
    Activate(kSkill, {3001});
    // The values just outside 1 to 7, and a negative one. Kind 8 means all kinds when asking for
    // rewards, but it has no record of its own.
    for (const std::int32_t kind : {0, 8, -1}) {
        // Made anew for each kind, so the two errors counted below are one for each of the two
        // replies.
        stage::LogCapture log;
        LogicCommonNet::IsLock(true);
        Msg_S_C_Ack_AddTuJian added = Added(0, kind, 3001, 5);
        EXPECT_TRUE(Receive(added));
        Msg_S_C_Ack_TuJian claimed = Claimed(0, kind, 5, 0);
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive(claimed));
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u) << kind;
        EXPECT_EQ(role->GetActiveTuJian(kind), nullptr);
    }
    // Both replies carried a count of 5, and it did not end up in the one record that exists.
    EXPECT_EQ(role->GetActiveTuJian(kSkill)->GetCurDoneCnt(), 0);
}

// ---- the screen

class TuJianScreenTest : public CodexTest {
protected:
    // The tables have to be in place before the screen opens, so the codex setup runs first. The
    // document is loaded before InitLogic, and the screen is shown from the start, which the reply
    // test relies on.
    void SetUp() override {
        CodexTest::SetUp();
        root = screendoc::LoadScreen("TuJian");
        ASSERT_NE(root, nullptr);
        screen.InitLogic("TuJian");
        host->registry[eUI_TuJian] = &screen;
        screen.SetVisible(true);
    }
    TuJianUI& Ui() { return *screen.GetTuJianUI(); }
    // Runs one update of the screen. Changes to the data reach the nodes here, where a pending
    // refresh flag is acted on and cleared, so tests change the data first and then call this.
    void Update() { screen.UpdateUI(0.0f, 0.0f); }
    // The shown cells' names, in cell order.
    static std::vector<std::string> Shown(const std::vector<stage::NodeRef>& cells) {
        std::vector<std::string> out;
        for (const auto& c : cells)
            if (c.Get() != nullptr && c.Get()->ActiveSelf()) out.push_back(c.Get()->Name());
        return out;
    }

    stage::SceneNode* root = nullptr;
    TuJianLogic screen;
};

TEST_F(TuJianScreenTest, OpeningShowsTheHeroKindWithTheFirstHeroSelected) {
    TuJianData& data = TuJianData::GetInstance();
    data.SetCurShowType(kSkill);
    // A leftover selection from before. ShowTuJian clears it, and the update then picks the first
    // hero of the list, 7 and not 8.
    data.SelHeroID(8);
    data.ShowTuJian();
    Update();
    EXPECT_FALSE(data.IsNeedRefresh());
    EXPECT_FALSE(data.IsNeedReset());
    EXPECT_EQ(data.CurShowTuJianType(), eTuJian_Type::eType_Hero);
    EXPECT_EQ(data.SelHeroID(), 7);
    EXPECT_TRUE(Ui().GetButton_HeroObject()->Value());
    EXPECT_FALSE(Ui().GetButton_SkillObject()->Value());
    EXPECT_TRUE(Ui().GetScrollView_TuJianHeroObject()->Node()->ActiveSelf());
    EXPECT_FALSE(Ui().GetScrollView_TuJianObject()->Node()->ActiveSelf());
    EXPECT_EQ(Shown(screen.HeroCells()), (std::vector<std::string>{"7", "8", "9"}));
    // A head's touch selects its hero and opens the common hero panel on
    // the table hero.
    ASSERT_NE(screendoc::LoadScreen("HeroCommon"), nullptr);
    HeroCommonLogic panel;
    panel.InitLogic("HeroCommon");
    host->registry[eUI_HeroCommon] = &panel;
    // Hidden first, so that finding it shown after the touch can be put down to the touch.
    panel.SetVisible(false);
    HeroCommonData::ResetInstance();
    screen.TuJianHeroHeadOnButtonClick(screen.HeroCells()[2].Get());
    EXPECT_EQ(data.SelHeroID(), 9);
    EXPECT_TRUE(panel.IsShow());
    EXPECT_EQ(HeroCommonData::GetInstance().CurHeroID(), 9);
    EXPECT_FALSE(HeroCommonData::GetInstance().IsBuyHero());
    // The registry holds a pointer to the local panel, so the entry has to go before the panel is
    // destroyed at the end of the test.
    host->registry.erase(eUI_HeroCommon);
    HeroCommonData::ResetInstance();
}

TEST_F(TuJianScreenTest, TheKindTogglesSelectKindsOneToSeven) {
    TuJianData& data = TuJianData::GetInstance();
    const std::vector<std::pair<stage::CheckToggle*, eTuJian_Type>> toggles = {
        {Ui().GetButton_HeroObject(), eTuJian_Type::eType_Hero}, {Ui().GetButton_SkillObject(), eTuJian_Type::eType_Skill},
        {Ui().GetButton_EquipObject(), eTuJian_Type::eType_Equip}, {Ui().GetButton_JiuObject(), eTuJian_Type::eType_Jiu},
        {Ui().GetButton_FoodObject(), eTuJian_Type::eType_Food}, {Ui().GetButton_DanYaoObject(), eTuJian_Type::eType_DanYao},
        {Ui().GetButton_MaterialObject(), eTuJian_Type::eType_Material}};
    for (const auto& [toggle, kind] : toggles) {
        // Both selections are set again before each click, so each toggle has something to clear.
        data.SelItemID(3001);
        data.SelHeroID(7);
        UIMessageManager::GetInstance().OnClick(toggle->Node());
        EXPECT_EQ(data.CurShowTuJianType(), kind);
        EXPECT_EQ(data.SelItemID(), 0);
        // Checked before the update, because the update may select the first entry of the new kind
        // again.
        EXPECT_EQ(data.SelHeroID(), 0);
        Update();
        EXPECT_TRUE(toggle->Value());
    }
}

TEST_F(TuJianScreenTest, ElevenEntriesOfFivePerRowMakeThreeRowsTheLastWithOneCell) {
    std::vector<itemtipstest::Cells> codex;
    std::vector<itemtipstest::Cells> items;
    // A deque keeps its elements in place as it grows. In a vector the strings could move, and the
    // views already stored in the rows would point at freed text.
    std::deque<std::string> texts;  // the cells are views
    for (int i = 0; i < 11; ++i) {
        const std::string& id = texts.emplace_back(std::to_string(5101 + i));
        const std::string& key = texts.emplace_back(std::to_string(40 + i));
        codex.push_back({{"m_nID", key}, {"m_strType", "Equip"}, {"m_nItemID", id}});
        items.push_back({{"m_nID", id}, {"m_strType", "Equip"}, {"m_strQuality", "1*100"}});
    }
    itemtipstest::Install<CItemTable, CItemTableFixture>(items);
    itemtipstest::Install<CTuJianTable, CTuJianTableFixture>(codex);
    TuJianData::GetInstance().SetCurShowType(kEquip);
    Update();
    auto* wrap = Ui().GetGrid_TuJianItemObject()->GetComponent<UICustomWrapContent>();
    ASSERT_NE(wrap, nullptr);
    // Eleven entries at five a row need three rows. The row index runs downwards from 0, so the
    // lowest is 1 - 3 = -2.
    EXPECT_EQ(wrap->minIndex, 1 - 3);
    EXPECT_EQ(wrap->maxIndex, 0);
    const std::vector<stage::NodeRef>& cells = screen.ItemCells();
    ASSERT_GE(cells.size(), 15u);
    // The third row object shows the eleventh entry and hides four cells.
    std::vector<bool> third;
    for (std::size_t c = 10; c < 15; ++c) third.push_back(cells[c].Get()->ActiveSelf());
    EXPECT_EQ(third, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(cells[10].Get()->Name(), "5111");
    // The qualities are equal and nothing is activated, so the lowest id comes first and is the
    // one selected by default.
    EXPECT_EQ(TuJianData::GetInstance().SelItemID(), 5101);
    // A cell named by no number selects nothing.
    cells[1].Get()->SetName("x5102");
    screen.TuJianItemOnButtonClick(cells[1].Get());
    EXPECT_EQ(TuJianData::GetInstance().SelItemID(), 5101);
}

TEST_F(TuJianScreenTest, TheRewardPanelFollowsTheRecordAndTheNextRewardRow) {
    // The colour text goes in front of the item's name, as the third placeholder of the reward
    // text expects: need 2, colour, Jade, amount 1.
    CColor_Configure::Instance().m_colorstring_configure.Set(21, "[q3]");
    stage::TextLabel* info = Ui().GetLabel_RewardInfoObject();
    stage::TextLabel* count = Ui().GetLabel_CurActiveCntObject();
    stage::PushButton* button = Ui().GetButton_RewardObject();
    // No record: the first row, 0 collected.
    screen.RefreshRewardInfo(kHero);
    EXPECT_TRUE(Ui().GetRewardInfoObject()->ActiveSelf());
    EXPECT_EQ(info->Text(), "heroes 2: [q3]Jade x1");
    // The second number is not what the next reward needs, which is 2 and stands in the info text.
    EXPECT_EQ(count->Text(), "0/3");
    EXPECT_TRUE(button->Node()->ActiveSelf());
    EXPECT_FALSE(button->IsEnabledState());
    // 5 of 8: shown but disabled.
    for (int id = 1; id <= 5; ++id) role->AddTuJian(kMaterial, 900 + id);
    screen.RefreshRewardInfo(kMaterial);
    EXPECT_EQ(count->Text(), "5/8");
    EXPECT_TRUE(button->Node()->ActiveSelf());
    EXPECT_FALSE(button->IsEnabledState());
    for (int id = 6; id <= 8; ++id) role->AddTuJian(kMaterial, 900 + id);
    screen.RefreshRewardInfo(kMaterial);
    // Eight of eight: the same button, visible all along, becomes enabled once the need is met.
    EXPECT_TRUE(button->IsEnabledState());
    // Every reward claimed: the second text unformatted, no button, the panel stays.
    Activate(kHero, {7});
    // Two claimed rewards use up both hero rows. The count below still reads 1/3, since it goes by
    // activated entries and not by claimed rewards.
    role->SetTuJianDoneCnt(kHero, 2);
    screen.RefreshRewardInfo(kHero);
    EXPECT_EQ(info->Text(), "all heroes claimed");
    EXPECT_FALSE(button->Node()->ActiveSelf());
    EXPECT_TRUE(Ui().GetRewardInfoObject()->ActiveSelf());
    EXPECT_EQ(count->Text(), "1/3");
}

TEST_F(TuJianScreenTest, RepliesSetTheRefreshFlagOnlyWhileTheScreenIsShown) {
    Activate(kSkill, {3001});
    TuJianData& data = TuJianData::GetInstance();
    Msg_S_C_Ack_TuJian claimed = Claimed(0, kSkill, 1, 0);
    Msg_S_C_Ack_AddTuJian added = Added(0, kSkill, 3002, 1);
    // Both kinds of reply go through the same steps, and each message is delivered twice, once
    // with the screen shown and once with it hidden.
    for (MsgBase* msg : std::initializer_list<MsgBase*>{&claimed, &added}) {
        screen.SetVisible(true);
        // Cleared after the change of visibility, so that if the flag is set below, it was the
        // reply that set it.
        data.IsNeedRefresh(false);
        EXPECT_TRUE(Receive(*msg));
        EXPECT_TRUE(data.IsNeedRefresh());
        screen.SetVisible(false);
        data.IsNeedRefresh(false);
        EXPECT_TRUE(Receive(*msg));
        EXPECT_FALSE(data.IsNeedRefresh());
    }
}

}  // namespace
