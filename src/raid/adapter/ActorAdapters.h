#pragma once

#include "rules/actor/HeroModel.h"
#include "rules/view/RaidViews.h"
#include "shell/view/BaseAdapter.h"

namespace tarnwick::vyk {

/// Joins an actor of a room to its figure.
class ActorAdapter : public BaseAdapter<IActorView, ActorModel> {
public:
    ActorAdapter(core::Handle<ActorModel> model, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator) {}

private:
    core::Task<> InitView() override;
    void BindEvents() override;
};

/// Joins the hero to his figure, and turns his defeat into the raid's.
class HeroAdapter : public BaseAdapter<IHeroView, HeroModel> {
public:
    HeroAdapter(core::Handle<HeroModel> model, code::SimpleLocator& locator) : BaseAdapter(std::move(model), locator) {}

private:
    core::Task<> InitView() override;
    void BindEvents() override;
    void OnDefeat();
};

/// The hero's view in the running raid.
IHeroView& CurrentHeroView(const code::SimpleLocator& locator);

} // namespace tarnwick::vyk
