/*
 * Turns lights, materials and the light-map table into text lines that tests can compare. The
 * static methods read the state at the moment of the call and need no recorder. An instance built
 * on a frame loop also runs Capture in the render phase and stores the text of LightMaps whenever
 * the table's replacement count has moved.
 */
#include "Stage/testkit/RenderRecorder.h"

#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/Material.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/render/Texture.h"
#include "Stage/runtime/NumberText.h"
#include "Stage/scene/SceneNode.h"

#include <fmt/format.h>

namespace stage {

namespace {
std::string NameOf(const std::shared_ptr<Texture>& t) { return t ? t->Name() : "-"; }
}  // namespace

RenderRecorder::RenderRecorder(FrameLoop& loop) : loop_(&loop), loopAlive_(loop.AliveToken()) {
    // Starting from the current count keeps a table installed before the recorder existed out of
    // the history.
    seenReplacements_ = LightMapTable::GetInstance().Replacements();
    // The handler captures this, which is why the recorder cannot be copied and must remove the
    // handler when it dies.
    handler_ = loop.AddHandler(FramePhase::Render, [this] { Capture(); }, 1000, "render recorder");
}

RenderRecorder::~RenderRecorder() {
    // A default-made recorder has no loop, and an expired token means the loop died first; neither
    // may be called.
    if (loop_ && !loopAlive_.expired()) loop_->RemoveHandler(handler_);
}

void RenderRecorder::Capture() {
    const std::size_t now = LightMapTable::GetInstance().Replacements();
    // The count is compared, not the content: installing an equal table again adds an entry, while
    // two replacements between captures add just one.
    if (now == seenReplacements_) return;
    seenReplacements_ = now;
    history_.push_back(LightMaps());
}

std::vector<std::string> RenderRecorder::Lights(const SceneNode& root) {
    std::vector<std::string> out;
    for (const LightSource* l : LightSource::OnNodeAndChildren(root, true)) {
        // Type and shadows are printed as enum numbers, and the mask as eight hex digits, so bit 8
        // alone reads 00000100.
        out.push_back(fmt::format("{}: {} colour={} intensity={} range={} mask={:08X} shadows={}", l->Node()->Path(),
                                  static_cast<int>(l->Type()), l->GetColour().ToHex(true), FloatToString(l->Intensity()),
                                  FloatToString(l->Range()), l->CullingMask(), static_cast<int>(l->Shadows())));
    }
    return out;
}

std::string RenderRecorder::DescribeMaterial(const Material& m) {
    return fmt::format("{} shader={} queue={} _MainTex={} _Color={}", m.Name(), m.Shader(), m.RenderQueue(),
                       m.MainTextureName().empty() ? "-" : m.MainTextureName(), m.MainColour().ToHex(true));
}

std::vector<std::string> RenderRecorder::Materials(const SurfaceRenderer& r) {
    std::vector<std::string> out;
    // An empty slot still gives a line, so the index of a line is the index of its material slot.
    for (const auto& m : r.SharedMaterials()) out.push_back(m ? DescribeMaterial(*m) : "-");
    return out;
}

std::string RenderRecorder::LightMaps() {
    const auto& table = LightMapTable::GetInstance();
    // An empty table leaves just the mode, such as "mode=0".
    std::string out = fmt::format("mode={}", static_cast<int>(table.Mode()));
    for (const auto& e : table.Entries()) {
        out += fmt::format(" [{}|{}|{}]", NameOf(e.colour), NameOf(e.direction), NameOf(e.shadowMask));
    }
    return out;
}

}  // namespace stage
