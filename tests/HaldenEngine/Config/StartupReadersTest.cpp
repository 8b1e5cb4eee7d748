// The start-up XML registry hands its files to the readers of the game rules,
// the colour table and the banned-text lists in its own order.

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Config/CColor_Configure.h"
#include "HaldenEngine/Config/GameXMLMgr.h"
#include "HaldenEngine/Config/UndueCharXML.h"
#include "HaldenEngine/Config/UndueWordXML.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Called at both ends of the test. The first call removes what earlier tests left in the
// singletons; the last removes the readers, whose references to the test's local variables would
// otherwise dangle.
void ResetAll() {
    GameXMLMgr::ResetInstance();
    CommonXML::ResetInstance();
    CColor_Configure::ResetInstance();
    UndueCharXML::ResetInstance();
    UndueWordXML::ResetInstance();
    DebugCustom::ResetToDefaults();
}

TEST(StartupReaders, InitAllXmlFeedsEachReaderItsFile) {
    ResetAll();
    GameXMLMgr& mgr = GameXMLMgr::Instance();
    std::vector<std::string> order;
    mgr.SetStartupReader("CColor_Configure", [&](const stage::NullableString& t) {
        order.push_back("color");
        CColor_Configure::Instance().LoadXML(t);
    });
    mgr.SetStartupReader("CommonXML", [&](const stage::NullableString& t) {
        order.push_back("common");
        CommonXML::Instance().LoadXML(t);
    });
    mgr.SetStartupReader("UndueCharXML", [](const stage::NullableString& t) { UndueCharXML::Instance().LoadXML(t); });
    mgr.SetStartupReader("UndueWordXML", [](const stage::NullableString& t) { UndueWordXML::Instance().LoadXML(t); });
    // The mixed-case name still has to match the start-up list's color.xml. Of the four numbers
    // the first is left out of the colour string, and 1, 2 and 3 become 01, 02 and 03.
    mgr.AddFile("Color.XML", R"(<c><configure id="2" color="0,1,2,3"/></c>)");
    mgr.AddFile("common.xml", R"(<Common><Bag MaxCount="7" MaxBag="8"/></Common>)");
    mgr.AddFile("undueword.xml", R"(<w><word str="bad"/></w>)");
    int receipts = 0;
    // Set before InitAllXml, since it is called while common.xml is being read; one read gives one
    // call.
    CommonXML::Instance().SetPurchaseReader([&] { ++receipts; });

    stage::LogCapture capture;
    mgr.InitAllXml();
    EXPECT_EQ(order, (std::vector<std::string>{"color", "common"}));
    EXPECT_EQ(CColor_Configure::Instance().getColorString(2), "[010203]");
    EXPECT_EQ(CommonXML::Instance().m_nMaxItemBagCount, 7);
    EXPECT_EQ(receipts, 1);
    // False means a banned word was found: "bad" sits inside "abadb", so the match is not tied to
    // whole words.
    EXPECT_FALSE(UndueWordXML::Instance().CheckCharInLow("abadb"));
    // The missing banned-character file is reported by the registry and by its reader.
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "not find file unduechar.xml"));
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "unduechar.xml: no text to read"));
    // With no list loaded, the check lets the text pass instead of refusing it.
    EXPECT_TRUE(UndueCharXML::Instance().CheckCharInLow("abc"));
    ResetAll();
}

}  // namespace
