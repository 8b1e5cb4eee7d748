/*
 * Converts a generated map's settings to and from JSON and applies them to the running scene. The
 * read and write helpers come in pairs that share their key names, so a field has to change in
 * both. ApplyMapMeshData stores the callback and has ApplyTexture request the layer textures; the
 * answer arrives in OnTextureLoaded, which sets the main light and the scene's look and then hands
 * the textures to the callback. A request that cannot be made takes the same path with a null
 * resource.
 */
#include "HaldenEngine/Scene/AutoGenMapInfo.h"

#include "HaldenEngine/Resource/LightMapResource.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResType.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Config/GlobleConfig.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

json Json(const stage::Colour& c) { return json::array({c.r, c.g, c.b, c.a}); }
json Json(const stage::Vector4& v) { return json::array({v.x, v.y, v.z, v.w}); }

// A nested object's reader; an entry of another kind is logged and read as empty.
stage::SettingsReader Nested(const stage::SettingsReader& s, std::string_view key, const json& empty,
                             const std::string& context) {
    // A missing key is read as empty without a log entry; only a present value of another kind is
    // reported.
    const json* raw = s.Raw(key);
    if (raw != nullptr && !raw->is_object()) {
        stage::LogSink::Write(stage::LogLevel::Error, context + ": " + std::string(key) + " is not an object");
        raw = nullptr;
    }
    // The caller supplies empty, so it outlives the returned reader, and either branch gives a
    // reader over a document that still exists.
    return stage::SettingsReader(raw != nullptr ? *raw : empty, nullptr, context + "/" + std::string(key));
}

// Each fallback is the struct's own initial value, so an absent key keeps the default and the
// defaults are written down in one place only.
RenderSettingInfo ReadRender(const stage::SettingsReader& s) {
    RenderSettingInfo r;
    r.m_nTerrainLightIndex = s.GetInt("m_nTerrainLightIndex", r.m_nTerrainLightIndex);
    r.m_colorAmbientLight = s.GetColour("m_colorAmbientLight", r.m_colorAmbientLight);
    r.m_fFlareStrength = s.GetFloat("m_fFlareStrength", r.m_fFlareStrength);
    r.m_bFog = s.GetBool("m_bFog", r.m_bFog);
    r.m_FogColor = s.GetColour("m_FogColor", r.m_FogColor);
    r.m_fFogDensity = s.GetFloat("m_fFogDensity", r.m_fFogDensity);
    r.m_fFogEndDistance = s.GetFloat("m_fFogEndDistance", r.m_fFogEndDistance);
    r.m_fogMode = static_cast<std::uint16_t>(s.GetInt("m_fogMode", r.m_fogMode));
    r.m_fFogStartDistance = s.GetFloat("m_fFogStartDistance", r.m_fFogStartDistance);
    r.m_fHaloStrength = s.GetFloat("m_fHaloStrength", r.m_fHaloStrength);
    return r;
}

json WriteRender(const RenderSettingInfo& r) {
    return {{"m_nTerrainLightIndex", r.m_nTerrainLightIndex}, {"m_colorAmbientLight", Json(r.m_colorAmbientLight)},
            {"m_fFlareStrength", r.m_fFlareStrength},         {"m_bFog", r.m_bFog},
            {"m_FogColor", Json(r.m_FogColor)},               {"m_fFogDensity", r.m_fFogDensity},
            {"m_fFogEndDistance", r.m_fFogEndDistance},       {"m_fogMode", r.m_fogMode},
            {"m_fFogStartDistance", r.m_fFogStartDistance},   {"m_fHaloStrength", r.m_fHaloStrength}};
}

