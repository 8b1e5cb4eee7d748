#include "Tervalo/Creatures/BiologyEffectView.h"

#include "Tervalo/Creatures/CBiology.h"

std::uint64_t BiologyEffectView::GetUID() const { return m_creature != nullptr ? m_creature->GetUid() : 0; }

// The handle is the effect's own entity handle; the creature reads it there.
void BiologyEffectView::BindEffect(std::uint32_t, const std::shared_ptr<BindEffectObject>& effect) {
    if (m_creature != nullptr) m_creature->BindEffect(effect);
}

void BiologyEffectView::PhotoBindEffect(std::uint32_t, const std::shared_ptr<BindEffectObject>& effect) {
    if (m_creature != nullptr) m_creature->PhotoBindEffect(effect);
}
