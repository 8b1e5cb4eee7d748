#include "HaldenEngine/Config/CsvAllResInfo.h"

#include "ConfigTestSupport.h"
#include "Utilites/Streams/MemoryByteStream.h"

#include <gtest/gtest.h>

namespace {

constexpr std::string_view kCatalogue =
    "编号,名称,大小,版本,地址,类型,缓存,扩展,替换地址\n"
    "id,name,size,version,url,type,cache,ext,fake\n"
    "uint,string,int,int,string,string,uint,uint,string\n"
    "10,mdl_hero,2048,3,Model/Hero.bundle,模型,2,0,\n"
    "11,tex_sky,512,1,Tex/Sky.bundle,纹理,0,5,Fake/Sky.bundle\n"
    "10,mdl_again,1,1,model/again.bundle,模型,0,0,\n";

TEST(CsvAllResInfo, ReadsTheCatalogueAndWritesItBack) {
    CsvAllResInfo table;
    ASSERT_TRUE(table.Load(cftest::Bytes(kCatalogue), stage::TextEncoding::Utf8, "ResInfo"));
    ASSERT_EQ(table.m_lstResinfo.size(), 3u);
    const auto& sky = table.m_lstResinfo[1];
    EXPECT_EQ(sky->nResID, 11u);
    EXPECT_EQ(sky->strName, "tex_sky");
    EXPECT_EQ(sky->iSize, 512);
    EXPECT_EQ(sky->iVersion, 1);
    EXPECT_EQ(sky->strUrl, "tex/sky.bundle");
    EXPECT_EQ(sky->iType, eRT_Tex);
    EXPECT_EQ(sky->nCacheflags, 0u);
    EXPECT_EQ(sky->nResExr, 5u);
    EXPECT_EQ(sky->strFakeUrl, "fake/sky.bundle");
    EXPECT_EQ(table.m_mapIDResInfo.Get(10)->strName, "mdl_again") << "a later row replaces the earlier one";
    EXPECT_EQ(table.m_mapNameResInfo.Count(), 3);

    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper out(memory);
    EXPECT_TRUE(table.Save(out, stage::TextEncoding::Utf8));
    const std::string text(memory->Data().begin(), memory->Data().end());
    EXPECT_NE(text.find("11,tex_sky,512,1,tex/sky.bundle,纹理,0,5,fake/sky.bundle\n"), std::string::npos) << text;

    table.Clear();
    EXPECT_TRUE(table.m_lstResinfo.empty());
    EXPECT_EQ(table.m_mapIDResInfo.Count(), 0);
}

}  // namespace
