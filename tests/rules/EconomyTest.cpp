/*
 * Tests energy, shop, tutorial rewards and item arithmetic against the running rules. A test sets
 * up the fixture's profile, settings and camp, calls Launch, acts through the services and reads
 * the result with Amount and Profile. Launch starts again from that set-up as long as nothing was
 * saved; after SaveGameContext or a purchase it brings back what was saved. The expected numbers
 * rest on a start of 5 energy, which is also the maximum, 100 gold, a raid cost of 2 energy and a
 * restore period of ten minutes.
 */
#include "rules/RulesTest.h"

#include "rules/item/GameItemModifier.h"
#include "rules/item/ItemAmount.h"
#include "rules/player/EnergyManagementService.h"
#include "rules/player/TutorialService.h"
#include "rules/shop/ShopService.h"

namespace tarnwick::vyk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public RulesTest {
protected:
    EnergyManagementService& Energy() const { return Get<EnergyManagementService>(); }

    // The number of products listed so far serves as both array slot and Id, so products must be
    // added only through here. The settings keep a pointer to the slot, which a fixed array never
    // moves; at() throws on a fifth product. Each product sells 3 energy.
    void AddProduct(const std::string& productId, int group, int order, ItemTable price) {
        ShopProduct& product = products.at(settings.ShopProducts.size());
        product.Id = static_cast<code::EntityId>(settings.ShopProducts.size());
        product.ProductId = productId;
        product.Group = group;
        product.InGroupOrder = order;
        product.Price = std::move(price);
        product.Items = {{&energy, 3}};
        settings.ShopProducts.push_back(&product);
    }

    std::array<ShopProduct, 4> products;
    StaminaEnergyManagementStrategy stamina;
    LivesEnergyManagementStrategy lives;
};

TEST_F(EconomyTest, EachStrategyChargesAtItsOwnMoment) {
    // The energy left after start, completion and failure, in that order: tickets are charged at
    // the start, stamina on completion and lives on defeat. The three calls follow each other in
    // one game, so a strategy that charged twice would show as well.
    const std::pair<const IEnergyManagementStrategy*, std::vector<int>> cases[] = {
        {&tickets, {3, 3, 3}}, {&stamina, {5, 3, 3}}, {&lives, {5, 5, 3}}};
    for (const auto& [strategy, expected] : cases) {
        settings.EnergyManagementStrategy = strategy;
        Launch();
        std::vector<int> left;
        using Service = EnergyManagementService;
        for (const auto moment : {&Service::StartRaid, &Service::CompleteRaid, &Service::FailRaid}) {
            (Energy().*moment)(&camp.type);
            left.push_back(Amount(energy));
        }
        EXPECT_EQ(left, expected);
        // Two points at ten minutes each.
        EXPECT_EQ(Profile().EnergyRestoreTimer->Duration, Minutes(20));
    }
}

TEST_F(EconomyTest, ATicketMustBePaidButADefeatTakesTheLivesThatAreLeft) {
    // One point against a cost of two: the ticket is refused, while the first defeat takes the
    // single point and the second finds nothing to take.
    profile.GameItems.Set(&energy, 1);
    Launch();
    EXPECT_FALSE(Energy().IsEnoughEnergyToStartRaidInCurrentArea());
    EXPECT_THROW(Energy().StartRaid(&camp.type), core::InvalidOperationError);

    settings.EnergyManagementStrategy = &lives;
    Launch();
    Energy().FailRaid(&camp.type);
    Energy().FailRaid(&camp.type);
    EXPECT_EQ(Amount(energy), 0);
}

TEST_F(EconomyTest, SpentEnergyComesBackAPointAPeriodAlsoAcrossALongAbsence) {
    Launch();
    Energy().StartRaid(&camp.type);
    // The first raid leaves 3 and starts the period, the second leaves 1 at minute 9. At minute 11
    // the first period is over, which makes 2; had the second raid restarted it, the point would
    // be due only at minute 19.
    Wait(Minutes(9));
    Energy().StartRaid(&camp.type);
    EXPECT_EQ(Amount(energy), 1);
    Wait(Minutes(2));
    EXPECT_EQ(Amount(energy), 2) << "a second raid must not put off the next point";
    Get<GameContextService>().SaveGameContext();

    // Points came at minutes 10, 20 and 30, so 1 + 3 = 4, although the game was closed for the
    // last two.
    Launch(START + Minutes(35));
    EXPECT_EQ(Amount(energy), 4);
    Launch(START + core::TimeSpan::From(400, 0, 0, 0));
    EXPECT_EQ(Amount(energy), 5);
    EXPECT_FALSE(Profile().EnergyRestoreTimer);
}

