#pragma once
// The editor's switches on the root object. The root script adds one when
// the start scene has none; the editor tools read it once they exist.

#include "Stage/scene/NodeComponent.h"

class EditorGlobleConfig : public stage::CopyableComponent<EditorGlobleConfig> {};
