// The custom-skill requests with their lock rules (the typed name read back
// by python3's json), the four replies' result tables and lock releases, the
// making reply's compressed record made by python3's json, zlib and struct,
// and the naming screen on its shipped document: the client's name checks,
// rename mode that cannot be left, the rename reply, the login's check of an
// unnamed skill, and a server name shown literally.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/ui/Markup.h"
#include "Stage/ui/TextField.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Skills/GameCustomSkillMgr.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/Messages/Msg_C_S_Req_SkillReName.h"
#include "Tervalo/Messages/Msg_S_C_AckCustomSkill.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CustomTrick.h"
#include "Tervalo/Messages/Msg_S_C_Ack_CustomTrickActive.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SkillReName.h"
#include "Tervalo/Skills/CustomSkillLogic.h"
#include "Tervalo/Skills/CustomSkillNet.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloUtil/Screens/eAllUIs.h"
#include "tests/Tervalo/Heroes/HeroDataTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace herodatatest {
namespace {

// Above 32 bits on purpose: an id narrowed to 32 bits anywhere on the way would come out as 9 and
// fail the comparisons.
constexpr std::int64_t kSkill = (std::int64_t{1} << 41) + 9;
constexpr std::int32_t kCustomItem = 5000;

// A made-skill reply as the server sends it: the result, then the record's
// JSON (UTF-8) through zlib behind its compressed and plain lengths.
std::unique_ptr<Msg_S_C_AckCustomSkill> MakeReply(std::int32_t nResult, const std::string& json,
                                                  const std::string& lengths = "len(z), len(raw)") {
    // The JSON travels through a file, so its quotes and non-ASCII bytes need no escaping for the
    // command line.
    const auto file = externaltool::TempPath("customskill");
    externaltool::WriteFile(file, json);
    // The JSON is parsed and dumped again, so the compressed text may be spaced differently from
    // the argument; the lengths are therefore taken in Python from the final bytes. The lengths
    // argument is itself Python source, which lets a test pass an expression such as len(raw) + 1.
    // The three header numbers are little-endian 32-bit, and the packet is printed as hex to get
    // through the text output unchanged.
    const std::string hex =
        externaltool::RunCommand(
            externaltool::Python() +
            " -c \"import json,sys,zlib,struct; raw=json.dumps(json.load(open(sys.argv[1], encoding='utf-8')), "
            "ensure_ascii=False).encode('utf-8'); z=zlib.compress(raw); print((struct.pack('<iii', " +
            std::to_string(nResult) + ", " + lengths + ") + z).hex())\" \"" + file.string() + "\"")
            .out;
    std::filesystem::remove(file);
    const std::vector<uint8_t> body = msgtest::FromHex(hex);
    // The result can be null when the frame reader refuses the body, so callers check it before
    // use.
    return msgtest::DecodeAs<Msg_S_C_AckCustomSkill>(
        msgtest::JsonFrame(1125, std::string(body.begin(), body.end())));
}

// All values are written as JSON strings, the numbers and the flag included. The name is inserted
// without escaping, so it must not hold quotes or backslashes.
std::string SkillJson(std::int64_t id, const std::string& name, bool bCanReName) {
    return "{\"1OD\":\"" + std::to_string(id) + "\",\"2QY\":\"6\",\"3SE\":\"" + name + "\",\"4CE\":\"" +
           (bCanReName ? "1" : "0") + "\",\"6SE\":\"1\"}";
}

class CustomSkillNetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        CustomSkillNet::ResetInstance();
        CustomSkillNet::Install();
        CMainRole::InstallItemCellAnswers();
        GameCustomSkillMgr::InstallItemCellSource();
        // Most rows hold their own number as text, so a tip read back tells which row was chosen.
        // Row 741 is a pattern, to show which values are filled in.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "282"}, {"m_strInfo", "t282"}}, {{"m_nID", "289"}, {"m_strInfo", "t289"}},
            {{"m_nID", "291"}, {"m_strInfo", "t291"}}, {{"m_nID", "297"}, {"m_strInfo", "t297"}},
            {{"m_nID", "305"}, {"m_strInfo", "t305"}}, {{"m_nID", "306"}, {"m_strInfo", "t306"}},
            {{"m_nID", "320"}, {"m_strInfo", "t320"}}, {{"m_nID", "321"}, {"m_strInfo", "t321"}},
            {{"m_nID", "322"}, {"m_strInfo", "t322"}}, {{"m_nID", "323"}, {"m_strInfo", "t323"}},
            {{"m_nID", "324"}, {"m_strInfo", "t324"}}, {{"m_nID", "326"}, {"m_strInfo", "t326"}},
            {{"m_nID", "335"}, {"m_strInfo", "t335"}}, {{"m_nID", "351"}, {"m_strInfo", "t351"}},
            {{"m_nID", "741"}, {"m_strInfo", "{0} needs {1}"}}, {{"m_nID", "998"}, {"m_strInfo", "t998"}},
        });
        // Item 401 is the book and skill 401 below describes it; the shared number leads from a
        // placed book to its child type.
        tablefixture::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "5000"}, {"m_strName", "Own"}, {"m_strType", "ZCWuXue"}},
            {{"m_nID", "401"}, {"m_strName", "Sabre book"}, {"m_strType", "Skill"}},
        });
        tablefixture::Install<CSkillTable, CSkillTableFixture>({
            {{"m_nID", "401"}, {"m_strName", "TigerSabre"}, {"m_strType", "WaiGong"}, {"m_strChildType", "DaoFa"},
             {"m_strChildShow", "sabre"}, {"m_nQuality", "6"}},
        });
        CommonXML::Instance().m_nCustomItemID = kCustomItem;
        CommonXML::Instance().m_nCustomNeedXiuWei = 500;
        UndueCharXML::ResetInstance();
        UndueWordXML::ResetInstance();
        // One forbidden character and one forbidden word, enough for the name checks to be refused
        // by either list.
        UndueCharXML::Instance().m_lstUndueCharList = {"#"};
        UndueWordXML::Instance().m_lstUndueWordList = {"villain"};
        // The document is loaded first because InitLogic finds its nodes by name. The screen is
        // then registered, so that replies and the login can reach it, and hidden, so that a test
        // sees it open only by its own doing.
        ASSERT_NE(screendoc::LoadScreen("CustomSkill"), nullptr);
        screen.InitLogic("CustomSkill");
        tipsHost->registry[eUI_CustomSkill] = &screen;
        screen.SetVisible(false);
    }
    void TearDown() override {
        // The registry holds the address of a member of this fixture, so the entry is removed
        // before the base is taken down.
        tipsHost->registry.erase(eUI_CustomSkill);
        CustomSkillNet::ResetInstance();
        UndueCharXML::ResetInstance();
        UndueWordXML::ResetInstance();
        UiFixture::TearDown();
    }
    static CustomSkillNet& Net() { return CustomSkillNet::Instance(); }
    // A reply handled through the router with the lock held; the lock's state after.
    template <class M>
    static bool Locked(M& msg) {
        // The lock is taken by hand, as if a request were waiting. False then means the reply
        // released it, true that it was left alone. ProcessMsg has to return true for refusals
        // too, since they are handled messages.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Net().ProcessMsg(msg));
        return LogicCommonNet::IsLock();
    }
    // A custom skill held in the bag as its item.
    CCustomSkill& Held(std::int64_t id, bool bCanReName = true) {
        // The skill's record and the bag item are separate objects tied only by the id, which the
        // item carries as its own only id.
        CCustomSkill& skill = Custom(id);
        skill.bCanReName = bCanReName;
        Put(kCustomItem, id);
        return skill;
    }
    void Type(const std::string& name) { screen.GetUI()->GetNewSkillNameObject()->SetValue(name); }
    bool PanelShown() { return screen.GetUI()->GetackCustomSkillObject()->ActiveSelf(); }

    CustomSkillLogic screen;
};

