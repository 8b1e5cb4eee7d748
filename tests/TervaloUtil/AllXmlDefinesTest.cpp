// The XML registry and its walk of the configuration folder.

#include "TablesTestSupport.h"

#include "TervaloUtil/Tables/AllXmlDefines.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;

// The names are copied in the manager's own order and not sorted, so that a test can check the
// order of the walk too.
std::vector<std::string> Registered() {
    std::vector<std::string> names;
    for (const auto& [name, value] : XMLManager::GetInstance().GetXMLNames()) names.push_back(name);
    return names;
}

// A data folder with a configuration tree; removed with the object.
struct DataFolder {
    DataFolder() {
        root = externaltool::TempPath("xmldata");
        const std::filesystem::path config = root / "Config" / "config";
        // Next to the plain files stand near misses: a capital extension, a doubled one, a longer
        // one, and folders with .svn in the name. None of these may be registered.
        for (const char* file : {"common.xml", "Sub/Hero.xml", "Sub/deep/b.xml", "Sub/a.xml", "UPPER.XML",
                                 "a.xml.xml", "notes.txt", "x.xmlx", "a.svn/skip.xml", "b.svn.old/skip.xml",
                                 "Zed/z.xml", "0first.xml"}) {
            const std::filesystem::path path = config / file;
            std::filesystem::create_directories(path.parent_path());
            externaltool::WriteFile(path, "<r/>");
        }
        // A folder whose name ends in .xml must not be taken for a file.
        std::filesystem::create_directories(config / "folder.xml");
        stage::AppFolders::SetDataPath(root);
    }
    ~DataFolder() {
        // With an error code remove_all reports a failure without throwing, which would end the
        // program when it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

// The folder is full of files here, so the empty list comes from the mode and not from a lack of
// input. The receiver is installed either way.
TEST(AllXmlDefines, InstallsTheGamesReceiverAndRegistersNothingOutsideRawMode) {
    CleanTables clean;
    DataFolder data;
    AllXmlDefines::RegisteAllTables();
    EXPECT_EQ(XMLManager::GetInstance().GetOrCreateGetXML("any"), &GameXMLMgr::Instance());
    EXPECT_TRUE(Registered().empty());
    EXPECT_EQ(AllXmlDefines::GetXMLType("common.xml"), 0);
}

TEST(AllXmlDefines, RawModeWalksSubFoldersFirstInNameOrder) {
    CleanTables clean;
    DataFolder data;
    GlobleConfig::SetLoadRawResource(true);
    AllXmlDefines::RegisteAllTables();
    EXPECT_EQ(XMLManager::GetInstance().GetOrCreateGetXML("any"), &GameXMLMgr::Instance());
    // Within a folder its sub-folders come first, so deep/b.xml precedes the files of Sub.
    // Hero.xml stands before a.xml because capitals sort before small letters: the order follows
    // the names on disk, and the lower case is applied to what is registered.
    EXPECT_EQ(Registered(), (std::vector<std::string>{"sub/deep/b.xml", "sub/hero.xml", "sub/a.xml", "zed/z.xml",
                                                      "0first.xml", "common.xml"}));
}

}  // namespace
