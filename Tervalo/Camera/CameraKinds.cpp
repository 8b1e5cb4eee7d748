/*
 * Registers two component types with the factory; the FirstTime check makes a repeated call return
 * before either is added.
 */
#include "Tervalo/Camera/CameraKinds.h"

#include "Stage/scene/ComponentFactory.h"
#include "Tervalo/Camera/CameraZoom.h"
#include "Tervalo/Camera/GameMainCamera.h"

void CameraKinds::Register(stage::ComponentFactory& factory) {
    if (!factory.FirstTime("CameraKinds")) return;
    factory.Register<GameMainCamera>("GameMainCamera");
    factory.Register<CameraZoom>("CameraZoom");
}
