#pragma once
// The game's pool of render targets: GetTexture takes a temporary target of
// the size and format from the engine's pool, creates it at once and records
// it; ReleaseTexture gives back only a target it recorded (any other is
// ignored); ReleaseAll gives back every recorded target.

#include "HaldenEngine/Resource/RenderTextrueInfo.h"
#include "Stage/render/RenderTarget.h"
#include "Utilites/Core/Singleton.h"

#include <cstddef>
#include <memory>
#include <vector>

class RenderTextureManager : public Singleton {
public:
    RenderTextureManager() : Singleton(false) {}

    static RenderTextureManager& GetInstance();
    static void ResetInstance();

    std::shared_ptr<stage::RenderTarget> GetTexture(const RenderTextrueInfo& info, stage::TargetFormat format);
    void ReleaseTexture(const std::shared_ptr<stage::RenderTarget>& texture);
    void ReleaseAll();

    std::size_t RecordedCount() const { return m_setAllTexture.size(); }
    bool IsRecorded(const stage::RenderTarget* texture) const;

private:
    std::vector<std::shared_ptr<stage::RenderTarget>> m_setAllTexture;
};
