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

    GameHeroPhotoMgr() : Singleton(true) { Standing() = true; }
    ~GameHeroPhotoMgr() override { Standing() = false; }
    // False once the manager is gone: at the process's exit the scene's
    // objects end after the managers, and a cell giving its photo back then
    // has no manager to give it to.
    static bool IsStanding() { return Standing(); }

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
    static bool& Standing() {
        static bool standing = false;
        return standing;
    }

    std::list<std::shared_ptr<CPhotoPlayer>> m_lstHeroPhoto;
};
