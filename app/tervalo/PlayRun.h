#pragma once
// --play: the play scripts given on the command line, read before the
// client starts (a script that cannot be read stops it with exit code 2),
// then run one after another in the frame loop by PlayRunner on the game's
// answers (GamePlayHost). The run ends when the last step is done or a
// `quit` comes (exit code 0), or at a failed step (exit code 3).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GamePlayHost;
class PlayRunner;

namespace stage {
class FrameLoop;
}

class PlayRun {
public:
    static constexpr int kFailedExitCode = 3;

    PlayRun();
    ~PlayRun();
    PlayRun(const PlayRun&) = delete;
    PlayRun& operator=(const PlayRun&) = delete;

    // Reads every script; false (each error logged with its file and line)
    // when one cannot be read or the time-out is out of range. No file: no
    // run, and true.
    bool Read(const std::vector<std::string>& files, std::optional<double> timeout);
    // The main role has entered the world, the current map's scene has
    // loaded and the game left the loading state: the scene's number, else none.
    static std::optional<std::uint32_t> MainRoleScene();
    bool Active() const { return runner_ != nullptr; }

    void Attach(stage::FrameLoop& loop);
    void Detach();
    // The last step is done or a quit came.
    bool Done() const;
    bool Failed() const;
    // The client's exit code with the run's outcome: 3 for a failed run.
    int ExitCode(int clientCode) const;

private:
    std::unique_ptr<GamePlayHost> host_;
    std::unique_ptr<PlayRunner> runner_;
};
