/*
 * Turns a CharInfo into a checksummed, scrambled save image and back, and manages the files around
 * it. Writing goes through BuildImage and AtomicFile. Reading goes from ReadFile through Decode to
 * the ReadData method for the version, and m_bBodyWhole carries a partial read back to ReadFile,
 * which then moves the file aside. m_bCanSave gates ordinary writes: once cleared, nothing here
 * sets it again. A save found in the old folder sets m_bReadOldData, which makes the next
 * successful write retire that file. The per-account copies share one name form, built by CopyStem
 * and parsed by TimestampAfter.
 */
#include "Tervalo/PlayerData/RWCharData.h"

#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/AtomicFile.h"
#include "Stage/runtime/SafePath.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Crypto/HashHelper.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace {

constexpr std::uint64_t kMaxSaveBytes = 256ull * 1024 * 1024;
constexpr const char* kCopyPrefix = "charinfo_old_";
constexpr const char* kBytes = ".bytes";

std::int32_t Int32At(std::span<const std::uint8_t> b, std::size_t at) {
    // Low byte first: 02 00 00 00 gives 2. The caller must have checked that four bytes remain at
    // this offset. Each byte is widened to unsigned before its shift, so a high top byte does not
    // overflow a signed int.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                                     static_cast<std::uint32_t>(b[at + 2]) << 16 |
                                     static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
}

// The digest text stored at `at` (int32 count, then the bytes), checked
// against what remains; nothing when the count does not fit.
std::optional<std::string> DigestText(std::span<const std::uint8_t> b, std::size_t at) {
    // This test comes first because the subtraction in the next check would wrap around for a
    // shorter buffer. A negative count is likewise refused before its cast to size_t could make it
    // huge.
    if (b.size() < at + 4) return std::nullopt;
    const std::int32_t n = Int32At(b, at);
    if (n < 0 || static_cast<std::size_t>(n) > b.size() - at - 4) return std::nullopt;
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 4 + static_cast<std::size_t>(n)));
}

bool SameDigest(const std::string& stored, std::span<const std::uint8_t> body) {
    const std::string computed = HashHelper::GetMD5(body);
    // Two empty texts do not count as a match, so a failed hash cannot confirm a save that stores
    // an empty digest.
    return !stored.empty() && !computed.empty() && stored == computed;
}

bool ReadBody(std::span<const std::uint8_t> body, CharInfo& info) {
    StreamWrapper r(body);
    const ReadResult result = info.Initialize(r);
    // A file cut before its closing block ends the blocks early, which the
    // data-block file takes for their end; the stream knows it ran out.
    const bool whole = static_cast<bool>(result) && !r.Failed();
    if (!whole) DebugCustom::LogError("RWCharData: the save's data file did not read whole");
    return whole;
}

// The per-account copies of one account on one server: "charinfo_old_<account>_<server>_".
std::string CopyStem(const std::string& strAccount, std::int32_t nServer) {
    // The closing underscore keeps servers apart: the stem for server 1 ends in "_1_" and so does
    // not match a copy for server 12.
    return kCopyPrefix + RWCharData::FileNameAccount(strAccount) + "_" + std::to_string(nServer) + "_";
}

// The int64 timestamp of "<prefix><digits>.bytes" when name has exactly
// that form.
std::optional<std::int64_t> TimestampAfter(const std::string& name, std::size_t from) {
    const std::size_t ext = std::char_traits<char>::length(kBytes);
    // At least one character must stand between the prefix and the extension. For
    // "charinfo_old_bob_3_1700.bytes" and from = 19 the result is 1700.
    if (name.size() <= from + ext || name.compare(name.size() - ext, ext, kBytes) != 0) return std::nullopt;
    const char* first = name.data() + from;
    const char* last = name.data() + name.size() - ext;
    // from_chars would accept a leading minus sign, so every character is checked first. A digit
    // run too large for int64 then fails in from_chars and counts as no timestamp.
    for (const char* p = first; p != last; ++p)
        if (*p < '0' || *p > '9') return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value;
}

}  // namespace

RWCharData& RWCharData::Instance() {
    static RWCharData instance(stage::AppFolders::PersistentDataPath().string(), stage::FileOps::Real(),
                               stage::ChanceSource::GetInstance());
    return instance;
}

// m_readFolder copies the member, not the parameter, which has been moved from by then; this
// relies on strpersistData being declared first. ops and chance are kept as references and must
// outlive this object.
RWCharData::RWCharData(std::string persistData, stage::FileOps& ops, stage::ChanceSource& chance)
    : strpersistData(std::move(persistData)), m_readFolder(strpersistData), m_ops(ops), m_chance(chance) {}

