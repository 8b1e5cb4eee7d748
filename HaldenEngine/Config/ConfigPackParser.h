#pragma once
// What the pack parsers (table, INI, quest and XML packs) hold alike: the
// pack's bytes until the walk has ended, the body codec with its reusable
// buffer, and the report of failures under the pack's kind.

#include "HaldenEngine/Config/ConfigPackCodec.h"
#include "HaldenEngine/Config/ConfigPackReport.h"
#include "Stage/runtime/SafePath.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ConfigPackParser {
public:
    const ConfigPackReport& Report() const noexcept { return m_report; }
    std::size_t BodyBufferSize() const noexcept { return m_codec.BufferSize(); }

protected:
    explicit ConfigPackParser(std::string kind, std::vector<std::uint8_t> pack = {})
        : m_pack(std::move(pack)), m_report(std::move(kind)) {}

    // False, with the failure recorded, when the pack holds no bytes.
    bool HoldsBytes() {
        if (!m_pack.empty()) return true;
        m_report.FailPack("the pack holds no bytes");
        return false;
    }
    // The bytes are not kept past the walk.
    void ReleasePack() { std::vector<std::uint8_t>().swap(m_pack); }
    // A raw-mode name (of a "file" or "table") that does not make a path
    // below the configuration folder.
    void FailUnsafeName(int entry, std::int64_t number, std::string_view name, std::string_view what,
                        stage::PathRefusal refusal) {
        m_report.Fail(entry, number, name,
                      "the " + std::string(what) + " name is no safe path (" + stage::PathRefusalName(refusal) + ")");
    }

    std::vector<std::uint8_t> m_pack;
    ConfigPackCodec m_codec;
    ConfigPackReport m_report;
};
