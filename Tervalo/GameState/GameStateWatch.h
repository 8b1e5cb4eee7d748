#pragma once
// Wakes for a pass that rests while the game state stands: each is called
// once at the next move of GameState::Changes() (a SetGameState, a
// SetCurMapID, a reset), then forgotten; the pass watches again when it
// rests again. Main thread only, as the game state.

class GameStateWatch {
public:
    using Wake = void (*)(void*);
    // Watching twice keeps one call.
    static void Watch(Wake wake, void* who);
    static void Stop(void* who);
    // GameState's change count moved.
    static void Changed();
};