TEST_F(EconomyTest, AFirstPointComesBackOnTheFirstTickPastAWholePeriod) {
    const core::TimeSpan period = settings.DefaultEnergyRestorePeriod.ToTimeSpan();
    camp.settings.RaidCost = {{&energy, 1}};
    // A tick that ends exactly on the period, as the 600th tick of a second does, still leaves it a second to show.
    for (const double seconds : {1.0, 1.02, 1.5, 7.0, 600.0}) {
        const auto step = core::TimeSpan::FromSeconds(seconds);
        Launch();
        Energy().StartRaid(&camp.type);
        core::TimeSpan waited;
        // The bound on waited ends the loop if the point never comes, but still allows one tick
        // after the period is reached exactly. Steps of 7 s pay at 602 s, and steps of 600 s at
        // the second tick, at 1200 s.
        while (Amount(energy) == 4 && waited <= period) {
            Get<code::TimedEventService>().Tick(step);
            waited += step;
        }
        EXPECT_EQ(Amount(energy), 5) << "in steps of " << seconds << " s";
        EXPECT_GT(waited, period) << "in steps of " << seconds << " s";
    }

    Launch();
    Energy().StartRaid(&camp.type);
    // Unlike Tick, a jump of the clock pays on the exact end of the period; the smallest TimeSpan
    // before it pays nothing.
    Get<code::TimedEventService>().SetCurrentTime(START + period - core::TimeSpan{1});
    EXPECT_EQ(Amount(energy), 4);
    Get<code::TimedEventService>().SetCurrentTime(START + period);
    EXPECT_EQ(Amount(energy), 5) << "a catch-up pays the period that it reaches";
}

TEST_F(EconomyTest, RegenerationRunsExactlyUpToTheMaximum) {
    // With a cost of 2, a start of 2 falls to 0 and needs 50 of the 60 minutes to reach 5. A start
    // of 6 falls to 4 and gains one point. A start of 9 falls to 7, still above the maximum, and
    // gains nothing.
    for (const auto& [start, end] : {std::pair(2, 5), std::pair(6, 5), std::pair(9, 7)}) {
        profile.GameItems.Set(&energy, start);
        Launch();
        Energy().StartRaid(&camp.type);
        Wait(Minutes(60));
        EXPECT_EQ(Amount(energy), end) << "from " << start;
        // No timed event may be left behind once the energy is full.
        EXPECT_EQ(Get<code::TimedEventService>().ModelFactory->Count(), 0);
    }
}

TEST_F(EconomyTest, ASpendBeyondTheMaximumIsTimedOnlyForWhatComesBack) {
    profile.GameItems.Set(&energy, 8);
    camp.settings.RaidCost = {{&energy, 7}};
    Launch();
    Energy().StartRaid(&camp.type);
    // The timer is kept below the 70 minutes that seven points would take at ten minutes each.
    EXPECT_EQ(Profile().EnergyRestoreTimer->Duration, Minutes(50));
    Wait(Minutes(51));
    EXPECT_EQ(Amount(energy), 5);
    EXPECT_FALSE(Profile().EnergyRestoreTimer);
}

TEST_F(EconomyTest, AHugeEnergyDebtLeavesTheSaveLoadable) {
    constexpr int DEBT = -2'000'000'000;
    Launch();
    Energy().StartRaid(&camp.type);
    // The debt is set behind a timer that was laid out for two points. The amount after the wait
    // is not asserted, only that a save and a load preserve it.
    Profile().GameItems.Set(&energy, DEBT);
    Wait(Minutes(21));
    const int saved = Amount(energy);
    Get<GameContextService>().SaveGameContext();

    // A debt that the rules made is the player's, and comes back as it was saved.
    Launch(START + Minutes(21));
    EXPECT_EQ(Amount(energy), saved);
}