LightInfo ReadLight(const json& doc, const std::string& context) {
    LightInfo info;
    const json empty = json::object();
    // An entry that is not an object still yields a light, made of defaults, so the entries after
    // it keep their positions. That matters because ApplyLight takes the first one as the main
    // light.
    const stage::SettingsReader s(doc.is_object() ? doc : empty, nullptr, context);
    const stage::SettingsReader l = Nested(s, "lightData", empty, context);
    LightInfo::LightData& d = info.lightData;
    d.m_quat = l.GetVector4("m_quat", d.m_quat);
    d.m_Color = l.GetColour("m_Color", d.m_Color);
    d.m_fIntensity = l.GetFloat("m_fIntensity", d.m_fIntensity);
    // The reader deals in int, so the unsigned default goes through int and back. The two casts
    // cancel out: 0xFFFFFFFF is passed as -1 and returns as 0xFFFFFFFF.
    d.m_uCookie = static_cast<std::uint32_t>(l.GetInt("m_uCookie", static_cast<int>(d.m_uCookie)));
    d.m_uCookieSize = static_cast<std::uint32_t>(l.GetInt("m_uCookieSize", static_cast<int>(d.m_uCookieSize)));
    d.m_uCullMask = l.GetInt("m_uCullMask", d.m_uCullMask);
    d.m_uLightMode = static_cast<std::uint32_t>(l.GetInt("m_uLightMode", static_cast<int>(d.m_uLightMode)));
    const stage::SettingsReader sh = Nested(s, "shadowData", empty, context);
    LightInfo::ShadowData& w = info.shadowData;
    w.m_uShadowMode = static_cast<std::uint16_t>(sh.GetInt("m_uShadowMode", w.m_uShadowMode));
    w.m_fShadowStrength = sh.GetFloat("m_fShadowStrength", w.m_fShadowStrength);
    w.m_fShadowBias = sh.GetFloat("m_fShadowBias", w.m_fShadowBias);
    w.m_fSoftness = sh.GetFloat("m_fSoftness", w.m_fSoftness);
    w.m_fSoftnessFade = sh.GetFloat("m_fSoftnessFade", w.m_fSoftnessFade);
    return info;
}

json WriteLight(const LightInfo& info) {
    const LightInfo::LightData& d = info.lightData;
    const LightInfo::ShadowData& w = info.shadowData;
    return {{"lightData",
             {{"m_quat", Json(d.m_quat)},
              {"m_Color", Json(d.m_Color)},
              {"m_fIntensity", d.m_fIntensity},
              {"m_uCookie", d.m_uCookie},
              {"m_uCookieSize", d.m_uCookieSize},
              {"m_uCullMask", d.m_uCullMask},
              {"m_uLightMode", d.m_uLightMode}}},
            {"shadowData",
             {{"m_uShadowMode", w.m_uShadowMode},
              {"m_fShadowStrength", w.m_fShadowStrength},
              {"m_fShadowBias", w.m_fShadowBias},
              {"m_fSoftness", w.m_fSoftness},
              {"m_fSoftnessFade", w.m_fSoftnessFade}}}};
}

AutoSceneCfgInfo ReadCfg(const stage::SettingsReader& s, const std::string& context) {
    AutoSceneCfgInfo c;
    c.m_iWidth = s.GetInt("m_iWidth", c.m_iWidth);
    c.m_iBorderWidth = s.GetInt("m_iBorderWidth", c.m_iBorderWidth);
    c.m_fSquareWidth = s.GetFloat("m_fSquareWidth", c.m_fSquareWidth);
    c.m_fRandomFillPercent = s.GetFloat("m_fRandomFillPercent", c.m_fRandomFillPercent);
    c.WalkableGridExpandWidth = s.GetInt("WalkableGridExpandWidth", c.WalkableGridExpandWidth);
    c.m_lstResIDs = s.GetInts("m_lstResIDs");
    c.GroundResIDs = s.GetInts("GroundResIDs");
    if (const json* groups = s.Raw("BorderGroupResIDs"); groups != nullptr && groups->is_array()) {
        for (const json& g : *groups) {
            BorderRes group;
            if (g.is_object()) group.ResIDs = stage::SettingsReader(g, nullptr, context).GetInts("ResIDs");
            // A group is added even for an entry that is not an object, so group indices match the
            // document: [{"ResIDs": [7, 8]}, 5] gives two groups, {7, 8} and an empty one.
            c.BorderGroupResIDs.push_back(std::move(group));
        }
    }
    c.m_lstHeightCmp = s.GetFloats("m_lstHeightCmp");
    c.Is2DDungeon = s.GetBool("Is2DDungeon", c.Is2DDungeon);
    c.DungeonMapCfgIndex = s.GetInt("DungeonMapCfgIndex", c.DungeonMapCfgIndex);
    // The size is read as a pair of floats and cut toward zero, so 64.9 becomes 64. A float holds
    // whole numbers exactly up to 16777216, far enough for the defaults to survive the trip at
    // ordinary map sizes.
    const stage::Vector2 size = s.GetVector2("MapSize", {static_cast<float>(c.MapSize.x), static_cast<float>(c.MapSize.y)});
    c.MapSize = {static_cast<std::int32_t>(size.x), static_cast<std::int32_t>(size.y)};
    c.RoomCount = s.GetInt("RoomCount", c.RoomCount);
    c.HallwaysRate = s.GetFloat("HallwaysRate", c.HallwaysRate);
    return c;
}

