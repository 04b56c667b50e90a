/*
 * Runs the whole game with a fake ad network and a fake store, and checks what the player hears,
 * sees and receives. The ad tests wait until the service has initialised. They count completions
 * apart from the ads shown, since an interstitial request completes even when no ad runs. The
 * purchase test kills and relaunches the game to see what was really saved.
 */
#include "engine/audio/AudioMixer.h"
#include "shell/AnalyticsEvents.h"
#include "shell/config/ApplicationSettingsSO.h"
#include "shell/config/ShopAssets.h"
#include "shell/config/VYKAdSettingsSO.h"
#include "shell/service/IAPService.h"
#include "shell/service/VYKAdService.h"
#include "support/game/GameTest.h"

namespace tarnwick::vyk {

namespace {

using code::AdType;
using testing::ElementsAre;
using testing::IsEmpty;

class GameAds : public test::GameTest {
protected:
    GameAds() {
        device.extraAssets["scenes/Raid.json"] = device.extraAssets["scenes/RaidTutorial.json"] = "{}";
        StartWithoutScene();
        Ads().Init([] {});
        WaitUntil([] { return Ads().IsInitialized(); }, "the ad service");
    }

    static VYKAdService& Ads() { return Service<VYKAdService>(); }
    // A group volume below zero counts as silenced.
    static bool IsMusicSilenced() {
        return engine::Engine::Current().System<engine::AudioMixer>().GetParameter("MusicGroupVolume") < 0;
    }

    void Request(AdType type) {
        Ads().ShowVideoAd(
            type, [this] { ++completions; }, nullptr);
    }

    int completions = 0;
};

// Four requests give two ads: the first interstitial comes too soon after the start and the third
// request too soon after an ad, so both complete without one. A rewarded ad is not held to the
// pause.
TEST_F(GameAds, InterstitialsArePacedAndSilenceTheMusicOnlyWhileTheyRun) {
    const int pause = App().AppSettings().adSettings->MinTimeBetweenAdsSeconds;
    EXPECT_GE(pause, 180);
    Request(AdType::INTERSTITIAL);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(IsMusicSilenced());

    // Moving the clock by the whole pause makes the next interstitial due.
    device.ShiftUtc(core::TimeSpan::FromSeconds(pause));
    Request(AdType::INTERSTITIAL);
    EXPECT_TRUE(IsMusicSilenced());
    WaitUntil([this] { return completions == 2; }, "the interstitial");
    EXPECT_FALSE(IsMusicSilenced());

    Request(AdType::INTERSTITIAL);
    Request(AdType::REWARDED);
    WaitUntil([this] { return completions == 4; }, "the rewarded ad");
    EXPECT_THAT(ads->shownUnits, ElementsAre("interstitial", "rewarded"));
    EXPECT_EQ(Events(AnalyticsEvents::REVENUE_AD_IMPRESSION).size(), 2U);
}

TEST_F(GameAds, TheMusicComesBackAfterAnAdThatFails) {
    ads->shows = test::FakeAdMediationSdk::Outcome::FAIL;
    Request(AdType::REWARDED);
    EXPECT_TRUE(IsMusicSilenced());
    // The state is polled because the failure arrives some time after the request, while the music
    // is already silenced.
    WaitUntil([] { return Ads().CurrentAdState() == code::AdState::FAILED; }, "the failure");
    EXPECT_FALSE(IsMusicSilenced());
}

TEST_F(GameAds, OnlyTheOrdinaryRaidHasABanner) {
    for (const std::string scene : {"RaidTutorial", "Raid"}) {
        App().LoadScene(scene);
        WaitForScene(scene);
        Ads().ShowGameLevelBanner();
        RunSeconds(1);
        EXPECT_EQ(ads->bannerVisible, scene == "Raid");
    }
    Ads().HideGameLevelBanner();
    EXPECT_FALSE(ads->bannerVisible);
}

using StorePurchases = test::GameTest;

// The first round has no store data: the price reads ? and the purchase is still delivered, but no
// revenue event is sent. Hence the single event at the end, which comes from the second round.
TEST_F(StorePurchases, APurchaseIsDeliveredAndSavedWithOrWithoutTheStoresData) {
    for (const bool storeIsUp : {false, true}) {
        store->initialized = storeIsUp;
        Launch();
        const auto products = engine::Engine::Current().Data.All<ShopProductSO>();
        const ShopProduct& product = **std::ranges::find(products, "gold_small", &ShopProduct::ProductId);
        const int gold = Amount("Gold") + product.Items.front().v;

        // The store's text, then its currency code with nothing between.
        EXPECT_EQ(Service<IAPService>().GetProductPrice(product), storeIsUp ? "$1.99USD" : "?");
        EXPECT_THROW(Service<IAPService>().OnPurchaseComplete("unknown"), core::Error);
        EXPECT_THAT(Events(AnalyticsEvents::REVENUE_IAP_PRODUCT_PURCHASE), IsEmpty());
        Service<IAPService>().OnPurchaseComplete("gold_small");
        // Kill ends the game without saving, so the gold survives only if the purchase itself
        // saved it.
        Kill();
        Launch();
        EXPECT_EQ(Amount("Gold"), gold);
        Kill();
    }
    using Parameter = engine::AnalyticsParameter;
    const auto revenue = Events(AnalyticsEvents::REVENUE_IAP_PRODUCT_PURCHASE);
    ASSERT_EQ(revenue.size(), 1U);
    EXPECT_THAT(revenue[0].parameters,
                ElementsAre(Parameter{"id", "gold_small"}, Parameter{"value", 1.99}, Parameter{"currency", "USD"}));
    EXPECT_EQ(store->servicesEnvironment, "production");
}

} // namespace

} // namespace tarnwick::vyk
