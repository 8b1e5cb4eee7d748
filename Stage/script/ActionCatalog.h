#pragma once
// Action classes by type name, as script templates name them: the system's
// own actions (BiologyMove, BiologyPush, ...) register here from their own
// libraries at start-up.
//
//   ActionCatalog::GetInstance().Register<BiologyMove>("BiologyMove");

#include "Stage/core/NamedCatalog.h"
#include "Stage/script/ScriptAction.h"

namespace stage {

class ActionCatalog : public NamedCatalog<ActionCatalog, std::unique_ptr<ScriptAction>> {};

}  // namespace stage
