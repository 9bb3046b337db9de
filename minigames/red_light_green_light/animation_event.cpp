/*
 * Binds the stand-up animation event to OnStandUp as soon as the component is constructed.
 */
#include "minigames/red_light_green_light/animation_event.h"

#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold {

AnimationEvent::AnimationEvent() {
    RegisterAnimationEvent(redlight::EVENT_STAND_UP, [this] { OnStandUp(); });
}

} // namespace tenfold
