#include "Tervalo/Creatures/GameHeroPhotoMgr.h"

#include "Tervalo/Creatures/CPhotoModels.h"

std::shared_ptr<CPhotoPlayer> GameHeroPhotoMgr::CreatePhoto(std::int32_t nHeroID, stage::SceneNode* parterObj,
                                                            stage::SceneNode* parterEffObj, std::int64_t lHeroOnlyID,
                                                            bool bSitState, bool bChangeLayer) {
    std::shared_ptr<CPhotoPlayer> photo =
        CPhotoPlayer::Create(nHeroID, parterObj, parterEffObj, lHeroOnlyID, bSitState, bChangeLayer);
    m_lstHeroPhoto.push_back(photo);
    return photo;
}

void GameHeroPhotoMgr::RemovePhoto(const std::shared_ptr<CPhotoPlayer>& photo) {
    if (!photo) return;
    photo->DestoryPhotoObject(eRTBG_RoleProperty);
    m_lstHeroPhoto.remove(photo);
}

void GameHeroPhotoMgr::UpdateAfter(float fTime, float fDeltaTime) {
    for (const std::shared_ptr<CPhotoPlayer>& photo : m_lstHeroPhoto) photo->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
}