json WriteCfg(const AutoSceneCfgInfo& c) {
    json groups = json::array();
    // The inner braces form a key and value pair and the outer ones an object, so each group is
    // stored as {"ResIDs": [...]}, the form ReadCfg looks for. An empty group is written too,
    // which keeps the indices.
    for (const BorderRes& g : c.BorderGroupResIDs) groups.push_back({{"ResIDs", g.ResIDs}});
    return {{"m_iWidth", c.m_iWidth},
            {"m_iBorderWidth", c.m_iBorderWidth},
            {"m_fSquareWidth", c.m_fSquareWidth},
            {"m_fRandomFillPercent", c.m_fRandomFillPercent},
            {"WalkableGridExpandWidth", c.WalkableGridExpandWidth},
            {"m_lstResIDs", c.m_lstResIDs},
            {"GroundResIDs", c.GroundResIDs},
            {"BorderGroupResIDs", groups},
            {"m_lstHeightCmp", c.m_lstHeightCmp},
            {"Is2DDungeon", c.Is2DDungeon},
            {"DungeonMapCfgIndex", c.DungeonMapCfgIndex},
            {"MapSize", json::array({c.MapSize.x, c.MapSize.y})},
            {"RoomCount", c.RoomCount},
            {"HallwaysRate", c.HallwaysRate}};
}

}  // namespace

// Only a document that is not an object gives nullopt; damage further down costs just the value
// concerned.
std::optional<AutoGenMapInfo> AutoGenMapInfo::FromJson(const json& doc, const std::string& context) {
    if (!doc.is_object()) {
        stage::LogSink::Write(stage::LogLevel::Error, context + ": a settings asset is a JSON object");
        return std::nullopt;
    }
    const json empty = json::object();
    const stage::SettingsReader s(doc, nullptr, context);
    AutoGenMapInfo info;
    info.name = s.GetString("name");
    info.m_iLayerTextureResID = s.GetInt("m_iLayerTextureResID", info.m_iLayerTextureResID);
    // Presence is kept apart from content. Without the key the optional stays empty and
    // ApplyRenderring leaves the scene's look alone; with a key of the wrong kind it holds the
    // defaults, and those are applied.
    if (s.Has("m_RenderInfo")) info.m_RenderInfo = ReadRender(Nested(s, "m_RenderInfo", empty, context));
    if (const json* lights = s.Raw("m_lightData"); lights != nullptr && lights->is_array()) {
        for (const json& l : *lights) info.m_lightData.push_back(ReadLight(l, context + "/m_lightData"));
    }
    if (s.Has("m_autoSceneCfgInfo")) {
        info.m_autoSceneCfgInfo = ReadCfg(Nested(s, "m_autoSceneCfgInfo", empty, context), context);
    }
    return info;
}

json AutoGenMapInfo::ToJson() const {
    json lights = json::array();
    for (const LightInfo& l : m_lightData) lights.push_back(WriteLight(l));
    json doc = {{"name", name}, {"m_iLayerTextureResID", m_iLayerTextureResID}, {"m_lightData", lights}};
    // The optional parts are written only when held, so reading the document back leaves the same
    // ones empty. The callback and the loaded resource belong to the running session and are not
    // written.
    if (m_RenderInfo) doc["m_RenderInfo"] = WriteRender(*m_RenderInfo);
    if (m_autoSceneCfgInfo) doc["m_autoSceneCfgInfo"] = WriteCfg(*m_autoSceneCfgInfo);
    return doc;
}

void AutoGenMapInfo::ApplyMapMeshData(CallbackMapinfoLoade callback) {
    // The callback has to be stored before the request, because OnTextureLoaded reads it whenever
    // the load answers, which might be before ApplyTexture returns.
    m_callback = std::move(callback);
    // With neither a request nor a callback nothing more happens: the light and the scene's look
    // stay as they were.
    if (ApplyTexture() || !m_callback) return;
    // Without its layer textures the map would wait for ever: it is built
    // at once with every layer off.
    stage::LogSink::Write(stage::LogLevel::Error,
                          "layer textures " + std::to_string(m_iLayerTextureResID) + " cannot be requested");
    OnTextureLoaded(nullptr);
}

