#pragma once
// The base of every long-lived manager. The registry's three frame passes call
// the per-frame hooks of the managers registered with auto-update on; InitData
// and UnInitData are called by each manager's owner, never by the registry.
// Every hook takes the current time first and the elapsed time second, in
// seconds of an unscaled clock.
//
// A pass visits only the managers with work in it: a manager is in a pass
// while its auto-update flag is on, it overrides the pass's hook and it has
// not taken itself out of the pass (SetFrameWork). A manager whose hook has
// nothing to do for a while leaves the pass when it runs out of work and
// comes back in the call that gives it work again (a request queued, a timer
// set); the registry keeps the flags beside its walk, so a pass touches
// neither the object nor the code of a manager that is out of it.

#include <cstdint>

enum class FramePass : std::uint8_t { Before = 1, Update = 2, After = 4 };

class Singleton {
public:
    // The form every manager uses: stores the flag and nothing else.
    explicit Singleton(bool bAutoUpdate) noexcept;

    // Flag off, then InitData(). The call is made while the base is being
    // built, so it reaches Singleton::InitData (which does nothing), never a
    // derived manager's override; a manager that needs its set-up run calls
    // its own InitData after construction. No manager uses this form.
    Singleton() noexcept;

    // A manager that goes away while still registered is taken out of the
    // registry, so a pass never calls into a destroyed object.
    virtual ~Singleton();

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The hooks, in their fixed slot order; all empty here.
    virtual void SingletonBeforeUpdate(float fTime, float fDTime);
    virtual void SingletonUpdate(float fTime, float fDTime);
    virtual void SingletonAfterUpdate(float fTime, float fDTime);
    virtual void InitData();
    virtual void UnInitData();

    bool IsAutoUpdate() const noexcept { return m_bAutoUpdate; }
    // Whether the manager has work in the pass (all passes unless it said
    // otherwise).
    bool HasFrameWork(FramePass pass) const noexcept {
        return (m_frameWork & static_cast<std::uint8_t>(pass)) != 0;
    }

protected:
    // Takes the manager into the pass (true) or out of it (false); the
    // registry sees the change at once, a pass under way included (a manager
    // later in the walk than the one running is visited in the same pass).
    void SetFrameWork(FramePass pass, bool bHasWork) noexcept;

private:
    // Fixed for the singleton's life.
    const bool m_bAutoUpdate;
    std::uint8_t m_frameWork = 7;
};