TEST_F(CustomSkillNetTest, MakingAndTricksTakeTheLockTheRenameDoesNot) {
    EXPECT_FALSE(Net().ReqCustomSkill(nullptr));
    const auto a = Put(401, 11), b = Put(401, 12);
    // One null among valid items refuses the whole request; it is not sent with the rest. A
    // refused request neither takes the lock nor queues anything.
    std::vector<std::shared_ptr<CCharItem>> withNull{a, nullptr, b};
    EXPECT_FALSE(Net().ReqCustomSkill(&withNull));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(TakeNumbers().empty());

    std::vector<std::shared_ptr<CCharItem>> two{a, b};
    EXPECT_TRUE(Net().ReqCustomSkill(&two));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(Net().ReqReName(kSkill, "x")) << "the rename goes out while the lock is held";
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // No reply arrives in this test, so the lock is released by hand to see whether a rename would
    // take it.
    LogicCommonNet::IsLock(false);
    EXPECT_TRUE(Net().ReqReName(kSkill, "y"));
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "and takes none";
    EXPECT_TRUE(Net().ReqCustomTrick(kSkill, 3));
    EXPECT_TRUE(LogicCommonNet::IsLock());
    Custom(kSkill);
    // The 77 set here is not an argument of the request below; it is looked up from the skill and
    // leads the body as 1OD.
    GameCustomSkillMgr::GetInstance().ChangeCustomSkill_Learn(kSkill, 77);
    // The lock taken by the trick request is still held, and this request goes out all the same.
    EXPECT_TRUE(Net().ReqCustomTrickActive(kSkill, 3, true));

    const auto queued = msgtest::TakeQueued();
    // In order: the making, the two renames, the trick and its activation. The second rename, at
    // index 2, is only counted.
    ASSERT_EQ(queued.size(), 5u);
    EXPECT_EQ(bodies::BodyPairs(*queued[0]), "1MD=[\"11\", \"12\"] 2HD=\"0\"\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[1]), "1OD=\"" + std::to_string(kSkill) + "\" 2NE=\"x\"\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[3]), "1SD=\"" + std::to_string(kSkill) + "\" 2TV=\"3\"\n");
    EXPECT_EQ(bodies::BodyPairs(*queued[4]),
              "1OD=\"77\" 2SD=\"" + std::to_string(kSkill) + "\" 3TV=\"3\" 4AE=\"1\"\n");
}

