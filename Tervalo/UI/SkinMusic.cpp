/*
 * Reads one record from its settings, starting from a default-built SkinMusic whose plain values
 * serve as the fallbacks.
 */
#include "Tervalo/UI/SkinMusic.h"

#include "Stage/scene/SettingsReader.h"

SkinMusic SkinMusic::Read(const stage::SettingsReader& s) {
    SkinMusic r;
    r.CloseMusic = s.GetBool("CloseMusic", r.CloseMusic);
    r.CloseMusicOrig = s.GetBool("CloseMusicOrig", r.CloseMusicOrig);
    r.strMusicButton = s.GetString("strMusicButton", r.strMusicButton);
    r.musicGo = s.GetNodeRef("musicGo");
    r.sound = s.GetInt("sound", r.sound);
    return r;
}
