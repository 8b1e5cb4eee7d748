#pragma once
// The creators of the save file's blocks that the data model has built,
// installed into the game-state machine before it is made.

class PlayerDataBlocks {
public:
    // Base (9), item (10), hero (11), other (12), fog of war (13), the owned
    // item (16), auto scene (17) and master (18).
    static void InstallCreators();
};
