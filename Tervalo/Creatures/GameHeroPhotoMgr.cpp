/*
 * Makes, swaps and releases the hero copies shown on screens, and keeps them in one list that is
 * stepped once a frame. ShowPhoto is the path that reuses a copy; it falls back on RemovePhoto and
 * CreatePhoto when the model has to change.
 */
#include "Tervalo/Creatures/GameHeroPhotoMgr.h"

#include "Tervalo/Creatures/CPhotoModels.h"
#include "TervaloUtil/Tables/CHeroTable.h"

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
    // The model is released explicitly, since a screen may still hold the copy after the list lets
    // it go.
    photo->DestoryPhotoObject(eRTBG_RoleProperty);
    m_lstHeroPhoto.remove(photo);
}

void GameHeroPhotoMgr::ShowPhoto(std::shared_ptr<CPhotoPlayer>& photo, std::int32_t nHeroID,
                                 std::int64_t lHeroOnlyID, stage::SceneNode* parterObj,
                                 stage::SceneNode* parterEffObj) {
    if (photo) {
        const std::shared_ptr<CHeroTable>& heroes = CHeroTable::Instance();
        const auto row = heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
        // Resources are compared, not hero ids, so two heroes that share a model reuse the same
        // copy.
        if (row && row->m_nResID != photo->HeroResID()) {
            RemovePhoto(photo);
            photo.reset();
        } else {
            photo->HeroID(nHeroID);
        }
    }
    if (!photo) {
        photo = CreatePhoto(nHeroID, parterObj, parterEffObj, lHeroOnlyID, false, true);
        if (photo) photo->HeroID(nHeroID);
    }
}

void GameHeroPhotoMgr::UpdateAfter(float fTime, float fDeltaTime) {
    // The list itself is walked, not a snapshot, so a copy's step must not remove that copy from
    // it.
    for (const std::shared_ptr<CPhotoPlayer>& photo : m_lstHeroPhoto) photo->MakeSureStateProcessInOneFrame(fTime, fDeltaTime);
}
