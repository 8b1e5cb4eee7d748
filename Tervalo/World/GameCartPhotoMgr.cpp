/*
 * Creates cart models and holds a shared reference to each, so a photo lives on after its cell
 * lets go, until RemovePhoto.
 */
#include "Tervalo/World/GameCartPhotoMgr.h"

#include "Tervalo/Creatures/CPhotoModels.h"

std::shared_ptr<CPhotoCart> GameCartPhotoMgr::CreatePhoto(std::int32_t nCartID, stage::SceneNode* parterObj,
                                                          stage::SceneNode* parterEffObj, std::uint64_t uId,
                                                          float fScale) {
    std::shared_ptr<CPhotoCart> photo = CPhotoCart::Create(nCartID, parterObj, parterEffObj, uId, fScale);
    m_lstCartPhoto.push_back(photo);
    return photo;
}

void GameCartPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoCart>& photo) {
    if (!photo) return;
    // Released explicitly, because dropping the list's reference does not destroy a photo that
    // someone else still holds.
    photo->DestoryPhotoObject(eRTBG_RoleProperty);
    m_lstCartPhoto.remove(photo);
}

void GameCartPhotoMgr::UpdateAfter(float fTime, float fDeltaTime) {
    for (const std::shared_ptr<CPhotoCart>& photo : m_lstCartPhoto) photo->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
}
