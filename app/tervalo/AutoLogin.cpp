#include "app/tervalo/AutoLogin.h"

#include <string_view>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
constexpr int eEnumType_YoungTip1 = 974;

struct Step {
    std::string_view tag;
    std::string_view name;
};
constexpr Step kSteps[] = {
    {"UI/Agreement", "Button_GuardAgree"}, {"UI/MessageBox", "Button_Confirm"}, {"UI/Login", "Button_Agree"},
    {"UI/Login", "Button_Enter"},          {"UI/Create", "Button"},
};

stage::SceneNode* FindShown(std::string_view tag, std::string_view name) {
    stage::SceneNode* found = nullptr;
    stage::World::GetInstance().Walk([&](stage::SceneNode& n) {
        if (n.Tag() == tag && n.Name() == name) found = &n;
        return found == nullptr;
    });
    return found;
}

std::string_view LabelText(std::string_view tag, std::string_view name) {
    const stage::SceneNode* node = FindShown(tag, name);
    const auto* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
    return label != nullptr ? std::string_view(label->Text()) : std::string_view();
}

// Only the minors' notice is confirmed; the tick is pressed only to set it,
// and Enter only once it is set, both on the typed-account panel.
bool Wanted(const Step& step) {
    if (step.name == "Button_Confirm")
        return LabelText("UI/MessageBox", "Label_MessageInfo") == LogicCommon::TableString(eEnumType_YoungTip1);
    const bool panel = FindShown("UI/Login", "obj_login") != nullptr;
    const bool ticked = FindShown("UI/Login", "Sprite_Agree") != nullptr;
    if (step.name == "Button_Agree") return panel && !ticked;
    if (step.name == "Button_Enter") return panel && ticked;
    return true;
}
}  // namespace

void AutoLogin::Attach(stage::FrameLoop& loop) {
    m_loop = &loop;
    m_handler = loop.AddHandler(stage::FramePhase::EndOfFrame, [this] { Press(); }, 0, "auto-login");
}

void AutoLogin::Detach() {
    if (m_loop != nullptr) m_loop->RemoveHandler(m_handler);
    m_loop = nullptr;
}

void AutoLogin::Press() {
    // In the world the login road is behind it: nothing is looked for until
    // the game leaves the world again.
    if (GameMain::GetInstance().GetGameState() == GameMain::eGame) {
        m_pressed.clear();
        return;
    }
    std::set<const stage::SceneNode*> shown;
    for (const Step& step : kSteps) {
        stage::SceneNode* node = FindShown(step.tag, step.name);
        if (node == nullptr || !stage::PointerRouter::CanReceive(*node)) continue;
        shown.insert(node);
        if (m_pressed.contains(node) || !Wanted(step)) continue;
        m_pressed.insert(node);
        DebugCustom::Log("auto-login: " + std::string(step.name));
        stage::PointerRouter::GetInstance().SimulateClick(*node);
    }
    // A button that went away may be pressed again when it comes back.
    std::erase_if(m_pressed, [&shown](const stage::SceneNode* n) { return !shown.contains(n); });
}
