#pragma once
// A directed sequence played as a whole: a length and signals at times that call named
// handlers (see AnimationEventReceiver) on a receiver object. It advances with the
// animators. Played to its end (wrap None) it stops, rewinds and raises `stopped`; Stop()
// raises it too, so a game waiting for a signal can fall back on the stop. A disabled
// timeline, or one on an inactive object, holds where it is.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace engine::anim {

struct TimelineSignal {
    float time = 0; // seconds, within [0, duration]
    std::string method;
    EventArgument argument;
    Weak<GameObject> receiver; // empty: the timeline's receiver
};

enum class WrapMode {
    None, // stop at the end
    Hold, // stay on the last moment, playing
    Loop,
};

enum class PlayState { Stopped, Playing, Paused };

class Timeline final : public Component {
public:
    float duration = 1.0f; // seconds
    WrapMode wrapMode = WrapMode::None;
    bool playOnAwake = false;
    bool unscaledTime = false;
    std::vector<TimelineSignal> signals;
    Weak<GameObject> receiver; // empty: the timeline's own object

    Timeline& AddSignal(float time, std::string method, EventArgument argument = {},
                        Weak<GameObject> to = {});
    bool HasSignal(std::string_view method) const;

    // From the start when stopped, from where it is when paused; nothing when playing.
    void Play();
    void Pause();
    void Stop();
    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }
    double time() const { return ToSeconds(timeUs_); }
    // Jumps without calling the signals in between.
    void SetTime(double seconds);

    // Called after every stop, with the timeline. A listener with an owner is dropped once
    // the owner is destroyed. Returns an id for RemoveStoppedListener.
    int AddStoppedListener(std::function<void(Timeline&)> fn, Weak<Object> owner = {});
    void RemoveStoppedListener(int id);

    // Moves the timeline by `deltaUs` of world time; the animation system calls it.
    void Advance(Micros deltaUs);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Listener {
        int id;
        std::function<void(Timeline&)> fn;
        Weak<Object> owner;
        bool hasOwner;
    };
    Micros DurationUs() const;
    // Calls the signals in (from, to], or [from, to] on the first pass; false once a
    // handler stopped, restarted or moved the timeline.
    bool FireSignals(Micros from, Micros to, bool includeFrom);
    void RaiseStopped();

    PlayState state_ = PlayState::Stopped;
    Micros timeUs_ = 0;
    bool fresh_ = true;
    std::uint64_t runs_ = 0; // counts plays, stops and jumps
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    bool registered_ = false;
};

} // namespace engine::anim
