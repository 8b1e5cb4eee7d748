/*
 * Turns a relative name into a path under one root folder and reads or loads the file found there.
 * Reads and lookups go through Resolve, which tests the spelling of the name first and then, with
 * links followed, where it leads. LoadAsset chooses the asset type by the file's content and hands
 * this folder to the document loader as the source of nested documents. Nothing is cached, so each
 * call goes to the disk again.
 */
#include "Stage/assets/AssetFolder.h"

#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/runtime/TextOps.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace stage {

namespace {

bool AcceptableName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up pass; as a signed char they would be negative and
    // fall under the 0x20 test.
    for (unsigned char ch : name) {
        if (ch < 0x20 || ch == 0x7F || ch == '\\' || ch == ':') return false;
    }
    std::size_t pos = 0;
    // Tests whole parts only: "maps/../x" fails at its second part, while "a..b" passes. With <=,
    // a name ending in "/" gets one last, empty part, which is accepted.
    while (pos <= name.size()) {
        const auto slash = name.find('/', pos);
        const auto part = name.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        if (part == ".." || part == ".") return false;
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    return true;
}

// Compares part by part, not as text: "/data/assets2" is not within "/data/assets", though the
// string begins the same. Both paths must already be canonical.
bool Within(const std::filesystem::path& base, const std::filesystem::path& p) {
    auto b = base.begin(), pe = p.begin();
    for (; b != base.end(); ++b, ++pe) {
        if (b->empty()) continue;  // a trailing separator
        if (pe == p.end() || *b != *pe) return false;
    }
    return true;
}

}  // namespace

std::optional<std::filesystem::path> AssetFolder::Resolve(std::string_view relative) const {
    if (!AcceptableName(relative)) {
        spdlog::error("Asset folder {}: name \"{}\" refused", root_.string(), relative);
        return std::nullopt;
    }
    std::error_code ec;
    // The root is made canonical too; were it reached through a link, the resolved file would not
    // begin with its parts and would be refused.
    const auto base = std::filesystem::weakly_canonical(root_, ec);
    if (ec) return std::nullopt;
    const auto full = std::filesystem::weakly_canonical(base / std::filesystem::path(std::string(relative)), ec);
    if (ec || !Within(base, full)) {
        spdlog::error("Asset folder {}: \"{}\" leads outside the folder; refused", root_.string(), relative);
        return std::nullopt;
    }
    return full;
}

bool AssetFolder::Exists(std::string_view relative) const {
    auto p = Resolve(relative);
    std::error_code ec;
    return p && std::filesystem::is_regular_file(*p, ec);
}

std::optional<std::vector<std::uint8_t>> AssetFolder::ReadBytes(std::string_view relative) const {
    auto p = Resolve(relative);
    if (!p) return std::nullopt;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*p, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(*p, ec);
    if (ec || size > kMaxFileBytes) {
        spdlog::error("Asset folder: {} cannot be read (size)", p->string());
        return std::nullopt;
    }
    std::ifstream in(*p, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::string AssetFolder::FindIgnoringCase(std::string_view relative) const {
    if (!AcceptableName(relative)) return {};
    if (Exists(relative)) return std::string(relative);
    const std::string name(relative);
    const auto slash = name.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : name.substr(0, slash);
    const std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    // Only the last part is matched without case; the folder must exist as spelled. An empty
    // folder name would be refused by Resolve, so the root is taken directly.
    const auto folder = dir.empty() ? std::optional<std::filesystem::path>(root_) : Resolve(dir);
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) return {};
    // Sorted, so that two candidates differing only in case give the same answer on every run.
    std::vector<std::string> candidates;
    for (const auto& e : std::filesystem::directory_iterator(*folder, ec)) {
        const std::string candidate = e.path().filename().string();
        if (EqualsIgnoreCaseAscii(candidate, file) && e.is_regular_file(ec)) candidates.push_back(candidate);
    }
    if (candidates.empty()) return {};
    // By byte value capitals come first: of "town.json" and "Town.json", a search for "TOWN.json"
    // gives "Town.json".
    std::sort(candidates.begin(), candidates.end());
    return dir.empty() ? candidates.front() : dir + "/" + candidates.front();
}

std::shared_ptr<Asset> AssetFolder::LoadAsset(std::string_view relative) const {
    auto bytes = ReadBytes(relative);
    if (!bytes) {
        spdlog::error("Asset folder {}: no asset {}", root_.string(), relative);
        return nullptr;
    }
    // Folder and extension are dropped: "maps/town.json" is named "town".
    const std::string name = std::filesystem::path(std::string(relative)).stem().string();
    if (NodeDocumentLoader::IsNodeDocument(*bytes)) {
        NodeDocumentLoader loader(this);
        return loader.Load(*bytes, name);
    }
    return std::make_shared<TextAsset>(name, std::move(*bytes));
}

std::optional<std::vector<std::uint8_t>> AssetFolder::ReadDocument(std::string_view name) const {
    // If the exact name exists but cannot be read, the ".json" name is not tried.
    if (Exists(name)) return ReadBytes(name);
    const std::string withExt = std::string(name) + ".json";
    if (Exists(withExt)) return ReadBytes(withExt);
    return std::nullopt;
}

}  // namespace stage
