// savetool: looks into the local save file from outside the game.
//
//   savetool dump FILE       version, scramble value, digest check and the
//                            blocks with their versions
//   savetool fresh FOLDER    writes a fresh save under FOLDER/save/

#include "Stage/core/ChanceSource.h"
#include "Stage/device/CredentialVault.h"
#include "Stage/prefs/AtomicFile.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int Dump(const std::string& file) {
    const auto bytes = stage::AtomicFile::Read(file);
    if (!bytes) {
        std::cerr << "savetool: cannot read " << file << '\n';
        return 2;
    }
    const auto image = RWCharData::Decode(*bytes);
    if (!image || image->version < 0 || image->version > 2) {
        std::cerr << "savetool: not a save file\n";
        return 3;
    }
    std::cout << "version " << image->version << "\nkey " << image->key << "\ndigest "
              << (image->digestOk ? "good" : "bad") << '\n';
    CharInfo info;
    StreamWrapper r(image->body);
    const bool read = static_cast<bool>(info.Initialize(r));
    for (int n = 0; n < 32; ++n)
        if (DataBlock* block = info.GetDataBlock(n)) std::cout << "block " << n << " version " << block->m_uVersion << '\n';
    std::cout << "body " << (read ? "read" : "damaged") << '\n';
    return read && image->digestOk ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Shows or writes the local save file"};
    app.require_subcommand(1);
    std::string path;
    CLI::App* dump = app.add_subcommand("dump", "show the save's header and blocks");
    dump->add_option("file", path, "the save file")->required();
    CLI::App* fresh = app.add_subcommand("fresh", "write a fresh save");
    fresh->add_option("folder", path, "the persistent folder")->required();
    CLI11_PARSE(app, argc, argv);

    // Never the game's vault: the tool reads and writes files only.
    GameCredentials::Install(stage::CredentialVault::InMemory());
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    if (dump->parsed()) return Dump(path);
    stage::ChanceSource chance(stage::ChanceSource::SystemSeed());
    RWCharData save(path, stage::FileOps::Real(), chance);
    CharInfo info;
    const std::int32_t code = save.WriteCharData(info, true);
    if (code != 0) std::cerr << "savetool: write failed with code " << code << '\n';
    return code;
}