TEST_F(CustomSkillNetTest, ATypedNameReachesTheServerAsEscapedJsonText) {
    // The name holds a quote, a backslash and the bytes E5 A4 A9, the UTF-8 form of U+5929. Put
    // into the body unescaped, the quote would end the JSON string early.
    Net().ReqReName(kSkill, "q\"u\\o\xE5\xA4\xA9");
    const auto queued = msgtest::TakeQueued();
    ASSERT_EQ(queued.size(), 1u);
    // python3's json reads back the very characters; json.dumps shows them escaped again.
    EXPECT_EQ(bodies::BodyPairs(*queued[0]),
              "1OD=\"" + std::to_string(kSkill) + "\" 2NE=\"q\\\"u\\\\o\\u5929\"\n");
}

TEST_F(CustomSkillNetTest, RefusedMakingsShowTheirTextsAndReleaseTheLock) {
    const struct {
        std::int32_t result;
        const char* tip;
    } cases[] = {{1, "t289"}, {4, "t289"}, {6, "t289"}, {3, "t305"},  {23, "t305"}, {5, "t282"},  {10, "t351"},
                 {13, "t297"}, {20, "t998"}, {22, "t306"}, {2, "t282"}, {99, "t282"}, {21, ""}};
    for (const auto& c : cases) {
        Msg_S_C_AckCustomSkill msg;
        msg.m_nResult = c.result;
        // Result 21 shows nothing while no book is placed, and LastTip would then return the tip
        // of the case before. Comparing the count turns no new tip into an empty text.
        const std::size_t before = Tips().size();
        EXPECT_FALSE(Locked(msg)) << c.result;
        EXPECT_EQ(Tips().size() == before ? "" : LastTip(), c.tip) << c.result;
    }
    // 21 names the child type of the last filled cell's book; nothing without a placed book.
    Put(401, 31);
    // The cell holds the item's only id, 31, not its item number. From there the way leads to item
    // 401, then to skill 401 and its child type.
    Data().SetCustomSkillByIndex(0, 31);
    Msg_S_C_AckCustomSkill msg;
    msg.m_nResult = 21;
    EXPECT_FALSE(Locked(msg));
    // Pattern 741 filled with the skill's m_strChildShow and the 500 of m_nCustomNeedXiuWei.
    EXPECT_EQ(LastTip(), "sabre needs 500");
    EXPECT_TRUE(GameCustomSkillMgr::GetInstance().GetAllCustomSkillList().Empty());
}

