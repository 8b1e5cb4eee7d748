#pragma once
// The three pop-up controllers on their shipped documents, found through
// the recording controller host, with the screens' main role answers of the
// game over the player manager's master, which a test makes, kills or drops.

#include <map>
#include <memory>
#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/InputMessageBoxLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace boxtest {

// The player manager's master as a test wants it.
class MainRoleSwitch {
public:
    // Made alive (with the save's data blocks when none are registered) or
    // dropped with the whole player manager.
    void Has(bool bHas) {
        if (!bHas) {
            mainroletest::Forget();
        } else if (!GamePlayerMgr::GetInstance().GetMaster()) {
            mainroletest::Alive(*mainroletest::MasterWithData(GameMain::kLocalPlayerUid));
        }
    }
    // No hit points left; outside the playing states that counts as dead.
    void Die() {
        Has(true);
        GamePlayerMgr::GetInstance().GetMaster()->SetHp(0);
    }
};

class PopupFixture : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        CMainRole::InstallScreenListAnswers();
    }
    void TearDown() override {
        mainroletest::Forget();
        GameMain::ResetInstance();
        LogicFixture::TearDown();
    }
    // The controller on its screen's document, registered for GetInstance.
    template <class T>
    T& Load(T& logic, const std::string& screen) {
        stage::SceneNode* root = screendoc::LoadScreen(screen);
        EXPECT_NE(root, nullptr);
        roots[screen] = root ? root->Ref() : stage::NodeRef();
        logic.InitLogic(screen);
        host->registry[logic.GetLogicType()] = &logic;
        return logic;
    }
    // "<screen>/<path below its root>", active or not.
    stage::SceneNode* Node(const std::string& path) const {
        const std::size_t slash = path.find('/');
        auto it = roots.find(path.substr(0, slash));
        stage::SceneNode* root = it == roots.end() ? nullptr : it->second.Get();
        if (root == nullptr || slash == std::string::npos) return root;
        return root->FindChild(path.substr(slash + 1));
    }
    void Click(const std::string& path) const { UIMessageManager::GetInstance().OnClick(Node(path)); }
    std::string Text(const std::string& path) const {
        stage::SceneNode* n = Node(path);
        auto* label = n ? n->GetComponent<stage::TextLabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    bool Shown(const std::string& path) const {
        stage::SceneNode* n = Node(path);
        return n != nullptr && n->ActiveInHierarchy();
    }

    std::map<std::string, stage::NodeRef> roots;
    std::shared_ptr<MainRoleSwitch> game = std::make_shared<MainRoleSwitch>();
};

}  // namespace boxtest
