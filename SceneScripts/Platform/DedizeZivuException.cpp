/*
 * Starts the crash reporter and offers a developer test that raises chosen failures. Init
 * configures and starts the reporter through InitCrashSDK, then sets the scene tag. In the test,
 * TrigException picks a failure by index, Make wraps it, and throwException logs it before
 * testDeepFrame rethrows it. Some entries let the error reach the caller, others catch and report
 * it, and a few raise nothing.
 */
#include "SceneScripts/Platform/DedizeZivuException.h"

#include <optional>

#include "Stage/device/CrashReporter.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/runtime/TextFormat.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using stage::CrashLogLevel;

// The position is the test index, and TrigException puts the label into messages, so the order
// matters. A list shorter than kTestCount would still compile but leave null pointers at the end,
// which must not be turned into strings.
const char* const kLabels[DedizeZivuException::kTestCount] = {
    "Exception",
    "SystemException",
    "ApplicationException",
    "ArgumentException",
    "FormatException",
    "...",
    "MemberAccessException",
    "FileAccessException",
    "MethodAccessException",
    "MissingMemberException",
    "MissingMethodException",
    "MissingFieldException",
    "IndexOutOfException",
    "ArrayTypeMismatchException",
    "RankException",
    "IOException",
    "DirectionNotFoundException",
    "FileNotFoundException",
    "EndOfStreamException",
    "FileLoadException",
    "PathTooLongException",
    "ArithmeticException",
    "NotFiniteNumberException",
    "DivideByZeroException",
    "OutOfMemoryException",
    "NullReferenceException",
    "InvalidCastException",
    "InvalidOperationException",
    "",
    "",
};

// The kinds that entries 6 to 14 and 21, 22 raise. Entry 7's label reads
// "FileAccessException", but what it raises is a field-access failure.
struct KindRow {
    int index;
    const char* kind;
    // The placeholder takes the label from kLabels, not the kind, and the two can differ.
    const char* format;
};
// Rows are matched by index, not by position, and entries 3 and 4 are handled here as well. Entry
// 12 shows both names: its full text is "IndexOutOfRangeException: Non-Fatal error,
// IndexOutOfException ".
constexpr KindRow kKinds[] = {
    {3, "ArgumentException", "Fatal error, {0} "},
    {4, "FormatException", "Fatal error, {0} "},
    {6, "MemberAccessException", "Fatal error, {0} "},
    {7, "FieldAccessException", "Fatal error, {0} "},
    {8, "MethodAccessException", "Fatal error, {0} "},
    {9, "MissingMemberException", "Fatal error, {0} "},
    {10, "MissingMethodException", "Fatal error, {0} "},
    {11, "MissingFieldException", "Fatal error, {0} "},
    {12, "IndexOutOfRangeException", "Non-Fatal error, {0} "},
    {13, "ArrayTypeMismatchException", "Non-Fatal error, {0} "},
    {14, "RankException", "Non-Fatal error, {0} "},
    {21, "ArithmeticException", "Fatal error, {0} "},
    {22, "NotFiniteNumberException", "Fatal error, {0} "},
};

// Wraps the error without letting it escape, so that throwException can log it first.
std::exception_ptr Make(const std::string& kind, const std::string& message) {
    return std::make_exception_ptr(TriggeredError(kind, message));
}

// An exception_ptr cannot be inspected directly, so the error is rethrown and caught here.
// TriggeredError comes first because it alone carries a kind to put before the message. The
// pointer must not be null; throwException checks that before calling.
std::string FullText(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const TriggeredError& t) {
        return t.Kind() + ": " + t.what();
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "an error of unknown kind";
    }
}

}  // namespace

// The application ids are copied at construction, so the platform settings must be in place by
// then. The user id is read later, in InitCrashSDK.
DedizeZivuException::DedizeZivuException()
    : CrashAppIDForiOS(PlatformSdkSettings::Get().CrashAppIDForiOS),
      CrashAppIDForAndroid(PlatformSdkSettings::Get().CrashAppIDForAndroid),
      selGridItems(std::begin(kLabels), std::end(kLabels)) {}

void DedizeZivuException::ReadSettings(const stage::SettingsReader& s) {
    bConfigDebugMode = s.GetBool("bConfigDebugMode", bConfigDebugMode);
}

void DedizeZivuException::OnCreated() { Instance = stage::ComponentRef<DedizeZivuException>(this); }

// Sets the reference again, so with several components the last one to be created or started is
// the one GetInstance returns.
void DedizeZivuException::OnStart() { Instance = stage::ComponentRef<DedizeZivuException>(this); }

void DedizeZivuException::Init() {
    InitCrashSDK();
    stage::CrashReporter::GetInstance().SetSceneTag(kSceneTag);
}

// Debug mode and defaults are handed over before Start, so the reporter starts with them already
// set.
void DedizeZivuException::InitCrashSDK() {
    stage::CrashReporter& reporter = stage::CrashReporter::GetInstance();
    reporter.SetDebugMode(bConfigDebugMode);
    reporter.ConfigDefaults(std::string(stage::CrashReporter::kDefaultChannel), std::nullopt,
                            PlatformSdkSettings::Get().CrashUserID, 0);
    // The Android id on every platform, an iOS build included, as the game
    // has always done; CrashAppIDForiOS stays unused.
    reporter.Start(CrashAppIDForAndroid);
    reporter.EnableUnhandledExceptionHandler();
}

