#include "HaldenEngine/Resource/ResInfo.h"

#include <array>
#include <optional>

#include "HaldenEngine/Resource/CachInfoPool.h"
#include "Stage/runtime/NullableString.h"
#include "Utilites/Crypto/AESHelper.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Streams/StreamWrapper.h"
#include "Utilites/Text/StringHelper.h"

namespace {

struct TypeText {
    ResType type;
    std::string_view label;
    std::string_view prefix;
    bool prefixWritten;  // false: the prefix is only recognised, never written
};

constexpr std::array<TypeText, 19> kTypeTexts = {{
    {eRT_Model, "模型", "mdl_", true},
    {eRT_Tex, "纹理", "tex_", true},
    {eRT_Bone, "骨骼", "skn_", true},
    {eRT_Effect, "特效", "vfx_", true},
    {eRT_Terrain, "地形", "te_", true},
    {eRT_SceneCfg, "地图配置", "cfg_", true},
    {eRT_Material, "材质", "shd_", true},
    {eRT_LightMap, "光照图", "ltm_", true},
    {eRT_SkinnedCompenont, "蒙皮组件", "sm_", true},
    {eRT_AttachCompenont, "挂点组件", "am_", true},
    {eRT_Sound, "声音", "mus_", true},
    {eRT_UI, "UI", "ui_", true},
    {eRT_AnimationClip, "动画", "anim_", true},
    {eRT_SceneAnim, "场景动画", "san_", true},
    {eRT_AnimatorControlHelper, "动作配置", "ctr_", true},
    {eRT_StateMachineRes, "状态机", "statemachines_", false},
    {eRT_MeshCookData, "模型配置", "cook_", true},
    {eRT_NavMeshData, "导航配置", "nav_", true},
    {eRT_CutScene, "CutScene管理", "cut_", true},
}};

constexpr std::string_view kUnknownText = "未知";

const TypeText* FindType(std::int32_t type) {
    for (const TypeText& t : kTypeTexts) {
        if (t.type == type) return &t;
    }
    return nullptr;
}

void LogWrongType(std::int32_t type) { DebugCustom::LogError(ResTypeName(type) + " is not the right res type"); }

// A null or empty field is the empty text: only a present text is deciphered.
std::optional<std::string> ReadEnciphered(StreamWrapper& stream, const char* field) {
    stage::NullableString text;
    if (!stream.ReadString(text)) {
        DebugCustom::LogError(std::string("resource record cut short at ") + field);
        return std::nullopt;
    }
    if (text.IsNull() || text.Value().empty()) return std::string();
    std::optional<std::string> plain = AESHelper::AESDecrypt(text.Value(), true);
    if (!plain) DebugCustom::LogError(std::string("resource record field ") + field + " does not decipher");
    return plain;
}

}  // namespace

std::int32_t ResInfo::CaclVersion(std::int32_t mainVersion, std::int32_t patchVersion) {
    return patchVersion + 1000 * mainVersion;
}

bool ResInfo::Load(StreamWrapper& stream) {
    std::optional<std::string> label = ReadEnciphered(stream, "type");
    if (!label) return false;
    std::optional<std::string> url = ReadEnciphered(stream, "url");
    if (!url) return false;
    std::optional<std::string> name = ReadEnciphered(stream, "name");
    if (!name) return false;
    std::int32_t version = 0;
    std::int32_t size = 0;
    std::uint32_t id = 0;
    std::uint32_t cacheFlags = 0;
    std::uint32_t extra = 0;
    stream.ReadInt(version);
    stream.ReadInt(size);
    stream.ReadUInt(id);
    stream.ReadUInt(cacheFlags);
    stream.ReadUInt(extra);
    if (stream.Failed()) {
        DebugCustom::LogError("resource record cut short at its numbers");
        return false;
    }
    std::optional<std::string> fakeUrl = ReadEnciphered(stream, "fake url");
    if (!fakeUrl) return false;

    iType = String2Type(*label);
    strUrl = StringHelper::ConvFileName(*url);
    strName = StringHelper::ToLowerInvariant(*name);
    iVersion = version;
    iSize = size;
    nResID = id;
    nCacheflags = cacheFlags;
    nResExr = extra;
    strFakeUrl = StringHelper::ConvFileName(*fakeUrl);
    return true;
}

void ResInfo::Save(StreamWrapper& stream) const {
    stream.WriteString(stage::NullableString(AESHelper::AESEncrypt(Type2String(iType), true)));
    stream.WriteString(stage::NullableString(AESHelper::AESEncrypt(strUrl, true)));
    stream.WriteString(stage::NullableString(AESHelper::AESEncrypt(strName, true)));
    stream.WriteInt(iVersion);
    stream.WriteInt(iSize);
    stream.WriteUInt(nResID);
    stream.WriteUInt(nCacheflags);
    stream.WriteUInt(nResExr);
    stream.WriteString(stage::NullableString(AESHelper::AESEncrypt(strFakeUrl, true)));
}

std::string ResInfo::Type2String(std::int32_t type) {
    if (const TypeText* t = FindType(type)) return std::string(t->label);
    LogWrongType(type);
    return std::string(kUnknownText);
}

ResType ResInfo::String2Type(std::string_view label) {
    for (const TypeText& t : kTypeTexts) {
        if (t.label == label) return t.type;
    }
    DebugCustom::LogError(std::string(label) + " is not the right res type");
    return eRT_UnKnown;
}

std::string ResInfo::GetPrefixString(std::string_view name) {
    const std::size_t pos = name.find('_');
    if (pos == std::string_view::npos) return std::string();
    return std::string(name.substr(0, pos + 1));
}

ResType ResInfo::PrefixString2Type(std::string_view name) {
    const std::string prefix = GetPrefixString(name);
    if (prefix.empty()) return eRT_UnKnown;
    for (const TypeText& t : kTypeTexts) {
        if (t.prefix == prefix) return t.type;
    }
    return eRT_UnKnown;
}

std::string ResInfo::Type2StringPrefix(std::int32_t type) {
    const TypeText* t = FindType(type);
    if (t != nullptr && t->prefixWritten) return std::string(t->prefix);
    LogWrongType(type);
    return std::string(kUnknownText);
}

void ResInfo::BuildCacheInfo(stage::SceneNode* persistCacheParentFolder, stage::SceneNode* noPersistCacheParentFolder,
                             const PrefabPoolSetting* setting) {
    if (m_CacheInfo) {
        DebugCustom::LogError("already created cache info ");
        return;
    }
    auto pool = std::make_shared<CachInfoPool>();
    pool->info.BuildCacheInfo(strName, persistCacheParentFolder, noPersistCacheParentFolder, setting);
    m_CacheInfo = std::move(pool);
}
