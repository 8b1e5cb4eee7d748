/*
 * Fills the per-type atlas sets from the component's settings, looking up each listed name in the
 * atlas library and keeping the order of the list.
 */
#include "Tervalo/UI/ComAtlasUI.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/AtlasLibrary.h"

namespace {

ComAtlasUI::AtlasSet ReadSet(const stage::SettingsReader& s, std::string_view key) {
    ComAtlasUI::AtlasSet set;
    for (const std::string& name : s.GetStrings(key)) set.push_back(stage::AtlasLibrary::GetInstance().Get(name));
    return set;
}

}  // namespace

// The map texture holder has no setting here. Each assignment replaces a whole set, so a second
// read does not append.
void ComAtlasUI::ReadSettings(const stage::SettingsReader& s) {
    m_Atlas_Hero = ReadSet(s, "m_Atlas_Hero");
    m_Atlas_Item = ReadSet(s, "m_Atlas_Item");
    m_Atlas_Material = ReadSet(s, "m_Atlas_Material");
    m_Atlas_HeroHead = ReadSet(s, "m_Atlas_HeroHead");
    m_Atlas_StoryPic = ReadSet(s, "m_Atlas_StoryPic");
    m_Atlas_NPC = ReadSet(s, "m_Atlas_NPC");
}
