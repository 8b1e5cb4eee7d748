#pragma once
// --auto-login, for development runs and the run tests: presses, as each
// appears, the consent's agree, the minors' notice's confirm, the agreement
// tick (only while it is not ticked), Enter and the create button, through
// the pointer router's click simulation. Each button is pressed once per
// appearance.

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "Stage/core/FrameLoop.h"
#include "Stage/scene/NodeRef.h"

namespace stage {
class SceneNode;
class World;
}  // namespace stage

class AutoLogin {
public:
    struct Step {
        std::string_view tag;
        std::string_view name;
    };

    void Attach(stage::FrameLoop& loop);
    void Detach();
    // One look over the shown widgets.
    void Press();

private:
    void Look();
    stage::SceneNode* FindShown(std::string_view tag, std::string_view name) const;
    void Note(stage::SceneNode& node, const Step& step);
    std::string_view LabelText(std::string_view tag, std::string_view name);
    bool Wanted(const Step& step);

    stage::FrameLoop* m_loop = nullptr;
    stage::FrameLoop::HandlerId m_handler = 0;
    // The buttons pressed while they stay shown.
    std::set<const stage::SceneNode*> m_pressed;
    // What the last walk found, and the world and tag versions it walked.
    struct Found {
        std::string_view tag;
        std::string_view name;
        stage::NodeRef node;
    };
    std::vector<Found> m_found;
    const stage::World* m_foundWorld = nullptr;
    std::uint64_t m_foundVersion = 0;
};