// Defined here because the header only forward-declares CharInfo, and destroying the unique_ptr to
// it needs the complete type.
RWCharData::~RWCharData() = default;

// The value is never 0, so the XOR changes every byte it touches.
std::uint8_t RWCharData::RandKey() { return static_cast<std::uint8_t>(m_chance.Range(130, 255)); }

std::optional<std::vector<std::uint8_t>> RWCharData::BuildImage(CharInfo& info, std::uint8_t key) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    if (!info.WriteFile(w) || w.Failed()) return std::nullopt;
    const std::span<const std::uint8_t> body = memory->Data();
    const std::string digest = HashHelper::GetMD5(body);
    // The fixed offsets depend on this length: 4 bytes of version, 4 of count and 32 of digest put
    // the key at 40 and the body at 41.
    if (digest.size() != 32) return std::nullopt;
    std::vector<std::uint8_t> image;
    image.reserve(kBodyOffset + body.size());
    PutInt32(image, kCurVersion);
    PutInt32(image, 32);
    image.insert(image.end(), digest.begin(), digest.end());
    image.push_back(0);
    image.insert(image.end(), body.begin(), body.end());
    // The version stays in the clear because Decode must read it before it knows whether there is
    // a key. The digest is taken over the plain body, so Decode has to unscramble before
    // comparing.
    for (std::size_t i = 4; i < image.size(); ++i) image[i] ^= key;
    image[kKeyOffset] = key;
    return image;
}

std::int32_t RWCharData::WriteCharData(CharInfo& info, bool bServerData) {
    // A write begun while another is running is refused, not queued. With bServerData the stopped
    // state is ignored, but a running write still blocks.
    if (m_bSaveing || (!m_bCanSave && !bServerData)) return 5;
    m_bSaveing = true;
    // Cleared on every way out, a throwing file operation included.
    struct Saving {
        bool& flag;
        ~Saving() { flag = false; }
    } saving{m_bSaveing};
    m_nMainVersion = kCurVersion;
    const auto image = BuildImage(info, RandKey());
    if (!image) {
        DebugCustom::LogError("Write file fail");
        return 2;
    }
    stage::AtomicWriteOptions options;
    options.mode = kSaveMode;
    options.tempPath = TempPath();
    options.ops = &m_ops;
    switch (stage::AtomicFile::WriteStep(SavePath(), *image, options)) {
    case stage::AtomicStep::None:
        m_bSaveing = false;
        // The old folder's save is retired only once the new one is in place; after a failed write
        // it is still there for the next load.
        ReNameOldData();
        return 0;
    case stage::AtomicStep::Create:
        DebugCustom::LogError(TempPath() + " save error!");
        return 1;
    case stage::AtomicStep::Write:
        DebugCustom::LogError("Write file fail");
        return 2;
    case stage::AtomicStep::ReadBack:
        return 3;
    case stage::AtomicStep::Rename:
        DebugCustom::LogError("save err, copy fail");
        return 4;
    }
    return 2;
}

// read reports whether the file held bytes that went to the decoder. The return value alone cannot
// tell a loaded save from a missing or empty one, since both give true.
bool RWCharData::ReadFile(const std::string& folder, CharInfo& info, bool& read) {
    read = false;
    const std::string path = folder + "/save/charinfo.bytes";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    const auto bytes = m_ops.Read(path, kMaxSaveBytes);
    if (!bytes) {
        DebugCustom::LogError("RWCharData: " + path + " cannot be read");
        ErrorDataIn(folder, false);
        return false;
    }
    if (bytes->empty()) return true;
    read = true;
    // Reset for each file, because an earlier read may have left it false. The ReadData methods
    // return true even for a partial body, so this flag is what tells ReadFile about it.
    m_bBodyWhole = true;
    const bool ok = ReadCharDataByStream(*bytes, info);
    // A save this build cannot read may be a newer build's or a damaged one:
    // it goes aside before the session's first save could replace it.
    if (!ok || !m_bBodyWhole) ErrorDataIn(folder, false);
    return ok;
}

bool RWCharData::ReadCharData(CharInfo& info) {
    bool read = false;
    m_readFolder = strpersistData;
    const bool ok = ReadFile(strpersistData, info, read);
    // The old folder is tried only when this one has no save or an empty one. A save here that
    // failed to read ends the search, so older data does not silently take its place.
    if (read || !ok) return ok;
    // An old folder's bad save is set aside there, not here.
    if (strpersistDataOld.empty()) strpersistDataOld = OldFolder(strpersistData);
    // OldFolder hands its input back when it finds no usable parent, and then there is no second
    // place to look.
    if (strpersistDataOld.empty() || strpersistDataOld == strpersistData) return true;
    m_readFolder = strpersistDataOld;
    const bool okOld = ReadFile(strpersistDataOld, info, read);
    if (!okOld) {
        m_readFolder = strpersistData;
        return false;
    }
    m_readFolder = strpersistData;
    if (read) m_bReadOldData = true;
    return true;
}

