/*
 * Moves a table between its text rows in m_csv and the records a derived class keeps. Byte and
 * stream loads are guarded by m_bLoaded and end in FinishLoad, which runs the _Load hook while the
 * cells still exist and drops them afterwards; the path load runs the hook itself and keeps the
 * cells. Both saves call _Save first, so the text written comes from rows rebuilt from the
 * records.
 */
#include "HaldenEngine/Config/CsvExWrapper.h"

#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/StringHelper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

CsvExWrapper::CsvExWrapper() : m_csv(std::make_unique<CsvEx>()) {}

CsvExWrapper::~CsvExWrapper() = default;

void CsvExWrapper::_Save() { m_csv->Clear(); }
void CsvExWrapper::Clear() { m_csv->Clear(); }
void CsvExWrapper::ClearData() {}
void CsvExWrapper::_Load() {}

std::string CsvExWrapper::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // Given a null output buffer, __cxa_demangle allocates the name with malloc, so it must be
    // released with free rather than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

bool CsvExWrapper::Load(const std::string& strPath, stage::TextEncoding encoding) {
    // The path is stored before the outcome is known, so after a failed load a Save with an empty
    // path still targets it.
    m_strOpenPath = strPath;
    Clear();
    bool ok = m_csv->Load(strPath, encoding);
    // The second try in UTF-8 only where it reads differently.
    if (!ok && encoding != stage::TextEncoding::Utf8) ok = m_csv->Load(strPath, stage::TextEncoding::Utf8);
    _Load();
    return ok;
}

bool CsvExWrapper::Load(std::span<const std::uint8_t> uData, stage::TextEncoding coding, std::string_view strName) {
    // Set before the loaded check inside the stream load, so a call that reads nothing still
    // changes the name.
    m_strName = StringHelper::ToLowerInvariant(strName);
    StreamWrapper lf(uData);
    const bool ok = Load(lf, coding);
    lf.Close();
    return ok;
}

bool CsvExWrapper::Load_Server(std::span<const std::uint8_t> uData, stage::TextEncoding coding,
                               std::string_view strName) {
    if (!strName.empty()) m_strName = StringHelper::ToLowerInvariant(strName);
    StreamWrapper lf(uData);
    const bool ok = Load(lf, coding);
    lf.Close();
    return ok;
}

bool CsvExWrapper::Load(std::vector<std::uint8_t>&& uData, stage::TextEncoding coding, std::string_view strName) {
    m_strName = StringHelper::ToLowerInvariant(strName);
    // Leaves here before the move, so the caller's bytes are untouched when the table is already
    // loaded.
    if (m_bLoaded) return true;
    Clear();
    return FinishLoad(m_csv->LoadBytes(std::move(uData), coding));
}

bool CsvExWrapper::Load(StreamWrapper& lf, stage::TextEncoding encoding) {
    if (m_bLoaded) return true;
    // A missing stream returns before Clear and without a log line, so the rows held and the flag
    // stay as they were.
    if (!lf.GetStream()) return false;
    Clear();
    return FinishLoad(m_csv->Load(lf, encoding));
}

bool CsvExWrapper::FinishLoad(bool loaded) {
    m_bLoaded = loaded;
    if (!m_bLoaded) {
        DebugCustom::LogError("csv: load error!,type = " + TypeName());
        return false;
    }
    _Load();
    // Called on m_csv and not through the virtual Clear, so no override can empty the records just
    // filled. Views from GetData end here, so _Load has to copy the text it keeps.
    m_csv->Clear();
    // The class name is worked out only for a line that is written.
    if (DebugCustom::EnableLog.load(std::memory_order_relaxed)) DebugCustom::Log("csv: load succeed,type = " + TypeName());
    return true;
}

bool CsvExWrapper::Save(const std::string& strPath, stage::TextEncoding encoding, bool bNewCreate,
                        bool bOnlyClient) {
    if (!m_csv) return false;
    const std::string& path = strPath.empty() ? m_strOpenPath : strPath;
    // With only the base hook there are no rows left, and just the header is written.
    _Save();
    m_csv->Save(path, encoding, bNewCreate, bOnlyClient);
    return true;
}

bool CsvExWrapper::Save(StreamWrapper& lf, stage::TextEncoding encoding) {
    if (!m_csv) return false;
    _Save();
    m_csv->Save(lf, encoding, false);
    return true;
}

void CsvExWrapper::SetTitle(std::vector<std::string> strCName, std::vector<std::string> strEName,
                            std::vector<CsvEx::eTypes> eType) {
    m_csv->SetCNameENameType(std::move(strCName), std::move(strEName), std::move(eType));
}

// Works on bytes: an ASCII semicolon never occurs inside a multi-byte UTF-8 character. compare
// shortens its range at the end of the text, so a cut-off sequence there does not match and is
// copied as it is.
std::string CsvExWrapper::LoadStringWithComma(std::string_view s) {
    // U+FF1B, the full-width semicolon.
    constexpr std::string_view kFullWidth = "\xEF\xBC\x9B";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ';') {
            out += ',';
            ++i;
        } else if (s.compare(i, kFullWidth.size(), kFullWidth) == 0) {
            out += ',';
            i += kFullWidth.size();
        } else {
            out += s[i++];
        }
    }
    return out;
}

// CsvEx writes cells without quotes, so a comma left in the text would split the cell on reading.
// "1,2,3" is stored as "1;2;3" and LoadStringWithComma turns it back.
std::string CsvExWrapper::SaveStringWithComma(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c == ',') c = ';';
    }
    return out;
}
