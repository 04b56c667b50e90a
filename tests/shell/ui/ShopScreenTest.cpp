/*
 * Drives the shop through its screen, from a tap to the texts, amounts and buttons that result.
 * Each test starts on a running stage, opens the shop in a layout and finds a row by the product
 * title it shows. The store and the ad SDK are doubles whose fields decide how a payment or an ad
 * goes, so a test sets them before the tap they are to affect. Amounts are compared with ones read
 * earlier in the same test, not with fixed numbers.
 */
#include "ScreensTest.h"
#include "framework/ads/BaseAdService.h"
#include "framework/i18n/II18nService.h"
#include "rules/player/PlayerProfileService.h"
#include "shell/config/ShopAssets.h"

#include <gmock/gmock.h>

namespace tarnwick::vyk {

namespace {

class ShopScreen : public test::ScreensTest {
protected:
    void SetUp() override { StartStage(); }

    static const ShopProduct& Product(std::string_view name) { return Asset<ShopProductSO>(name); }

    // Rows share their object names, so a row is told by its translated title, and the part is
    // then looked up near that title. The result is null when no row shows the product; if two
    // titles read the same, the first wins.
    static Object PartOfRow(const ShopProduct& product, std::string_view part) {
        for (const Object& title : FindAll("Shop/Rows/Title")) {
            if (title->GetComponent<engine::Text>()->GetText() == Translate(product.Name)) {
                return title->FindNearby(part);
            }
        }
        return nullptr;
    }

    void Buy(const ShopProduct& product) {
        Tap(PartOfRow(product, "Buy"));
        WaitUntilIdle();
    }

    // An ad is refused while the energy is full, so tests that want one shown spend some first.
    static void SpendEnergy() {
        Service<PlayerProfileService>().WithdrawResources({{&Asset<GameItemSO>("Energy"), 4}});
    }

    /// What the consent scene does.
    void StartAds() {
        Service<code::BaseAdService>().Init({});
        WaitUntil([] { return Service<code::BaseAdService>().IsInitialized(); }, "the ad service");
    }

