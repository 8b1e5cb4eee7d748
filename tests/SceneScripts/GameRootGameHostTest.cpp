// The root script's game answers: at quit the current scene's navigation
// mesh leaves the navigation service, once.

#include "SceneScripts/GameRootGameHost.h"

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/Scene.h"
#include "Stage/nav/NavigationService.h"
#include "tests/Stage/nav/NavTestSupport.h"

namespace {

// Bakes the same ground twice, gives one instance to Scene and keeps the other as a bystander,
// then has the host remove the scene's. The service is reset before and after because its
// instances are shared by the whole process.
TEST(GameRootGameHostTest, QuittingRemovesTheScenesNavigationMeshOnce) {
    stage::NavigationService::ResetInstance();
    stage::NavigationService& nav = stage::NavigationService::GetInstance();
    stage::WalkableGeometry ground;
    navtest::AddQuad(ground, -5, -5, 5, 5);
    const stage::NavigationService::Instance other = nav.Add(navtest::Bake(ground));
    Scene::NavInstance = nav.Add(navtest::Bake(ground));
    ASSERT_TRUE(Scene::NavInstance.Valid());

    GameRootGameHost host;
    host.RemoveNavInstance();
    EXPECT_FALSE(Scene::NavInstance.Valid());
    EXPECT_EQ(nav.InstanceCount(), 1u);
    EXPECT_TRUE(nav.Contains(other)) << "only the scene's own mesh goes";
    // Scene's handle is invalid by now, so a repeated call has to leave the bystander in place.
    host.RemoveNavInstance();
    EXPECT_EQ(nav.InstanceCount(), 1u);
    stage::NavigationService::ResetInstance();
}

}  // namespace
