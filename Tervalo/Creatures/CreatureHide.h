#pragma once
// The hiding rule that NPCs and scene actors share: on maps of types 1, 3
// and 4 nothing hides; a hide remembers the current state and a show
// commands it again; a slow call is logged with its milliseconds.

#include <string_view>

class CBiology;

namespace CreatureHide {

// The current scene's map type (SceneManager's map data) keeps creatures shown.
bool MapKeepsShown();
// Hides or shows the creature (its quest mark, foot shadow and models); the
// caller has checked that the flag changes. "<strLogName>--Time:<ms>ms" is
// logged when the call took GlobleConfig.FunsProcessDoneTime or longer.
void Apply(CBiology& creature, bool bNeedHide, std::string_view strLogName);
// The hidden look again, for a model that loaded after the hide; the
// remembered state is kept.
void Reapply(CBiology& creature);

}  // namespace CreatureHide
