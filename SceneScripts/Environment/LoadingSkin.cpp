/*
 * Applies the skin once on creation: first the three named textures, then one tint over all
 * texture and sprite widgets below this node. With UseSkin off it returns at once and the widgets
 * keep their look.
 */
#include "SceneScripts/Environment/LoadingSkin.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/TextureImage.h"

void LoadingSkin::ReadSettings(const stage::SettingsReader& s) {
    UseSkin = s.GetBool("UseSkin", UseSkin);
    Logo = s.GetString("Logo", Logo);
    LoadingBG = s.GetString("LoadingBG", LoadingBG);
    LoadingPreBG = s.GetString("LoadingPreBG", LoadingPreBG);
    LogoGo = s.GetNodeRef("LogoGo");
    LoadingBGGO = s.GetNodeRef("LoadingBGGO");
    LoadingPreBGGO = s.GetNodeRef("LoadingPreBGGO");
    UIColorTint = s.GetColour("UIColorTint", UIColorTint);
}

// Every node reference read from the settings is handed over here; a new one needs its own Visit.
void LoadingSkin::VisitReferences(stage::ReferenceVisitor& v) {
    v.Visit(LogoGo);
    v.Visit(LoadingBGGO);
    v.Visit(LoadingPreBGGO);
}

void LoadingSkin::OnCreated() {
    if (!UseSkin) return;
    // Pairs each target node with its texture name by pointer to the members, so nothing is copied
    // and a further pair needs no new code in the loop.
    const std::pair<const stage::NodeRef*, const std::string*> skins[] = {
        {&LogoGo, &Logo}, {&LoadingBGGO, &LoadingBG}, {&LoadingPreBGGO, &LoadingPreBG}};
    for (const auto& [go, texture] : skins) {
        const stage::SceneNode* node = go->Get();
        // A reference that does not resolve, or a node without a texture widget, skips only its
        // own pair.
        if (auto* widget = node != nullptr ? node->GetComponent<stage::TextureImage>() : nullptr) {
            widget->SetTexture(*texture);
        }
    }
    for (auto* widget : Node()->GetComponentsInChildren<stage::TextureImage>(true)) widget->SetColour(UIColorTint);
    for (auto* widget : Node()->GetComponentsInChildren<stage::ImageSprite>(true)) widget->SetColour(UIColorTint);
}
