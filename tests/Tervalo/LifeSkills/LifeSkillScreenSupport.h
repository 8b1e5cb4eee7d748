#pragma once
// What the life-skill screens' tests share: the item cell fixture's tables
// and atlases, the main role made as the login makes it, the floating tips
// recorded, and the requests the real queue holds.

#include <memory>
#include <string>
#include <vector>

#include "Stage/scene/SceneNode.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "tests/Tervalo/LifeSkills/MakingTestSupport.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"
#include "tests/Tervalo/UI/ItemCellTestSupport.h"

namespace lifeskilltest {

class ScreenFixture : public itemcelltest::ItemCellFixture {
protected:
    void SetUp() override {
        ItemCellFixture::SetUp();
        world.SetUp();
        tips = std::make_unique<logiccommontest::TipsScreen>();
    }
    void TearDown() override {
        world.TearDown();
        ItemCellFixture::TearDown();
    }
    static bool Active(stage::SceneNode* node) { return node != nullptr && node->ActiveSelf(); }
    template <class W>
    static bool Active(W* widget) {
        return widget != nullptr && Active(widget->Node());
    }
    // The tips shown since the last call.
    std::vector<std::string> Tips() {
        std::vector<std::string> out;
        out = tips->Take();
        return out;
    }
    template <class M>
    static std::vector<M*> Sent() {
        return makingtest::MakingWorld::Sent<M>();
    }
    static void ClearSent() { MsgMgrInstance::GetInstance().m_lstMsg.Clear(); }

    makingtest::MakingWorld world;
    std::unique_ptr<logiccommontest::TipsScreen> tips;
};

}  // namespace lifeskilltest
