#pragma once
// The main town HUD's and the exploration screen's rows of the skin switch
// (Skin::Followers), filled once at start-up.

namespace worldskin {

// The HUD takes the switch's server-visibility and model-sync callbacks;
// the exploration HUD's feature buttons and the big minimap's view show only
// in the normal skin.
void InstallFollowers();

}  // namespace worldskin
