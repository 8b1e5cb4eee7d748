#pragma once
// The colour table of color.xml: for each colour id a packed RGB number, the
// rich-text tag that labels read inside their text ("[C81008]") and a colour
// of four floats. Filled once at start-up, before Common.xml; an id without a
// colour gives the defaults (white).
//
// Reading stops at the first entry that cannot be read (a missing attribute,
// an id that is not an int, fewer than four colour parts, a component outside
// 0 to 255); the entries before it stay. The first entry of an id wins.

#include <cstdint>
#include <string>

#include "HaldenEngine/Config/ColorConfigure.h"
#include "Stage/math/Colour.h"
#include "Stage/runtime/NullableString.h"
#include "Stage/runtime/OrderedMap.h"

class CColor_Configure {
public:
    static CColor_Configure& Instance();
    // Tests only: the next Instance() is a fresh, empty table.
    static void ResetInstance();

    // The default colour: opaque white.
    static inline const stage::Colour m_sNormColor = stage::Colour::White();

    // Reads the text of "color.xml" (null when the file was not loaded).
    void LoadXML(const stage::NullableString& strContent);

    // The rich-text tag of the id; GlobleConfig's default tag ("[ffffff]")
    // when the id has none.
    std::string getColorString(int32_t eColor) const;
    // The colour of the id, or m_sNormColor.
    stage::Colour getColorex(int32_t eColor) const;
    // The packed 0x00RRGGBB of the id, or 0xFFFFFFFF.
    uint32_t getColor(int32_t eColor) const;

    // (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF); the alpha is ignored.
    static uint32_t ARGBtoDWORD(int32_t a, int32_t r, int32_t g, int32_t b);

    stage::OrderedMap<int32_t, uint32_t> color_configure;
    stage::OrderedMap<int32_t, std::string> m_colorstring_configure;
    stage::OrderedMap<int32_t, stage::Colour> m_color_configure;
};