TEST_F(EconomyTest, AnAdTopsTheEnergyUpAndNeverTakesAnyAway) {
    Launch();
    ItemCollection gift;
    Context().GlobalUIContext.ShowRewardPopup.Subscribe(
        this, [&](const std::string&, const ItemCollection& shown) { gift = shown; });
    Energy().StartRaid(&camp.type);

    Energy().RestoreMaxEnergy();
    // The raid left 3 of 5, so the popup shows the 2 points that were really added.
    EXPECT_EQ(gift, (ItemCollection{{&energy, 2}}));
    EXPECT_EQ(Amount(energy), 5);
    EXPECT_FALSE(Profile().EnergyRestoreTimer);

    // Minute 59 is just inside the cooldown of the first ad. The deposit lifts the energy to 8,
    // above the maximum, and the second ad must leave it there. At minute 61 the cooldown is over;
    // a restart by the second ad would keep it running.
    Wait(Minutes(59));
    Get<PlayerProfileService>().DepositGameItem(&energy, 3);
    Energy().RestoreMaxEnergy();
    EXPECT_EQ(Amount(energy), 8);
    EXPECT_TRUE(Profile().EnergyForAdsTimer);
    Wait(Minutes(2));
    EXPECT_FALSE(Profile().EnergyForAdsTimer) << "a running cooldown is not restarted";
}

TEST_F(EconomyTest, TheShopListsInOrderAndSellsWhatThePlayerCanPayFor) {
    AddProduct("store", 2, 1, {});
    AddProduct("dear", 1, 5, {{&gold, 101}});
    AddProduct("fair", 1, 2, {{&energy, 1}, {&gold, 100}});
    Launch();
    auto& shop = Get<ShopService>();
    // Products sort by group first and by their order within it next: (1, 2), (1, 5), (2, 1).
    EXPECT_THAT(shop.GetAllProducts(), ElementsAre(&products[2], &products[1], &products[0]));
    EXPECT_EQ(rules->EntityFactoryLocator.Get<ShopProductFactory>()->Get(products[1].Id), &products[1]);
    // The price text is the gold amount, even with energy in the price; an empty price has no text
    // and throws.
    EXPECT_EQ(shop.GetProductPrice(products[2]), "100");
    EXPECT_THROW(shop.GetProductPrice(products[0]), core::NotImplementedError);

    EXPECT_FALSE(shop.PurchaseProduct("dear"));
    EXPECT_THROW(shop.PurchaseProduct("unknown"), core::NotImplementedError);
    // Neither a refused nor an unknown purchase may write a save.
    EXPECT_THAT(save.Text, IsEmpty());
    EXPECT_TRUE(shop.PurchaseProduct("fair"));
    EXPECT_TRUE(shop.PurchaseProduct("store"));
    Launch();
    // The purchases saved themselves, as this Launch shows: "fair" takes all 100 gold and 1 energy
    // and gives 3, "store" is free and gives 3, so 5 - 1 + 3 + 3 = 10.
    EXPECT_EQ(Amount(gold), 0);
    EXPECT_EQ(Amount(energy), 10);

    // A second product with the id "dear", in slot 3, must stop the launch.
    AddProduct("dear", 0, 0, {});
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<core::DataError>("Bad product id dear on index 3"));
}

TEST_F(EconomyTest, ATutorialRewardIsPaidOnce) {
    Launch();
    auto& tutorials = Get<TutorialService>();
    tutorials.AcceptTutorialReward({{&mapPassed, 1}, {&gold, 5}});
    // The marker mapPassed is already held, so the gold that comes with it is not paid again: 100
    // + 5 = 105.
    tutorials.AcceptTutorialReward({{&mapPassed, 1}, {&gold, 5}});
    EXPECT_EQ(Amount(gold), 105);
    EXPECT_TRUE(tutorials.IsWorldMapTutorialPassed());
    EXPECT_FALSE(tutorials.IsRaidTutorialPassed());
}

