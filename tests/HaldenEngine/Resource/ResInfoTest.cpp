/*
 * Checks the resource descriptor on its own, without a manager or a bundle. The first tests run
 * the static conversions between a type, its label and its name prefix, and use a log capture to
 * tell which misses are reported and which stay silent. The record tests write a descriptor
 * through a StreamWrapper into memory and read it back with Load. Because those texts are
 * enciphered with the process-wide CipherSettings, writing and reading need the same key, and the
 * record fixture resets the settings around each test.
 */
#include "HaldenEngine/Resource/ResInfo.h"

#include <gtest/gtest.h>

#include <memory>

#include "HaldenEngine/Resource/ResTypeString.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

using stage::LogCapture;
using stage::LogLevel;

namespace {

TEST(ResInfo, LabelsAndPrefixesOfEveryType) {
    struct Case {
        ResType type;
        const char* label;
        const char* prefix;
    };
    const Case cases[] = {
        {eRT_Model, "模型", "mdl_"},           {eRT_Tex, "纹理", "tex_"},
        {eRT_Bone, "骨骼", "skn_"},            {eRT_Effect, "特效", "vfx_"},
        {eRT_Terrain, "地形", "te_"},          {eRT_SceneCfg, "地图配置", "cfg_"},
        {eRT_Material, "材质", "shd_"},        {eRT_LightMap, "光照图", "ltm_"},
        {eRT_SkinnedCompenont, "蒙皮组件", "sm_"}, {eRT_AttachCompenont, "挂点组件", "am_"},
        {eRT_Sound, "声音", "mus_"},           {eRT_UI, "UI", "ui_"},
        {eRT_AnimationClip, "动画", "anim_"},  {eRT_SceneAnim, "场景动画", "san_"},
        {eRT_AnimatorControlHelper, "动作配置", "ctr_"}, {eRT_MeshCookData, "模型配置", "cook_"},
        {eRT_NavMeshData, "导航配置", "nav_"}, {eRT_CutScene, "CutScene管理", "cut_"},
    };
    LogCapture capture;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ResInfo::Type2String(c.type), c.label);
        EXPECT_EQ(ResInfo::String2Type(c.label), c.type);
        EXPECT_EQ(ResInfo::Type2StringPrefix(c.type), c.prefix);
        EXPECT_EQ(ResInfo::PrefixString2Type(std::string(c.prefix) + "hero"), c.type);
    }
    EXPECT_EQ(capture.Count(), 0u);
    EXPECT_EQ(ResTypeString::g_Statemachines, "statemachines_");
    EXPECT_EQ(ResTypeString::g_CutScenePrefix, "cut_");
}

TEST(ResInfo, StateMachinesHaveALabelAndARecognisedPrefixThatIsNeverWritten) {
    LogCapture capture;
    EXPECT_EQ(ResInfo::Type2String(eRT_StateMachineRes), "状态机");
    EXPECT_EQ(ResInfo::PrefixString2Type("statemachines_boss"), eRT_StateMachineRes);
    EXPECT_EQ(capture.Count(), 0u);
    // Reading and writing differ here: the prefix above leads to this type, but asking for the
    // type's prefix gives the unknown label and an Error.
    EXPECT_EQ(ResInfo::Type2StringPrefix(eRT_StateMachineRes), "未知");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "eRT_StateMachineRes is not the right res type"));
}

TEST(ResInfo, UnknownTypesAndLabels) {
    LogCapture capture;
    EXPECT_EQ(ResInfo::Type2String(eRT_VersionInfo), "未知");
    EXPECT_EQ(ResInfo::Type2String(99), "未知");
    // Labels are matched whole. The trailing space is enough to miss, and it reappears in the
    // message, which is why that one has two spaces after the label.
    EXPECT_EQ(ResInfo::String2Type("模型 "), eRT_UnKnown);
    const std::vector<std::string> expected = {"eRT_VersionInfo is not the right res type",
                                               "99 is not the right res type", "模型  is not the right res type"};
    EXPECT_EQ(capture.Messages(), expected);
    EXPECT_EQ(capture.Count(LogLevel::Error), 3u);
}

