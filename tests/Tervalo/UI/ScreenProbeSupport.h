#pragma once
// Screens a test does not build, standing in the screens' registry: each
// writes its showing ("show 26", with what the test notes of the state it
// opens on) into the list it is given, so that a test reads which screens a
// click switched to or opened, in order among the other things it records.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "Tervalo/UI/Logic.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace logictest {

class ScreenProbe : public Logic {
public:
    ScreenProbe(eAllUIs n, std::vector<std::string>& out, std::function<std::string()> note = {})
        : Logic(n), m_out(out), m_note(std::move(note)) {}
    void SetVisible(bool b) override {
        if (b) m_out.push_back("show " + std::to_string(GetLogicType()) + (m_note ? " " + m_note() : ""));
    }

private:
    std::vector<std::string>& m_out;
    std::function<std::string()> m_note;
};

// A screen's own class standing in without its document, so that what
// opens it finds it: its showing is written as a probe's, with what the test
// notes of the state it opens on.
template <class Screen>
class OwnerProbe : public Screen {
public:
    OwnerProbe(std::vector<std::string>& out, std::function<std::string(const Screen&)> note = {})
        : m_out(out), m_note(std::move(note)) {}
    void SetVisible(bool b) override {
        if (b) m_out.push_back("show " + std::to_string(this->GetLogicType()) + (m_note ? " " + m_note(*this) : ""));
    }

private:
    std::vector<std::string>& m_out;
    std::function<std::string(const Screen&)> m_note;
};

// One probe for each screen number, put into the recording registry.
class ScreenProbes {
public:
    void Add(ScreenRows& host, std::vector<std::string>& out, std::initializer_list<eAllUIs> screens) {
        for (eAllUIs n : screens) {
            m_probes.push_back(std::make_unique<ScreenProbe>(n, out));
            host.registry[n] = m_probes.back().get();
        }
    }
    // A probe that notes the state its screen opens on.
    void Add(ScreenRows& host, std::vector<std::string>& out, eAllUIs screen,
             std::function<std::string()> note) {
        m_probes.push_back(std::make_unique<ScreenProbe>(screen, out, std::move(note)));
        host.registry[screen] = m_probes.back().get();
    }

private:
    std::vector<std::unique_ptr<ScreenProbe>> m_probes;
};

}  // namespace logictest