    /// Taps the offer, and waits until any ad is over.
    void AskForAd() {
        Tap("ShopAdRow/Buy");
        // By default the fake takes 0.1 seconds to load an ad and 0.5 to play it, so both fit well
        // into this time.
        RunSeconds(15);
        WaitUntilIdle();
    }
};

TEST_F(ShopScreen, LeadsWithTheLayoutsGroupAndDescribesAProductUntilItIsOpenedAgain) {
    // ENERGY stands here twice on purpose: the second opening keeps the layout, yet must replace
    // the description left by the Info tap with the greeting.
    const std::tuple<ShopLayout, const char*, const char*> layouts[] = {
        {ShopLayout::WISDOM_POINTS, "wp", "WisdomSmallProduct"},
        {ShopLayout::CONQUER_POINTS, "cp", "ConquerSmallProduct"},
        {ShopLayout::EXPLORATION_POINTS, "ep", "ExplorationSmallProduct"},
        {ShopLayout::ENERGY, "energy", "EnergyForAdsProduct"},
        {ShopLayout::ENERGY, "energy", "EnergyForAdsProduct"},
    };
    for (const auto& [layout, greeting, first] : layouts) {
        OpenShop(layout);
        EXPECT_EQ(TextOf("Greeting"), Translate(std::string("shop.layout.") + greeting + ".greeting.1"));
        EXPECT_EQ(TextOf("Shop/Rows/Title"), Translate(Product(first).Name));
        CheckTexts();
        Tap(PartOfRow(Product(first), "Info"));
        EXPECT_EQ(TextOf("Greeting"), Translate(Product(first).Description));
        TapAndWait("Shop/Close");
        EXPECT_FALSE(Find("Shop/Overlay"));
    }
}

TEST_F(ShopScreen, SellsForGoldOnlyWhenThePlayerHasEnough) {
    const ShopProduct& product = Product("WisdomSmallProduct");
    // One gold short of the price, the closest case that must still be refused.
    const int gold = product.Price.at(0).v - 1;
    // Give takes a difference, which may be negative: with a price of 100 and 250 gold in hand it
    // gets 99 - 250 = -151, which leaves 99.
    Give("Gold", gold - Amount("Gold"));
    const int wisdom = Amount("WisdomPoints");
    OpenShop(ShopLayout::WISDOM_POINTS);

    Buy(product);
    EXPECT_EQ(TextOf("Message"), Translate("shop.product.purchase.failed"));
    EXPECT_EQ(Amount("Gold"), gold);
    EXPECT_EQ(Amount("WisdomPoints"), wisdom);
    TapAndWait("MessagePopup/Ok");

    // The balance now equals the price, which must be enough and leave exactly nothing.
    Give("Gold", 1);
    Buy(product);
    EXPECT_EQ(Amount("Gold"), 0);
    EXPECT_EQ(Amount("WisdomPoints"), wisdom + product.Items.at(0).v);
    EXPECT_EQ(TextOf("Reward/Amount"), std::to_string(product.Items.at(0).v));
    EXPECT_THAT(device.audio.played, testing::Contains(testing::HasSubstr("reward")));
    // The reward covers the shop until it is collected, so a second purchase cannot start behind
    // it.
    EXPECT_FALSE(CanTap("Shop/Buy"));
    TapAndWait("Collect");
    EXPECT_TRUE(CanTap("Shop/Buy"));
}

TEST_F(ShopScreen, DeliversAStoreProductOnlyOnceItIsPaid) {
    const ShopProduct& product = Product("GoldLargeProduct");
    const int gold = Amount("Gold");
    // Without an initialized store there is no price to show. The shop is closed and opened again
    // below, so that the row is filled from the store once it is ready.
    store->initialized = false;
    OpenShop(ShopLayout::NONE);
    EXPECT_EQ(TextOf("ShopStoreRow/Buy"), "?");
    TapAndWait("Shop/Close");

    store->initialized = true;
    OpenShop(ShopLayout::NONE);
    EXPECT_THAT(TextOf("ShopStoreRow/Buy"), testing::HasSubstr("$1.99"));
    ScrollShopToEnd();
    for (const auto failure : {engine::PurchaseFailure::USER_CANCELLED, engine::PurchaseFailure::PAYMENT_DECLINED}) {
        Buy(product);
        // Stops the test here if the tap began no payment, since Finish would then have nothing to
        // answer.
        ASSERT_EQ(store->pendingProduct, product.ProductId);
        store->Finish(failure);
        WaitUntilIdle();
        EXPECT_EQ(Amount("Gold"), gold);
        EXPECT_TRUE(CanTap("Shop/Close"));
    }

    // A slow payment, which outlasts the row that began it.
    Buy(product);
    TapAndWait("Shop/Close");
    OpenShop(ShopLayout::ENERGY);
    store->Finish();
    WaitUntilIdle();
    // `gold` is still the starting amount, as neither failed payment changed it. The goods must
    // arrive although the shop now shows another layout.
    EXPECT_EQ(Amount("Gold"), gold + product.Items.at(0).v);
    EXPECT_TRUE(CanTap("Collect"));
}

TEST_F(ShopScreen, GivesNoEnergyForAnAdThatIsNeedlessCutShortOrFails) {
    StartAds();
    OpenShop(ShopLayout::ENERGY);
    AskForAd();
    EXPECT_EQ(TextOf("Message"), Translate("message.popup.text.energy.maximal"));
    // The refusal has to come before the SDK is asked, so that nobody watches an ad for nothing.
    EXPECT_TRUE(ads->shownUnits.empty());
    TapAndWait("MessagePopup/Ok");

    SpendEnergy();
    const int energy = Amount("Energy");
    // The fake now hides the ad without granting the reward.
    ads->watchedToTheEnd = false;
    AskForAd();
    EXPECT_EQ(ads->shownUnits.size(), 1);
    EXPECT_TRUE(CanTap("ShopAdRow/Buy"));

    ads->shows = test::FakeAdMediationSdk::Outcome::FAIL;
    AskForAd();
    EXPECT_EQ(TextOf("Message"), Translate("message.popup.text.ad.show.failed"));
    TapAndWait("MessagePopup/Ok");
    // Checked once for both attempts: neither the ad cut short nor the failed one may have added
    // energy.
    EXPECT_EQ(Amount("Energy"), energy);
    EXPECT_TRUE(CanTap("ShopAdRow/Buy"));
}

TEST_F(ShopScreen, TheAdsCurtainTakesAllTouchesUntilTheWaitIsGivenUp) {
    SpendEnergy();
    // Set before the ads start, so that a load begun during their start stalls as well.
    ads->loads = test::FakeAdMediationSdk::Outcome::STALL;
    StartAds();
    OpenShop(ShopLayout::ENERGY);
    TapAndWait("ShopAdRow/Buy");
    // Neither of the two ways out of the shop may take a touch while the ad is awaited.
    EXPECT_FALSE(CanTap("Shop/Close") || CanTap("Shop/Overlay"));
    TapAndWait("MessagePopup/Ok");
    EXPECT_TRUE(CanTap("Shop/Close"));
}

TEST_F(ShopScreen, TheEnergyRowFollowsItsCooldownAcrossSceneSwitches) {
    StartAds();
    // Read before the spending, as the amount that the reward has to restore.
    const int fullEnergy = Amount("Energy");
    SpendEnergy();
    OpenShop(ShopLayout::ENERGY);
    // The shop is not opened again after this switch: the tap in AskForAd relies on it still being
    // open in the new scene.
    LoadStage();
    AskForAd();
    EXPECT_EQ(Amount("Energy"), fullEnergy);
    TapAndWait("Collect");
    EXPECT_FALSE(Find("ShopAdRow/Buy"));

    LoadStage();
    const std::string timeLeft = TextOf("Cooldown");
    RunSeconds(3);
    // The times are compared as text, which orders them rightly while their width stays the same:
    // "04:57" sorts before "05:00".
    EXPECT_LT(TextOf("Cooldown"), timeLeft);
    WaitUntil([] { return !Find("Cooldown"); }, "the cooldown's end", 3600);
    EXPECT_TRUE(CanTap("ShopAdRow/Buy"));
}

TEST_F(ShopScreen, OpensOnceAfterALocaleIsLoadedAgain) {
    Service<code::II18nService>().LoadLocale("en", {});
    RunSeconds(1);
    int switches = 0;
    // Subscribed after the locale is loaded, so only the opening is counted. An opening handled
    // twice would raise the count above two.
    Find("Shop")->GetComponent<BaseUIElementController>()->ChangeVisibility.Subscribe(this, [&](bool) { ++switches; });
    OpenShop(ShopLayout::NONE);
    EXPECT_EQ(switches, 2); // The overlay and the window.
}

} // namespace

} // namespace tarnwick::vyk
