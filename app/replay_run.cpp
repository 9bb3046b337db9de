/*
 * Records a session into a replay file and plays one back, each through a plugin hooked into the
 * input system. RecordRun writes the header at once and hands the open stream to a Recorder, which
 * adds the screen's size before the first frame, the inputs as a tap reports them, and the end
 * line last. PlayReplay adds a Player, which feeds the stored events back by frame number. Both
 * hooks capture the plugin, so each is set in OnStart and cleared in OnEnd.
 */
#include "app/replay_run.h"

#include <fstream>
#include <memory>

#include "engine/input/input_system.h"
#include "engine/scene/screen.h"

namespace tenfold {

namespace {

using engine::input::InputEvent;
using engine::input::InputSystem;

class Recorder final : public SessionPlugin {
public:
    explicit Recorder(std::ofstream out) : out_(std::move(out)) {}

    void OnStart(GameSession& session) override {
        session.world().System<InputSystem>().SetTap([this](std::int64_t frame, const InputEvent& event) {
            out_ << ReplayInputLine({frame, event});
        });
    }
    // Each frame's input reaches the file before the next frame: a crash leaves a replay.
    void BeforeFrame(GameSession& session) override {
        if (!screenWritten_) {
            // The window, if there is one, has set its shape by now.
            const auto& screen = session.world().System<engine::Screen>();
            out_ << ReplayScreenLine(static_cast<int>(screen.size().x), static_cast<int>(screen.size().y));
            screenWritten_ = true;
        }
        out_.flush();
    }
    void OnEnd(GameSession& session) override {
        session.world().System<InputSystem>().SetTap(nullptr);
        out_ << ReplayEndLine(session.world().clock.frameCount());
        // Flushed before the test, so that bytes still in the buffer have been tried and a full
        // disk fails the run.
        out_.flush();
        if (!out_) session.Fail("the replay file could not be written in full");
    }

private:
    std::ofstream out_;
    bool screenWritten_ = false;
};

class Player final : public SessionPlugin {
public:
    explicit Player(Replay replay) : replay_(std::move(replay)) {}

    void OnStart(GameSession& session) override {
        session.world().System<InputSystem>().SetSource([this](std::int64_t frame) {
            std::vector<InputEvent> events;
            // Expects the inputs in frame order. With events at frames 5, 5 and 8, the call for
            // frame 5 returns two and leaves next_ at 2, and the call for frame 8 returns the
            // third. An event whose frame has passed is skipped, not applied late.
            while (next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= frame) {
                if (replay_.inputs[next_].frame == frame) events.push_back(replay_.inputs[next_].event);
                ++next_;
            }
            return events;
        });
    }
    void BeforeFrame(GameSession& session) override {
        if (screenSet_ || replay_.screenWidth < 1) return;
        // After a window has given the screen its own shape: the recorded one decides.
        session.world().System<engine::Screen>().SetSize(replay_.screenWidth, replay_.screenHeight);
        screenSet_ = true;
    }
    bool Finished(const GameSession& session) override {
        // Without an end line this stays false, and the run needs another reason to stop.
        return replay_.endFrame && session.world().clock.frameCount() >= *replay_.endFrame;
    }
    void OnEnd(GameSession& session) override { session.world().System<InputSystem>().SetSource(nullptr); }

private:
    Replay replay_;
    std::size_t next_ = 0;
    bool screenSet_ = false;
};

} // namespace

bool RecordRun(GameSession& session, const std::filesystem::path& file, Replay header, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write the replay file " + file.string();
        return false;
    }
    header.store = session.storeFound();
    header.localTime = session.services().device().LocalNow();
    out << ReplayHeader(header);
    // Flushed and tested before the run starts, so an unwritable file is reported here and no
    // plugin is added.
    out.flush();
    if (!out) {
        error = "cannot write the replay file " + file.string();
        return false;
    }
    session.AddPlugin(std::make_unique<Recorder>(std::move(out)));
    return true;
}

void PlayReplay(GameSession& session, Replay replay) {
    session.AddPlugin(std::make_unique<Player>(std::move(replay)));
}

} // namespace tenfold
