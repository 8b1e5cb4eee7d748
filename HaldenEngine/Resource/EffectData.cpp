/*
 * Parses the mood-sound text of an effect into its list, replacing the earlier entries.
 */
#include "HaldenEngine/Resource/EffectData.h"

#include "Stage/runtime/NumberText.h"
#include "Stage/runtime/StringSplit.h"
#include "Utilites/Logging/DebugCustom.h"

void EffectData::AddMoodSound(std::string_view strData) {
    listMoodSound.Clear();
    if (strData.empty()) return;
    for (std::string_view piece : stage::SplitView(strData, '|')) {
        const auto parts = stage::SplitView(piece, '*');
        SMoodSoundInfo info;
        // A piece of another shape ends the parse without a log line and keeps the pairs already
        // added: "5*30|7|9*10" leaves only sound 5 with rate 30.
        if (parts.size() != 2) return;
        if (!stage::TryParseUInt32(parts[0], info.uMoodSoundID) || !stage::TryParseInt32(parts[1], info.nMoodSoundRate)) {
            DebugCustom::LogError("EffectData " + std::to_string(nEffectID) + ": mood sound \"" + std::string(piece) +
                                  "\" is no sound and rate");
            return;
        }
        listMoodSound.Add(info);
    }
}
