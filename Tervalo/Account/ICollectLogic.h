#pragma once
// The collect screen as the login conversation reaches it. Its controller
// installs itself (HostSlot<ICollectLogic>::SetBorrowed(this)); this base
// has no screen.

class ICollectLogic {
public:
    virtual ~ICollectLogic() = default;
    // Closes the collect screen when it is shown.
    virtual void CloseShowUI() {}
};