std::optional<RWCharData::SaveImage> RWCharData::Decode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) {
        DebugCustom::LogError("RWCharData: the save is shorter than its version");
        return std::nullopt;
    }
    SaveImage image;
    image.version = Int32At(bytes, 0);
    if (image.version == 0) {
        // Version 0 has no header of its own: the four bytes just read belong to the body and stay
        // in it. With no digest stored, there is nothing to compare.
        image.body.assign(bytes.begin(), bytes.end());
        image.digestOk = true;
        return image;
    }
    if (image.version != 1 && image.version != 2) {
        DebugCustom::LogError("RWCharData: save version " + std::to_string(image.version) + " is not read");
        // The image goes back with an empty body and digestOk false; ReadCharDataByStream then
        // refuses it by its version.
        return image;
    }
    const std::size_t header = image.version == 2 ? kBodyOffset : kKeyOffset;
    std::vector<std::uint8_t> plain(bytes.begin(), bytes.end());
    // A version 2 file too short to hold the key is left scrambled here and refused by the length
    // check below.
    if (image.version == 2 && plain.size() >= header) {
        image.key = plain[kKeyOffset];
        for (std::size_t i = 4; i < plain.size(); ++i) plain[i] ^= static_cast<std::uint8_t>(image.key);
    }
    const auto digest = DigestText(plain, 4);
    // Version 2 skips the scramble byte behind the text.
    const std::size_t bodyAt = digest ? 8 + digest->size() + (image.version == 2 ? 1 : 0) : header;
    // The second test catches a digest count that uses up all remaining bytes: in version 2 the
    // skipped key byte then puts bodyAt one past the end. A count that does not fit at all gives
    // no digest, and the body is taken from the fixed header size.
    if (plain.size() < header || bodyAt > plain.size()) {
        DebugCustom::LogError("RWCharData: the save is shorter than its header");
        return std::nullopt;
    }
    image.body.assign(plain.begin() + static_cast<std::ptrdiff_t>(bodyAt), plain.end());
    image.digestOk = digest && SameDigest(*digest, image.body);
    return image;
}

bool RWCharData::ReadCharDataByStream(std::span<const std::uint8_t> bytes, CharInfo& info) {
    const auto image = Decode(bytes);
    if (!image) return false;
    m_nMainVersion = image->version;
    switch (image->version) {
    case 2:
        return ReadData2(*image, info);
    case 1:
        return ReadData1(*image, info);
    case 0:
        return ReadData0(*image, info);
    default:
        return false;
    }
}

bool RWCharData::ReadData2(const SaveImage& image, CharInfo& info) {
    if (!image.digestOk) {
        // Must be set before ReadBody, because blocks such as OtherDataInfo look at it while
        // reading and decline their body. A digest mismatch alone still returns true and leaves
        // m_bBodyWhole as it was, so the file stays in its place.
        RWCharData::m_bUseServerData = true;
        DebugCustom::LogError("RWCharData md5 err");
    }
    if (!ReadBody(image.body, info)) {
        m_bBodyWhole = false;
        // What did not read is not the player's data: the server's copy is.
        RWCharData::m_bUseServerData = true;
    }
    return true;
}

bool RWCharData::ReadData1(const SaveImage& image, CharInfo& info) {
    // Unlike version 2, a mismatch here refuses the save outright. m_readFolder names the folder
    // being read, so a bad save from the old folder is set aside there. When ReadFile then asks
    // for the same move, it finds no file left.
    if (!image.digestOk) {
        ErrorDataIn(m_readFolder, false);
        return false;
    }
    if (!ReadBody(image.body, info)) m_bBodyWhole = false;
    return true;
}

bool RWCharData::ReadData0(const SaveImage& image, CharInfo& info) {
    if (!ReadBody(image.body, info)) m_bBodyWhole = false;
    return true;
}

void RWCharData::ErrorData(bool bDel) { ErrorDataIn(strpersistData, bDel); }

