#pragma once
// The keyboard bindings under numeric handles ("KeyMgr" in the registry).
// Its auto-update is off: InputMgr.Update drives it once a frame, after the
// tables and resources have loaded.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/Input/HotKey.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class HotKeyManager : public Singleton, public InstanceHolder<HotKeyManager> {
public:
    HotKeyManager() : Singleton(false) {}

    // The new binding's handle (1, 2, … never reused); 0, logged, when the
    // key state is none of eInputKeyState.
    std::uint32_t AutoRegHotKey(bool bCtrl, bool bAlt, bool bShift, stage::KeyCode kCode, eInputKeyState eKeyState,
                                HotKey::OnKey FuncProcess, std::string strName = {});

    // Down and hold bindings fire while any key or button is held; release
    // bindings are watched from then on and fire in the frame their key
    // comes up, even when nothing is held any more.
    void SingletonBeforeUpdate(float fTime, float fDTime) override;

    // A release binding waits for its key to come up.
    bool WatchesRelease() const { return !m_lstFunHk.empty(); }

    void PassKeyMessage(bool bPass) { m_bPass = bPass; }
    bool IsPass() const { return m_bPass; }
    void SetLastHitUI(bool bLastHitUI) { m_bLastHitUI = bLastHitUI; }

    // Drops every binding, the watched release bindings included, so none can
    // fire into a game that is shutting down.
    void Destroy();

    const HotKey* Find(std::uint32_t handle) const;
    std::size_t Count() const { return m_mapFunHk.size(); }
    // Tests only: the handle counter back to 0.
    static void ResetStatics() { ms_nAutoHandle = 0; }

private:
    void WatchRelease(const std::shared_ptr<HotKey>& hk);
    void FireReleases(float fTime, float fDTime);

    static inline std::uint32_t ms_nAutoHandle = 0;
    bool m_bLastHitUI = false;
    bool m_bPass = false;
    // Handles only grow, so the map walks in registration order.
    std::map<std::uint32_t, std::shared_ptr<HotKey>> m_mapFunHk;
    std::vector<std::shared_ptr<HotKey>> m_lstFunHk;  // a set: each binding once
    std::vector<std::shared_ptr<HotKey>> lst;
};