TEST_F(EconomyTest, ScaledGoldRoundsHalfToEvenAndAModifierTruncates) {
    // 2.5 becomes 2 and 3.5 becomes 4, the even neighbour each time. The call returns the change,
    // not the new amount.
    for (const auto& [before, factor, after] : {std::tuple(7, 3.0F, 21), {5, 0.5F, 2}, {7, 0.5F, 4}}) {
        ItemCollection loot{{&gold, before}};
        EXPECT_EQ(items.ModifyGoldInCollection(loot, factor), after - before);
        EXPECT_EQ(loot.At(&gold), after);
    }
    ItemCollection withoutGold;
    items.ModifyGoldInCollection(withoutGold, 3);
    EXPECT_TRUE(withoutGold.IsEmpty());
    ItemCollection loot{{&gold, 5}};
    EXPECT_THROW(items.ModifyGoldInCollection(loot, -1), core::InvalidOperationError) << "no debt of gold";
    EXPECT_EQ(loot.At(&gold), 5);

    const MultiplyGameItemModifierOperation multiply;
    GameItemModifier bonus;
    bonus.Item = &gold;
    bonus.Operation = &multiply;
    bonus.Value = 1.5F;
    // -7.5 is cut towards zero to -7, 3,000,000,000 is held at the largest int, and an item other
    // than the modifier's own passes unchanged.
    EXPECT_EQ(bonus.GetModifiedValue(&gold, -5), -7);
    EXPECT_EQ(bonus.GetModifiedValue(&gold, 2'000'000'000), std::numeric_limits<int>::max());
    EXPECT_EQ(bonus.GetModifiedValue(&energy, 5), 5);
}

TEST_F(EconomyTest, AddingLowersAnEntryEvenBelowZeroAndNeverWrapsAround) {
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    // What is held (none for no entry), what is added, and what is held after.
    const std::vector<std::tuple<std::optional<int>, int, int>> additions{
        {10, -96, -86},
        {std::nullopt, -3, -3},
        {-5, 3, -2},
        {5, 7, 12},
        {LARGEST_AMOUNT - 1, 5, LARGEST_AMOUNT},
        {LEAST + 1, -5, LEAST},
        {LEAST, LEAST, LEAST},
        // More than the game gives, as a save may hold it: a gain keeps it.
        {MOST, 1, MOST},
        {MOST - 10, 5, MOST - 10},
    };
    for (const auto& [held, amount, after] : additions) {
        SCOPED_TRACE(fmt::format("{} + {}", held.value_or(0), amount));
        ItemCollection collection;
        // Without a held amount the collection gets no entry at all, which is a different start
        // from an entry of 0.
        if (held) {
            collection.Add(&gold, *held);
        }
        GameItemService::AddGameItemToCollection(&gold, amount, collection);
        EXPECT_EQ(collection.At(&gold), after);
    }
}

TEST_F(EconomyTest, ACollectionKeepsEmptiedEntriesAndHidesMarkers) {
    raidPassed.HasNoUIItemData = true;
    ItemCollection held;
    GameItemService::AddGameItemsArrayToCollection({{&gold, 5}, {&raidPassed, 1}, {&gold, 7}}, held);
    // 5 + 7 = 12 gold is held. The refused 13 must take nothing, or the 12 below could not be
    // subtracted.
    EXPECT_THROW(GameItemService::SubtractGameItemFromCollection(&gold, 13, held), core::InvalidOperationError);
    GameItemService::SubtractGameItemFromCollection(&gold, 12, held);

    // The entry emptied to 0 still counts as held and covers a demand of 0, while energy without
    // an entry fails even that demand.
    EXPECT_TRUE(GameItemService::CollectionHasEnoughGameItems(held, {{&gold, 0}}));
    EXPECT_FALSE(GameItemService::CollectionHasEnoughGameItems(held, {{&energy, 0}}));
    // Only gold is listed, with its 0; HasNoUIItemData hides raidPassed.
    EXPECT_THAT(GameItemService::GetUIItemDataFromGameItems(held),
                ElementsAre(testing::Field(&UIItemData::Description, "0")));
}

} // namespace
} // namespace tarnwick::vyk
