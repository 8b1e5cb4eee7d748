#pragma once
// The one download slot that every resource manager shares. A manager
// offers the head of its queue each frame; the helper manager admits one
// resource at a time, its DownLoadHelper fetches it as a routine, and the
// outcome (done, repeat, failed) is handed over in the next before-update
// pass: the continuation always runs one frame after the attempt ended,
// outside the routine.
//
// Admission: while a resource is current, the first offer is recorded as
// the next one, and a later offer replaces it only with a higher load
// priority (a tie keeps the recorded one). When the helper is free, only
// the recorded next resource is admitted. A recorded resource that is no
// longer waiting for a download (its manager dropped it, or it is gone) is
// forgotten, so it can never keep the slot closed to every other resource.
//
// A final failure calls the continuation with the resource failed
// (m_bDownloadSucceed false). After the launcher it also raises the global
// download-failed flag, which the shared logic helper shows the player; the
// continuation is called then too, so the resource ends failed and a later
// request can try again instead of staying loading for the rest of the run.
//
// The helper lives on a scene object of its own, kept across scene changes
// and inactive while nothing downloads.

#include <memory>
#include <string>

#include "HaldenEngine/Resource/IDownloadSlot.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Utilites/Core/Singleton.h"

class DownLoadHelper;
class Resource;

class DownLoadHelperManager : public Singleton, public IDownloadSlot {
public:
    using HelpEnd = IDownloadSlot::HelpEnd;

    // It registers under its class name.
    static constexpr const char* kRegistryName = "DownLoadHelperManager";
    // The name of the helper's scene object.
    static constexpr const char* kHelperObjectName = "DownLoadHelper";

    // The first call creates the scene object in the world, adds the helper
    // to it, sets the helper's Parent and deactivates the object.
    static DownLoadHelperManager& GetInstance();
    // The same instance, for ResourceManager::SetDownloadSlot.
    static std::shared_ptr<DownLoadHelperManager> GetShared();
    // Tests only: destroys the instance (the next GetInstance makes a new one).
    static void ResetInstance();

    ~DownLoadHelperManager() override;

    bool HelpMe(const std::shared_ptr<Resource>& res, HelpEnd end) override;
    // The helper's reports: done, repeat, failed.
    void ThankYou() { m_bNeedNotify = true; }
    void PleaseYou() { m_bNeedHelp = true; }
    void DownFailed() { m_bFailed = true; }

    void SingletonBeforeUpdate(float fTime, float fDTime) override;
    void RunPassNow(float fTime, float fDTime) override { SingletonBeforeUpdate(fTime, fDTime); }

    // Stops the helper (disposes a running request), destroys the scene
    // object and drops both; the helper manager then admits nothing.
    void Destroy();

    DownLoadHelper* Helper() const;
    stage::SceneNode* HelperObject() const { return m_helperGO.Get(); }
    const std::shared_ptr<Resource>& CurrentResource() const { return m_curDownLoadRes; }
    std::shared_ptr<Resource> NextResource() const { return m_nextDownLoadRes.lock(); }
    bool IsBusy() const { return m_curDownLoadRes != nullptr; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    explicit DownLoadHelperManager(Key);

private:
    // Makes the scene object and the helper when they are missing (first use,
    // or a world that was replaced under them).
    bool EnsureHelper();
    void ClearCurrent();

    stage::ComponentRef<DownLoadHelper> dh;
    stage::NodeRef m_helperGO;
    std::shared_ptr<Resource> m_curDownLoadRes;
    std::weak_ptr<Resource> m_nextDownLoadRes;
    HelpEnd m_WhenDownLoadFinished;
    bool m_bNeedNotify = false;
    bool m_bNeedHelp = false;
    bool m_bFailed = false;
    bool m_bDestroyed = false;
};
