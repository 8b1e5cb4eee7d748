#pragma once
// The settings screen as the account change and the share texts reach it. Its controller
// installs itself (HostSlot<ISystemSettingLogic>::SetBorrowed(this)); this
// base has no screen.

class ISystemSettingLogic {
public:
    virtual ~ISystemSettingLogic() = default;
    // The save-download button.
    virtual void SetDownLoadButtonEnabled(bool /*bEnabled*/) {}
    // Redraws what the screen shows (after the share texts load).
    virtual void InitShow() {}
};
