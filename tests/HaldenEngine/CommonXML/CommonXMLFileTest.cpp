// The whole file: every configured value read from the complete fixture and
// compared with what Python's own XML parser finds in it; every default of a
// fresh instance; files that are absent, malformed or carry a DTD.

#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "HaldenEngine/CommonXML/CommonXMLReader.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "tests/HaldenEngine/CommonXML/CommonXMLTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using commonxmltest::CommonXMLTest;
using commonxmltest::Field;
using commonxmltest::LoadText;

std::string FixtureText() { return externaltool::ReadFile(externaltool::Fixture("Common.xml")); }

// The game rules the client is shipped with.
std::string BundledPath() { return std::string(TERVALO_SOURCE_DIR) + "/content/source/xml/Common.xml"; }

// (element path, attribute) -> value of its last occurrence in document
// order, as the standard library's parser reads the file (the fixture unless
// another is named).
std::map<std::pair<std::string, std::string>, std::string> PythonAttributes(
    const std::string& path = externaltool::Fixture("Common.xml")) {
    const auto run = externaltool::RunCommand(externaltool::Python() + " " +
                                              externaltool::Fixture("common_xml_dump.py") + " " + path);
    EXPECT_EQ(run.status, 0);
    std::map<std::pair<std::string, std::string>, std::string> out;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        const auto row = nlohmann::json::parse(line);
        out[{row[0].get<std::string>(), row[1].get<std::string>()}] = row[2].get<std::string>();
    }
    return out;
}

// The field list's text of a value given in the file as `text`.
std::string Expected(const CommonXMLField& f, const std::string& text) {
    const std::string_view kind = f.kind;
    if (kind == "int" || kind == "text") return text;
    if (kind == "float") return stage::FloatToString(stage::ParseFloat(text));
    if (kind == "flag") return stage::ParseInt32(text) != 0 ? "true" : "false";
    if (kind == "percent") return stage::FloatToString(static_cast<float>(stage::ParseInt32(text)) / 100.0f);
    if (kind == "round2") {
        float rounded = 0.0f;
        EXPECT_TRUE(CommonXMLReader::RoundTwoPlaces(stage::ParseFloat(text), rounded));
        return stage::FloatToString(rounded);
    }
    if (kind == "vector") {
        std::string out;
        for (const std::string& part : stage::Split(text, '*')) {
            if (!out.empty()) out += '*';
            out += stage::FloatToString(static_cast<float>(stage::ParseInt32(part)));
        }
        return out;
    }
    ADD_FAILURE() << "kind " << kind;
    return {};
}

TEST_F(CommonXMLTest, TheCompleteFixtureSetsEveryFieldToTheValueThatPythonReads) {
    const auto attributes = PythonAttributes();
    ASSERT_FALSE(attributes.empty());
    const auto loaded = LoadText(x, FixtureText());
    EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    EXPECT_EQ(loaded.purchaseReads, 1);

    const CommonXML fresh;
    std::size_t checked = 0;
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        if (f.Value == nullptr) continue;
        const auto it = attributes.find({std::string(f.section), std::string(f.attribute)});
        ASSERT_NE(it, attributes.end()) << "the fixture lacks " << f.section << " " << f.attribute;
        // A field that two sections set holds the one read last.
        std::string text = it->second;
        for (const CommonXMLField& later : CommonXMLSections::Fields()) {
            if (later.field == f.field && &later > &f) text = attributes.at({std::string(later.section), std::string(later.attribute)});
        }
        EXPECT_EQ(f.Value(x), Expected(f, text)) << f.section << " " << f.attribute;
        EXPECT_NE(f.Value(x), f.Value(fresh)) << f.field << " is not moved off its default by the fixture";
        ++checked;
    }
    EXPECT_GT(checked, 290u);
    // Spot checks that do not go through the field list.
    EXPECT_EQ(x.m_strRecordNum_App, "\xE6\xB2\xAA" "ICP\xE5\xA4\x87 2020-01");
    EXPECT_EQ(x.m_strRecordNum_Url, "https://example.com/record?a=1&b=2");
    EXPECT_EQ(x.m_nCustomItemID, 5200);
    EXPECT_FLOAT_EQ(x.m_fOpenCustomWuXing, 1.01f);
    EXPECT_FLOAT_EQ(x.m_fMutDamDec, 0.45f);
    EXPECT_EQ(x.m_vecModelCartPos, stage::Vector3(-4, 5, -6));
}

