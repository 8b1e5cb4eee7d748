#pragma once
// The crash reporter's set-up (component of the start scene), run once by
// the deferred platform set-up: debug mode, the defaults, the start with the
// Android application id (on every platform), the handler of unhandled
// errors and the scene tag. It carries two developer aids that nothing
// wires up: the log extras (device facts for the reporter's log) and the
// exception test, which raises a chosen kind of failure.
//
// Settings: bConfigDebugMode (default false); the application ids and the
// user id are the deployment's (PlatformSdkSettings).

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/runtime/Exceptions.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeComponent.h"

// A failure raised by the exception test: the kind it stands for and its
// message.
class TriggeredError : public stage::RuntimeError {
public:
    TriggeredError(std::string kind, const std::string& message)
        : stage::RuntimeError(message), kind_(std::move(kind)) {}
    const std::string& Kind() const { return kind_; }

private:
    std::string kind_;
};

class DedizeZivuException : public stage::CopyableComponent<DedizeZivuException> {
public:
    static constexpr int kSceneTag = 3450;
    static constexpr int kTestCount = 30;
    using Extras = std::vector<std::pair<std::string, std::string>>;
    struct TextStyle {
        int fontSize = 0;
        bool bold = false;
        bool italic = false;
    };

    DedizeZivuException();

    std::string CrashAppIDForiOS;
    std::string CrashAppIDForAndroid;
    bool bConfigDebugMode = false;
    stage::Vector2 scrollPosition{0.0f, 0.0f};
    std::vector<std::string> selGridItems;
    TextStyle styleTitle;
    TextStyle styleContent;

    static DedizeZivuException* GetInstance() { return Instance.Get(); }
    static inline stage::ComponentRef<DedizeZivuException> Instance;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnStart() override;

    void Init();
    void InitCrashSDK();
    // The device facts, in the reporter's order of keys.
    Extras MyLogCallbackExtrasHandler();
    // Raises the failure of test entry `index`; see the table in the source.
    void TrigException(int index);
    void throwException(std::exception_ptr e);
    void SetupGUIStyle();
    void StyledGUI() {}

    // The key of the engine's version among the log extras.
    static constexpr const char* kEngineVersionKey = "engineVersion";

private:
    [[noreturn]] void testDeepFrame(std::exception_ptr e);
    void DoCrash();
};
