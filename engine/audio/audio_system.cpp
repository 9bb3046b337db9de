/*
 * Owns the voices and keeps their positions itself, so playback state does not depend on the
 * backend. Start computes a voice's parameters, hands it to the backend and logs it. PreUpdate
 * then advances each voice, drops those that ended or lost their source, and passes on changed
 * parameters. A voice's `sent` holds what the backend was last told, for comparison and for
 * replaying voices on a new backend.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::audio {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<NullBackend>()) {
    backend_->Open(SAMPLE_RATE, 2);
}

AudioSystem::~AudioSystem() {
    for (auto& v : voices_) backend_->Stop(v.id);
    backend_->Close();
}

bool AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The new device is opened before the current one is touched, so a failure leaves the voices
    // playing where they were.
    if (!backend || !backend->Open(SAMPLE_RATE, 2)) {
        Log::Warning("audio: the sound device did not open; running silent");
        return false;
    }
    for (auto& v : voices_) backend_->Stop(v.id);
    backend_->Close();
    backend_ = std::move(backend);
    // Voices already playing carry on where they are.
    for (auto& v : voices_) backend_->Play(v.id, v.clip, v.sent, v.position);
    return true;
}

bool AudioSystem::Played(std::string_view clip) const {
    return std::any_of(log_.begin(), log_.end(), [&](const PlayRecord& r) { return r.clip == clip; });
}

VoiceId AudioSystem::Start(AudioSource& source, ClipPtr clip, float volumeScale, bool oneShot) {
    // Ids are incremented before use and so start at 1, which leaves 0 free to mean no voice in
    // AudioSource::main_. The clip must not be null, as its name is read below.
    Voice v{++nextVoice_, Weak<AudioSource>(&source), std::move(clip), volumeScale, oneShot, 0.0, {}};
    v.sent = ParamsFor(v, source);
    backend_->Play(v.id, v.clip, v.sent, 0.0);
    log_.push_back({world_.clock.unscaledTime(), v.clip->name(), source.gameObject().name(),
                    source.volume() * volumeScale, source.mute, !oneShot && source.loop, oneShot});
    if (log_.size() > LOG_LIMIT) log_.pop_front();
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// An id whose voice is already gone is ignored, so a source may pass one that PreUpdate has since
// dropped.
void AudioSystem::StopVoice(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    backend_->Stop(id);
    voices_.erase(it);
}

void AudioSystem::StopAll(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.Get() != &source) return false;
        backend_->Stop(v.id);
        return true;
    });
}

// The pointer refers into voices_ and is good only until a voice is added or erased.
const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Paused voices count too; AudioSource::isPlaying checks the pause itself.
bool AudioSystem::AnyPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.Get() == &source; });
}

AudioListener* AudioSystem::Listener() const {
    for (auto& w : listeners_)
        if (auto* l = w.Get(); l && l->isActiveAndEnabled()) return l;
    return nullptr;
}

VoiceParams AudioSystem::ParamsFor(const Voice& voice, const AudioSource& source) const {
    VoiceParams p;
    float gain = 1.0f, pan = 0.0f;
    const float blend = mathf::Clamp01(source.spatialBlend);
    if (AudioListener* ears = Listener(); ears && blend > 0) {
        const Vector3 offset = source.transform().position() - ears->transform().position();
        const float d = offset.Magnitude();
        // Keeps 0 <= lo <= hi even if the source's distances are negative or swapped.
        const float lo = std::max(0.0f, source.minDistance), hi = std::max(lo, source.maxDistance);
        // With lo 1, hi 500 and d 250.5, far is 1 - 249.5/499 = 0.5, and a blend of 0.5 then gives
        // a gain of 0.75. When hi equals lo the sound cuts off at lo, with no division by zero.
        const float far = d <= lo ? 1.0f : (d >= hi || hi <= lo ? 0.0f : 1.0f - (d - lo) / (hi - lo));
        gain = mathf::LerpUnclamped(1.0f, far, blend);
        // A source practically at the listener has no direction, so it stays centred.
        if (d > 1e-5f) pan = blend * mathf::Clamp(Vector3::Dot(offset / d, ears->transform().right()), -1, 1);
    }
    p.volume = source.mute ? 0.0f : masterVolume * source.volume() * voice.volumeScale * gain;
    p.pitch = source.pitch();
    p.pan = pan;
    p.loop = !voice.oneShot && source.loop;
    p.paused = source.isPaused();
    return p;
}

void AudioSystem::PreUpdate() {
    // Sound stops while the application is in the background, and is deaf to the time scale.
    const double dt = world_.applicationPaused() ? 0.0 : world_.clock.unscaledDeltaTime();
    std::erase_if(voices_, [&](Voice& v) {
        AudioSource* source = v.source.Get();
        if (!source || !source->isActiveAndEnabled()) {
            backend_->Stop(v.id);
            return true;
        }
        const VoiceParams want = ParamsFor(v, *source);
        // Pitch scales the step: 0.02 s at pitch 2 moves 0.04 s into the clip, and pitch 0 stands
        // still. A muted voice still advances.
        if (!want.paused) v.position += dt * want.pitch;
        const double length = v.clip->length();
        if (v.position >= length) {
            // An empty clip ends even when looping, since fmod by a zero length would give NaN.
            if (!want.loop || length <= 0) {
                backend_->Stop(v.id);
                // A finished one-shot must not clear the id of a clip still playing.
                if (source->main_ == v.id) source->main_ = 0;
                return true;
            }
            // Keeps the overshoot, so 2.03 s in a 2 s loop continues at 0.03 s.
            v.position = std::fmod(v.position, length);
        }
        if (want.volume != v.sent.volume || want.pitch != v.sent.pitch || want.pan != v.sent.pan ||
            want.loop != v.sent.loop || want.paused != v.sent.paused) {
            backend_->Set(v.id, want);
            v.sent = want;
        }
        return false;
    });
}

} // namespace engine::audio
