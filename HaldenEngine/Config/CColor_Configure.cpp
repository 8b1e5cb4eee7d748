/*
 * Reads colour entries from XML into three maps keyed by the same id and answers lookups from
 * them, with a default for an unknown id. LoadXML checks an entry completely through ReadId and
 * ReadComponents before it stores anything, so an id is in all three maps or in none. The helpers
 * hand back an error text, empty on success, which LoadXML logs with the entry's position. The
 * table is one shared instance, built on first use, and lookups give defaults until LoadXML has
 * run.
 */
#include "HaldenEngine/Config/CColor_Configure.h"

#include <memory>

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Stage/runtime/TextFormat.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Json/JSON.h"
#include "Utilites/Text/XML.h"
#include "Utilites/Core/ResetRegistry.h"

namespace {

// The static is local to the function, so it exists as soon as anything asks for it, whatever the
// start-up order of other statics.
std::unique_ptr<CColor_Configure>& Holder() {
    static std::unique_ptr<CColor_Configure> instance;
    return instance;
}

std::string Quote(std::string_view text) {
    std::string out;
    // At most 80 bytes are quoted, which keeps a log line short when an attribute is very long.
    JSON::AppendQuoted(out, text.substr(0, 80));
    return out;
}

// The id of an entry; the reason it cannot be read, or empty.
std::string ReadId(const XML::Element& e, int32_t& id) {
    const stage::NullableString text = e.Attribute("id");
    if (text.IsNull()) return "the attribute \"id\" is missing";
    // Checked here although the id is what is read: LoadXML later takes the colour's value without
    // a null test. It also means that a repeated id without a colour ends the reading instead of
    // being passed over.
    if (e.Attribute("color").IsNull()) return "the attribute \"color\" is missing";
    if (!stage::TryParseInt32(text.Value(), id)) return "the id " + Quote(text.Value()) + " is not an integer";
    return {};
}

// Red, green and blue of "alpha,red,green,blue"; the reason they cannot be read, or empty.
std::string ReadComponents(const std::string& color, int32_t (&rgb)[3]) {
    const auto parts = stage::SplitView(color, ',');
    // Parts after the fourth are ignored.
    if (parts.size() < 4) return "the color " + Quote(color) + " has fewer than four parts";
    int32_t alpha = 0;
    // The alpha must be an integer, but its value is dropped and has no range check.
    if (!stage::TryParseInt32(parts[0], alpha)) return "the alpha of " + Quote(color) + " is not an integer";
    for (std::size_t i = 0; i < 3; ++i) {
        if (!stage::TryParseInt32(parts[i + 1], rgb[i])) return "a component of " + Quote(color) + " is not an integer";
        // The range matters beyond the colour itself: LoadXML uses each component divided by 16 as
        // an index into sixteen digits.
        if (rgb[i] < 0 || rgb[i] > 255) {
            return "the component " + stage::IntegerToString(rgb[i]) + " lies outside 0 to 255";
        }
    }
    return {};
}

}  // namespace

CColor_Configure& CColor_Configure::Instance() {
    if (!Holder()) {
        Holder() = std::make_unique<CColor_Configure>();
        // Runs for each table that is built, including one built after a reset.
        ResetRegistry::Register(&CColor_Configure::ResetInstance);
    }
    return *Holder();
}

// Destroys the table, so a reference taken from Instance() earlier must not be used afterwards.
void CColor_Configure::ResetInstance() { Holder().reset(); }

// Adds to what the maps already hold, so a second call keeps the colours of the first and warns
// about their ids.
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
    // Only direct children of the root are looked at, and other tags are skipped without a
    // message.
    for (const XML::Element& e : parsed.root->children) {
        if (e.tag != "configure") continue;
        // Counts from 1 and counts only configure elements, so the number in a message is not the
        // position among all children.
        ++index;
        const std::string where = "color.xml: configure " + stage::IntegerToString(index) + ": ";
        int32_t id = 0;
        std::string error = ReadId(e, id);
        if (!error.empty()) {
            DebugCustom::LogError(where + error);
            return;
        }
        // A repeated id is passed over before its colour is looked at.
        if (color_configure.ContainsKey(id)) {
            DebugCustom::LogWarning(stage::Format("The Color Has Add!|ID={0}|", id));
            continue;
        }
        int32_t rgb[3] = {0, 0, 0};
        error = ReadComponents(e.Attribute("color").Value(), rgb);
        if (!error.empty()) {
            DebugCustom::LogError(where + error);
            return;
        }
        const int32_t r = rgb[0];
        const int32_t g = rgb[1];
        const int32_t b = rgb[2];
        // From here on nothing is refused, and the three maps are filled together. That is why the
        // repeat check above needs to ask only this one.
        color_configure.Add(id, ARGBtoDWORD(0, r, g, b));
        static constexpr char kDigits[] = "0123456789ABCDEF";
        std::string tag = GlobleConfig::Color_Prefix();
        // Two hex digits for each component: 200 gives 12 and 8, so "C8"; 8 gives 0 and 8, so
        // "08". The colour "0,200,16,8" thus becomes C81008 between prefix and suffix.
        for (int32_t v : rgb) {
            tag += kDigits[v / 16];
            tag += kDigits[v % 16];
        }
        tag += GlobleConfig::Color_Suffix();
        m_colorstring_configure.Set(id, std::move(tag));
        m_color_configure.Set(id, stage::Colour{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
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
    // The default cannot be mistaken for a stored colour: the top byte of a stored one is 0, so a
    // stored white is 0x00FFFFFF.
    return rgb != nullptr ? *rgb : 0xFFFFFFFFu;
}

uint32_t CColor_Configure::ARGBtoDWORD(int32_t, int32_t r, int32_t g, int32_t b) {
    // The mask keeps a component out of its neighbours' bits: 256 counts as 0 and -1 as 255. For
    // 200, 16 and 8 the result is 0x00C81008.
    return (static_cast<uint32_t>(r) & 0xFFu) << 16 | (static_cast<uint32_t>(g) & 0xFFu) << 8 |
           (static_cast<uint32_t>(b) & 0xFFu);
}
