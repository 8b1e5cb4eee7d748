#pragma once
// The table of the game's seams below the cut-scene and scene-script layers
// (SeamRegistry): every host slot, SetHost, service and function slot that a
// manager of Tervalo or a lower layer asks a higher part through, with the
// part of the game that fills it. GameServices::Install registers them.

class SeamRegistry;

class GameSeams {
public:
    static void Register(SeamRegistry& registry);
};
