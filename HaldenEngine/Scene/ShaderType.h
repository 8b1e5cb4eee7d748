#pragma once
// The material kinds of the entities' material swap, by the numbers the
// callers pass. ST_ORIGIN is the model's own materials; ST_MAX means no kind.

#include <cstdint>

enum ShaderType : std::int32_t {
    ST_ORIGIN = 0,
    ST_DIFFUSE = 1,
    ST_OUTLINE = 2,
    ST_XRAY = 3,
    ST_TOONY = 4,
    ST_DISSOLVE = 5,
    ST_NOISE = 6,
    ST_TRANSPARENT = 7,
    ST_TOONYTRANSPARENT = 8,
    ST_UICOLORED = 9,
    ST_UIALPHACLIP = 10,
    ST_UISOFTCLIP = 11,
    ST_UIROUNDCLIP = 12,
    ST_UIPREMULTIPLIED = 13,
    ST_UIPREMULTIPLIEDALPHA = 14,
    ST_UIPREMULTIPLIEDSOFT = 15,
    ST_UIDEPTHPASS = 16,
    ST_UIFONT = 17,
    ST_UIFONTALPHACLIP = 18,
    ST_UIFONTSOFTCLIP = 19,
    ST_UITEXT = 20,
    ST_UITEXTALPHACLIP = 21,
    ST_UITEXTSOFTCLIP = 22,
    ST_PREMULTIPLIEDMASK = 23,
    ST_MAX = 24,
};
