/*
 * Loads the cut-scene references from the settings and passes each one, by reference, to a
 * visitor.
 */
#include "HaldenEngine/CutScene/CutSceneHolder.h"

#include "Stage/scene/SettingsReader.h"

void CutSceneHolder::ReadSettings(const stage::SettingsReader& s) { CutScenes = s.GetNodeRefs("CutScenes"); }

void CutSceneHolder::VisitReferences(stage::ReferenceVisitor& visitor) {
    for (stage::NodeRef& ref : CutScenes) visitor.Visit(ref);
}
