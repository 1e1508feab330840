// The settings tab on the screen bench: which rows it builds and in what order, the stroke-type switch's default,
// the sound toggles, the menus with their context menu (a tap only marks; the background applies), language and
// graphics changes that restart, the region choice, the rows' enter clips and looks, and the redeem code's fly-ins.

#include "ui/screens/social/settings_view_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/arenas/quality_wrapper.h"
#include "core/config/defines.h"
#include "platform/native/url_opener.h"
#include "ui/screens/social/settings_test_support.h"

namespace social {
namespace {

using settings_testing::SettingsTest;
using ::testing::ElementsAre;

// Returns the shown label texts in the order the rows are given, so a single ElementsAre checks
// both which rows exist and where they stand. Visibility is not looked at, so hidden rows are
// included.
std::vector<std::string> Labels(const std::vector<SettingsButtonView*>& rows) {
  std::vector<std::string> labels;
  for (SettingsButtonView* row : rows) labels.push_back(row->_lbButtonText.Get()->GetText());
  return labels;
}

// The last two arguments come from the first two characters of the id: "pt-BR" gives "^pt" and
// "pt".
services::LocalizationLanguage LanguageOf(const std::string& id, services::Language language, const std::string& name) {
  return services::LocalizationLanguage(id, language, name, "^" + id.substr(0, 2), id.substr(0, 2));
}

// ---- The rows ----

TEST_F(SettingsTest, WithTheRemoteDefaultsTheRowsAreSoundsEnabledProvidersLanguageGraphicsLinksAndHiddenSupport) {
  Open();
  EXPECT_THAT(Labels(Rows()),
              ElementsAre(Text("settings_music_label"), Text("settings_sfx_label"), "Facebook",
                          Text("settings_language_label"), Text("settings_graphics_label"), Text("settings_tos_label"),
                          Text("settings_pp_label"), Text("settings_cs_label")));
  // The provider row at index 2 is a Toggle like the two sound rows, although its state text
  // speaks of a connection rather than of on and off.
  std::vector<ButtonType> types;
  for (SettingsButtonView* row : Rows()) types.push_back(row->Type());
  EXPECT_THAT(types, ElementsAre(ButtonType::Toggle, ButtonType::Toggle, ButtonType::Toggle, ButtonType::Menu,
                                 ButtonType::Menu, ButtonType::Button, ButtonType::Button, ButtonType::Button));
  // With its switch off the support row is still built and merely hidden, so it keeps index 7 and
  // counts among the eight rows checked below.
  EXPECT_TRUE(bench.IsVisible(PathOf(6, "SettingsRowLabel")));
  EXPECT_FALSE(bench.IsVisible(PathOf(7, "SettingsRowLabel")));
  // Sounds on by default; the signed-in provider shows connected.
  EXPECT_EQ(StateText(RowAt(0)), Text("button_on_label"));
  EXPECT_EQ(RowAt(2).curValue, 1);
  EXPECT_EQ(StateText(RowAt(2)), Text("settings_connected"));
  // The comparison is by address: ProviderRows must hand out the very row object in the column,
  // not an equal one.
  EXPECT_EQ(tab->ProviderRows(), std::vector<SettingsButtonView*>{&RowAt(2)});
  // Built once: later presentations add nothing.
  tab->PresentImplementation();
  EXPECT_EQ(Rows().size(), 8u);
}

TEST_F(SettingsTest, EveryOptionalRowTakesItsPlaceWhenItsSwitchIsOn) {
  // The switches must be set before Open, because the rows are built at the first presentation and
  // a later one does not add to them.
  bench.ChangeRemoteConfig([](core::RemoteConfig& record) {
    record.SetEnableStrokeTypeIndicator(true);
    record.SetEnableRedeem(true);
    record.SetEnableCustomRegions(true);
    record.SetEnableCustomerSupport(true);
  });
  Caches().RegionCache->UpdateCache(core::Json{{"ips", {{"us-east", {"10.0.0.1"}}, {"eu-west", {"10.0.0.2"}}}}});
  // Enabled and logged are separate states: an enabled provider the player is signed out of still
  // gets its row, which then reads as disconnected.
  google->enabled = true;
  google->logged = false;
  Open();
  EXPECT_THAT(Labels(Rows()),
              ElementsAre(Text("settings_music_label"), Text("settings_sfx_label"), Text("stroke_type_indicator_label"),
                          "Facebook", "Google", Text("settings_redeem_code_label"), Text("settings_language_label"),
                          Text("region_label"), Text("settings_graphics_label"), Text("settings_tos_label"),
                          Text("settings_pp_label"), Text("settings_cs_label")));
  EXPECT_TRUE(bench.IsVisible(PathOf(11, "SettingsRowLabel")));
  // Google sits at index 4 here because the stroke-type row at index 2 pushes both providers down
  // by one.
  EXPECT_EQ(StateText(RowAt(4)), Text("settings_disconnected"));
}

TEST_F(SettingsTest, TheStrokeTypeSwitchIsOnBelowTheRemoteTourUnlessAValueIsStored) {
  // The tour is worked out from the player's trophies instead of being written as a number, so the
  // cases below stay right when the tour data or the test player changes.
  const int32_t tour =
      backend.Configs().ToursConfig()->GetHighestUnlockedTour(Caches().PlayerCache->MaxTrophies()).TourNumber();
  struct Case {
    const char* stored;  // "" none, "on", "off"
    int32_t threshold;
    int32_t shown;
  };
  // With nothing stored, the switch is on while the tour is below the threshold: tour + 1 shows 1,
  // and a threshold equal to the tour already shows 0. The last two cases pair a stored value with
  // the threshold that would give the opposite default, so they pass only if the stored value
  // wins.
  for (const Case& c : {Case{"", tour + 1, 1}, Case{"", tour, 0}, Case{"on", tour, 1}, Case{"off", tour + 1, 0}}) {
    bench.ChangeRemoteConfig([&c](core::RemoteConfig& record) {
      record.SetEnableStrokeTypeIndicator(true);
      record.SetDisableDefaultStrokeTypeIndicatorAtTour(c.threshold);
    });
    // Clears what the previous case stored; without this, "on" would still be there for the case
    // that follows it.
    World().GetPreferences().DeleteKey(services::AppPreferences::StrokeTypeIndicatorKey);
    if (std::string(c.stored) == "on") preferences.EnableStrokeTypeIndicator();
    if (std::string(c.stored) == "off") preferences.DisableStrokeTypeIndicator();
    Open();
    // Index 2 is the stroke-type row only because its switch is on; with the remote defaults that
    // index belongs to the provider.
    EXPECT_EQ(RowAt(2).curValue, c.shown) << c.stored << " at " << c.threshold << " (tour " << tour << ")";
  }
}

// ---- Toggles ----

TEST_F(SettingsTest, ASoundToggleFlipsItsRowAndStoresTheSwitch) {
  Open();
  struct Case {
    size_t row;
    const char* key;
  };
  // Both sounds start on, so the first tap turns the row off and the second brings it back. That
  // covers both looks and both stored values in one pass.
  for (const Case& c : {Case{0, services::AppPreferences::MusicKey}, Case{1, services::AppPreferences::SfxKey}}) {
    ASSERT_TRUE(TapRow(c.row));
    EXPECT_EQ(RowAt(c.row).curValue, 0) << c.key;
    EXPECT_EQ(StateText(RowAt(c.row)), Text("button_off_label"));
    EXPECT_EQ(RowAt(c.row)._imgToggleBg.Get()->Color(), SettingsButtonView::kToggleOffTrackColor);
    EXPECT_EQ(RowAt(c.row)._lbToggleText.Get()->Color(), SettingsButtonView::kToggleOffTextColor);
    EXPECT_EQ(ui::RectTransform::Of(*bench.Driver().Find(PathOf(c.row, "SettingsRowToggle/SettingsRowKnob")))
                  ->AnchoredPosition(),
              SettingsButtonView::kKnobOffPosition);
    // The fallback is the opposite of the expected value, here and after the second tap, so a key
    // that was never written fails the check instead of passing by default.
    EXPECT_EQ(World().GetPreferences().GetInt(c.key, 1), 0) << c.key;
    ASSERT_TRUE(TapRow(c.row));
    EXPECT_EQ(StateText(RowAt(c.row)), Text("button_on_label"));
    EXPECT_EQ(RowAt(c.row)._imgToggleBg.Get()->Color(), SettingsButtonView::kToggleOnTrackColor);
    EXPECT_EQ(RowAt(c.row)._lbToggleText.Get()->Color(), SettingsButtonView::kToggleOnTextColor);
    EXPECT_EQ(World().GetPreferences().GetInt(c.key, 0), 1) << c.key;
  }
}

// ---- Menus ----

class SettingsMenuTest : public SettingsTest {
 protected:
  // The region text is replaced before Open so that the rows are built with it; the "{0}" is where
  // the automatic region's name goes.
  SettingsMenuTest() {
    SetText("region_auto", "Auto ({0})");
    Open();
  }
  // Taps the menu row; the hub presents its context menu (that line leaves the log).
  void OpenMenu(size_t row) {
    ASSERT_TRUE(TapRow(row));
    ASSERT_FALSE(screens.menus.empty());
    ASSERT_EQ(Presented(), screens.menus.back());
    ASSERT_EQ(log->back(), "Present SettingsContextMenuViewController");
    log->pop_back();
  }
  // Refers to the menu created last, so OpenMenu has to run first; back() on an empty vector is
  // undefined.
  SettingsContextMenuView& Menu() { return *screens.menus.back()->TView(); }
  static std::string OptionPath(size_t option) {
    return "SettingsMenuOption" + std::to_string(option) + "/SettingsMenuOptionButton";
  }
  bool TapBackground() { return bench.Tap("SettingsMenuBackground"); }
  // The tab anew over three build languages, `selected` the selected one.
  void UseLanguages(const std::string& selected = "en-US") {
    Open([selected](SettingsViewController& settings) {
      settings.BuildTimeLanguagesDelegate = [] {
        return std::vector<services::LocalizationLanguage>{
            LanguageOf("en-US", services::Language::English, "English"),
            LanguageOf("pt-BR", services::Language::Portuguese, "Português"),
            LanguageOf("es-ES", services::Language::Spanish, "Español")};
      };
      // The answer stays fixed for the life of the tab. When a test later sees the row change to
      // another language, that value came from the menu's choice and not from asking this delegate
      // again.
      settings.SelectedLanguageDelegate = [selected] { return selected; };
    });
  }
};

TEST_F(SettingsMenuTest, AnOptionTapOnlyMarksItAndTheBackgroundAppliesTheMarkedLanguageAndRestarts) {
  UseLanguages();
  // Empties the log, so that later checks see only what the menu causes.
  Take();
  OpenMenu(3);
  EXPECT_EQ(bench.TextOf("SettingsMenuTitle"), Text("settings_language_label"));
  // The remote list keeps the build's languages it names, in the build's order.
  EXPECT_EQ(bench.TextOf("SettingsMenuOption1/SettingsMenuOptionText"), "Português");
  // The build offers three languages but the menu stops after two, as the remote list does not
  // name Spanish.
  EXPECT_FALSE(bench.Exists("SettingsMenuOption2"));
  EXPECT_EQ(Menu().Selected(), 0);
  ASSERT_TRUE(bench.Tap(OptionPath(1)));
  EXPECT_EQ(Menu().Selected(), 1);
  EXPECT_EQ(Presented(), screens.menus.back()) << "the menu stays open";
  EXPECT_EQ(RowAt(3).curValue, 0) << "nothing applies before the menu closes";
  // An empty log shows that marking an option neither restarts nor presents anything.
  EXPECT_THAT(Take(), ElementsAre());
  ASSERT_TRUE(TapBackground());
  EXPECT_EQ(Presented(), nullptr);
  // Closing copies the marked index to the row (0 becomes 1), stores the language's id rather than
  // its shown name, and asks for one restart.
  EXPECT_EQ(RowAt(3).curValue, 1);
  EXPECT_EQ(OptionText(RowAt(3)), "Português");
  EXPECT_EQ(World().GetPreferences().GetString(services::AppPreferences::LanguageKey, ""), "pt-BR");
  EXPECT_THAT(Take(), ElementsAre("Restart"));
  // The controller is dismissed at once, but its objects are still to be removed, so frames must
  // run before the view can be expected gone.
  bench.RunFrames(2);
  EXPECT_FALSE(bench.Exists("SettingsMenuBackground")) << "the menu's view is gone";
}

TEST_F(SettingsMenuTest, TheSameLanguageOrGraphicsLevelDoesNothingAnotherStoresItAndRestarts) {
  UseLanguages();
  const int32_t level = assets::QualityWrapper::Level(World());
  // Picks a level that surely differs from the current one: 0 gives 1, and anything else gives 0.
  // Both are valid option indexes, since the menu has an option 2 as well.
  const int32_t other = level == 0 ? 1 : 0;
  Take();
  // Row 3 is language and row 4 graphics. Each menu is closed with its current option still
  // marked, which must not restart the game.
  for (size_t row : {size_t{3}, size_t{4}}) {
    OpenMenu(row);
    ASSERT_TRUE(TapBackground());
    EXPECT_THAT(Take(), ElementsAre()) << row;
  }
  // Reading back the fallback "none" shows that closing on the same language did not write the key
  // at all.
  EXPECT_EQ(World().GetPreferences().GetString(services::AppPreferences::LanguageKey, "none"), "none");
  OpenMenu(4);
  EXPECT_EQ(bench.TextOf("SettingsMenuOption2/SettingsMenuOptionText"), Text("settings_graphics_high"));
  ASSERT_TRUE(bench.Tap(OptionPath(static_cast<size_t>(other))));
  ASSERT_TRUE(TapBackground());
  // The option index is the quality level itself, so the tapped index can be compared with the
  // level directly.
  EXPECT_EQ(assets::QualityWrapper::Level(World()), other);
  EXPECT_THAT(Take(), ElementsAre("Restart"));
}

TEST_F(SettingsMenuTest, TheMenuMarksTheCurrentOptionAndKeepsTheSeparatorUnderTheLastOnly) {
  UseLanguages("pt-BR");
  OpenMenu(3);
  EXPECT_EQ(bench.Driver().ColorOf("SettingsMenuOption1/SettingsMenuOptionText"),
            SettingsContextMenuButtonView::kSelectedTextColor);
  EXPECT_EQ(bench.Driver().ColorOf("SettingsMenuOption0/SettingsMenuOptionText"),
            SettingsContextMenuButtonView::kDeselectedTextColor);
  EXPECT_TRUE(bench.IsVisible("SettingsMenuOption1/SettingsMenuOptionMark"));
  EXPECT_FALSE(bench.IsVisible("SettingsMenuOption0/SettingsMenuOptionMark"));
  // The separator is the sprite on the option's button image. With two options, index 0 has lost
  // it and index 1, the last, keeps it; it does not follow the selection.
  EXPECT_FALSE(bench.Driver().Get<ui::Image>(OptionPath(0))->HasSprite());
  EXPECT_TRUE(bench.Driver().Get<ui::Image>(OptionPath(1))->HasSprite());
  // Marking one option must unmark the other, so both marks are checked again after the tap.
  ASSERT_TRUE(bench.Tap(OptionPath(0)));
  EXPECT_TRUE(bench.IsVisible("SettingsMenuOption0/SettingsMenuOptionMark"));
  EXPECT_FALSE(bench.IsVisible("SettingsMenuOption1/SettingsMenuOptionMark"));
  // Closing twice applies the choice once.
  Take();
  // The first call applies the change from "pt-BR" to option 0 and restarts; the second must find
  // the menu already closed, or the log would hold two restarts.
  Menu().CloseMenu();
  Menu().CloseMenu();
  EXPECT_THAT(Take(), ElementsAre("Restart"));
}

TEST_F(SettingsMenuTest, ALanguageNoLongerOfferedShowsTheFirstOption) {
  UseLanguages("fr-FR");
  // "fr-FR" is not among the offered languages, so the lookup falls back to index 0 instead of
  // leaving the row without a valid option.
  EXPECT_EQ(RowAt(3).curValue, 0);
  EXPECT_EQ(OptionText(RowAt(3)), "English");
}

TEST_F(SettingsMenuTest, TheRegionMenuOffersAutomaticThenTheSortedRegionsAndIndexZeroClearsTheChoice) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& record) { record.SetEnableCustomRegions(true); });
  metagame::RegionCache& regions = *Caches().RegionCache;
  // One id is in mixed case on purpose of the checks below: its label is looked up in lower case,
  // while the id is stored exactly as the cache lists it.
  regions.UpdateCache(core::Json{{"ips", {{"us-east", {"10.0.0.1"}}, {"EU-West", {"10.0.0.2"}}}}});
  regions.SetAutoRegion("us-east");
  regions.SetCustomRegion("gone");
  // The fixture's constructor has already opened a tab, so it is opened again to build the region
  // row from the changed switch and cache.
  Open();
  const size_t row = IndexOf(Text("region_label"));
  EXPECT_EQ(RowAt(row).curValue, 0) << "a region the cache no longer lists shows automatic";
  EXPECT_EQ(regions.CustomRegion(), "gone") << "and stays stored until the player picks one";
  // Index 0 is the automatic entry with the detected region's name filled in; the sorted regions
  // follow, so menu index 1 is the first region.
  EXPECT_EQ(RowAt(row).Options(), (std::vector<std::string>{"Auto (" + Text("region_us-east") + ")",
                                                            Text("region_eu-west"), Text("region_us-east")}));
  OpenMenu(row);
  ASSERT_TRUE(bench.Tap(OptionPath(1)));
  ASSERT_TRUE(TapBackground());
  EXPECT_EQ(regions.CustomRegion(), "EU-West");
  OpenMenu(row);
  ASSERT_TRUE(bench.Tap(OptionPath(0)));
  ASSERT_TRUE(TapBackground());
  // Choosing automatic removes the key rather than storing an empty id, as the HasKey check
  // confirms.
  EXPECT_EQ(regions.CustomRegion(), "");
  EXPECT_FALSE(backend.World().GetPreferences().HasKey(metagame::RegionCache::kCustomRegionKey));
  // Unlike language and graphics, a region change takes effect without a restart.
  EXPECT_THAT(*log, ::testing::Not(::testing::Contains("Restart")));
  EXPECT_EQ(tab->GetRegionName(""), "-");
}

