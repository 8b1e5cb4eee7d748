#pragma once
// The base of every long-lived manager. The registry's three frame passes call
// the per-frame hooks of the managers registered with auto-update on; InitData
// and UnInitData are called by each manager's owner, never by the registry.
// Every hook takes the current time first and the elapsed time second, in
// seconds of an unscaled clock.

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

private:
    // Fixed for the singleton's life.
    const bool m_bAutoUpdate;
};
