#pragma once
// The account-binding screen as the bind and password replies reach it. Its
// controller installs itself (HostSlot<IBindAccountLogic>::SetBorrowed(this));
// this base has no screen.

#include <string>

class IBindAccountLogic {
public:
    virtual ~IBindAccountLogic() = default;
    virtual void SetVisible(bool /*bShow*/) {}
    // The screen's error label.
    virtual void ShowError(const std::string& /*strText*/) {}
};
