#include "HaldenEngine/Config/CColor_Configure.h"

#include <memory>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Utilites/DebugCustom.h"
#include "Utilites/GlobleConfig.h"
#include "Utilites/JSON.h"
#include "Utilites/XML.h"

namespace {

std::unique_ptr<CColor_Configure>& Holder() {
    static std::unique_ptr<CColor_Configure> instance;
    return instance;
}

std::string Quote(std::string_view text) {
    std::string out;
    JSON::AppendQuoted(out, text.substr(0, 80));
    return out;
}

// Why an entry could not be read, for the one error line; empty when it was read.
struct Entry {
    int32_t id = 0;
    int32_t rgb[3] = {0, 0, 0};
};

std::string ReadEntry(const XML::Element& e, Entry& out) {
    const stage::NullableString id = e.Attribute("id");
    const stage::NullableString color = e.Attribute("color");
    if (id.IsNull()) return "the attribute \"id\" is missing";
    if (color.IsNull()) return "the attribute \"color\" is missing";
    if (!stage::TryParseInt32(id.Value(), out.id)) return "the id " + Quote(id.Value()) + " is not an integer";
    const auto parts = stage::SplitView(color.Value(), ',');
    if (parts.size() < 4) return "the color " + Quote(color.Value()) + " has fewer than four parts";
    int32_t alpha = 0;
    if (!stage::TryParseInt32(parts[0], alpha)) return "the alpha of " + Quote(color.Value()) + " is not an integer";
    for (int i = 0; i < 3; ++i) {
        int32_t& v = out.rgb[i];
        if (!stage::TryParseInt32(parts[static_cast<std::size_t>(i) + 1], v)) {
            return "a component of " + Quote(color.Value()) + " is not an integer";
        }
        if (v < 0 || v > 255) return "the component " + stage::IntegerToString(v) + " lies outside 0 to 255";
    }
    return {};
}

}  // namespace

CColor_Configure& CColor_Configure::Instance() {
    if (!Holder()) Holder() = std::make_unique<CColor_Configure>();
    return *Holder();
}

void CColor_Configure::ResetInstance() { Holder().reset(); }

void CColor_Configure::LoadXML(const stage::NullableString& strContent) {
    if (strContent.IsNull()) {
        DebugCustom::LogError("color.xml: no text to read; every colour is the default");
        return;
    }
    const XML::Result parsed = XML::Read(strContent.Value());
    if (!parsed) {
        DebugCustom::LogError("color.xml: " + parsed.error);
        return;
    }
    int32_t index = 0;
    for (const XML::Element& e : parsed.root->children) {
        if (e.tag != "configure") continue;
        ++index;
        Entry entry;
        const std::string error = ReadEntry(e, entry);
        if (!error.empty()) {
            DebugCustom::LogError("color.xml: configure " + stage::IntegerToString(index) + ": " + error);
            return;
        }
        if (color_configure.ContainsKey(entry.id)) {
            DebugCustom::LogWarning(stage::Format("The Color Has Add!|ID={0}|", entry.id));
            continue;
        }
        const int32_t r = entry.rgb[0];
        const int32_t g = entry.rgb[1];
        const int32_t b = entry.rgb[2];
        color_configure.Add(entry.id, ARGBtoDWORD(0, r, g, b));
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string tag = GlobleConfig::Color_Prefix();
        for (int32_t v : entry.rgb) {
            tag += kDigits[v / 16];
            tag += kDigits[v % 16];
        }
        tag += GlobleConfig::Color_Suffix();
        m_colorstring_configure.Set(entry.id, std::move(tag));
        m_color_configure.Set(entry.id, stage::Colour{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                                                      static_cast<float>(b) / 255.0f, 1.0f});
    }
}

std::string CColor_Configure::getColorString(int32_t eColor) const {
    const std::string* tag = m_colorstring_configure.Find(eColor);
    return tag != nullptr ? *tag : GlobleConfig::Color_Default();
}

stage::Colour CColor_Configure::getColorex(int32_t eColor) const {
    const stage::Colour* colour = m_color_configure.Find(eColor);
    return colour != nullptr ? *colour : m_sNormColor;
}

uint32_t CColor_Configure::getColor(int32_t eColor) const {
    const uint32_t* rgb = color_configure.Find(eColor);
    return rgb != nullptr ? *rgb : 0xFFFFFFFFu;
}

uint32_t CColor_Configure::ARGBtoDWORD(int32_t, int32_t r, int32_t g, int32_t b) {
    return (static_cast<uint32_t>(r) & 0xFFu) << 16 | (static_cast<uint32_t>(g) & 0xFFu) << 8 |
           (static_cast<uint32_t>(b) & 0xFFu);
}
