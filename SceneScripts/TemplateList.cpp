/*
 * Takes the list of template names from the component's settings.
 */
#include "SceneScripts/TemplateList.h"

#include "Stage/scene/SettingsReader.h"

void TemplateList::ReadSettings(const stage::SettingsReader& s) { templates = s.GetStrings("templates"); }
