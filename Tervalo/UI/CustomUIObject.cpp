/*
 * Reads one entry's name and template from the settings; Loaded is not a setting and starts as
 * false.
 */
#include "Tervalo/UI/CustomUIObject.h"

#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/UI/UITemplateSetting.h"

CustomUIObject CustomUIObject::Read(const stage::SettingsReader& s) {
    CustomUIObject r;
    r.ObjName = s.GetString("ObjName");
    r.ObjPrefab = UITemplateSetting::Read(s, s.GetString("ObjPrefab"));
    return r;
}
