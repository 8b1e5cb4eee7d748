#pragma once
// The 3D cart models that the cart screens' cells show. Photos stay listed
// until a cell replaces them. UpdateAfter plays their state once; the frame
// driver does not call it, so a cart model keeps the stand state it takes
// when loaded.

#include <cstdint>
#include <list>
#include <memory>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CPhotoCart;

namespace stage {
class SceneNode;
}  // namespace stage

class GameCartPhotoMgr : public Singleton, public InstanceHolder<GameCartPhotoMgr> {
public:
    // The copy's release stage of the screens' models.
    static constexpr std::int32_t eRTBG_RoleProperty = 13;

    GameCartPhotoMgr() : Singleton(true) {}

    std::shared_ptr<CPhotoCart> CreatePhoto(std::int32_t nCartID, stage::SceneNode* parterObj,
                                            stage::SceneNode* parterEffObj, std::uint64_t uId, float fScale);
    // Releases the photo's model and forgets it; nothing for none.
    void RemovePhoto(const std::shared_ptr<CPhotoCart>& photo);
    void UpdateAfter(float fTime, float fDeltaTime);

    const std::list<std::shared_ptr<CPhotoCart>>& Photos() const { return m_lstCartPhoto; }

private:
    std::list<std::shared_ptr<CPhotoCart>> m_lstCartPhoto;
};
