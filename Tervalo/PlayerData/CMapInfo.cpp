// The exploration percentage is taken in single precision, as the screens
// and the full-exploration check compare it; a done count above the maximum
// gives more than 100 and is left so.

#include "Tervalo/PlayerData/CMapInfo.h"

#include <string>

#include "Tervalo/Records/S_MapInfo.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {
// A stored mask is a 4-byte point id and a 1-byte flag, so 3 masks take 15 bytes.
constexpr int64_t kMaskEntryBytes = 5;

bool Refused(const char* what) {
    DebugCustom::LogError(std::string("CMapInfo.ReadBlockData: ") + what);
    return false;
}
}  // namespace

// A map without points gives 0 instead of dividing by zero. Equal counts give exactly the full
// rate; 3 done of 4 gives 0.75 of it.
float CMapInfo::GetExplore() const {
    if (m_nMaxCount == 0) return 0.0f;
    const float part = m_nDoneCount == m_nMaxCount
                           ? 1.0f
                           : static_cast<float>(m_nDoneCount) / static_cast<float>(m_nMaxCount);
    return part * GlobleConfig::RatePer_100();
}

int32_t CMapInfo::GetExplorePercent() const {
    return outside::ToInt32(GetExplore(), "map " + std::to_string(m_ustMapID) + " exploration percentage");
}

// The value is the new done count, not a percentage; the done points themselves are not touched.
void CMapInfo::SetExplore(int32_t nValue) {
    m_nDoneCount = nValue;
    CheckExploreLua();
}

// One watch serves all maps; it is built on the first call and lives until the program ends.
CMapInfo::ExploreWatch& CMapInfo::Watch() {
    static ExploreWatch watch;
    return watch;
}

void CMapInfo::CheckExploreLua() const {
    const ExploreWatch& watch = Watch();
    const float explore = GetExplore();
    if (watch.refreshExplore) watch.refreshExplore(explore);
    // The percentage is cut to a whole number first, so 99.9 does not start the full check while
    // 100 does. It starts again on each later call that still finds the map full.
    if (outside::ToInt32(explore, "map exploration percentage") > 99 && watch.checkFullExplore) {
        watch.checkFullExplore(m_ustMapID);
    }
}

// Asking can change the record: an unknown point is entered as not done, so the lookup below finds
// an entry. An empty list is left empty, because IsFristEnterTheMap reads emptiness as a first
// visit.
bool CMapInfo::IsDone(int32_t nID) {
    if (m_dicDone.Empty()) return false;
    m_dicDone.TryAdd(nID, false);
    return *m_dicDone.Find(nID);
}

void CMapInfo::Done(int32_t nID, bool bDone) {
    const bool* held = m_dicDone.Find(nID);
    // Only a step from unknown or not done to done raises the count, so marking a point twice
    // counts once. A false bDone never takes a done point back.
    if (bDone && (held == nullptr || !*held)) {
        m_dicDone.Set(nID, true);
        ++m_nDoneCount;
    }
    CheckExploreLua();
    if (const auto& hide = Watch().processMapPoint) hide(nID);
}

bool CMapInfo::IsMask(int32_t nMapPointID) const {
    const bool* held = m_dicMask.Find(nMapPointID);
    return held != nullptr && *held;
}

// A point already held keeps its flag, even a false one, and the answer is then false.
bool CMapInfo::AddMask(int32_t nMapPointID) { return m_dicMask.TryAdd(nMapPointID, true); }

bool CMapInfo::CheckPosVaild(int32_t x, int32_t y) { return x >= 1 && x <= 255 && y >= 1 && y <= 255; }

// Map id, unlock state, maximum, first-task flag and first-full-explore flag survive.
// ResetDonePoint calls this before it enters its points as not done.
void CMapInfo::ClearResetMapPointInfo() {
    m_nDoneCount = 0;
    m_bDoneFullExplore = false;
    m_dicDone.Clear();
    m_dicMask.Clear();
    m_byte.reset();
    m_lMapKey = 0;
}

void CMapInfo::SetServerData(const S_MapInfo* info) {
    if (info == nullptr) return;
    m_ustMapID = info->ustMapID;
    m_bUnLock = info->bUnLock;
    // The count is taken as sent, not worked out from the done points copied below.
    m_nDoneCount = info->nDoneCount;
    m_nMaxCount = info->nMaxCount;
    m_bDoneFirstFullExplore = info->bDoneFirstFullExplore;
    m_bDoneFullExplore = info->bDoneFullExplore;
    m_dicDone.Clear();
    for (const auto& [point, done] : info->dicDone) m_dicDone.Set(point, done);
}

// Writes the layout that ReadBlockData takes as version 2, with the key last. A missing picture is
// stored as length 0, and reading that length leaves the held picture alone.
bool CMapInfo::WriteBlockData(StreamWrapper& kStream) {
    kStream.WriteUShort(m_ustMapID);
    kStream.WriteBool(m_bDoneFirstTask);
    const int32_t size = m_byte ? static_cast<int32_t>(m_byte->size()) : 0;
    kStream.WriteInt(size);
    if (size > 0) kStream.Write(*m_byte);
    kStream.WriteInt(m_dicMask.Count());
    for (const auto& [point, masked] : m_dicMask) {
        kStream.WriteInt(point);
        kStream.WriteBool(masked);
    }
    kStream.WriteLong(m_lMapKey);
    return true;
}

bool CMapInfo::ReadBlockData(StreamWrapper& kStream) {
    if (m_uVersion != 1 && m_uVersion != 2) return true;
    uint16_t map = 0;
    bool firstTask = false;
    int32_t size = 0;
    if (kStream.ReadUShort(map) != 2 || kStream.ReadBool(firstTask) != 1 || kStream.ReadInt(size) != 4) {
        return Refused("the stream ends inside the map header");
    }
    m_ustMapID = map;
    m_bDoneFirstTask = firstTask;
    // Compared with the remaining bytes before the buffer is made, so a damaged length cannot ask
    // for a huge one.
    if (size > kStream.Length() - kStream.GetOffset()) return Refused("the fog picture is longer than the stream");
    if (size > 0) {
        std::vector<uint8_t> picture(static_cast<std::size_t>(size));
        if (kStream.Read(picture) != size) return Refused("the stream ends inside the fog picture");
        m_byte = std::move(picture);
    }
    int32_t masks = 0;
    if (kStream.ReadInt(masks) != 4) return Refused("the stream ends before the masks");
    // The entry size is 64-bit, so the product cannot overflow even for the largest count.
    if (masks < 0 || masks * kMaskEntryBytes > kStream.Length() - kStream.GetOffset()) {
        return Refused("the mask count does not fit the stream");
    }
    for (int32_t i = 0; i < masks; ++i) {
        int32_t point = 0;
        bool masked = false;
        if (kStream.ReadInt(point) != 4 || kStream.ReadBool(masked) != 1) return Refused("the stream ends in a mask");
        // The held masks are not cleared before the loop, so a point known from before the read
        // also keeps its flag.
        if (!m_dicMask.TryAdd(point, masked)) {
            DebugCustom::LogError("CMapInfo.ReadBlockData: mask point " + std::to_string(point) +
                                  " given twice; the first stays");
        }
    }
    if (m_uVersion == 2 && kStream.ReadLong(m_lMapKey) != 8) return Refused("the stream ends before the map key");
    return true;
}