TEST_F(SettingsTest, TheTermsAndPrivacyRowsOpenTheirPagesInTheBrowser) {
  auto opener = std::make_shared<native::DesktopUrlOpener>();
  // The recording opener takes the place of the world's URL opener before the taps, so the
  // addresses land in its list.
  native::InstallUrlOpener(World(), opener);
  Open();
  ASSERT_TRUE(TapRow(IndexOf(Text("settings_tos_label"))));
  ASSERT_TRUE(TapRow(IndexOf(Text("settings_pp_label"))));
  EXPECT_THAT(opener->opened,
              ElementsAre(std::string(core::Defines::termsOfServiceURL), std::string(core::Defines::privacyPoliceURL)));
}

// ---- Looks and the redeem code ----

TEST_F(SettingsTest, RowsEnterOneAfterAnotherAndOnlyTheLastRunsTheCompletion) {
  // The support row shown, so that the last clip plays (a hidden row's clip waits).
  bench.ChangeRemoteConfig([](core::RemoteConfig& record) { record.SetEnableCustomerSupport(true); });
  // The tab is put up by hand and the clips are read before this test runs a frame, while their
  // start offsets are still untouched.
  hub = std::make_shared<testing_social::RecordingSettingsHub>(World(), log);
  tab = std::make_shared<SettingsViewController>(World(), bench.Builder(kSettingsViewTemplate), Services());
  hub->AddViewController(tab);
  window->PresentViewController(hub);
  const std::vector<SettingsButtonView*> rows = Rows();
  ASSERT_EQ(rows.size(), 8u);
  for (size_t i = 0; i < rows.size(); ++i) {
    // A negative elapsed time is the clip's delay: row 0 starts at once, and row 7 waits 7 * 0.025
    // = 0.175 seconds.
    EXPECT_NEAR(rows[i]->_transitionEnter.Get()->ElapsedTime(), -0.025 * static_cast<double>(i), 1e-9) << i;
  }
  // Lets the first entrance play out, so that the count below belongs to the second one alone.
  bench.RunSeconds(0.5f);
  int completed = 0;
  // Eight rows play their clips but the callback must run once; were it given to every row, the
  // count would be 8.
  tab->TView()->TransitionEnter([&completed] { ++completed; });
  bench.RunSeconds(0.5f);
  EXPECT_EQ(completed, 1);
}

