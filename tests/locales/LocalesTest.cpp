/*
 * Plays through the game's screens once for each pairing of a language and a display size, and
 * reports texts that do not fit or cannot be read. A test first prepares the save, then starts the
 * app, then opens one screen after another and reads it. Reading collects the faults of the
 * general text check and of the shop rows and reports a new one as a failure without stopping, so
 * a single run shows them all. The device's language and size are set before the app starts,
 * because the game takes its locale from the device.
 */
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "framework/ads/BaseAdService.h"
#include "framework/formatter/DateTimeFormatter.h"
#include "framework/formatter/NumberFormatter.h"
#include "framework/i18n/II18nService.h"
#include "framework/i18n/Languages.h"
#include "platform/sdk/LocalSdks.h"
#include "rules/actor/HeroModel.h"
#include "rules/context/GameContext.h"
#include "rules/context/PlayerContext.h"
#include "rules/context/ShopContext.h"
#include "rules/worldmap/WorldMapArea.h"
#include "shell/config/ActorAssets.h"
#include "shell/config/ItemAssets.h"
#include "shell/config/ShopAssets.h"
#include "shell/config/StoryAssets.h"
#include "shell/save/SaveFailureNotice.h"
#include "shell/ui/i18n/Translate.h"
#include "shell/ui/item/BaseUIItemsPanelController.h"
#include "shell/ui/quickhint/QuickHintButtonController.h"
#include "shell/ui/quickhint/QuickHintPanelController.h"
#include "shell/ui/shop/ShopProductControllers.h"
#include "shell/ui/story/StoryScreenController.h"
#include "support/game/GameTest.h"
#include "support/game/MapTouches.h"
#include "support/game/RaidTutorialPlayer.h"
#include "support/raid/RaidHands.h"
#include "worldmap/ui/WorldMapAreaInfoWindowController.h"

#include <fmt/core.h>

#include <cstdlib>
#include <set>

namespace tarnwick::code {

// GoogleTest finds this through the namespace of its argument, so it has to stand in the namespace
// of Language. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.locale;
}

} // namespace tarnwick::code

namespace tarnwick::vyk {

namespace {

using test::MapArea;
using AreaState = WorldMapAreaState;

// The areas whose state OfTheMap sets. Reef is not among them and is read there separately, in the
// state that it has by itself.
constexpr std::array AREAS{"Harbour", "Beach",   "Hills",   "Forest", "Marsh",
                           "Peaks",   "Citadel", "Volcano", "Canyon", "Dunes"};

/// A screen's size in pixels; its density is that of a phone or a tablet of its shape, as in the window.
struct Display {
    engine::Vec2 size;
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << display.size.x << "x" << display.size.y;
}

/// The smallest phone, the phone that the screens are laid out for, and a tablet.
constexpr std::array DISPLAYS{Display{{360, 640}}, Display{{1080, 2340}}, Display{{768, 1024}}};

using LanguageOnDisplay = std::tuple<code::Language, Display>;

// Test names must be unique and may hold only letters, digits and underscores, so a locale with a
// hyphen or a fractional size would not be accepted. A 360 by 640 display with the locale fi gives
// fi_360x640.
std::string NameOf(const testing::TestParamInfo<LanguageOnDisplay>& info) {
    const auto& [language, display] = info.param;
    return fmt::format("{}_{}x{}", language.locale, display.size.x, display.size.y);
}

/// Where a shop row's name comes closer to one of the row's buttons than the least em that reads: it seems to run
/// into it.
std::vector<std::string> ShopRowFaults() {
    std::vector<std::string> faults;
    for (const auto& row : engine::Engine::Current().Scenes.FindComponents<BaseShopProductController>()) {
        const engine::Text& name = *row->Title;
        const auto ink = name.InkRect();
        const auto shown = name.GetRect().ScreenRect();
        // Without ink or a place on the screen there is nothing to measure.
        if (!ink || !shown) {
            continue;
        }
        const engine::Rect box = name.GetRect().LocalRect();
        // Ink is measured in the text's own units and buttons in screen pixels. If a box 200 wide
        // starts at -100 and is shown 400 pixels wide from 50, the scale is 2, and ink that ends
        // at 20 ends at pixel 50 + 120 * 2 = 290.
        const engine::Vec2 scale = shown->Size() / box.Size();
        const float inkRight = shown->min.x + (ink->max.x - box.min.x) * scale.x;
        const float clearance = name.LegibleSize() * scale.x;
        for (const auto& button : row->Object().GetComponentsInChildren<engine::Button>()) {
            const auto reach = button->GetRect().ScreenRect();
            // Counts just the buttons that start to the right of the name's left edge and share
            // some height with it, so one above or below the name is no fault. A button without a
            // place on the screen ends the test here, before its edges are read below.
            const bool side =
                reach && reach->min.x > shown->min.x && reach->min.y < shown->max.y && reach->max.y > shown->min.y;
            // With ink up to pixel 290 and a clearance of 20, a button that starts at 300 is too
            // close, and the message says 10 pixels. The number turns negative when the ink runs
            // under the button.
            if (side && inkRight + clearance > reach->min.x) {
                faults.push_back(fmt::format("{}: \"{}\" comes within {:.0f} pixels of {}", name.Object().Path(),
                                             name.GetText(), reach->min.x - inkRight, button->Object().Path()));
            }
        }
    }
    return faults;
}

/// Walks through the screens on a device that is set to one language, and reads every text on them.
class EveryScreen : public test::GameTest, public testing::WithParamInterface<LanguageOnDisplay> {
protected:
    // The app is not started here but in each test, so that a test can still change the save
    // first.
    void SetUp() override {
        device.info.systemLanguage = Language().isoCode;
        const Display& display = std::get<Display>(GetParam());
        device.SetScreenSize(display.size);
    }

