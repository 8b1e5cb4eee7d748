/*
 * Logs a failed hook with its pass, its component's type and the node's path, or "(no node)" when
 * the component has none.
 */
#include "Stage/debugview/DebugHooks.h"

#include <spdlog/spdlog.h>

#include "Stage/scene/SceneNode.h"

namespace stage {

void LogDebugHookError(std::string_view passName, const NodeComponent& owner, const char* what) {
    const SceneNode* node = owner.Node();
    spdlog::error("{}: the hook of {} {} failed: {}", passName, node ? node->Path() : std::string("(no node)"),
                  owner.TypeName(), what);
}

}  // namespace stage
