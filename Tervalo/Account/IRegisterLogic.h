#pragma once
// The real-name registration screen as the real-name status reaches it. Its
// controller installs itself (HostSlot<IRegisterLogic>::SetBorrowed(this));
// this base has no screen.

class IRegisterLogic {
public:
    virtual ~IRegisterLogic() = default;
    // The checking indicator hides.
    virtual void HideCheckIDWaiting() {}
    // A finished check closes the screen (and enters when the data is loaded).
    virtual void IDCardCheckResult_Success() {}
};
