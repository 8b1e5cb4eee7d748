#include "Tervalo/Camera/CameraKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Camera/CameraZoom.h"
#include "Tervalo/Camera/GameMainCamera.h"

void CameraKinds::Register(stage::ComponentFactory& factory) {
    factory.RegisterIfAbsent<GameMainCamera>("GameMainCamera");
    factory.RegisterIfAbsent<CameraZoom>("CameraZoom");
}
