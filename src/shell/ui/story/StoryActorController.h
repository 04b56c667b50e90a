#pragma once

#include "engine/math/Math.h"
#include "shell/ui/item/BaseUIItemController.h"

namespace tarnwick::vyk {

struct StoryActor;

/// How a portrait looks while its actor speaks, or listens.
struct StoryActorLook {
    engine::Color color;
    engine::Vec3 scale{1};
};

/// The portrait of one of a story's actors.
class StoryActorController : public BaseUIItemController {
public:
    void Fields(core::FieldTable& fields) override;

    using BaseUIItemController::Init;
    void Init(const UIItemData& data, const StoryActor& storyActor, StoryActorLook active, StoryActorLook inactive);

    void ShowActorState(bool isActive);

    /// How wide the name's plate grows to show that name on one line at its full size.
    float PlateWidthFor(const std::string& name) const;
    /// Gives the plate that width, moved `shift` along from under the portrait.
    void FitPlate(float width, float shift) const;

private:
    core::Handle<engine::Image> actorIconBg;
    core::Handle<engine::Image> actorNameBg;
    StoryActorLook activeLook;
    StoryActorLook inactiveLook;
    const StoryActor* actor = nullptr;
};

} // namespace tarnwick::vyk