// A section stops at its first missing attribute, and the reading with it:
// every attribute the bundled file gives must arrive, the escort carts' among
// them.
TEST_F(CommonXMLTest, TheBundledRulesSetEveryFieldTheyGiveToTheValueThatPythonReads) {
    const auto attributes = PythonAttributes(BundledPath());
    ASSERT_FALSE(attributes.empty());
    const auto loaded = LoadText(x, stage::NullableString(externaltool::ReadFile(BundledPath())));
    EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    std::size_t checked = 0;
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        const auto it = attributes.find({std::string(f.section), std::string(f.attribute)});
        if (f.Value == nullptr || it == attributes.end()) continue;
        EXPECT_EQ(f.Value(x), Expected(f, it->second)) << f.section << " " << f.attribute;
        ++checked;
    }
    EXPECT_GE(checked, 11u) << "the escort carts alone give eleven";
    EXPECT_EQ(x.m_nCartFreeCount, 3);
    EXPECT_EQ(x.m_nCartFightMaxCount, 3);
    // The tournament's day, read as clocks (no field of their own): the
    // tournament run places the server's clock in these hours.
    const STournCfg& t = x.m_sTournCfg;
    EXPECT_EQ((std::array{t.nJoinStartHour, t.nJoinEndHour, t.nStartHour, t.nEndHour}), (std::array{21, 12, 13, 20}));
    EXPECT_EQ((std::array{t.nJoinStartMinute, t.nJoinEndMinute, t.nStartMinute, t.nEndMinute}),
              (std::array{0, 0, 0, 0}));
    EXPECT_EQ(t.nFightMapID, 3030);
    // The bundled hero, level 12, may open the pets and the pet map.
    EXPECT_EQ(x.m_sPetCfg.nOpenPetLv, 10);
    EXPECT_EQ(x.m_sPetCfg.nOpenPetMapLv, 10);
}

TEST_F(CommonXMLTest, TheCompleteFixtureFillsEveryContainerAndRecord) {
    ASSERT_TRUE(LoadText(x, FixtureText()).errors.empty());
    // Quality rates: 8 slots, the one-part entry skipped.
    ASSERT_TRUE(x.m_sItemQualityRate.nQualityRate.has_value());
    EXPECT_EQ(*x.m_sItemQualityRate.nQualityRate, (std::vector<int32_t>{10, 0, 0, 30, 0, 0, 0, 70}));
    ASSERT_EQ(x.m_lstWishDiamondRate.size(), 3u);
    EXPECT_EQ(x.m_lstWishDiamondRate[2].nMinPer, 80);
    EXPECT_EQ(x.m_lstWishDiamondRate[2].nMaxPer, 100);
    EXPECT_EQ(x.GetDoneRewardRate(3002), 7);
    EXPECT_EQ(x.m_sFirstCh.dicItem.Get(802), 3);
    EXPECT_EQ(x.m_dicMutExpItem.Count(), 2);
    EXPECT_EQ(x.m_dicMutLiLianExpItem.Get(912).m_nHoldTime, 3600);
    EXPECT_EQ(x.m_dicCreateGiftItem.Count(), 2);  // 0*5 is skipped
    EXPECT_EQ(x.m_dicSideBarRewardItem.Get(202), 4);
    EXPECT_FLOAT_EQ(x.GetCharAttrValue1(eCharAttr_View), 5.5f);
    EXPECT_FLOAT_EQ(x.GetCharAttrValue2(eCharAttr_HP), 250.5f);
    EXPECT_EQ(x.m_dicFirstGameItem.Get(922), 5);
    EXPECT_EQ(x.m_dicTransfer.Get(1).m_nNeedItemID, 931);  // the repeat of index 1 is dropped
    EXPECT_EQ(x.m_nLockSliver, (std::array<int32_t, 5>{100, 200, 300, 400, 500}));
    EXPECT_EQ(x.m_nLockGenius, (std::array<int32_t, 8>{2, 4, 6, 8, 10, 12, 14, 16}));
    EXPECT_EQ(x.GetMaxFightHero(25), 3);
    EXPECT_EQ(x.GetItemByFightSpeed(20), 942);
    EXPECT_EQ(x.m_dicCustomNeedItem.Count(), 2);
    EXPECT_EQ(x.GetTuPoTime(402), 20);
    EXPECT_EQ(x.GetResetTime(12), 6);
    EXPECT_EQ(x.GetCollectDecItemInfo(1).Count(), 2);
    EXPECT_FLOAT_EQ(x.GetCollectDecItemInfo(2).Get(953), 0.25f);
    EXPECT_FLOAT_EQ(x.m_dicVipCount.Get(3), 2.25f);
    EXPECT_EQ(x.m_lstLiveTaskIds, (std::vector<int32_t>{501, 502, 503}));
    EXPECT_EQ(x.m_lstModelDir.size(), 3u);  // "5*6" is skipped
    EXPECT_EQ(x.GetModelDir(2), stage::Vector3(0, 270, 0));
    EXPECT_EQ(x.m_lstMapDropItem, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(x.m_lstSectPointIDs, (std::vector<int32_t>{601, 602}));
    EXPECT_EQ(x.m_dicAddCartQuality.Get(2), 20);
    EXPECT_EQ(x.m_dicCartFirstRate.Get(3), 30);
    ASSERT_EQ(x.m_sTHouseCfg.sBox.size(), 2u);
    const STHouseBoxCfg& gold = x.m_sTHouseCfg.sBox[1];
    EXPECT_EQ(gold.nBoxID, 962);
    EXPECT_EQ(gold.strIcon, "icon_box2");
    EXPECT_EQ(gold.strName, "Gold box");
    EXPECT_EQ(gold.nQuality, 5);
    EXPECT_EQ(gold.nRate, 10);
    EXPECT_TRUE(gold.bGood);
    EXPECT_FALSE(x.m_sTHouseCfg.sBox[0].bGood);
    EXPECT_EQ(x.m_sTournCfg.nStartHour, 20);
    EXPECT_EQ(x.m_sTournCfg.nStartMinute, 30);
    EXPECT_EQ(x.m_sTournCfg.nEndMinute, 45);
    EXPECT_EQ(x.m_sTournCfg.nJoinStartHour, 19);
    EXPECT_EQ(x.m_sTournCfg.nJoinEndMinute, 15);
    EXPECT_EQ(x.m_sPetCfg.lstPetAddExpItem, (std::vector<int32_t>{701, 702}));
}

TEST_F(CommonXMLTest, AFreshInstanceHoldsEveryDefault) {
    // The field list carries each default as written in the description; the
    // records' own constructors must agree with it.
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        if (f.Value != nullptr) {
            EXPECT_EQ(f.Value(x), f.defaultText) << f.section << " " << f.attribute;
        }
    }
    // A sample read straight from the rules, so that the description is checked too.
    const std::pair<const char*, const char*> rules[] = {
        {"m_nReliveDiamond", "100"}, {"m_nAdsDaysQuestID", "2939"}, {"m_nMaxItemBagCount", "200"},
        {"m_nHeroAwakeMaterialID", "65535"}, {"m_fMutDamDec", "0.3"}, {"m_nCustomItemID", "5000"},
        {"AnimTransPercent", "0.8"}, {"m_fWuxingMax", "3"}, {"m_nSceneBoxResID", "165"},
        {"m_fPhotoScale", "0.34"}, {"m_nWaterItem", "10101"}, {"m_fPerTime", "0.1"},
        {"m_sTHouseCfg.m_nPlayerCnt", "20"}, {"m_sTHouseCfg.m_fShowModelTime", "1.5"},
        {"m_sPetCfg.nPointQuestID", "466"}, {"m_bTestOpenSpeed", "false"}, {"m_vecModelNamePos", "0*0*0"},
        {"m_strRecordNum_App", ""}, {"m_sTournCfg.nFightTime", "0"}, {"m_nVIPAddFightSpeed", "5"},
    };
    for (const auto& [name, value] : rules) EXPECT_EQ(Field(x, name), value) << name;
    EXPECT_EQ(x.m_nAdvancedEquipment, 2);
    EXPECT_FALSE(x.m_sItemQualityRate.nQualityRate.has_value());
    EXPECT_EQ(x.m_nLockSliver, (std::array<int32_t, 5>{}));
    EXPECT_EQ(x.m_nLockGenius, (std::array<int32_t, 8>{}));
    EXPECT_TRUE(x.m_sTHouseCfg.sBox.empty());
    EXPECT_EQ(STHouseBoxCfg().nQuality, 1);
    EXPECT_EQ(CommonXMLSections::SectionTags().size(), 85u);
    EXPECT_EQ(CommonXMLSections::kSectionCount, 85u);
}

