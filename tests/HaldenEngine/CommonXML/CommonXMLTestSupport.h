#pragma once
// Shared pieces of the game-rules tests: loading a small Common.xml into a
// fresh instance while capturing the log, and reading a field by its name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/CommonXMLSections.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Logging/DebugCustom.h"

namespace commonxmltest {

struct Loaded {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int purchaseReads = 0;
};

// Reads the text into x (its purchase reader counted) and returns what was logged.
inline Loaded LoadText(CommonXML& x, const stage::NullableString& text) {
    Loaded result;
    x.SetPurchaseReader([&result] { ++result.purchaseReads; });
    stage::LogCapture capture;
    x.LoadXML(text);
    for (const stage::LogEntry& e : capture.Entries()) {
        if (e.level == stage::LogLevel::Error) result.errors.push_back(e.message);
        if (e.level == stage::LogLevel::Warning) result.warnings.push_back(e.message);
    }
    x.SetPurchaseReader(nullptr);
    return result;
}

// The body wrapped in a root element.
inline Loaded Load(CommonXML& x, std::string_view body) {
    return LoadText(x, stage::NullableString("<Common>" + std::string(body) + "</Common>"));
}

// The field's value as the field list writes it; fails the test for an unknown name.
inline std::string Field(const CommonXML& x, std::string_view name) {
    for (const CommonXMLField& f : CommonXMLSections::Fields()) {
        if (f.field == name && f.Value != nullptr) return f.Value(x);
    }
    ADD_FAILURE() << "no field " << name;
    return {};
}

class CommonXMLTest : public ::testing::Test {
protected:
    void SetUp() override { DebugCustom::ResetToDefaults(); }
    CommonXML x;
};

}  // namespace commonxmltest
