/*
 * Reads an asset's named templates into a list, in entry order, leaving out those that come back
 * null.
 */
#include "Tervalo/UI/UIHolder.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/UI/UITemplateSetting.h"

void UIHolder::ReadSettings(const stage::SettingsReader& s) {
    ObjPrefabs.clear();
    for (const std::string& entry : s.GetStrings("ObjPrefabs")) {
        if (auto t = UITemplateSetting::Read(s, entry)) ObjPrefabs.push_back(std::move(t));
    }
}
