#pragma once
// The settings screen as the account change reaches it. Its controller
// installs itself (HostSlot<ISystemSettingLogic>::SetBorrowed(this)); this
// base has no screen.

class ISystemSettingLogic {
public:
    virtual ~ISystemSettingLogic() = default;
    // The save-download button.
    virtual void SetDownLoadButtonEnabled(bool /*bEnabled*/) {}
};
