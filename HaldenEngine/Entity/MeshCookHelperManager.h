#pragma once
// The registry of the offline texture-bake results by name, read once from
// the pack "cook_meshcook_package" when the start-up load chain hands it
// over; the first result of a name wins. It also installs the entity base's
// cooking steps, which cook a model's skinned mesh into its description's
// shared cooked data.

#include <memory>
#include <string>

#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class Resource;
namespace stage {
class TextureBakeResult;
}

class MeshCookHelperManager : public Singleton, public InstanceHolder<MeshCookHelperManager> {
public:
    MeshCookHelperManager() : Singleton(false) {}

    void OnMeshCookLoaded(const std::shared_ptr<Resource>& res);
    // Looked up without any "skn_" and with "TexBaker" appended; null (logged)
    // before the pack is read and for a name not registered.
    std::shared_ptr<stage::TextureBakeResult> GetMeshCookByName(const std::string& strResName) const;
    bool IsLoaded() const { return m_bLoaded; }

    // Fills the entity base's hasCookingData and buildCookData slots.
    static void InstallEntityHooks();

    DictionaryView<std::string, std::shared_ptr<stage::TextureBakeResult>> m_DicMeshCookDatas;

private:
    bool m_bLoaded = false;
};