TEST_F(CustomSkillNetTest, AMadeSkillIsRegisteredAndShownAtOnceWithoutTheEffect) {
    Put(kCustomItem, kSkill);
    // A cell is set beforehand so that the count of 0 at the end speaks for the reply's clearing.
    Data().SetCustomSkillByIndex(0, 31);
    auto reply = MakeReply(0, SkillJson(kSkill, "Crane", true));
    ASSERT_NE(reply, nullptr);
    EXPECT_FALSE(Locked(*reply));
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(kSkill);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->strSkillName.Value(), "Crane");
    EXPECT_TRUE(skill->bCanReName);
    EXPECT_EQ(skill->nQuality, 6);
    // A new skill starts at level 1 and belongs to no hero, which is read as 0.
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkillLv(kSkill), 1);
    EXPECT_EQ(GameCustomSkillMgr::GetInstance().GetCustomSkillHeroOnlyID(kSkill), 0);
    EXPECT_TRUE(screen.IsShow());
    EXPECT_EQ(screen.ShowGetOnlyID(), kSkill);
    EXPECT_FALSE(screen.IsShowReName()) << "leaving without a name meets the naming at the next login";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Data().GetCustomMatCount(), 0) << "the material cells are emptied";
    EXPECT_TRUE(Redrawn());
}

