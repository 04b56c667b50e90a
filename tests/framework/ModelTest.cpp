/*
 * Checks how entities are stored, saved, found and ended, and how a field reports the change of
 * its value. The fixture chains a factory of entities, a factory of models and a service on top,
 * so that a call on the upper ones can be judged by what the lowest still lists. Handles show
 * whether an object is alive without keeping it so.
 */
#include "framework/fieldnotifier/FieldNotifier.h"
#include "framework/json/JsonService.h"
#include "framework/model/BaseModelService.h"
#include "framework/pair/Pair.h"

#include <gmock/gmock.h>

namespace tarnwick::code {

namespace {

using testing::ElementsAre;

// The smallest entity that can also announce that it is ready. It takes over the base
// constructors, so a test may pick the id.
struct Coin : BaseEntity, IReadyNotifier {
    using BaseEntity::BaseEntity;
};
using CoinFactory = BaseEntityFactory<Coin>;
using CoinModelFactory = BaseModelFactory<BaseModel<Coin>, CoinFactory>;

struct Models : testing::Test {
    // Gives the ids in storage order, not sorted, so a test can see which place was refilled.
    std::vector<EntityId> ListedIds() const {
        std::vector<EntityId> ids;
        for (const auto& coin : coins.GetAll()) {
            ids.push_back(coin->Id);
        }
        return ids;
    }

    SimpleLocator locator;
    CoinFactory coins{locator};
    CoinModelFactory models{coins, locator};
    BaseModelService<CoinModelFactory> service{models, locator};
};

TEST_F(Models, TheLowestFreeIdIsHandedOutAndTheLastFreedPlaceRefilled) {
    // Id 2 is taken first, so the free ids run 0, 1, 3.
    coins.Create(2);
    coins.Create();
    coins.Create();
    coins.Create();
    EXPECT_THAT(ListedIds(), ElementsAre(2, 0, 1, 3));

    // This frees the second place, then the third. Id 0 goes into the third, the last one freed;
    // the next call takes the lowest free id, 1, for the second place. With no gap left, id 4 goes
    // to the end.
    coins.Remove(0);
    coins.Remove(1);
    coins.Create(0);
    coins.Create();
    coins.Create();
    EXPECT_THAT(ListedIds(), ElementsAre(2, 1, 0, 3, 4));

    coins.Clear();
    EXPECT_EQ(coins.Create()->Id, 0U);
}

TEST_F(Models, ATakenIdIsRefusedAndKeepsItsEntity) {
    const auto coin = service.ToEntity(BasePredefinedData{5});
    EXPECT_THAT([&] { service.ToEntity(service.ToPersistentData(*coin)); },
                testing::ThrowsMessage<core::ArgumentError>(
                    testing::EndsWith("Coin with id 5 is already registered in the storage")));
    // A clone keeps the id, yet is not refused, because it is not registered: the count stays at
    // 1.
    EXPECT_EQ(coins.Clone(*coin)->Id, 5U);
    EXPECT_EQ(service.Get(5), coin);
    EXPECT_EQ(coins.Count(), 1);
}

TEST_F(Models, RemovingEndsModelAndEntityButNotAnAsset) {
    // Belongs to the test, not to the storage. Store merely lists it.
    Coin asset(7);
    service.Store(std::vector{&asset});
    const core::Handle<Coin> listed = service.Get(7);
    const auto model = service.Create();
    const auto entity = model->Entity;

    EXPECT_TRUE(models.Remove(0));
    EXPECT_FALSE(model || entity);
    // False because id 7 has no model. The asset is still taken off the list, as the count shows,
    // but not destroyed.
    EXPECT_FALSE(models.Remove(7));
    EXPECT_EQ(coins.Count(), 0);
    EXPECT_TRUE(listed);
}

TEST_F(Models, TheLocatorFindsOnlyTheExactTypeOfALiveObject) {
    {
        Coin coin;
        locator.Add<IReadyNotifier>(&coin).Add<CoinFactory>(&coins);
        EXPECT_THROW(locator.Add<IReadyNotifier>(&coin), core::ArgumentError);
        EXPECT_EQ(locator.Get<IReadyNotifier>().Get(), &coin);
        // Looked up by the type it was added as, so the coin is not found under its own class.
        EXPECT_FALSE(locator.Get<Coin>());
    }
    // The locator does not keep the coin alive; using the entry after the coin's end throws.
    EXPECT_THROW(locator.Get<IReadyNotifier>()->Ready.Clear(), core::NullReferenceError);
}

TEST_F(Models, APairIsSavedAsKAndV) {
    const JsonService json(locator);
    using Row = Pair<EntityId, int>;
    EXPECT_EQ(json.ToJson(Row{3, -4}, false), R"({"k":3,"v":-4})");
    // A missing "k" becomes 0 and an unknown name is skipped.
    EXPECT_EQ(json.FromJson<Row>(R"({"v":9,"later":1})"), (Row{0, 9}));
}

TEST(FieldNotifier, ReportsEverySetAndRelaysReadyOfEarlierValues) {
    const core::Owner listener;
    std::string heard;
    FieldReadyNotifier<Coin, core::Handle<Coin>> field;
    field.Set.Subscribe(&listener, [&](auto coin) { heard += "set" + std::to_string(coin->Id) + " "; });
    field.Cleaned.Subscribe(&listener, [&] { heard += "cleaned "; });
    field.Ready.Subscribe(&listener, [&](auto) { heard += "ready"; });

    Coin first(1);
    Coin second(2);
    // Null reports "cleaned", even on a field that was empty already. Setting second twice reports
    // twice, so equal values are not filtered out.
    for (Coin* value : {static_cast<Coin*>(nullptr), &first, &second, &second}) {
        field.SetValue(value);
    }
    // First is no longer the field's value, but its signal is still passed on.
    first.Ready(&first);
    EXPECT_EQ(heard, "cleaned set1 set2 set2 ready");
}

TEST(FieldNotifier, AnOwnedValueEndsAfterTheCleanedListeners) {
    const core::Owner listener;
    FieldSetNotifier<Coin> field;
    field.SetValue(std::make_shared<Coin>());
    // A handle that does not own the coin, so the field alone decides when it ends.
    const auto coin = field.Value();
    bool aliveWhenCleaned = false;
    // Listeners find the field empty already while the old value still lives, so they can use it
    // one last time.
    field.Cleaned.Subscribe(&listener, [&] { aliveWhenCleaned = coin && !field; });
    field.SetValue(nullptr);
    EXPECT_TRUE(aliveWhenCleaned);
    EXPECT_FALSE(coin);
}

} // namespace

} // namespace tarnwick::code
