/*
 * Maps the progress of a tween to its eased value, using GLM's easing functions for the curves.
 */
#include "engine/tween/Ease.h"

#include <glm/glm.hpp>
#include <glm/gtx/easing.hpp>

namespace tarnwick::engine {

float Eased(Ease ease, float time) {
    // The ends are exact, and GLM's functions only see times between 0 and 1, the range they
    // require. In between, the back and elastic curves pass beyond 0 or 1, so a result may lie
    // outside that range.
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::LINEAR:
        break;
    case Ease::IN_SINE:
        return glm::sineEaseIn(time);
    case Ease::OUT_SINE:
        return glm::sineEaseOut(time);
    case Ease::IN_OUT_SINE:
        return glm::sineEaseInOut(time);
    case Ease::IN_QUAD:
        return glm::quadraticEaseIn(time);
    case Ease::OUT_QUAD:
        return glm::quadraticEaseOut(time);
    case Ease::IN_OUT_QUAD:
        return glm::quadraticEaseInOut(time);
    case Ease::OUT_CUBIC:
        return glm::cubicEaseOut(time);
    case Ease::IN_BACK:
        return glm::backEaseIn(time);
    case Ease::OUT_BACK:
        return glm::backEaseOut(time);
    case Ease::OUT_BOUNCE:
        return glm::bounceEaseOut(time);
    case Ease::OUT_ELASTIC:
        return glm::elasticEaseOut(time);
    }
    return time;
}

} // namespace tarnwick::engine