TEST_F(CustomSkillNetTest, ADamagedMakingBodyIsDroppedAndTheLockStillReleased) {
    Role();
    // A plain length that does not match, a negative compressed length, no zlib block.
    for (const char* lengths : {"len(z), len(raw) + 1", "-5, len(raw)"}) {
        auto reply = MakeReply(0, SkillJson(kSkill, "Crane", true), lengths);
        // A body may be stopped at either of two places, by the frame reader or by the handler.
        // Both count as dropped; only the second has a lock to check.
        if (reply == nullptr) continue;  // refused by the frame reader already
        EXPECT_FALSE(Locked(*reply)) << lengths;
    }
    // The result is left at its default and there is no record at all, so the handler must cope
    // with an empty body and still release the lock.
    Msg_S_C_AckCustomSkill empty;
    EXPECT_FALSE(Locked(empty));
    EXPECT_TRUE(GameCustomSkillMgr::GetInstance().GetAllCustomSkillList().Empty());
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(CustomSkillNetTest, TheRenameReplyRenamesInPlaceAndTouchesNoLock) {
    Held(kSkill);
    screen.ShowSkillReName(kSkill);
    Msg_S_C_Ack_SkillReName msg;
    msg.nResult = 0;
    msg.lOnlyID = kSkill;
    msg.strName = "Crane Wing";
    EXPECT_TRUE(Locked(msg)) << "the lock is left as it was";
    const CCustomSkill* skill = GameCustomSkillMgr::GetInstance().GetCustomSkill(kSkill);
    EXPECT_EQ(skill->strSkillName.Value(), "Crane Wing");
    // Taking the name uses up the right to rename, and the screen falls back to -1, its value for
    // no skill.
    EXPECT_FALSE(skill->bCanReName);
    EXPECT_FALSE(screen.IsShowReName());
    EXPECT_EQ(screen.ShowGetOnlyID(), -1);
    EXPECT_EQ(LastTip(), "t324");
    EXPECT_TRUE(Redrawn());
    msg.lOnlyID = 424242;  // unknown here: the tip still shows, nothing changes
    msg.strName = "Other";
    EXPECT_TRUE(Locked(msg));
    EXPECT_EQ(LastTip(), "t324");
    EXPECT_EQ(skill->strSkillName.Value(), "Crane Wing");

    const struct {
        std::int32_t result;
        const char* tip;
    } cases[] = {{24, "t291"}, {25, "t322"}, {26, "t320"}, {27, "t321"}, {28, "t323"}, {1, "t282"}};
    for (const auto& c : cases) {
        msg.nResult = c.result;
        // The opposite check to the one above: Locked would take the lock first, so the reply is
        // handled directly, to show that a free lock stays free.
        LogicCommonNet::IsLock(false);
        Net().ProcessMsg(msg);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << "not taken either";
        EXPECT_EQ(LastTip(), c.tip) << c.result;
    }
}

TEST_F(CustomSkillNetTest, TrickRepliesMarkTheScreensStoreNothingAndReleaseTheLock) {
    // Result numbers have a meaning only within their own message: 24 gives t306 here but t291 in
    // the rename reply. Numbers without a text of their own, such as 2, 3 and 5, fall to t282.
    const struct {
        std::int32_t result;
        const char* tip;
    } tricks[] = {{1, "t289"}, {4, "t289"}, {6, "t289"}, {13, "t297"}, {24, "t306"},
                  {29, "t326"}, {2, "t282"}, {3, "t282"}, {5, "t282"}};
    for (const auto& c : tricks) {
        Msg_S_C_Ack_CustomTrick msg;
        msg.nResult = c.result;
        EXPECT_FALSE(Locked(msg)) << c.result;
        EXPECT_EQ(LastTip(), c.tip) << c.result;
    }
    const struct {
        std::int32_t result;
        const char* tip;
    } actives[] = {{31, "t335"}, {24, "t306"}, {7, "t282"}};
    for (const auto& c : actives) {
        Msg_S_C_Ack_CustomTrickActive msg;
        msg.nResult = c.result;
        EXPECT_FALSE(Locked(msg)) << c.result;
        EXPECT_EQ(LastTip(), c.tip) << c.result;
    }
    // The redraw mark is cleared before each reply, otherwise one left by an earlier step would
    // pass for this one's.
    UIUpdate::Instance().NeedUpdateUI(false);
    const std::size_t tips = Tips().size();
    Msg_S_C_Ack_CustomTrick drawn;
    drawn.lSkillOnlyID = kSkill;
    EXPECT_FALSE(Locked(drawn));
    EXPECT_TRUE(Redrawn());
    UIUpdate::Instance().NeedUpdateUI(false);
    Msg_S_C_Ack_CustomTrickActive active;
    EXPECT_FALSE(Locked(active));
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(Tips().size(), tips);
    // The reply names kSkill, yet no record is made for it: a trick reply only asks for a redraw.
    EXPECT_TRUE(GameCustomSkillMgr::GetInstance().GetAllCustomSkillList().Empty());
}

TEST_F(CustomSkillNetTest, TheClientRefusesBadNamesBeforeAnyRequest) {
    Held(kSkill);
    // Two sources make a name count as taken, t321: another custom skill, as here, and the skill
    // table, which supplies TigerSabre. All the other refusals in the list give t320.
    Custom(kSkill + 1).strSkillName = "Crane";
    screen.ShowSkillReName(kSkill);
    // E3 80 80 is the wide space U+3000. The literal is split after it because b is a hex digit
    // and would otherwise be read as part of the escape.
    const struct {
        const char* name;
        const char* tip;
    } cases[] = {
        {"", "t320"},         {"a b", "t320"},       {"a\xE3\x80\x80" "b", "t320"}, {"a:b", "t320"},
        {"a%b", "t320"},      {"a\\b", "t320"},      {"a/b", "t320"},               {"a#b", "t320"},
        {"the villain", "t320"},
        {"Crane", "t321"},    {"TigerSabre", "t321"},
    };
    for (const auto& c : cases) {
        Type(c.name);
        screen.Button_YesOnButtonClick(nullptr);
        EXPECT_EQ(LastTip(), c.tip) << c.name;
        // A refusal must stop before the queue, so nothing may be waiting after any of the names.
        EXPECT_TRUE(TakeNumbers().empty()) << c.name << " as typed: " << screen.GetUI()->GetNewSkillNameObject()->Value();
    }
    // Control characters, which the input field already drops, are refused by the check too.
    for (const char* name : {"a\tb", "a\x7F", "a\xC2\x85", "a\nb"}) EXPECT_TRUE(CustomSkillLogic::IsNameRefused(name)) << name;
    // Letters outside ASCII are allowed: these bytes are U+5929 and U+00E9.
    EXPECT_FALSE(CustomSkillLogic::IsNameRefused("\xE5\xA4\xA9\xC3\xA9"));
    // The second Type replaces the first, so the name with a space, which would be refused, is
    // never submitted.
    Type("Crane Wing2");
    Type("CraneWing");
    screen.Button_YesOnButtonClick(nullptr);
    screen.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(TakeNumbers(), (std::vector<int>{71, 71})) << "pressing again before the reply sends again";
}

TEST_F(CustomSkillNetTest, ASkillThatCanNoLongerBeRenamedHidesThePanel) {
    // The panel opens even though the right to rename is gone; the flag is looked at only when the
    // button is pressed, and the name, though valid, is then not sent.
    Held(kSkill, false);
    screen.ShowSkillReName(kSkill);
    EXPECT_TRUE(PanelShown());
    Type("Fine");
    screen.Button_YesOnButtonClick(nullptr);
    EXPECT_EQ(LastTip(), "t322");
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(TakeNumbers().empty());
}

TEST_F(CustomSkillNetTest, RenameModeCannotBeLeftUntilTheNameIsTaken) {
    Held(kSkill);
    screen.ShowSkillReName(kSkill);
    screen.SetVisible(false);
    // Closing does hide the screen; it is the update that brings it back, so the frame is run by
    // hand before looking.
    screen.UpdateUI(0.0f, 0.1f);
    EXPECT_TRUE(screen.IsShow()) << "closed in rename mode, it opens again on the next update";
    // Taking the name ends rename mode, so the same two steps now leave the screen closed. The
    // typed text is cleared too and does not turn up at the next naming.
    screen.AckReName(kSkill, "Done");
    screen.SetVisible(false);
    screen.UpdateUI(0.0f, 0.1f);
    EXPECT_FALSE(screen.IsShow());
    EXPECT_EQ(screen.GetUI()->GetNewSkillNameObject()->Value(), "");
}

TEST_F(CustomSkillNetTest, TheLoginOpensTheNamingForAnUnnamedSkillInTheBagOrTheWarehouse) {
    // The record alone is not enough: without an item carrying its id the skill counts as not
    // held, and the login leaves the screen closed.
    Custom(kSkill).bCanReName = true;  // in no bag
    CMainRole::RefreshShowOtherUI();
    EXPECT_FALSE(screen.IsShow());
    // The warehouse counts as holding it.
    auto stored = std::make_shared<CCharItem>();
    stored->m_nItemID = kCustomItem;
    stored->m_nItemCount = 1;
    // This id ties the stored item to the skill's record; item number 5000 is the same for all
    // custom skills here.
    stored->nOnlyInt = kSkill;
    ASSERT_NE(Role()->GetCangkuBag(), nullptr);
    Role()->GetCangkuBag()->AddItem(stored);
    CMainRole::RefreshShowOtherUI();
    EXPECT_TRUE(screen.IsShow());
    EXPECT_TRUE(screen.IsShowReName());
    EXPECT_EQ(screen.ShowGetOnlyID(), kSkill);
    // Rename mode has to end before the screen is hidden, or it would open again. After that a
    // second skill, this time in the bag, can be told apart by its id.
    screen.AckReName(kSkill, "Named");
    screen.SetVisible(false);
    Put(kCustomItem, kSkill + 5);
    Custom(kSkill + 5).bCanReName = true;
    CMainRole::RefreshShowOtherUI();
    EXPECT_EQ(screen.ShowGetOnlyID(), kSkill + 5) << "and the bag";
    GameLogicManager::ResetInstance();
}

TEST_F(CustomSkillNetTest, AServerNameShowsLiterallyInTheItemCell) {
    // The name has the form of a colour tag, so a label that read it as markup would show only the
    // x.
    Held(kSkill).strSkillName = "[ff0000]x[-]";
    screen.ShowSkillReName(kSkill);
    stage::SceneNode* name = nullptr;
    for (const auto& c : screen.GetUI()->GetItemInfoObject()->Children())
        if (c->Name() == "Item_name") name = c.get();
    ASSERT_NE(name, nullptr);
    auto* label = name->GetComponent<stage::TextLabel>();
    // The label's text must hold the escaped form of the name. After markup processing the letters
    // ff0000 are still there, while a tag that had been read would have been taken out.
    EXPECT_NE(label->Text().find(stage::Markup::Escape("[ff0000]x[-]")), std::string::npos) << label->Text();
    EXPECT_NE(label->ProcessedText().find("ff0000"), std::string::npos) << "no tag was read in the name";
}

}  // namespace
}  // namespace herodatatest
