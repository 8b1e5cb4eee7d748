#include "HaldenEngine/Resource/ResInfosResource.h"

#include <vector>

#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/runtime/SafePath.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "Utilites/Text/StringHelper.h"

namespace {

// Four empty strings (a count each) and five 32-bit numbers.
constexpr std::int64_t kMinRecordBytes = 4 * 4 + 5 * 4;

bool SafeAddress(const std::string& address, const char* what, const ResInfo& record) {
    if (address.empty()) return true;
    const stage::SafePathResult checked = stage::SafePath::CheckRelative(address);
    if (checked) return true;
    DebugCustom::LogError(std::string("refused resource record ") + std::to_string(record.nResID) + " " +
                          record.strName + ": unsafe " + what + " " + address + " (" +
                          stage::PathRefusalName(checked.refusal) + ")");
    return false;
}

}  // namespace

ResInfosResource::ResInfosResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
    m_ResLoadPriority = eRLP_Highest;
}

void ResInfosResource::SetDownloadedFileCheck(DownloadedFileCheck check) { s_downloadedFileCheck = std::move(check); }

std::shared_ptr<ResInfo> ResInfosResource::CheckDownloaded(const std::shared_ptr<ResInfo>& info) {
    // A newer copy lives on the file server: switched for good, so the
    // resource is fetched through the download cache, not the app package.
    if (info && s_downloadedFileCheck && s_downloadedFileCheck(info->strName)) {
        info->m_bLoadFromLcoal = false;
        info->nCacheflags = 2;
    }
    return info;
}

std::shared_ptr<ResInfo> ResInfosResource::GetResInfo(std::uint32_t number) {
    std::shared_ptr<ResInfo> info;
    if (!m_mapAllResinfo.TryGetValue(number, info)) {
        DebugCustom::LogError("not found in res ID : " + std::to_string(number));
        return nullptr;
    }
    return CheckDownloaded(info);
}

std::shared_ptr<ResInfo> ResInfosResource::GetResInfo(std::string_view name, bool bIgnoreNull) {
    const std::string lower = StringHelper::ToLowerInvariant(name);
    std::shared_ptr<ResInfo> info;
    if (!m_mapAllResinfoByName.TryGetValue(lower, info)) {
        if (!bIgnoreNull) DebugCustom::LogError("not found in res: " + lower);
        return nullptr;
    }
    return CheckDownloaded(info);
}

void ResInfosResource::AddDependResInfo(const std::shared_ptr<ResInfo>& descriptor) {
    if (!descriptor || m_mapAllResinfoByName.ContainsKey(descriptor->strName)) return;
    const std::int32_t count = m_mapAllResinfoByName.Count();
    descriptor->nResID = static_cast<std::uint32_t>(3000 + 2 * count - m_MaxOrigResID);
    m_mapAllResinfoByName.Add(descriptor->strName, descriptor);
    m_mapAllResinfo.Add(descriptor->nResID, descriptor);
}

bool ResInfosResource::ParseCatalogue(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return false;
    StreamWrapper stream(bytes);
    std::int32_t count = 0;
    stream.ReadInt(count);
    const std::int64_t remaining = stream.Length() - stream.GetOffset();
    if (stream.Failed() || count < 0 || count > remaining / kMinRecordBytes) {
        DebugCustom::LogError("resource catalogue refused: " + std::to_string(count) + " records cannot fit in " +
                              std::to_string(remaining) + " bytes");
        return false;
    }
    std::vector<std::shared_ptr<ResInfo>> records;
    records.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        auto info = std::make_shared<ResInfo>();
        if (!info->Load(stream)) {
            DebugCustom::LogError("resource catalogue refused: record " + std::to_string(i) + " of " +
                                  std::to_string(count) + " is damaged");
            return false;
        }
        records.push_back(std::move(info));
    }
    stream.Close();

    for (const std::shared_ptr<ResInfo>& info : records) {
        if (!SafeAddress(info->strUrl, "address", *info) ||
            !SafeAddress(info->strFakeUrl, "replacement address", *info)) {
            continue;
        }
        if (m_mapAllResinfo.ContainsKey(info->nResID)) {
            DebugCustom::LogError("same res id---" + std::to_string(info->nResID));
        } else {
            m_mapAllResinfo.Add(info->nResID, info);
        }
        if (m_mapAllResinfoByName.ContainsKey(info->strName)) {
            DebugCustom::LogError("same res name---" + info->strName);
        } else {
            m_mapAllResinfoByName.Add(info->strName, info);
        }
    }
    m_MaxOrigResID = m_mapAllResinfo.Count();
    return m_MaxOrigResID > 0;
}

std::vector<std::uint8_t> ResInfosResource::WriteCatalogue(std::span<const std::shared_ptr<ResInfo>> records) {
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper stream(memory);
    stream.WriteInt(static_cast<std::int32_t>(records.size()));
    for (const std::shared_ptr<ResInfo>& info : records) {
        if (info) info->Save(stream);
    }
    return memory->ToArray();
}

void ResInfosResource::ResetCatalogue() {
    m_MaxOrigResID = 0;
    m_mapAllResinfo.Clear();
    m_mapAllResinfoByName.Clear();
    s_downloadedFileCheck = nullptr;
}

void ResInfosResource::ReadSetResource(std::shared_ptr<stage::BundleFile> bundle) {
    SetAsset(bundle);
    if (!bundle) return;
    const std::vector<std::shared_ptr<stage::Asset>> assets = bundle->LoadAllAssets();
    if (assets.size() != 1) return;
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(assets.front());
    if (!text) return;
    m_byte = text->Bytes();
    ms_uTotalSize += static_cast<std::uint32_t>(text->Size());
}

void ResInfosResource::ReadSetResourceLocalRaw() {
    std::string path = "Assets/" + GetFullUrl();
    const std::string& ext = ms_strTemplateExtension;
    for (std::size_t pos = 0; !ext.empty() && (pos = path.find(ext, pos)) != std::string::npos;) {
        path.replace(pos, ext.size(), ".bytes");
        pos += 6;
    }
    std::shared_ptr<stage::Asset> obj = LoadAssetAtPath(path, AssetType::TextAsset);
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(obj);
    if (!text) return;
    m_byte = text->Bytes();
    ms_uTotalSize += static_cast<std::uint32_t>(text->Size());
    m_ObjectNoPack = std::move(obj);
}

bool ResInfosResource::LoadResourceWhenDownloaded() {
    if (!m_byte || m_byte->empty()) return false;
    const std::vector<std::uint8_t> bytes = std::move(*m_byte);
    const bool ok = ParseCatalogue(bytes);
    UnloadParesedResource();
    return ok;
}