void RWCharData::ErrorDataIn(const std::string& folder, bool bDel) {
    const std::string save = folder + "/save/charinfo.bytes";
    std::error_code ec;
    if (!std::filesystem::exists(save, ec)) return;
    const std::string stem = folder + (bDel ? "/save/charinfo_del" : "/save/charinfo_error");
    std::string target = stem + kBytes;
    // Takes the first free name, charinfo_error.bytes, then charinfo_error1.bytes and so on, so a
    // copy set aside earlier is not overwritten.
    for (int n = 1; std::filesystem::exists(target, ec); ++n) target = stem + std::to_string(n) + kBytes;
    if (!stage::AtomicFile::Move(save, target, m_ops)) {
        DebugCustom::LogError("ErrorData, copy fail");
        return;
    }
    // A deletion the player asked for moves its save aside as planned; a
    // save that did not read is the error.
    if (bDel) {
        DebugCustom::Log("RWCharData: the deleted role's save is kept aside as " + target);
    } else {
        DebugCustom::LogError("RWCharData: the save is kept aside as " + target);
    }
}

void RWCharData::DeleteAccount() {
    // Cleared before the move, so that a later ordinary save returns 5 instead of bringing the
    // deleted role back.
    m_bCanSave = false;
    ErrorData(true);
}

void RWCharData::DeleteReal() {
    m_bCanSave = false;
    ErrorData(true);
}

void RWCharData::ReNameOldData() {
    if (!m_bReadOldData || strpersistDataOld.empty()) return;
    const std::string old = strpersistDataOld + "/save/charinfo.bytes";
    std::error_code ec;
    if (!std::filesystem::exists(old, ec)) return;
    if (!stage::AtomicFile::Move(old, strpersistDataOld + "/save/charinfo_old.bytes", m_ops)) {
        DebugCustom::LogError("ReNameOldData, copy fail");
        // The new save already holds this data when WriteCharData gets here, so an old file that
        // cannot be renamed is removed instead.
        m_ops.Remove(old);
    }
    m_bReadOldData = false;
}

std::int32_t RWCharData::ChangeAccount(std::int64_t lOnlyID, const std::string& strAccount,
                                       const std::string& strPassword) {
    // From here on the session's own saves are refused, so data still in memory for the previous
    // account cannot replace the fresh save. The write below gets through because it passes true.
    m_bCanSave = false;
    CharInfo info;
    if (info.m_baseinfo != nullptr) {
        BaseDataInfo& base = *info.m_baseinfo;
        base.m_bFirstGame = false;
        base.SetOnlyID(lOnlyID);
        base.m_strAccountName = strAccount;
        base.m_strPassword = strPassword;
        base.m_strIDFA = CommonDefine::GetIDFA();
        base.m_strProjectName = GlobleConfig_IP::m_strProjectName;
        base.m_strDeviceID = LogicCommon::GetDeviceID();
    }
    if (info.m_otherinfo != nullptr) info.m_otherinfo->m_dicGuide.Clear();
    return WriteCharData(info, true);
}

