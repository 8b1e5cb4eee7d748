#include "app/tervalo/AutoLogin.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
using Step = AutoLogin::Step;
constexpr Step kSteps[] = {
    {"UI/Agreement", "Button_GuardAgree"}, {"UI/MessageBox", "Button_Confirm"}, {"UI/Login", "Button_Agree"},
    {"UI/Login", "Button_Enter"},          {"UI/Create", "Button"},
};
// The nodes the choices read, found beside the buttons.
constexpr Step kMessageInfo{"UI/MessageBox", "Label_MessageInfo"};
constexpr Step kLoginPanel{"UI/Login", "obj_login"};
constexpr Step kAgreeTick{"UI/Login", "Sprite_Agree"};

// The tags of the nodes above, once each.
constexpr std::string_view kTags[] = {"UI/Agreement", "UI/MessageBox", "UI/Login", "UI/Create"};

// One number for the tags the driver looks for: each tag's version is drawn
// from one counter that only grows, so the highest moves whenever any does.
std::uint64_t SoughtVersion(const stage::World& world) {
    std::uint64_t v = 0;
    for (std::string_view tag : kTags) v = std::max(v, world.TagVersion(tag));
    return v;
}
}  // namespace

// Every node the driver asks for, the first of its tag and name among the
// active nodes in the order of World::Walk, from one walk. What it finds
// stands until a node of one of its tags joins, leaves, moves, turns on or
// off or is renamed or retagged (World::TagVersion), so neither a frame on a
// still screen nor one that loads models elsewhere walks the tree.
void AutoLogin::Look() {
    stage::World& world = stage::World::GetInstance();
    const std::uint64_t version = SoughtVersion(world);
    if (m_foundWorld != &world || m_foundVersion != version) {
        m_found.clear();
        world.Walk([&](stage::SceneNode& n) {
            for (const Step& s : kSteps) Note(n, s);
            Note(n, kMessageInfo);
            Note(n, kLoginPanel);
            Note(n, kAgreeTick);
            return true;
        });
        m_foundWorld = &world;
        m_foundVersion = version;
    }
}

// What the last Look found: Press looks at its start and after each click,
// the only things in it that change the tree.
stage::SceneNode* AutoLogin::FindShown(std::string_view tag, std::string_view name) const {
    for (const Found& f : m_found) {
        if (f.tag == tag && f.name == name) return f.node.Get();
    }
    return nullptr;
}

void AutoLogin::Note(stage::SceneNode& node, const Step& step) {
    if (node.Tag() != step.tag || node.Name() != step.name) return;
    for (const Found& f : m_found) {
        if (f.tag == step.tag && f.name == step.name) return;  // the first one stands
    }
    m_found.push_back({step.tag, step.name, stage::NodeRef(&node)});
}

std::string_view AutoLogin::LabelText(std::string_view tag, std::string_view name) {
    const stage::SceneNode* node = FindShown(tag, name);
    const auto* label = node != nullptr ? node->GetComponent<stage::TextLabel>() : nullptr;
    return label != nullptr ? std::string_view(label->Text()) : std::string_view();
}

// Only the minors' notice is confirmed; the tick is pressed only to set it,
// and Enter only once it is set, both on the typed-account panel.
bool AutoLogin::Wanted(const Step& step) {
    if (step.name == "Button_Confirm")
        return LabelText(kMessageInfo.tag, kMessageInfo.name) == LogicCommon::TableString(eEnumType_YoungTip1);
    const bool panel = FindShown(kLoginPanel.tag, kLoginPanel.name) != nullptr;
    const bool ticked = FindShown(kAgreeTick.tag, kAgreeTick.name) != nullptr;
    if (step.name == "Button_Agree") return panel && !ticked;
    if (step.name == "Button_Enter") return panel && ticked;
    return true;
}

void AutoLogin::Attach(stage::FrameLoop& loop) {
    m_loop = &loop;
    m_handler = loop.AddMember<&AutoLogin::Press>(stage::FramePhase::EndOfFrame, *this, 0, "auto-login");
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
    Look();
    // A fixed list, not a set: a frame on a still screen allocates nothing.
    std::array<const stage::SceneNode*, std::size(kSteps)> shown{};
    std::size_t shownCount = 0;
    for (const Step& step : kSteps) {
        stage::SceneNode* node = FindShown(step.tag, step.name);
        if (node == nullptr || !stage::PointerRouter::CanReceive(*node)) continue;
        shown[shownCount++] = node;
        if (m_pressed.contains(node) || !Wanted(step)) continue;
        m_pressed.insert(node);
        DebugCustom::Log("auto-login: " + std::string(step.name));
        stage::PointerRouter::GetInstance().SimulateClick(*node);
        Look();  // the click may have shown or hidden a screen
    }
    // A button that went away may be pressed again when it comes back.
    const auto begin = shown.begin();
    const auto end = shown.begin() + static_cast<std::ptrdiff_t>(shownCount);
    std::erase_if(m_pressed, [&](const stage::SceneNode* n) { return std::find(begin, end, n) == end; });
}
