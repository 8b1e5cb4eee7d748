#pragma once
// The pet copies that the pet screens show, whose state it plays once a
// frame (copies get no Update of their own). The game flow runs UpdateAfter
// right after the hero copies' manager.

#include <cstdint>
#include <list>
#include <memory>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CPhotoPet;

namespace stage {
class SceneNode;
}  // namespace stage

class GamePetPhotoMgr : public Singleton, public InstanceHolder<GamePetPhotoMgr> {
public:
    // The copy's release stage of the hero and pet screens.
    static constexpr std::int32_t eRTBG_RoleProperty = 13;

    GamePetPhotoMgr() : Singleton(true) {}
    // A copy's state holds the copy: a copy still shown when the manager
    // goes (a pet screen open at exit) is let go with it.
    ~GamePetPhotoMgr() override;

    std::shared_ptr<CPhotoPet> CreatePhoto(std::int32_t nPetID, stage::SceneNode* parterObj,
                                           stage::SceneNode* parterEffObj, std::int64_t lOnlyID, float fScale);
    // Releases the copy's model and forgets it; nothing for none.
    void RemovePhoto(const std::shared_ptr<CPhotoPet>& photo);
    void UpdateAfter(float fTime, float fDeltaTime);

    const std::list<std::shared_ptr<CPhotoPet>>& Photos() const { return m_lstPetPhoto; }

private:
    std::list<std::shared_ptr<CPhotoPet>> m_lstPetPhoto;
};
