#pragma once
// A cut-scene pack as the download delivers it: one bundle holding the pack's
// node document, read and loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HaldenEngine/Resource/CutSceneResource.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"

namespace cutscenetest {

inline std::shared_ptr<Resource> Pack(const std::string& doc) {
    auto info = std::make_shared<ResInfo>();
    info->nResID = 9;
    info->strName = "cut_package";
    info->iType = eRT_CutScene;
    info->strUrl = "res/cut_package.bundle";
    auto res = std::make_shared<CutSceneResource>(info);
    res->ReadSetResource(stage::BundleFile::FromBytes(restest::MakeZip({{"cut_package", doc}}), "cut_package"));
    EXPECT_TRUE(res->LoadResourceWhenDownloaded());
    return res;
}

}  // namespace cutscenetest