TEST_F(SettingsTest, ADisabledRowTakesTheDisabledLookAndEnablingRestoresTheTemplateColours) {
  Open();
  SettingsButtonView& terms = RowAt(5);
  // Read before disabling, because this colour comes from the template and is what enabling has to
  // bring back.
  const engine::Color visual = terms._imVisual.Get()->Color();
  terms.SetButtonEnabled(false);
  EXPECT_EQ(terms._imVisual.Get()->Color(), SettingsButtonView::kDisabledVisualColor);
  EXPECT_EQ(terms._lbButtonText.Get()->Color(), SettingsButtonView::kDisabledLabelColor);
  // The look alone is not enough: the button must also stop taking taps, and the arrow goes away
  // with it.
  EXPECT_FALSE(terms._btFull.Get()->IsInteractable());
  EXPECT_FALSE(bench.IsVisible(PathOf(5, "SettingsRowArrow")));
  terms.SetButtonEnabled(true);
  EXPECT_EQ(terms._imVisual.Get()->Color(), visual);
  EXPECT_TRUE(terms._btFull.Get()->IsInteractable());
  EXPECT_TRUE(bench.IsVisible(PathOf(5, "SettingsRowArrow")));
}

TEST_F(SettingsTest, ARedeemedCodeFliesInTheCoinsWithoutGemsElseOnlyTheGems) {
  Open();
  const int64_t coins = Caches().PlayerCache->SoftCurrency();
  const int32_t gems = Caches().PlayerCache->HardCurrency();
  Take();
  // The cache already holds the balance after the reward, so the counter starts at the balance
  // minus the reward and counts up. The second call has 5 gems, and its 100 coins are then left
  // out of the log.
  tab->RedeemCodeCurrencyAnimation(100, 0);
  tab->RedeemCodeCurrencyAnimation(100, 5);
  EXPECT_THAT(Take(), ElementsAre("Coins " + std::to_string(coins - 100) + " +100",
                                  "Gems " + std::to_string(gems - 5) + " +5"));
}