// The load callback captures this, so the object must stay at its address until the answer comes.
// FromJson returns by value; put the result in its lasting place before applying it.
bool AutoGenMapInfo::ApplyTexture() {
    // The resource of an earlier call is released first, so applying again does not hold two. If
    // the new request then fails, m_resLightMap stays null.
    if (m_resLightMap) {
        ResourceManagerFactory::UnLoadResource(m_resLightMap);
        m_resLightMap.reset();
    }
    // The sign test must come before the cast below: the default id -1 would turn into 4294967295
    // and be looked up as a real id.
    if (ResourceManagerFactory::GetManager(eRT_LightMap) == nullptr || m_iLayerTextureResID < 0) return false;
    const auto descriptor = ResInfosResource::GetResInfo(static_cast<std::uint32_t>(m_iLayerTextureResID));
    if (!descriptor) return false;
    // The asset lives in its holder for the whole session.
    m_resLightMap = ResourceManagerFactory::LoadResource(
        descriptor, ResourceLoadedCallBack([this](const std::shared_ptr<Resource>& res) { OnTextureLoaded(res); }));
    return m_resLightMap != nullptr;
}

void AutoGenMapInfo::OnTextureLoaded(const std::shared_ptr<Resource>& res) {
    // Light and look come before the callback, so whatever it builds already finds them set.
    ApplyLight();
    ApplyRenderring();
    // A null resource and one of another type both end as a null pointer here, and the callback
    // then gets an empty list, which it must accept.
    const auto layers = std::dynamic_pointer_cast<LightMapResource>(res);
    Textures textures;
    if (layers && layers->HasTex()) textures.assign(layers->GetTex().begin(), layers->GetTex().end());
    // The callback is not cleared after the call, so it runs again for each later answer until
    // ApplyMapMeshData replaces it.
    if (m_callback) m_callback(this, textures);
}

void AutoGenMapInfo::ApplyLight() const {
    // Without a stored light, or without a main light in the scene, the current lighting is left
    // untouched. Entries after the first are kept for ToJson but not applied here.
    if (m_lightData.empty()) return;
    stage::LightSource* light = GlobleConfig::s_MainLight.Get();
    if (light == nullptr) return;
    const LightInfo& first = m_lightData.front();
    light->SetShadowBias(first.shadowData.m_fShadowBias);
    // The stored number is taken directly as the enumerator, so existing assets depend on the
    // numbering of ShadowKind; the same goes for LightRenderMode below and FogMode in
    // ApplyRenderring.
    light->SetShadows(static_cast<stage::ShadowKind>(first.shadowData.m_uShadowMode));
    light->SetShadowStrength(first.shadowData.m_fShadowStrength);
    light->SetIntensity(first.lightData.m_fIntensity);
    light->SetRenderMode(static_cast<stage::LightRenderMode>(first.lightData.m_uLightMode));
    if (stage::SceneNode* node = light->Node()) {
        const stage::Vector4& q = first.lightData.m_quat;
        // The rotation is local, so the light's final direction also depends on its parent node.
        node->GetPlacement().SetLocalRotation(stage::Rotation(q.x, q.y, q.z, q.w));
    }
    light->SetColour(first.lightData.m_Color);
    // The mask is the fixed constant; the asset's m_uCullMask is read and written but has no
    // effect here.
    light->SetCullingMask(kMainLightCullingMask);
}

void AutoGenMapInfo::ApplyRenderring() const {
    if (!m_RenderInfo) return;
    const RenderSettingInfo& r = *m_RenderInfo;
    // The look is one shared object, so the asset applied last wins and nothing restores the
    // earlier values.
    stage::SceneLook& look = stage::SceneLook::GetInstance();
    look.fog = r.m_bFog;
    look.ambientLight = r.m_colorAmbientLight;
    look.fogColour = r.m_FogColor;
    look.fogDensity = r.m_fFogDensity;
    look.fogEnd = r.m_fFogEndDistance;
    look.fogStart = r.m_fFogStartDistance;
    look.flareStrength = r.m_fFlareStrength;
    look.haloStrength = r.m_fHaloStrength;
    look.fogMode = static_cast<stage::FogMode>(r.m_fogMode);
}
