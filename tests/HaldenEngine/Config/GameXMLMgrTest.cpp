/*
 * Checks a registry of XML texts: how names are matched, how the start-up pass feeds its readers,
 * and how a pack is delivered into it. Texts arrive by AddFile or from the pack parser by way of
 * XMLManager, and are found under a lower-case name with forward slashes. InitAllXml passes the
 * texts to the installed readers in the order of a fixed list, runs the login settings loader last
 * and then drops the texts, so a text needed later must be fetched before that call.
 */
#include "HaldenEngine/Config/GameXMLMgr.h"

#include "ConfigTestSupport.h"
#include "HaldenEngine/Config/XMLManager.h"
#include "HaldenEngine/Config/XmlPackParser.h"
#include "Stage/core/LogSink.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using stage::NullableString;

// The pack test hands XMLManager a pointer to the registry, so the two singletons are reset
// together.
class GameXMLMgrTest : public ::testing::Test {
protected:
    void TearDown() override {
        GameXMLMgr::ResetInstance();
        XMLManager::ResetInstance();
    }
};

TEST_F(GameXMLMgrTest, NamesAreNormalisedAndTheFirstTextWins) {
    GameXMLMgr& g = GameXMLMgr::Instance();
    g.AddFile("World\\Scene\\ResDepend.XML", "first");
    g.AddFile("world/scene/resdepend.xml", "second");
    g.AddFile("", "nameless");
    EXPECT_EQ(g.FileCount(), 1u);
    EXPECT_EQ(g.GetFile("WORLD/Scene\\resdepend.xml"), "first");
    // A miss gives a null string, which a caller can tell from a file whose text is empty.
    EXPECT_TRUE(g.GetFile("other.xml").IsNull());
    LogCapture log;
    EXPECT_TRUE(g.GetFileEx("Missing\\Thing.XML").IsNull());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"not find file missing/thing.xml"});
}

TEST_F(GameXMLMgrTest, InitAllXmlRunsTheReadersInOrderThenDropsTexts) {
    GameXMLMgr& g = GameXMLMgr::Instance();
    std::vector<std::string> calls;
    for (const auto& step : GameXMLMgr::kStartupFiles) {
        const std::string reader(step.readerName);
        // The reader name is captured by copy because the loop's string is gone by the time
        // InitAllXml calls back.
        ASSERT_TRUE(g.SetStartupReader(reader, [&calls, reader](const NullableString& text) {
            calls.push_back(reader + "=" + (text.IsNull() ? std::string("null") : text.Value()));
            // An exception in one reader must be logged under its name and must not keep the later
            // readers from running.
            if (reader == "ServerListXML") throw std::runtime_error("unexpected");
        }));
    }
    g.SetLoginSettingsLoader([&] { calls.push_back("Config.Load"); });
    for (const auto& step : GameXMLMgr::kStartupFiles) {
        // With hero.xml left out, its reader is still called, but with a null text.
        if (step.fileName != "hero.xml") g.AddFile(std::string(step.fileName), "<" + std::string(step.fileName) + ">");
    }
    // No start-up reader takes this file; it shows below that unlisted texts are dropped as well.
    g.AddFile("ResDepend.xml", "<deps/>");

    LogCapture log;
    g.InitAllXml();
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "CColor_Configure=<color.xml>", "CommonXML=<common.xml>", "ServerListXML=<serverlist.xml>",
                         "BackDownLoadMgr=<backdownloadfile.xml>", "HeroXML=null", "UndueCharXML=<unduechar.xml>",
                         "UndueWordXML=<undueword.xml>", "PersonalXML=<Personal.xml>", "BaiJiaXingXML=<baijiaxing.xml>",
                         "Config.Load"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not find file hero.xml"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ServerListXML: unexpected"));
    EXPECT_EQ(g.FileCount(), 0u);
    log.Clear();
    EXPECT_TRUE(g.GetFileEx("ResDepend.xml").IsNull());
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"not find file resdepend.xml"});
}

TEST_F(GameXMLMgrTest, ReadersNotInstalledYetArePassedOver) {
    GameXMLMgr& g = GameXMLMgr::Instance();
    LogCapture log;
    EXPECT_FALSE(g.SetStartupReader("NoSuchXML", [](const NullableString&) {}));
    // Drops whatever the refused name logged, so the counts below come from InitAllXml alone.
    log.Clear();
    g.InitAllXml();
    EXPECT_EQ(log.Count(LogLevel::Error), 9u) << "every start-up file is missing";
    EXPECT_EQ(log.Count(LogLevel::Warning), 10u) << "nine readers and the login settings are not installed";
}

TEST_F(GameXMLMgrTest, ReceivesTheXmlPack) {
    cftest::TestKeys keys;
    cftest::TempDir dir;
    // The receiver has to be set before Parse, which delivers the texts as it goes.
    XMLManager::GetInstance().SetXmlMgr(&GameXMLMgr::Instance());
    auto d = cftest::PackDescription("xml");
    d["entries"].push_back(cftest::Entry(0, "Config\\Common.xml", "<common/>"));
    // The leading byte order mark is expected to be gone from the stored text.
    d["entries"].push_back(cftest::Entry(0, "ResDepend.xml", "\xEF\xBB\xBF<deps/>"));
    XmlPackParser parser(cftest::MakePack(dir, d));
    ASSERT_TRUE(parser.Parse());
    EXPECT_EQ(GameXMLMgr::Instance().GetFile("config/common.xml"), "<common/>");
    EXPECT_EQ(GameXMLMgr::Instance().GetFileEx("ResDepend.xml"), "<deps/>");
}

}  // namespace
