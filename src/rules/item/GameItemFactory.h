#pragma once

#include "rules/AuthoredEntityFactory.h"
#include "rules/item/GameItem.h"

namespace tarnwick::vyk {

/// Lists the game's items by id.
class GameItemFactory : public AuthoredEntityFactory<GameItem> {
public:
    explicit GameItemFactory(code::SimpleLocator& locator)
        : AuthoredEntityFactory(locator, "GameItem cannot be created dynamically!") {}
};

} // namespace tarnwick::vyk
