#pragma once

#include "raid/scene/RaidInterfaces.h"
#include "rules/context/RaidDataContext.h"
#include "rules/context/RaidPlayerInputContext.h"
#include "shell/controller/BasePlayerInputController.h"

namespace tarnwick::code {
class AudioSoundSO;
}

namespace tarnwick::vyk {

/// A tap drops the hero into a floor, a swipe turns his floor, and a drag moves the camera round the tower.
class RaidPlayerInputController : public BasePlayerInputController<RaidPlayerInputContext, RaidDataContext>,
                                  public virtual IRaidPlayerInputController {
public:
    void Fields(core::FieldTable& fields) override;
    void OnPlayerInputContextReady(ISceneController& controller) override;
    void TurnCurrentSection(int direction) override;

protected:
    /// No gesture is handled unless the raid is in play.
    void OnFrame() override;
    void OnFingerDown(const engine::Finger& finger) override;
    void OnFingerUp(const engine::Finger& finger) override;
    void OnFingerSwipe(const engine::Finger& finger) override;
    void OnFingerSet(std::span<const engine::Finger> fingers) override;

    /// It is neither won, nor lost, nor quit.
    bool IsRaidInPlay() const;
    /// Whether the camera is less than a quarter turn from the front of the hero's room.
    bool HeroFaceTurnedTowardsCamera() const;
    static bool IsDragging(const engine::Finger& finger);
    /// -1 for a swipe to the right, 1 for one to the left, and 0 for one that is neither.
    static int GetSectionTurnDirection(const engine::Finger& finger);

private:
    /// Every swipe begins as a drag. Left as it is, a few swipes would carry the camera round to the side.
    void TakeBackDrag();
    void OnHeroMoveToTower(const core::Handle<ITowerView>& tower);
    void OnHeroEntersSection(const core::Handle<ISectionView>& section);

    /// The floor under a finger as it went down, whether input was on or not, and where the screen showed it then.
    struct Press {
        std::int64_t finger = 0;
        core::Handle<ISectionView> section;
        engine::Vec2 pixel{0};
    };

    /// A collapse moves floors about while a finger is down. A tap counts only for the floor that it went down on, and
    /// only while that floor stands where it was then.
    bool IsAimedAtWhatIsUnderIt(const engine::Finger& finger, const core::Handle<ISectionView>& section) const;
    engine::Vec2 PixelOf(const core::Handle<ISectionView>& section) const;

    code::AudioSoundSO* sectionWrongSideClicked = nullptr;

    core::Handle<IHeroView> hero;
    /// The degrees by which the finger has turned the camera since it touched down.
    float draggedAngle = 0;
    std::optional<Press> press;
};

} // namespace tarnwick::vyk