TEST_F(SettingsTest, TheRedeemRowOpensThePopupOverTheHub) {
  bench.ChangeRemoteConfig([](core::RemoteConfig& record) { record.SetEnableRedeem(true); });
  auto client = std::make_shared<metagame::RedeemCodeClient>(backend.Queue(), *Caches().PlayerCache);
  // The popup needs a source of follow-up screens, but this test only opens it and does not redeem
  // a code, so null results are enough.
  struct NoScreens final : IRedeemCodeScreens {
    std::shared_ptr<RedeemCodeRewardViewController> CreateRedeemCodeRewardViewController() override { return nullptr; }
    std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
      return nullptr;
    }
  };
  auto redeemScreens = std::make_shared<NoScreens>();
  // The closure holds shared pointers to the client and the screens. The controller is handed a
  // plain reference to the screens, so the closure is what keeps them alive while the popup is up.
  screens.redeem = [this, client, redeemScreens] {
    return std::make_shared<RedeemCodeViewController>(World(), bench.Builder(kRedeemCodeViewTemplate), client,
                                                      *redeemScreens);
  };
  Open();
  // Drops what opening the tab logged, leaving only the popup's presentation to be checked.
  Take();
  ASSERT_TRUE(TapRow(IndexOf(Text("settings_redeem_code_label"))));
  EXPECT_THAT(Take(), ElementsAre("Present RedeemCodeViewController"));
  EXPECT_TRUE(bench.IsVisible("RedeemCodeInput"));
}

}  // namespace
}  // namespace social