// Numbers are turned into text because the extras are pairs of strings; a screen of 1920 by 1080
// gives "1920x1080".
DedizeZivuException::Extras DedizeZivuException::MyLogCallbackExtrasHandler() {
    stage::CrashReporter::GetInstance().Log(CrashLogLevel::Verbose, "extra handler");
    const stage::ScreenInfo& screen = stage::ScreenInfo::GetInstance();
    const stage::DeviceFacts& d = stage::AppInfo::GetInstance().Device();
    return {
        {"ScreenSolution", stage::Format("{0}x{1}", screen.Width(), screen.Height())},
        {"deviceModel", d.model},
        {"deviceName", d.name},
        {"deviceType", d.type},
        {"deviceUId", d.uniqueId},
        {"gDId", stage::Format("{0}", d.graphicsDeviceId)},
        {"gDName", d.graphicsDeviceName},
        {"gDVdr", d.graphicsDeviceVendor},
        {"gDVer", d.graphicsDeviceVersion},
        {"gDVdrID", stage::Format("{0}", d.graphicsVendorId)},
        {"graphicsMemorySize", stage::Format("{0}", d.graphicsMemoryMB)},
        {"systemMemorySize", stage::Format("{0}", d.systemMemoryMB)},
        {kEngineVersionKey, d.engineVersion},
    };
}

// Logs the index, then looks in kKinds, then in the switch. Index 3 ends in the table, with a
// TriggeredError whose full text is "ArgumentException: Fatal error, ArgumentException ".
void DedizeZivuException::TrigException(int index) {
    stage::CrashReporter& reporter = stage::CrashReporter::GetInstance();
    reporter.Log(CrashLogLevel::Info, stage::Format("Trigge Exception: {0}", index));
    // The range check comes first because the index may be negative or too large; such values get
    // an empty label and end in the fallback at the bottom.
    const std::string label = index >= 0 && index < kTestCount ? kLabels[index] : "";
    for (const KindRow& k : kKinds) {
        // Make gives a non-null pointer, so this call leaves by exception and a matched index does
        // not go on to the switch.
        if (k.index == index) throwException(Make(k.kind, stage::Format(k.format, label)));
    }
    switch (index) {
        case 0:
            throwException(Make("Exception", "Non-Fatal error, a base exception"));
            return;
        case 1:
            throwException(Make("SystemException", "Fatal error, a system exception"));
            return;
        case 2:
            throwException(Make("ApplicationException", "Fatal error, an application exception"));
            return;
        // These two entries raise nothing; the info line above is their whole effect.
        case 5:
        case 23:
            return;
        // Entries 15 to 20 share the kind "Exception" and differ just in the label within the
        // message. The error is caught here and handed to the reporter, so the caller sees a
        // normal return.
        case 15:
        case 16:
        case 17:
        case 18:
        case 19:
        case 20:
            try {
                throwException(Make("Exception", stage::Format("Fatal error, {0} ", label)));
            } catch (const std::exception&) {
                reporter.ReportException(std::current_exception(), "Caught an exception.");
            }
            return;
        case 24:
            throwException(Make("OutOfMemoryException", "Fatal error, OOM"));
            return;
        case 25:
            // Entries 25 and 27 throw the engine's own error types directly, bypassing
            // throwException and its warning line.
            DebugCustom::Log("it will throw NullReferenceException");
            // The use of a scene object that is not there, without touching one.
            throw stage::NullReferenceError("Object reference not set to an instance of an object");
        case 26:
            DebugCustom::Log("");
            return;
        case 27:
            DebugCustom::Log("it will look up the undefined tag test");
            throw stage::InvalidOperationError("Tag: test is not defined.");
        case 28:
            DoCrash();
            return;
        default:
            break;
    }
    // 29 and every other value, negative ones included.
    try {
        // The error is caught below, so these indexes return normally. The failure shows up as
        // throwException's warning and as an error line with the full text.
        throwException(Make("OutOfMemoryException", "Fatal error, out of memory"));
    } catch (const std::exception&) {
        DebugCustom::LogError(FullText(std::current_exception()));
    }
}

// Null is dropped here because rethrowing a null exception_ptr is undefined. The log line has to
// come first, since testDeepFrame does not return.
void DedizeZivuException::throwException(std::exception_ptr e) {
    if (!e) return;
    stage::CrashReporter::GetInstance().Log(CrashLogLevel::Warning,
                                            stage::Format("Throw exception: {0}", FullText(e)));
    testDeepFrame(e);
}

void DedizeZivuException::testDeepFrame(std::exception_ptr e) { std::rethrow_exception(e); }

void DedizeZivuException::DoCrash() {
    // A test of a hang or a crash of the process is not offered in this build.
    DebugCustom::LogWarning("Exception test 28 (a process hang) is not offered");
}

void DedizeZivuException::SetupGUIStyle() {
    // The values are font size, bold and italic: a bold title at 28, italic content at 20.
    styleTitle = TextStyle{28, true, false};
    styleContent = TextStyle{20, false, true};
}
