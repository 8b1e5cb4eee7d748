/*
 * Copies the boneIndics setting into the holder in order, replacing the earlier indices.
 */
#include "HaldenEngine/Resource/IndexHolder.h"

#include "Stage/scene/SettingsReader.h"

void IndexHolder::ReadSettings(const stage::SettingsReader& settings) {
    const auto indices = settings.GetInts("boneIndics");
    boneIndics.assign(indices.begin(), indices.end());
}