    static const code::Language& Language() { return std::get<code::Language>(GetParam()); }

    /// Also saves a screenshot, when QUORVALE_SCREENSHOTS names a folder.
    void ReadNow(std::string_view screen) {
        auto faults = TextFaults();
        std::ranges::move(ShopRowFaults(), std::back_inserter(faults));
        for (const auto& fault : faults) {
            // A screen is often read many times within a test. A fault is reported the first time
            // only, under the screen where it was met first.
            if (reported.insert(fault).second) {
                ADD_FAILURE() << screen << ": " << fault;
            }
        }
        // The counter keeps apart the pictures of one test, as in fi_area_007.png. It counts over
        // all of the test's screens, not for each screen name.
        if (const char* folder = std::getenv("QUORVALE_SCREENSHOTS")) {
            Screenshot(fmt::format("{}/{}_{}_{:03}.png", folder, Language().locale, screen, shots++));
        }
    }

    // The usual way to read, once the screen has settled. ReadNow is for a screen that is still
    // running, such as an ad that counts down.
    void Read(std::string_view screen) {
        WaitUntilIdle();
        ReadNow(screen);
    }

    void ReadAndTap(std::string_view screen, std::string_view button) {
        // The button may come up late, so this waits for it before reading. The wait after the tap
        // lets the next step begin on a settled screen.
        WaitUntil([&] { return CanTap(button); }, button);
        Read(screen);
        Tap(button);
        WaitUntilIdle();
    }

    /// Opens the hint beside the scene's first hint button, as a held finger would.
    void ReadHint(const UIItemData& hint) {
        const auto scene = engine::Engine::Current().Scenes.Find(App().CurrentScene());
        const auto panel = scene->GetComponentsInChildren<QuickHintPanelController>(true).at(0);
        panel->ShowHint(hint, scene->GetComponentsInChildren<QuickHintButtonController>().at(0)->Object());
        Read("hint");
        // Shows that the hint really was open and translated; otherwise the read before it would
        // have passed on a screen without the hint.
        EXPECT_THAT(Texts(), testing::Contains(Translate(hint.Description)));
    }

    // Whatever a test wants in the save has to be put there before this call, because it starts
    // the app.
    void StartPastTutorials() {
        PassTutorials();
        Give("OpeningStoryShown");
        Give("ShopUnlocked");
        Start();
    }

    template <class T> static auto All() { return engine::Engine::Current().Data.All<T>(); }
    static GlobalUIContext& GlobalUI() { return Service<GameContext>().GlobalUIContext; }

