/*
 * Three enumerations with fixed numbers, so a value keeps its meaning when it is held as a plain
 * 32-bit integer.
 */
#pragma once
// The bone parts, part slots and part kinds of skeleton entities.

#include <cstdint>

enum eBone : std::int32_t {
    EB_none = 0,
    EB_back = 1,
    EB_hand_r = 2,
    EB_hand_l = 3,
    EB_shoulder_r = 4,
    EB_shoulder_l = 5,
    EB_Clothes = 6,
    EB_back_Zq = 7,
    // One past the last bone part: an array of 8 has a place for each value from 0 to 7.
    EB_MAX = 8,
};

enum eComponent : std::int32_t {
    eComponent_none = 0,
    eComponent_SkinMesh_body = 1,
    eComponent_SkinMesh_head = 2,
    eComponent_SkinMesh_Armor = 3,
    eComponent_SkinMesh_hand = 4,
    eComponent_Attatch_Armor = 5,
    eComponent_Attatch_Hand_l = 6,
    eComponent_Attatch_Hand_r = 7,
    eComponent_Attatch_shoulder_l = 8,
    eComponent_Attatch_Shoulder_r = 9,
    eComponent_Attatch_Effect = 10,
    eComponent_Attatch_Photo = 11,
    eComponent_Attatch_Ride_Link = 12,
    eComponent_Attatch_Wing = 13,
    // One past the last slot, to be moved up when one is added.
    eComponent_MAX = 14,
};

enum eComponentType : std::int32_t {
    eComponentType_unknown = 0,
    eComponentType_attach = 1,
    eComponentType_skinned = 2,
};
