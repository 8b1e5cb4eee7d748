// savetool: looks into the local save file from outside the game.
//
//   savetool dump FILE       version, scramble value, digest check and the
//                            blocks the file holds, with their stored versions;
//                            then each map of the fog-of-war block with the
//                            points it has revealed, in the order they were
//                            ("fog map 3001 masked 401 2001")
//   savetool fresh [--replace] FOLDER
//                            writes a fresh save under FOLDER/save/; a FOLDER
//                            that is a file, lies below one or ends in a file
//                            name ("x/charinfo.bytes") is refused, and so is
//                            one that already holds a save, unless --replace
//                            is given
//
// Exit codes: 0 done, 1 a save that does not read whole or a write that
// failed (the old file is kept), 2 a refused request or a file that is no
// save.

#include "Stage/core/ChanceSource.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/prefs/AtomicFile.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "app/ProgramLine.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>

namespace {

int Dump(const std::string& file) {
    if (const std::optional<std::string> problem = program::InputFileProblem(file)) {
        return program::Refuse("savetool", *problem);
    }
    const auto bytes = stage::AtomicFile::Read(file);
    if (!bytes) return program::Refuse("savetool", "cannot read " + file);
    // The one line below says it; the reader's own log line would repeat it.
    DebugCustom::EnableLogError = false;
    const auto image = RWCharData::Decode(*bytes);
    DebugCustom::EnableLogError = true;
    if (!image || image->version < 0 || image->version > 2) {
        std::cerr << "savetool: " << file << " is not a save file\n";
        return 2;
    }
    std::cout << "version " << image->version << "\nkey " << image->key << "\ndigest "
              << (image->digestOk ? "good" : "bad") << '\n';
    CharInfo info;
    StreamWrapper r(image->body);
    const bool read = static_cast<bool>(info.Initialize(r));
    for (const DataBlockFile::StoredBlock& block : info.StoredBlocks())
        std::cout << "block " << block.type << " version " << block.version << " " << block.name << '\n';
    std::cout << "body " << (read ? "read" : "damaged") << '\n';
    if (const WarOfFogDataInfo* fog = info.m_waroffoginfo) {
        for (const auto& [mapId, map] : fog->m_MapData) {
            std::cout << "fog map " << mapId << " masked";
            for (const auto& [point, masked] : map->m_dicMask) {
                if (masked) std::cout << ' ' << point;
            }
            std::cout << '\n';
        }
    }
    return read && image->digestOk ? 0 : 1;
}

// Why `folder` cannot be the persistent folder, or nothing when it can: a
// folder that is there, or a path not there yet whose last name has no
// extension, below folders only.
std::optional<std::string> FolderRefusal(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path(folder);
    fs::path prefix;
    for (const fs::path& part : path) {
        prefix /= part;
        const fs::file_status status = fs::status(prefix, ec);
        if (fs::exists(status) && !fs::is_directory(status)) return prefix.string() + " is a file, not a folder";
    }
    if (!fs::exists(path, ec) && path.has_extension())
        return folder + " ends in a file name; give the folder that is to hold save/charinfo.bytes";
    return std::nullopt;
}

int Fresh(const std::string& folder, bool replace) {
    if (const std::optional<std::string> refusal = FolderRefusal(folder)) {
        std::cerr << "savetool: " << *refusal << '\n';
        return 2;
    }
    stage::ChanceSource chance(stage::ChanceSource::SystemSeed());
    RWCharData save(folder, stage::FileOps::Real(), chance);
    // A player's save is never overwritten by accident.
    std::error_code ec;
    if (!replace && std::filesystem::exists(std::filesystem::symlink_status(save.SavePath(), ec))) {
        std::cerr << "savetool: " << save.SavePath() << " is there already; --replace writes a fresh save over it\n";
        return 2;
    }
    // A folder that cannot be made is said once, in its own words; the
    // writer's lines of a failed write are held back for the one line.
    const std::filesystem::path saves = std::filesystem::path(save.SavePath()).parent_path();
    std::filesystem::create_directories(saves, ec);
    if (ec) {
        std::cerr << "savetool: cannot make the folder " << saves.string() << ": " << ec.message() << '\n';
        return 1;
    }
    program::HeldLog held;
    CharInfo info;
    const std::int32_t code = save.WriteCharData(info, true);
    if (code == 0) {
        held.Release();
        return 0;
    }
    std::cerr << "savetool: write failed with code " << code << "; any save there is kept\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows or writes the local save file"};
    app.require_subcommand(1);
    std::string path;
    bool replace = false;
    CLI::App* dump = app.add_subcommand("dump", "show the save's header and blocks");
    dump->add_option("file", path, "the save file")->required();
    CLI::App* fresh = app.add_subcommand("fresh", "write a fresh save");
    fresh->add_option("folder", path, "the persistent folder (a folder, not a file)")->required();
    fresh->add_flag("--replace", replace, "write over a save the folder already holds");
    if (const std::optional<int> code = program::Parse(app, "savetool", argc, argv)) return *code;

    // Never the game's vault: the tool reads and writes files only.
    GameCredentials::Install(stage::CredentialVault::InMemory());
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    return dump->parsed() ? Dump(path) : Fresh(path, replace);
}