    test::RaidHands hands{*this};

private:
    std::set<std::string> reported;
    int shots = 0;
};

TEST_P(EveryScreen, OfTheTutorials) {
    Start();
    // The game must have picked up the device's language, or the rest of the test would read the
    // wrong texts.
    EXPECT_EQ(Service<GameContext>().PlayerContext->Locale, Language().locale);
    constexpr int ROW_OF_THE_STRONG_RAT = 1;
    hands.Drop(ROW_OF_THE_STRONG_RAT);
    WaitFor("Tip");
    // The screen is read before each step, so the first one is covered too. The helper takes the
    // step that the tutorial asks for and returns false when there is none left, which ends the
    // loop. The map's tutorial below works the same way.
    do {
        Read("raid-tutorial");
    } while (FollowTheHand(*this));
    ReadAndTap("raid-tutorial", "WinScreen/ToMap");

    WaitForScene(ApplicationController::WORLD_MAP_TUTORIAL_SCENE);
    do {
        Read("map-tutorial");
    } while (PlayMapTutorialStep(*this));
}

TEST_P(EveryScreen, OfTheMap) {
    // The save is edited before the start, so the map opens with these areas conquered. The
    // amounts below put five, six and seven digits into the counters.
    EditSave([] {
        for (const char* area : AREAS) {
            MapArea(area).State = AreaState::CONQUERED;
        }
    });
    Give("Gold", 88'888);
    Give("ConquerPoints", 888'888);
    Give("WisdomPoints", 8'888'888);
    StartPastTutorials();
    Read("map");
    for (const char* area : AREAS) {
        SelectArea(*this, area);
        for (const auto state : {AreaState::HIDDEN, AreaState::VISIBLE, AreaState::EXPLORED, AreaState::CONQUERED}) {
            // The state is set directly rather than by playing, and the window is then told to
            // show itself again so that it reflects the new state. Ten areas in four states make
            // forty readings.
            MapArea(area).State = state;
            FindComponent<WorldMapAreaInfoWindowController>()->SwitchVisibility(true);
            Read("area");
        }
    }
    SelectArea(*this, "Reef");
    Read("area");
    CloseAreaWindow(*this);

    for (const auto* item : All<GameItemSO>()) {
        // Items that have no data to show in a hint are passed over.
        if (const auto hint = item->ToUIItemData()) {
            ReadHint(*hint);
        }
    }
}

/// "Income every 05m" reads like a clock; only a countdown under an hour is one ("05:00").
TEST_P(EveryScreen, TellTimesWithoutLeadingZeros) {
    Start();
    using Span = core::TimeSpan;
    std::vector<std::string> texts;
    for (const Span span : {Span::From(0, 0, 5, 0), Span::From(0, 1, 5, 0), Span::From(2, 0, 7, 0)}) {
        texts.push_back(code::DateTimeFormatter::LongFormatTimeSpan(span));
        // The short form is asked for from one hour upward, because below that it is the clock
        // that the comment above allows.
        if (span >= Span::From(0, 1, 0, 0)) {
            texts.push_back(code::DateTimeFormatter::ShortFormatTimeSpan(span));
        }
    }
    // Finds a zero that starts a number and is followed by another digit. "05h" fails, while "1h
    // 5m" passes, and so does the lone zero in "2d 0h 7m".
    EXPECT_THAT(texts, testing::Each(testing::Not(testing::ContainsRegex("(^|[^0-9])0[0-9]"))));
}

/// An amount that the game writes, as a price or a reward, is grouped as the shop's texts write theirs.
TEST_P(EveryScreen, GroupTheThousandsOfEveryAmountAsItsTexts) {
    Start();
    // The product's name contains the amount as the translator wrote it, so the formatter's
    // separator for this language has to match the translation character for character.
    EXPECT_THAT(Translate("shop.product.goldLarge.name"),
                testing::HasSubstr(code::NumberFormatter::FormatInteger(7000)));
}

TEST_P(EveryScreen, OfTheStories) {
    StartPastTutorials();
    const auto screen = Find("WorldMap")->GetComponentsInChildren<StoryScreenController>(true).at(0);
    for (const auto* story : All<StorySO>()) {
        screen->ShowStory(*story, {});
        // One tap for each step: the last one leaves the story, so the next can be shown.
        // ReadAndTap waits for the button, which gives each step time to appear.
        for (std::size_t step = 0; step < story->Steps.size(); ++step) {
            ReadAndTap("story", "Story/Next");
        }
    }
}

TEST_P(EveryScreen, ThatTheScenesShare) {
    StartPastTutorials();
    const auto& i18n = Service<code::II18nService>();
    ShopContext& shop = *Service<GameContext>().ShopContext;
    for (const auto layout : {ShopLayout::NONE, ShopLayout::ENERGY, ShopLayout::EXPLORATION_POINTS,
                              ShopLayout::CONQUER_POINTS, ShopLayout::WISDOM_POINTS}) {
        shop.ShowShopLayout(layout);
        ReadAndTap("shop", "Shop/Close");
    }
    shop.ShowShopLayout(ShopLayout::NONE);
    for (const auto* product : shop.Products) {
        shop.ShowProductInfo(product);
        Read("product");
    }
    // The merchant draws his greeting at random.
    for (const auto& [key, text] : i18n.Dictionary()) {
        if (key.starts_with("shop.layout.")) {
            Find("Shop/Greeting")->GetComponent<engine::Text>()->SetText(text);
            Read("greeting");
        }
    }
    Tap("Shop/Close");

    GlobalUI().ShowGameSettingsPopup();
    ReadAndTap("settings", "Settings/Close");

    // The messages are shown directly, as the failures behind them need not be brought about to
    // read their texts.
    for (const char* key :
         {"message.popup.text.ad.show.failed", "message.popup.text.resources.notenough", "shop.product.purchase.failed",
          "message.popup.text.scene.failed", SaveFailureNotice::I18N_NO_SPACE_KEY,
          SaveFailureNotice::I18N_NO_PERMISSION_KEY, SaveFailureNotice::I18N_DISK_KEY}) {
        GlobalUI().ShowErrorMessage(key, {}, &i18n);
        ReadAndTap("message", "MessagePopup/Ok");
    }
    GlobalUI().ShowInfoMessage("message.popup.text.energy.maximal", {}, &i18n);
    ReadAndTap("message", "MessagePopup/Ok");

    for (const char* title : {"worldmap.area.explore.reward.title", "worldmap.area.conquer.reward.title",
                              "shop.product.purchase.successful", "shop.product.energyforads.purchase.successful"}) {
        // The same two rewards stand under each title: an amount that needs grouping, and a single
        // hero.
        GlobalUI().ShowRewardPopup(Translate(title),
                                   {{&Asset<GameItemSO>("Gold"), 7000}, {&Asset<GameItemSO>("MageHero"), 1}});
        ReadAndTap("reward", "Collect");
    }
}

TEST_P(EveryScreen, OfARaid) {
    StartPastTutorials();
    hands.Open("BeachArea", 0);
    // The button works both ways: this tap opens the menu, and the one after the reading closes it
    // again, which the next steps need.
    Tap("MenuButton");
    ReadAndTap("raid", "MenuButton");
    for (int width = 1; width <= 5; ++width) {
        ReadHint(
            {.Name = fmt::format("tower.type.title.{}", width), .Description = fmt::format("tower.type.{}", width)});
    }

    Tap("InfoButton");
    Read("raid-info");
    // Each card in a row of its own, as in a tower of one kind of figure, where it can be seen whole.
    const auto rows = Find("InfoScreen")->GetComponentsInChildren<BaseUIItemsPanelController>().at(0);
    for (const auto* actor : All<ActorTypeSO>()) {
        // InitItems is given a single figure, so the row shows one card at a time and no card is
        // covered by another.
        rows->InitItems({actor->ToUIItemData()});
        Read("actor");
    }
    ReadAndTap("actor", "InfoScreen/Close");

    // With one hit point the hero is bound to lose, which brings up the defeat screen. Play
    // returns whether the raid was won.
    test::RaidHands::Raid().Hero->Entity->HP = 1;
    ASSERT_FALSE(hands.Play());
    WaitUntil([] { return CanTap("FailScreen/ResetTower"); }, "FailScreen/ResetTower");
    Read("defeat");
    // The way onward, with its start-over button, comes up only after a countdown.
    WaitUntil([] { return CanTap("FailScreen/NextRaid"); }, "FailScreen/NextRaid");
    ReadAndTap("defeat", "FailScreen/ResetTower");
    // The second Play must not start before the reset is done. It has to be won, so the reset must
    // also undo the single hit point set above.
    WaitUntil([] { return !Find("FailScreen"); }, "the tower's reset");
    ASSERT_TRUE(hands.Play());
    ReadAndTap("victory", "WinScreen/ExtraLoot");
    // The tap on the extra loot changes the screen, so it is read a second time.
    Read("victory");
}

TEST_P(EveryScreen, OfTheLocalAdsAndStore) {
    // The local services are installed before the app starts, and the result is kept because the
    // test drives the ads and the store through it directly.
    const auto sdks = platform::InstallLocalSdks(device);
    StartPastTutorials();
    sdks.ads.ShowConsentFlowForExistingUser();
    ReadAndTap("consent", "ConsentDialog/Accept");

    Service<code::BaseAdService>().ShowVideoAd(code::AdType::REWARDED, {}, {});
    WaitFor("FullScreenAd");
    // Read at once, while the ad still runs, and again when the reward is earned, as the two
    // moments show different texts.
    ReadNow("ad");
    WaitFor("FullScreenAd/Earned");
    ReadNow("ad");
    Tap("FullScreenAd/Close");
    WaitUntil([] { return !Find("FullScreenAd"); }, "the rewarded ad's end");

    // An interstitial counts down to its close button instead of to a reward.
    sdks.ads.Load(engine::VideoAdFormat::INTERSTITIAL, "unit");
    // Loading takes time, so Show has to wait until the ad is ready. Format and unit name must be
    // the same in all three calls, since they say which ad is meant.
    WaitUntil([&] { return sdks.ads.IsReady(engine::VideoAdFormat::INTERSTITIAL, "unit"); }, "the interstitial");
    sdks.ads.Show(engine::VideoAdFormat::INTERSTITIAL, "unit");
    WaitFor("FullScreenAd");
    ReadNow("ad");
    WaitFor("FullScreenAd/Close");
    Tap("FullScreenAd/Close");

    // The shop shows the store's price as the language writes money, and then the currency's code.
    Service<GameContext>().ShopContext->ShowShopLayout(ShopLayout::NONE);
    WaitUntilIdle();
    // The store's rows come last.
    const auto list = Find("Shop/List")->GetComponent<engine::ScrollList>();
    list->ScrollTo(list->MaxOffset());
    Read("shop");
    for (const auto* product : All<ShopProductSO>()) {
        if (product->IsInAppProduct) {
            // A product that the store does not know throws here and fails the test, so the game's
            // list and the store's have to agree.
            const auto price = sdks.store.FindProduct(product->ProductId).value();
            EXPECT_THAT(Texts(), testing::Contains(price.localizedPriceText + price.currencyCode));
        }
    }
    Tap("Shop/Close");
    WaitUntilIdle();

    for (const auto* product : All<ShopProductSO>()) {
        if (product->IsInAppProduct) {
            // The dialog is declined, so nothing is bought and the next product starts from the
            // same state. The callback is not needed, as the dialog's texts are what is read.
            sdks.store.Purchase(product->ProductId, [](auto /*failure*/) {});
            ReadAndTap("store", "StoreDialog/Decline");
        }
    }

    hands.Open("BeachArea", 0);
    for (const char* banner : {"Dragon", "Scout", "Chest"}) {
        // The banners are awaited by name, one after another, so each is read while it is on the
        // screen.
        WaitUntil([&] { return static_cast<bool>(Find(fmt::format("BannerAd/{}", banner))); }, banner, 120);
        Read("banner");
    }
}

// Each language is paired with each of the three displays and runs through all eight tests above,
// so one more language adds 24 tests.
INSTANTIATE_TEST_SUITE_P(Locales, EveryScreen,
                         testing::Combine(testing::ValuesIn(code::LANGUAGES), testing::ValuesIn(DISPLAYS)), NameOf);

} // namespace

} // namespace tarnwick::vyk
