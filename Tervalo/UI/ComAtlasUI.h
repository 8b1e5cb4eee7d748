#pragma once
// The shared icon atlases on the root of the shared-atlas screen, one set
// per show type, named in the document and found in the atlas library, and
// the map texture holder once it is loaded. Objects that are not components
// start their routines here.

#include <memory>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"
#include "HaldenEngine/Resource/Texture2DHolder.h"

namespace stage {
class SpriteAtlas;
}

class ComAtlasUI : public stage::CopyableComponent<ComAtlasUI> {
public:
    using AtlasSet = std::vector<std::shared_ptr<stage::SpriteAtlas>>;

    // An atlas name the library does not know leaves an empty place.
    void ReadSettings(const stage::SettingsReader& s) override;
    // Runs the routine, resumed each frame, as long as this component lives.
    stage::RoutineHost::Id CreateCoroutine(stage::Routine routine) { return StartRoutine(std::move(routine)); }

    AtlasSet m_Atlas_Hero;
    AtlasSet m_Atlas_Item;
    AtlasSet m_Atlas_Material;
    AtlasSet m_Atlas_HeroHead;
    AtlasSet m_Atlas_StoryPic;
    AtlasSet m_Atlas_NPC;
    stage::ComponentRef<Texture2DHolder> m_Tex_Map;
};