TEST(ResInfo, PrefixesKeepCase) {
    LogCapture capture;
    // Cut after the first underscore, not the last.
    EXPECT_EQ(ResInfo::GetPrefixString("mdl_hero_01"), "mdl_");
    EXPECT_EQ(ResInfo::GetPrefixString("hero"), "");
    // Prefix misses are silent, unlike label misses: the capture ends empty although three names
    // go unrecognised.
    EXPECT_EQ(ResInfo::PrefixString2Type("hero"), eRT_UnKnown);
    EXPECT_EQ(ResInfo::PrefixString2Type("Mdl_hero"), eRT_UnKnown);
    EXPECT_EQ(ResInfo::PrefixString2Type("xyz_hero"), eRT_UnKnown);
    EXPECT_EQ(capture.Count(), 0u);
}

TEST(ResInfo, DefaultsAndVersion) {
    const ResInfo info;
    EXPECT_EQ(info.resLoadPriority, eRLP_Normal);
    EXPECT_EQ(info.iType, eRT_VersionInfo);
    EXPECT_TRUE(info.bNeedAppendURL);
    EXPECT_TRUE(info.IsLoadFromLocal());
    EXPECT_FALSE(info.bOnlyDownload);
    EXPECT_EQ(info.nCacheflags, 0u);
    // 3 * 1000 + 17: the second number takes the last three digits, so it has to stay under 1000
    // for the two to be kept apart.
    EXPECT_EQ(ResInfo::CaclVersion(3, 17), 3017);
}

class ResInfoRecord : public ::testing::Test {
protected:
    void SetUp() override { CipherSettings::ResetToDefaults(); }
    void TearDown() override { CipherSettings::ResetToDefaults(); }
};

TEST_F(ResInfoRecord, SaveAndLoadGiveTheSameRecordNormalised) {
    ResInfo out;
    out.iType = eRT_Tex;
    out.strUrl = "Res\\Tex\\TEX_Sky.bundle";
    out.strName = "TEX_Sky";
    out.strFakeUrl = "Fake\\Sky.bundle";
    out.iVersion = 7;
    out.iSize = 1234;
    out.nResID = 0xFFFFFFFEu;
    out.nCacheflags = 2;
    out.nResExr = 9;
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper writer(memory);
    out.Save(writer);

    StreamWrapper reader(memory->ToArray());
    ResInfo in;
    ASSERT_TRUE(in.Load(reader));
    EXPECT_EQ(in.iType, eRT_Tex);
    EXPECT_EQ(in.strUrl, "res/tex/tex_sky.bundle");
    EXPECT_EQ(in.strName, "tex_sky");
    EXPECT_EQ(in.strFakeUrl, "fake/sky.bundle");
    EXPECT_EQ(in.iVersion, 7);
    EXPECT_EQ(in.iSize, 1234);
    EXPECT_EQ(in.nResID, 0xFFFFFFFEu);
    EXPECT_EQ(in.nCacheflags, 2u);
    EXPECT_EQ(in.nResExr, 9u);
    // Load must take exactly the bytes Save wrote; one byte more or less and the next record in a
    // row of them would be read from the wrong place.
    EXPECT_EQ(reader.GetOffset(), reader.Length());
}

TEST_F(ResInfoRecord, DamagedRecordsAreRefused) {
    ResInfo out;
    out.iType = eRT_Model;
    out.strName = "mdl_a";
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper writer(memory);
    out.Save(writer);
    const std::vector<std::uint8_t> whole = memory->ToArray();

    LogCapture capture;
    // Bytes cut from the end: one, ten, and all but the first forty.
    for (std::size_t cut : {std::size_t{1}, std::size_t{10}, whole.size() - 40}) {
        SCOPED_TRACE(cut);
        StreamWrapper reader(std::vector<std::uint8_t>(whole.begin(), whole.end() - static_cast<std::ptrdiff_t>(cut)));
        ResInfo in;
        EXPECT_FALSE(in.Load(reader));
    }
    // Enciphered with another key: the texts do not decipher.
    ASSERT_TRUE(CipherSettings::SetFileKey("another key"));
    // All the bytes are here this time; only the key differs from the one used by Save, and Load
    // has to notice. TearDown puts the default settings back.
    StreamWrapper reader(whole);
    ResInfo in;
    EXPECT_FALSE(in.Load(reader));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "does not decipher"));
}

}  // namespace
