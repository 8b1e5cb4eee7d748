/*
 * Registers the development components under their kind names, each with a factory that decides at
 * creation what to build. If DeveloperTools allows the kind, the real component is made; otherwise
 * a DeveloperStandIn takes its place and answers the same method names, so calls by name still
 * find an entry.
 */
#include "SceneScripts/DevTools/DeveloperKinds.h"

#include "HaldenEngine/Scene/TervaloGizmosCircle.h"
#include "MapGenerator/MyMapGenerator.h"
#include "SceneScripts/DevTools/AloneRoamCameraCtrl.h"
#include "SceneScripts/DevTools/AloneRoamMainPlayerAI.h"
#include "SceneScripts/DevTools/AloneRoamMapMarkCtrl.h"
#include "SceneScripts/DevTools/FreelookCamera.h"
#include "SceneScripts/DevTools/SkillEditor.h"
#include "Stage/core/MethodTable.h"
#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Environment/RadiaBlur.h"
#include "Tervalo/Settings/ET_CreateGrid.h"
#include "Utilites/Config/DeveloperTools.h"

namespace {

// `operations` are the names the component answers by name; the stand-in
// answers the same ones.
template <class T>
void RegisterDeveloper(stage::ComponentFactory& factory, const std::string& kind,
                       std::vector<std::string> operations = {}) {
    // Kind and operations are captured by value because the factory runs after this call has
    // returned. Permission is asked anew for each component made.
    factory.Register(kind, [kind, operations]() -> std::shared_ptr<stage::NodeComponent> {
        if (DeveloperTools::Allow(kind)) return std::make_shared<T>();
        return std::make_shared<DeveloperStandIn>(kind, operations);
    });
}

}  // namespace

void DeveloperStandIn::RegisterMethods(stage::MethodTable& methods) {
    for (const std::string& operation : operations_) {
        methods.Add(operation, std::function<void()>([entry = kind_ + "." + operation] {
                        DeveloperTools::Allow(entry);
                    }));
    }
}

void DeveloperKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("DeveloperKinds")) return;
    RegisterDeveloper<MyMapGenerator>(factory, "MyMapGenerator", {"GenerateMap"});
    RegisterDeveloper<FreelookCamera>(factory, "FreelookCamera");
    RegisterDeveloper<TervaloGizmosCircle>(factory, "TervaloGizmosCircle");
    RegisterDeveloper<AloneRoamMainPlayerAI>(factory, "AloneRoamMainPlayerAI");
    RegisterDeveloper<AloneRoamMapMarkCtrl>(factory, "AloneRoamMapMarkCtrl");
    RegisterDeveloper<AloneRoamCameraCtrl>(factory, "AloneRoamCameraCtrl");
    RegisterDeveloper<SkillEditor>(factory, "SkillEditor");
    RegisterDeveloper<ET_CreateGrid>(factory, "ET_CreateGrid", {"CreateObject"});
    RegisterDeveloper<RadiaBlur>(factory, "RadiaBlur", {"GetCapture", "DoCamp"});
}
