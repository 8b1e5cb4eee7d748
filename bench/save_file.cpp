// The local save of a well-travelled player (20 fog pictures of 64 KiB, five
// generated maps with 128 x 128 tile and noise grids), written crash-safe
// and verified, beside a plain write and sync of the same bytes.

#include "Stage/core/ChanceSource.h"
#include "Stage/prefs/FileOps.h"
#include "Tervalo/PlayerData/AutoSceneData.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The raw fill comes to 20 x 65,536 = 1,310,720 picture bytes, plus 5 maps x 2 grids x 16,384
// cells x 4 bytes = 655,360 grid bytes, before any encoding.
constexpr int kFogMaps = 20;
constexpr int kFogPictureBytes = 64 * 1024;
constexpr int kGeneratedMaps = 5;
constexpr int kGridSide = 128;

void FillTravelledPlayer(CharInfo& info) {
    for (int m = 1; m <= kFogMaps; ++m) {
        auto map = std::make_shared<CMapInfo>();
        map->MapID(static_cast<std::uint16_t>(m));
        std::vector<std::uint8_t> picture(kFogPictureBytes);
        // The cast keeps the low 8 bits: for m = 1 the bytes run 1, 32, 63 and reach 280 - 256 =
        // 24 at i = 9. As 31 is odd, every 256 bytes hold each value once, and m shifts the
        // pattern so that no two maps share a picture.
        for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<std::uint8_t>(i * 31 + m);
        map->m_byte = std::move(picture);
        info.m_waroffoginfo->m_MapData.Set(std::int32_t{m}, std::move(map));
    }
    for (int m = 0; m < kGeneratedMaps; ++m) {
        // The scene comes from a static call and this loop never touches info, so TravelledSave
        // has to clear these maps separately.
        std::shared_ptr<AutoSceneData> scene = AutoSceneDataInfo::CreateNewSceneData(900 + m);
        scene->m_bHaveSaved = true;
        scene->m_nMapID = 900 + m;
        SavedMapInfo& saved = *scene->m_savedMapInfo;
        saved.m_strAutoSceneCfgName = "cave_" + std::to_string(m);
        saved.m_map = Array2D<std::int32_t>(kGridSide, kGridSide);
        saved.m_brushNoiseMap = Array2D<float>(kGridSide, kGridSide);
        // One index fills both grids, so they must keep equal sizes. At i = 205 the tile is 205 %
        // 7 = 2 and the noise 3 / 100 = 0.03.
        for (std::size_t i = 0; i < saved.m_map->Data().size(); ++i) {
            saved.m_map->Data()[i] = static_cast<std::int32_t>(i % 7);
            saved.m_brushNoiseMap->Data()[i] = static_cast<float>(i % 101) / 100.0f;
        }
    }
}

// The process id keeps concurrent runs apart, but two objects in one process would share the
// folder, and the first destroyed would delete it for both.
class SaveFolder {
public:
    SaveFolder() : path_(fs::temp_directory_path() / ("tervalo_bench_save_" + std::to_string(::getpid()))) {
        fs::create_directories(path_ / "game");
    }
    ~SaveFolder() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string Persist() const { return (path_ / "game").string(); }
    std::string Plain() const { return (path_ / "plain.bytes").string(); }

private:
    fs::path path_;
};

struct TravelledSave {
    TravelledSave() {
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        info = std::make_unique<CharInfo>();
        info->m_baseinfo->m_strAccountName = "bench";
        FillTravelledPlayer(*info);
    }
    ~TravelledSave() {
        // Released by hand because a member is otherwise destroyed after this body, when the maps
        // and the factory manager have already been reset.
        info.reset();
        AutoSceneDataInfo::ClearAllAutoMapData();
        DataBlockFactoryManager::ResetInstance();
    }
    std::unique_ptr<CharInfo> info;
};

void BM_SaveWrittenCrashSafe(benchmark::State& state) {
    TravelledSave save;
    SaveFolder folder;
    stage::ChanceSource chance{7};
    RWCharData rw(folder.Persist(), stage::FileOps::Real(), chance);
    for (auto _ : state) {
        if (rw.WriteCharData(*save.info, false) != 0) {
            state.SkipWithError("the save was not written");
            break;
        }
    }
    // Read once after the loop, outside the timing; the last file's size stands for every
    // iteration, as the data does not change between them.
    const auto bytes = static_cast<std::int64_t>(fs::file_size(rw.SavePath()));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["save_bytes"] = static_cast<double>(bytes);
}

// The same image, written once to a file and synced: the floor of any save.
void BM_SameBytesPlainWriteAndSync(benchmark::State& state) {
    TravelledSave save;
    SaveFolder folder;
    // Built before the loop, so that only file work is timed.
    const std::optional<std::vector<std::uint8_t>> image = RWCharData::BuildImage(*save.info, 200);
    if (!image) {
        state.SkipWithError("no save image");
        return;
    }
    for (auto _ : state) {
        const int fd = ::open(folder.Plain().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The && chain stops at the first failure: no write without a descriptor, no sync after a
        // short write, which counts as failed.
        const bool written = fd >= 0 && ::write(fd, image->data(), image->size()) == static_cast<ssize_t>(image->size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(image->size()));
}

}  // namespace

// Waiting for the disk uses little CPU time, so iteration counts and byte rates must rest on wall
// time.
BENCHMARK(BM_SaveWrittenCrashSafe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SameBytesPlainWriteAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