std::string RWCharData::FileNameAccount(const std::string& strAccount) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : strAccount) {
        const auto u = static_cast<unsigned char>(c);
        // "%" is encoded too, so that two different accounts cannot end up with the same name:
        // "a/b%" becomes "a%2Fb%25". The unsigned cast keeps bytes from 0x80 up, as in UTF-8
        // names, from comparing as negative and being encoded.
        if (u < 0x20 || u == 0x7F || c == '/' || c == '\\' || c == '%') {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> RWCharData::CopyPath(const std::string& name) const {
    const std::string folder = strpersistData + "/save";
    auto joined = stage::SafePath::JoinUnder(folder, name);
    // The file must lie directly in the save folder; a name that leads into a subfolder is refused
    // as well.
    if (!joined || std::filesystem::path(joined.path).parent_path() != std::filesystem::path(folder)) {
        DebugCustom::LogError("RWCharData: refused file name " + name);
        return std::nullopt;
    }
    return joined.path;
}

bool RWCharData::ChangOldDataName(const std::string& strOldAccount, std::int64_t lTime, std::int32_t nServer) {
    std::error_code ec;
    if (!std::filesystem::exists(SavePath(), ec)) return true;
    const std::string stem = CopyStem(strOldAccount, nServer);
    const std::string name = stem + std::to_string(lTime) + kBytes;
    const auto target = CopyPath(name);
    // A copy, not a move: the slot keeps a readable save until the session's
    // first save replaces it, whatever stops the run in between.
    const auto bytes = target ? m_ops.Read(SavePath(), kMaxSaveBytes) : std::nullopt;
    stage::AtomicWriteOptions options;
    options.mode = kSaveMode;
    options.ops = &m_ops;
    // bytes is empty when the name was refused or the read failed, so testing it first also
    // protects the use of target.
    if (!bytes || stage::AtomicFile::WriteStep(*target, *bytes, options) != stage::AtomicStep::None) {
        DebugCustom::LogError("ChangOldDataName, copy fail");
        return false;
    }
    // The account's older copies on this server hold older states of the
    // same data, which no login restores any more.
    for (const auto& other : m_ops.List(strpersistData + "/save")) {
        // The digits test spares other accounts whose names extend this stem. For account "bob" on
        // server 3, the file "charinfo_old_bob_3_5_99.bytes" leaves "5_99", which is no timestamp,
        // so that copy of account "bob_3" on server 5 stays.
        if (other == name || other.compare(0, stem.size(), stem) != 0 || !TimestampAfter(other, stem.size())) continue;
        if (const auto path = CopyPath(other)) m_ops.Remove(*path);
    }
    return true;
}

bool RWCharData::FindNewDataName(const std::string& strAccount, std::int32_t nServer) {
    const std::string prefix = CopyStem(strAccount, nServer);
    std::optional<std::string> best;
    std::int64_t bestTime = 0;
    for (const auto& name : m_ops.List(strpersistData + "/save")) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const auto time = TimestampAfter(name, prefix.size());
        // Times are compared as numbers, so 1000 beats 900 although it sorts lower as text.
        // Testing best first lets a copy with timestamp 0 win when it is the only one.
        if (time && (!best || *time > bestTime)) {
            best = name;
            bestTime = *time;
        }
    }
    if (!best) return false;
    const auto from = CopyPath(*best);
    if (!from || !stage::AtomicFile::Move(*from, SavePath(), m_ops)) {
        DebugCustom::LogError("FindNewDataName, copy fail");
        return false;
    }
    return true;
}

void RWCharData::CheckFileCount(std::int32_t nMax) {
    std::vector<std::string> copies;
    for (auto& name : m_ops.List(strpersistData + "/save"))
        if (name.rfind(kCopyPrefix, 0) == 0) copies.push_back(std::move(name));
    // Compared as signed 64-bit, since a negative nMax would turn into a huge limit in an unsigned
    // comparison.
    if (static_cast<std::int64_t>(copies.size()) <= nMax) return;
    // Oldest first; names without a time stamp are never chosen.
    std::vector<std::pair<std::int64_t, std::string>> dated;
    // The account and server parts vary in length, so the timestamp is taken from behind the last
    // underscore, which the prefix guarantees to exist.
    for (auto& name : copies)
        if (const auto time = TimestampAfter(name, name.rfind('_') + 1)) dated.emplace_back(*time, std::move(name));
    std::stable_sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Undated copies count towards the total but are not removed. With five copies, one of them
    // undated, and nMax 3, the two oldest dated ones go. If too few are dated, more than nMax
    // remain. A negative nMax acts as 0.
    const std::size_t excess = copies.size() - static_cast<std::size_t>(std::max<std::int32_t>(nMax, 0));
    for (std::size_t i = 0; i < excess && i < dated.size(); ++i)
        if (const auto path = CopyPath(dated[i].second)) m_ops.Remove(*path);
}

void RWCharData::StopSaving() {
    // Tested before it is cleared, so repeated calls log only once.
    if (m_bCanSave) DebugCustom::LogError("RWCharData: saving stops for this run; the save stays as it is");
    m_bCanSave = false;
}

bool RWCharData::HaveFileData() const {
    std::error_code ec;
    // Only the folder is checked, so this is true even when there is no save in it.
    return std::filesystem::is_directory(strpersistData + "/save/", ec);
}

std::string RWCharData::OldFolder(const std::string& strPersist) {
    const auto slash = strPersist.rfind('/');
    // "/data/app/files" keeps "/data/app/" and gets the fixed folder name. A path without a slash,
    // or with its only slash at the start, comes back unchanged, which ReadCharData takes as no
    // old folder.
    if (slash == std::string::npos || slash == 0 || slash >= strPersist.size()) return strPersist;
    return strPersist.substr(0, slash + 1) + "Verdanholt";
}

bool RWCharData::ReadClientData() {
    if (m_byServerData.empty()) return false;
    // A new object for each call, so nothing from an earlier decode remains. It is kept even when
    // the read fails, until CancelServerData drops it.
    m_pTempCharInfo = std::make_unique<CharInfo>();
    return ReadCharDataByStream(m_byServerData, *m_pTempCharInfo);
}

void RWCharData::CoverSaveData() {
    if (m_byServerData.empty()) return;
    m_bCanSave = false;
    CancelServerData();
}

// Drops the decoded copy together with its bytes; ReadClientData then returns false until
// SetServerCharData supplies new ones.
void RWCharData::CancelServerData() {
    m_pTempCharInfo.reset();
    ClearData();
}
