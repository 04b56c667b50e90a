/*
 * Declares the adapter that holds a card's model and the background to show while it is chosen.
 * The background is kept from construction until InitView, which passes it to the view.
 */
#pragma once

#include "engine/assets/AssetReferences.h"
#include "rules/player/HeroType.h"
#include "rules/view/WorldMapViews.h"
#include "shell/view/BaseAdapter.h"

namespace tarnwick::vyk {

/// Binds a hero type to its card in the selector.
class HeroTypeAdapter : public BaseAdapter<IHeroTypeView, HeroTypeModel> {
public:
    HeroTypeAdapter(core::Handle<HeroTypeModel> model, const engine::Sprite* background, code::SimpleLocator& locator)
        : BaseAdapter(std::move(model), locator), activeBackground(background) {}

private:
    void InitViewTransform(engine::SceneObject& parent, engine::Vec3 position) override;
    core::Task<> InitView() override;
    void BindEvents() override;

    void OnSelect() const;
    void OnPlayerHeroTypeChanged(const GameItem* item, int change) const;

    // Not owned, so the sprite must outlive the adapter and the card. With null, the chosen card
    // shows no background.
    const engine::Sprite* activeBackground;
};

} // namespace tarnwick::vyk
