#include "HaldenEngine/Download/DownLoadHelperManager.h"

#include "HaldenEngine/Download/DownLoadHelper.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

std::shared_ptr<DownLoadHelperManager>& Holder() {
    static std::shared_ptr<DownLoadHelperManager> instance;
    return instance;
}

// Still queued by its manager (or being fetched): the resource will be
// offered again, so it may hold the next turn.
bool StillWaiting(const std::shared_ptr<Resource>& res) { return res && res->m_bRequestPending; }

}  // namespace

DownLoadHelperManager::DownLoadHelperManager(Key) : Singleton(true) {}

DownLoadHelperManager::~DownLoadHelperManager() {
    // At the end of the run the world may already be gone; only the helper's
    // request is let go here.
    if (DownLoadHelper* helper = dh.Get()) {
        helper->Parent = nullptr;
        helper->Destroy();
    }
}

DownLoadHelperManager& DownLoadHelperManager::GetInstance() {
    std::shared_ptr<DownLoadHelperManager>& h = Holder();
    if (!h) {
        h = std::make_shared<DownLoadHelperManager>(Key{});
        h->EnsureHelper();
        ResetRegistry::Register(&DownLoadHelperManager::ResetInstance);
    }
    return *h;
}

std::shared_ptr<DownLoadHelperManager> DownLoadHelperManager::GetShared() {
    GetInstance();
    return Holder();
}

void DownLoadHelperManager::ResetInstance() {
    std::shared_ptr<DownLoadHelperManager>& h = Holder();
    if (h) h->Destroy();
    h.reset();
}

DownLoadHelper* DownLoadHelperManager::Helper() const { return dh.Get(); }

bool DownLoadHelperManager::EnsureHelper() {
    if (m_bDestroyed) return false;
    if (m_helperGO && dh) return true;
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* node = world.CreateNode(kHelperObjectName);
    node->SetPersistent();
    DownLoadHelper* helper = node->AddComponent<DownLoadHelper>();
    helper->Parent = this;
    node->SetActive(false);
    m_helperGO = node->Ref();
    dh = stage::ComponentRef<DownLoadHelper>(helper);
    return true;
}

bool DownLoadHelperManager::HelpMe(const std::shared_ptr<Resource>& res, HelpEnd end) {
    if (!res || m_bDestroyed) return false;
    if (m_curDownLoadRes) {
        if (res == m_curDownLoadRes) return false;
        const std::shared_ptr<Resource> next = m_nextDownLoadRes.lock();
        if (!StillWaiting(next) || next->GetResLoadPriority() < res->GetResLoadPriority()) {
            m_nextDownLoadRes = res;
        }
        return false;
    }
    const std::shared_ptr<Resource> next = m_nextDownLoadRes.lock();
    if (next && next != res && StillWaiting(next)) return false;
    if (!EnsureHelper()) return false;

    m_curDownLoadRes = res;
    m_nextDownLoadRes.reset();
    m_helperGO->SetActive(true);
    m_WhenDownLoadFinished = std::move(end);
    dh->InitNewDownLoad(res);
    return true;
}

void DownLoadHelperManager::ClearCurrent() {
    m_bNeedNotify = false;
    m_bFailed = false;
    m_curDownLoadRes.reset();
    m_WhenDownLoadFinished = nullptr;
}

void DownLoadHelperManager::SingletonBeforeUpdate(float, float) {
    stage::SceneNode* node = m_helperGO.Get();
    if (!m_curDownLoadRes && node && node->ActiveSelf()) node->SetActive(false);

    if (m_curDownLoadRes && !m_bNeedNotify && !m_bFailed && !dh && !m_bDestroyed) {
        // The scene object went away under a running download (a replaced
        // world): a new helper starts the download again.
        DebugCustom::LogError("download helper lost its scene object; downloading again " +
                              m_curDownLoadRes->GetFullUrl());
        if (EnsureHelper()) {
            m_helperGO->SetActive(true);
            m_bNeedHelp = false;
            dh->InitNewDownLoad(m_curDownLoadRes);
        }
    }

    if (m_bNeedNotify || m_bFailed) {
        if (!m_bNeedNotify && !GlobleConfig::m_bLauncher) GlobleConfig::DownLoadFailed(true);
        const std::shared_ptr<Resource> res = m_curDownLoadRes;
        const HelpEnd end = m_WhenDownLoadFinished;
        // Cleared after the call, so an offer made inside the continuation
        // is recorded as the next one rather than admitted in the middle of
        // it, and cleared even when the continuation throws.
        struct ClearAfter {
            DownLoadHelperManager* self;
            ~ClearAfter() { self->ClearCurrent(); }
        } clearAfter{this};
        if (end) end(res);
    }

    if (m_bNeedHelp) {
        m_bNeedHelp = false;
        if (DownLoadHelper* helper = dh.Get()) helper->RestartDownLoad();
    }
}

void DownLoadHelperManager::Destroy() {
    m_bDestroyed = true;
    if (DownLoadHelper* helper = dh.Get()) {
        helper->Destroy();
        helper->Parent = nullptr;
        helper->m_res.reset();
    }
    if (stage::SceneNode* node = m_helperGO.Get()) {
        node->SetActive(false);
        if (stage::World* world = node->GetWorld()) world->Destroy(node);
    }
    dh.Reset();
    m_helperGO.Reset();
    m_nextDownLoadRes.reset();
    m_bNeedHelp = false;
    // A resource taken and not yet handed back goes back failed, so its
    // manager does not wait for it for the rest of the run.
    if (m_curDownLoadRes) {
        m_curDownLoadRes->m_bDownloadSucceed = false;
        m_bFailed = true;
        m_bNeedNotify = false;
        const std::shared_ptr<Resource> res = m_curDownLoadRes;
        const HelpEnd end = m_WhenDownLoadFinished;
        ClearCurrent();
        if (end) end(res);
    }
    ClearCurrent();
}