TEST_F(CommonXMLTest, AnAbsentOrMalformedTextLogsOneErrorKeepsEveryDefaultAndStillReadsTheReceipts) {
    const stage::NullableString texts[] = {
        stage::NullableString::Null(),
        "",
        "<Common><Relive itemID=\"1\" Diamond=\"2\" QuestID=\"3\"></Common>",
        // An external entity is never fetched nor expanded: the DTD refuses the document.
        "<!DOCTYPE Common [<!ENTITY e SYSTEM \"file:///etc/hostname\">]>"
        "<Common><RecordNumber app=\"&e;\" mini=\"\" url=\"\"/><Bag MaxCount=\"1\" MaxBag=\"2\"/></Common>",
        "<!DOCTYPE Common SYSTEM \"http://127.0.0.1:9/common.dtd\"><Common><Bag MaxCount=\"1\" MaxBag=\"2\"/></Common>",
    };
    for (const auto& text : texts) {
        CommonXML fresh;
        const auto loaded = LoadText(fresh, text);
        EXPECT_EQ(loaded.errors.size(), 1u) << text.Value();
        EXPECT_EQ(loaded.purchaseReads, 1);
        EXPECT_EQ(fresh.m_nReliveDiamond, 100);
        EXPECT_EQ(fresh.m_nMaxItemBagCount, 200);
        EXPECT_EQ(fresh.m_strRecordNum_App, "");
    }
}

TEST_F(CommonXMLTest, TheInstanceIsMadeOnceWithItsDefaults) {
    CommonXML::ResetInstance();
    CommonXML& a = CommonXML::Instance();
    EXPECT_EQ(&a, &CommonXML::Instance());
    EXPECT_EQ(a.m_nBagMaxCount, 500);
    a.m_nBagMaxCount = 1;
    CommonXML::ResetInstance();
    EXPECT_EQ(CommonXML::Instance().m_nBagMaxCount, 500);
    CommonXML::ResetInstance();
}

}  // namespace
