/*
 * Recolours the rendered picture through a 3D colour table. OnPostEffect makes sure a table
 * exists, from lutTexture if Convert accepts it and otherwise the identity table, then blits
 * through the material; without 3D texture support it copies the picture unchanged. Convert and
 * SetIdentityLut both replace converted3DLut and share its cell order: x fastest, then y, then z.
 */
#include "HaldenEngine/Scene/ColorGrading.h"

#include <cmath>
#include <vector>

#include "Stage/render/Material.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderCapabilities.h"
#include "Stage/render/RenderTarget.h"
#include "Stage/render/ShaderCatalog.h"
#include "Stage/render/VolumeTable.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

void ColorGrading::ReadSettings(const stage::SettingsReader& s) { shader = s.GetString("shader", shader); }

void ColorGrading::OnCreated() {
    const bool supported = !shader.empty() && stage::ShaderCatalog::GetInstance().Peek(shader) != nullptr;
    if (!stage::RenderCapabilities::GetInstance().supportsImageEffects || !supported) SetEnabled(false);
}

// Built on first use from the shader name held then; a later change of shader does not reach an
// existing material.
const std::shared_ptr<stage::Material>& ColorGrading::material() {
    // The material lives with the component only: it is never shown or saved.
    if (!m_Material) m_Material = std::make_shared<stage::Material>(shader, "ColorGrading");
    return m_Material;
}

bool ColorGrading::ValidDimensions(const stage::PixelImage* strip) {
    if (strip == nullptr) return false;
    // A table of side d is laid out as d slices of d x d side by side, so a strip 256 wide needs
    // height 16.
    return strip->Height() == static_cast<int>(std::floor(std::sqrt(static_cast<double>(strip->Width()))));
}

void ColorGrading::Convert(const stage::PixelImage* temp2DTex, const std::string& path) {
    if (temp2DTex == nullptr) {
        DebugCustom::LogError("Couldn't color correct with 3D LUT texture. Image Effect will be disabled.");
        return;
    }
    if (!ValidDimensions(temp2DTex)) {
        DebugCustom::LogWarning("The given 2D texture " + temp2DTex->Name() + " cannot be used as a 3D LUT.");
        basedOnTempTex.clear();
        return;
    }
    const int d = temp2DTex->Height();
    const std::vector<stage::Colour> strip = temp2DTex->GetPixels();
    std::vector<stage::Colour> cells(static_cast<std::size_t>(d) * d * d);
    for (int z = 0; z < d; ++z) {
        for (int y = 0; y < d; ++y) {
            for (int x = 0; x < d; ++x) {
                // Rows are flipped, so y = 0 comes from the last row. With d = 16, the cell x 3, y
                // 0, z 2 takes row 15, column 35 and lands at index 515.
                const std::size_t row = static_cast<std::size_t>(d - 1 - y);
                const std::size_t column = static_cast<std::size_t>(z * d + x);
                cells[(static_cast<std::size_t>(z) * d + y) * d + x] = strip[row * temp2DTex->Width() + column];
            }
        }
    }
    converted3DLut = std::make_shared<stage::VolumeTable>(d, d, d, false);
    converted3DLut->SetPixels(cells);
    converted3DLut->Apply();
    basedOnTempTex = path;
}

void ColorGrading::SetIdentityLut() {
    const int d = kIdentitySide;
    std::vector<stage::Colour> cells;
    cells.reserve(static_cast<std::size_t>(d) * d * d);
    const auto f = static_cast<float>(d - 1);
    for (int z = 0; z < d; ++z) {
        for (int y = 0; y < d; ++y) {
            // Dividing by d - 1 puts the end cells on exactly 0 and 1, so looking a colour up
            // gives it back.
            for (int x = 0; x < d; ++x) cells.push_back(stage::Colour{x / f, y / f, z / f, 1.0f});
        }
    }
    converted3DLut = std::make_shared<stage::VolumeTable>(d, d, d, false);
    converted3DLut->SetPixels(cells);
    converted3DLut->Apply();
    basedOnTempTex.clear();
}

void ColorGrading::OnPostEffect(stage::RenderTarget& source, stage::RenderTarget& destination) {
    if (!converted3DLut && lutTexture) Convert(lutTexture.get(), "");
    const stage::RenderCapabilities& caps = stage::RenderCapabilities::GetInstance();
    if (!caps.supports3DTextures) {
        stage::RenderTarget::Blit(source, &destination);
        return;
    }
    // After a refused strip this also keeps Convert from being tried again on the next frame.
    if (!converted3DLut) SetIdentityLut();
    converted3DLut->SetWrap(stage::TextureWrap::Clamp);
    const auto d = static_cast<float>(converted3DLut->Width());
    const std::shared_ptr<stage::Material>& m = material();
    // Scale and offset map 0..1 onto the span between the first and last cell centres: with d =
    // 16, 0 goes to 0.03125 and 1 to 0.96875.
    m->SetFloat("_Scale", (d - 1.0f) / d);
    m->SetFloat("_Offset", 1.0f / (2.0f * d));
    m->SetTexture("_ClutTex", converted3DLut);
    stage::RenderTarget::Blit(source, &destination, m, caps.colourSpace == stage::ColourSpace::Linear ? 1 : 0);
}
