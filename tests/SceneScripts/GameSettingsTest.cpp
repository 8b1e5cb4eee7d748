// The root script's settings by field name, as a settings file gives them.

#include "SceneScripts/GameSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds name and text pairs into one GameSettings object, compares each refusal, and then reads
// the fields. Booleans accept the words true and false in the letter cases shown, with spaces
// around them, but not yes or 1. Enumerations take the enumerator's exact name, not its number,
// and field names are matched by case.
TEST(GameSettings, EachFieldReadsItsOwnKind) {
    GameSettings s;
    struct Case {
        std::string name;
        std::string text;
        ReadRefusal refusal;
    } cases[] = {
        {"m_bResServerUseURL", "true", ReadRefusal::None},
        {"UseFakeURL", "FALSE", ReadRefusal::None},
        {"bOpenDebugWarn", " False ", ReadRefusal::None},
        {"FileServerPort", "8080", ReadRefusal::None},
        {"m_UICamera", "GameMainUICamera", ReadRefusal::None},
        {"PlatformType", "ePlatform_IPay_H5", ReadRefusal::None},
        {"AdvPlatform", "eKuaiShou", ReadRefusal::None},
        {"PLTType", "PLT_MNQQ", ReadRefusal::None},
        {"m_bLocalVersion", "yes", ReadRefusal::BadValue},
        {"m_bLocalVersion", "1", ReadRefusal::BadValue},
        {"PlatformType", "3", ReadRefusal::BadValue},
        {"PLTType", "plt_editor", ReadRefusal::BadValue},
        {"NoSuchSetting", "1", ReadRefusal::UnknownPart},
        {"m_blocalversion", "true", ReadRefusal::UnknownPart},
        {"LoginParameter", "a|b|c|d|e", ReadRefusal::UnknownPart},
    };
    for (const Case& c : cases) {
        const ReadResult r = s.Set(c.name, c.text);
        EXPECT_EQ(r.Reason(), c.refusal) << c.name << "=" << c.text;
        // A refusal carries the name exactly as it was passed in, even when no such field exists.
        if (!r) {
            EXPECT_EQ(r.Field(), c.name);
        }
    }
    // The checks run after the whole table, so they also show that the later refusals left the
    // accepted values alone.
    EXPECT_TRUE(s.m_bResServerUseURL);
    EXPECT_FALSE(s.UseFakeURL);
    EXPECT_FALSE(s.bOpenDebugWarn);
    EXPECT_EQ(s.FileServerPort, "8080");
    EXPECT_EQ(s.m_UICamera, "GameMainUICamera");
    EXPECT_EQ(s.PlatformType, ePlatform_IPay_H5);
    EXPECT_EQ(s.AdvPlatform, eKuaiShou);
    EXPECT_EQ(s.PLTType, PLT_MNQQ);
    EXPECT_FALSE(s.m_bLocalVersion) << "a refused value changes nothing";
    EXPECT_TRUE(s.LoginParameter.empty()) << "the secret never comes from a file";
}

}  // namespace
