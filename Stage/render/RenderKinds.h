#pragma once
// The render module's node kinds and bundle formats, and the reset of its
// shared state for tests.
//
// Kinds: render.camera, render.light, render.surface, render.skinned,
// render.terrain, render.particles, render.projector, render.sky,
// render.mesh_combiner. Bundle formats: stage.mesh/1 (a GeometryBuffer),
// stage.material/1 (a Material, textures from image entries of the same
// bundle), stage.shader/1 (a ShaderInfo, also added to the ShaderCatalog).
//
// The engine rules this module fixes (tested in tests/Stage/render):
//   - camera space looks along -z, and the projection for rendering into a
//     texture is the projection unchanged;
//   - float colours become bytes clamped to 0..1, times 255, rounded half to
//     even;
//   - image files run from the top row, textures from the bottom row;
//   - the smoothed frame delta is s += (delta - s) x 0.2 from the first
//     delta;
//   - decoded images are capped at 8,192 per side and 64 M pixels.

namespace stage {

class ComponentFactory;

class RenderKinds {
public:
    static void Register(ComponentFactory& factory);
    static void Register();
    static void RegisterFormats();
    // Catalogue, settings, tables, pools, active target, draws, listeners.
    static void ResetShared();
};

}  // namespace stage
