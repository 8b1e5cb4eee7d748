#pragma once
// The instance pool of one resource: a named spawn pool on a folder object
// and, made on the first spawn, the pool of the resource's template in it.
// Persistent pools sit on a shared folder (one pool per folder, one template
// pool per resource) and are never destroyed.

#include "ImitatorLib/PrefabPoolSetting.h"
#include "Stage/scene/NodeRef.h"

#include <optional>
#include <string>

namespace stage {
class NodeTemplate;
class PrefabPool;
class SceneNode;
class SpawnPool;
}  // namespace stage

class CachInfo {
public:
    static inline const std::string g_cachePostfixString = "Folder";
    static inline bool g_bResInstantiateLog = false;

    void BuildCacheInfo(const std::string& strResName, stage::SceneNode* persistCacheParentFolder,
                        stage::SceneNode* noPersistCacheParentFolder, const PrefabPoolSetting* setting);
    stage::SceneNode* Instantiate(const stage::NodeTemplate& gameObj, bool bPos, float x, float y, float z);
    void DestroyInstance(stage::SceneNode* objTrans);
    // False for a persistent pool.
    bool DestroyPool();

    // The pool of the facility while it exists.
    stage::SpawnPool* GetSpawnPool() const;
    stage::SceneNode* GetParentObj() const { return m_parentObj.Get(); }
    bool IsPersistCache() const { return m_bPersistCache; }
    const std::optional<PrefabPoolSetting>& GetPrefabSetting() const { return m_prefabSetting; }

private:
    stage::PrefabPool* TemplatePool(const stage::NodeTemplate& gameObj);
    void WarnSpawnNull(const stage::NodeTemplate& gameObj) const;

    // The pool is held by name: the facility owns it.
    std::string m_spawnPool;
    stage::NodeRef m_parentObj;
    bool m_bPersistCache = false;
    std::optional<PrefabPoolSetting> m_prefabSetting;
    stage::PrefabPool* m_prefabPool = nullptr;
};
