#pragma once
// The hero copies that screens make through it, whose state it plays once a
// frame (copies get no Update of their own). The game flow runs UpdateAfter
// in its after-update pass while the main role exists.

#include <cstdint>
#include <list>
#include <memory>

#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CPhotoPlayer;

namespace stage {
class SceneNode;
}  // namespace stage

class GameHeroPhotoMgr : public Singleton, public InstanceHolder<GameHeroPhotoMgr> {
public:
    // The copy's release stage of the hero screens.
    static constexpr std::int32_t eRTBG_RoleProperty = 13;

    GameHeroPhotoMgr() : Singleton(true) {}

    std::shared_ptr<CPhotoPlayer> CreatePhoto(std::int32_t nHeroID, stage::SceneNode* parterObj,
                                              stage::SceneNode* parterEffObj, std::int64_t lHeroOnlyID, bool bSitState,
                                              bool bChangeLayer);
    // Releases the copy's model and forgets it (also one not made here);
    // nothing for none.
    void RemovePhoto(const std::shared_ptr<CPhotoPlayer>& photo);
    // The hero screens' model of hero nHeroID in photo: kept and given the
    // id while the hero row's resource is the model's (or there is no row),
    // else released and made anew, seated pose off, layer changed.
    void ShowPhoto(std::shared_ptr<CPhotoPlayer>& photo, std::int32_t nHeroID, std::int64_t lHeroOnlyID,
                   stage::SceneNode* parterObj, stage::SceneNode* parterEffObj);
    void UpdateAfter(float fTime, float fDeltaTime);

    const std::list<std::shared_ptr<CPhotoPlayer>>& Photos() const { return m_lstHeroPhoto; }

private:
    std::list<std::shared_ptr<CPhotoPlayer>> m_lstHeroPhoto;
};
