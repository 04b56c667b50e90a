/*
 * Pauses for 0.1 seconds before asking the sequencer, because one that has nothing queued yet
 * would end the wait at once.
 */
#include "shell/application/WaitForAnimations.h"

#include "engine/scene/Waits.h"
#include "framework/animation/AnimationSequencer.h"

namespace tarnwick::vyk {

core::Task<> WaitForAnimations() {
    constexpr float QUEUING_TIME = 0.1F;
    co_await engine::WaitSeconds(QUEUING_TIME);
    auto idle = engine::WaitUntil([] { return code::AnimationSequencer::Instance()->NoMoreAnimations(); });
    co_await idle;
}

} // namespace tarnwick::vyk
