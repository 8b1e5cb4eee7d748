/*
 * Holds the shown pet copies in one list: CreatePhoto adds a copy, UpdateAfter plays its state,
 * and RemovePhoto releases its model before dropping it. Ownership is shared, so callers must also
 * let go of their pointer.
 */
#include "Tervalo/Pets/GamePetPhotoMgr.h"

#include "Tervalo/Creatures/CPhotoModels.h"

GamePetPhotoMgr::~GamePetPhotoMgr() {
    // Dropping the list alone would leave copy and state holding each other.
    for (const std::shared_ptr<CPhotoPet>& photo : m_lstPetPhoto) photo->CurStateSlot().reset();
}

std::shared_ptr<CPhotoPet> GamePetPhotoMgr::CreatePhoto(std::int32_t nPetID, stage::SceneNode* parterObj,
                                                        stage::SceneNode* parterEffObj, std::int64_t lOnlyID,
                                                        float fScale) {
    std::shared_ptr<CPhotoPet> photo =
        CPhotoPet::Create(nPetID, parterObj, parterEffObj, static_cast<std::uint64_t>(lOnlyID), fScale);
    m_lstPetPhoto.push_back(photo);
    return photo;
}

void GamePetPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoPet>& photo) {
    if (!photo) return;
    photo->DestoryPhotoObject(eRTBG_RoleProperty);
    m_lstPetPhoto.remove(photo);
}

void GamePetPhotoMgr::UpdateAfter(float fTime, float fDeltaTime) {
    for (const std::shared_ptr<CPhotoPet>& photo : m_lstPetPhoto) photo->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
}
