#pragma once
// A screen as the game ships it: its document from the build's bundle,
// instantiated as a root of the world (the widget kinds registered first).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"

namespace screendoc {

inline stage::SceneNode* LoadScreen(const std::string& screen) {
    stage::UiKinds::Register();
    GameKinds::Register();
    std::string lower = "ui_" + screen;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / (lower + ".bundle"));
    EXPECT_NE(bundle, nullptr) << lower;
    if (!bundle) return nullptr;
    auto tmpl = bundle->LoadAsset<stage::NodeTemplate>("ui_" + screen);
    EXPECT_NE(tmpl, nullptr) << screen;
    return tmpl ? stage::World::GetInstance().Instantiate(*tmpl) : nullptr;
}

}  // namespace screendoc
