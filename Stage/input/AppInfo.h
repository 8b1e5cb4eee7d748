#pragma once
// Facts about the running application and the few requests it makes of its
// host: version text, platform kind, editor flag, data path, frame-rate
// wish, quit request and opened URLs (kept for tests; a desktop build may
// hand them to a browser through the device layer), and the host's focus
// and pause notifications.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

enum class PlatformKind { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, LinuxEditor, WindowsEditor };

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// What the device says of itself and of its graphics, for reports.
struct DeviceFacts {
    std::string model = "Headless";
    std::string name = "tervalo";
    std::string type = "Desktop";
    std::string uniqueId;
    int graphicsDeviceId = 0;
    std::string graphicsDeviceName = "Null Device";
    std::string graphicsDeviceVendor;
    std::string graphicsDeviceVersion = "NULL 1.0";
    int graphicsVendorId = 0;
    int graphicsMemoryMB = 0;
    int systemMemoryMB = 0;
    std::string engineVersion = "stage 1";
};

class AppInfo {
public:
    static AppInfo& GetInstance();
    static void ResetInstance();

    const std::string& Version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }
    const std::string& ProductName() const { return productName_; }
    void SetProductName(std::string n) { productName_ = std::move(n); }
    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string id) { identifier_ = std::move(id); }
    PlatformKind Platform() const { return platform_; }
    void SetPlatform(PlatformKind p) { platform_ = p; }
    bool IsMobile() const { return platform_ == PlatformKind::Android || platform_ == PlatformKind::IPhonePlayer; }
    bool IsEditor() const { return editor_; }
    void SetEditor(bool e) { editor_ = e; }
    const std::string& SystemLanguage() const { return language_; }
    void SetSystemLanguage(std::string l) { language_ = std::move(l); }
    NetworkReachability Reachability() const { return reachability_; }
    void SetReachability(NetworkReachability r) { reachability_ = r; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool RunInBackground() const { return runInBackground_; }
    void SetRunInBackground(bool b) { runInBackground_ = b; }
    // Where the application's own files lie: the package folder on this
    // machine (inside the archive on a phone); empty until the program says.
    const std::string& DataPath() const { return dataPath_; }
    void SetDataPath(std::string path) { dataPath_ = std::move(path); }

    const DeviceFacts& Device() const { return device_; }
    void SetDevice(DeviceFacts d) { device_ = std::move(d); }

    // The host reports gaining or losing focus and pausing or resuming; a
    // change reaches the listener (the program hands it to the world's
    // components), a report of the state it is already in does not.
    bool HasFocus() const { return focused_; }
    void SetFocus(bool focused);
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused);
    void SetFocusListener(std::function<void(bool)> listener) { focusListener_ = std::move(listener); }
    void SetPauseListener(std::function<void(bool)> listener) { pauseListener_ = std::move(listener); }

    // The game asks to quit; the program's loop ends after this frame. The
    // first request counts: `by` names who asked, for the program's log.
    void Quit(std::string_view by = "the game");
    bool QuitRequested() const { return quitRequested_; }
    const std::string& QuitRequestedBy() const { return quitBy_; }
    void SetQuitListener(std::function<void()> listener) { quitListener_ = std::move(listener); }

    void OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedURLs() const { return openedUrls_; }
    void SetOpenURLSink(std::function<void(const std::string&)> sink) { urlSink_ = std::move(sink); }

private:
    std::string version_ = "1.0.0";
    std::string productName_ = "Tervalo";
    std::string identifier_ = "com.tervalo.client";
    std::string language_ = "ChineseSimplified";
    PlatformKind platform_ = PlatformKind::LinuxPlayer;
    NetworkReachability reachability_ = NetworkReachability::ViaLocalAreaNetwork;
    bool editor_ = false;
    int targetFrameRate_ = 30;
    bool runInBackground_ = true;
    std::string dataPath_;
    DeviceFacts device_;
    bool focused_ = true;
    bool paused_ = false;
    std::function<void(bool)> focusListener_;
    std::function<void(bool)> pauseListener_;
    bool quitRequested_ = false;
    std::string quitBy_;
    std::function<void()> quitListener_;
    std::vector<std::string> openedUrls_;
    std::function<void(const std::string&)> urlSink_;
};

}  // namespace stage
