/*
 * Runs the wrapper against a recording overlay controller and compares the calls it logs as text.
 * The fixture supplies a world with two registered templates, a recording factory and a Turkish
 * localization; a table covers the reports that map to plain call lists, and separate tests cover
 * construction, profiles, stamina and visibility. A wrapper has to be made before the overlay can
 * be read, since its constructor is what asks the factory for one.
 */
#include "match/front_end/score_view_wrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "match/simulation/headless_arena.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/world.h"
#include "testing/match_screen/recording_screen_services.h"
#include "testing/match_screen/template_bundle.h"

namespace front_end {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A Turkish table with one text: upper-casing follows Turkish rules.
class TurkishLocalization final : public metagame::IMetagameLocalization {
 public:
  // Other keys come back unchanged, so a wrong key would show up in the recorded message.
  std::string GetLocalizedString(std::string_view key, const services::LocalizationArguments&) override {
    return key == ScoreViewWrapper::kOutMessageKey ? "çizgi dışı" : std::string(key);
  }
  // Language and culture disagree on purpose: the expected Turkish capitals come out only if
  // casing follows the culture.
  services::Language SelectedLanguage() override { return services::Language::English; }
  std::string SelectedCulture() override { return "tr-TR"; }
};

class ScoreViewWrapperTest : public ::testing::Test {
 protected:
  // The builders are empty because the tests look at the names of the created objects, not at
  // their content.
  ScoreViewWrapperTest() {
    world.RegisterTemplate("Scores", [](engine::GameObject&) {});
    world.RegisterTemplate("ScoreChange", [](engine::GameObject&) {});
  }
  // The bundle is local and gone when this returns, so the wrapper must finish reading its
  // templates in the constructor. The keys are the names the wrapper asks for; the values are what
  // it passes on.
  std::unique_ptr<ScoreViewWrapper> Make(std::map<std::string, std::string, std::less<>> templates = {
                                             {"GameplayView", "Overlay"},
                                             {"GameplayScoresView", "Scores"},
                                             {"GameplayScoreChangeView", "ScoreChange"}}) {
    testing_support::TemplateBundle bundle(std::move(templates));
    return std::make_unique<ScoreViewWrapper>(world, factory, bundle, nullptr, &localization);
  }
  // Throws when no overlay has been created, so a test that forgets Make fails here.
  testing_support::RecordingGameplayViewController& Overlay() { return *factory.overlays.at(0); }
  // The overlay's calls after its construction.
  std::vector<std::string> Calls() {
    // Works on a copy, leaving the full log intact. The two entries removed are SetScoresView and
    // SetScoreChangeAnimationView, so Make must have succeeded first.
    std::vector<std::string> calls = Overlay().calls;
    calls.erase(calls.begin(), calls.begin() + 2);
    return calls;
  }

  engine::World world;
  testing_support::RecordingMatchViewControllerFactory factory{world};
  TurkishLocalization localization;
};

TEST_F(ScoreViewWrapperTest, BuildsTheOverlayFromItsThreeTemplates) {
  auto wrapper = Make();
  // The factory gets the bundle's value "Overlay", not the lookup name "GameplayView".
  EXPECT_EQ(Overlay().viewTemplate, "Overlay");
  EXPECT_THAT(Overlay().calls, ElementsAre("overlay.SetScoresView", "overlay.SetScoreChangeAnimationView"));
  EXPECT_EQ(Overlay().scoresView->Name(), "Scores");
  EXPECT_EQ(Overlay().scoreChangeView->Name(), "ScoreChange");
  // One entry, null: the factory was asked once and the analytics pointer was passed through as
  // given.
  EXPECT_EQ(factory.analytics, std::vector<telemetry::IAnalytics*>{nullptr});
}

TEST_F(ScoreViewWrapperTest, AMissingTemplateIsAProgrammingError) {
  for (const char* missing : {"GameplayView", "GameplayScoresView", "GameplayScoreChangeView"}) {
    // Rebuilt for each round, so exactly one template is missing at a time.
    std::map<std::string, std::string, std::less<>> templates{
        {"GameplayView", "Overlay"}, {"GameplayScoresView", "Scores"}, {"GameplayScoreChangeView", "ScoreChange"}};
    templates.erase(templates.find(missing));
    EXPECT_THROW(Make(templates), std::logic_error) << missing;
  }
}

// One table row: the name becomes part of the generated test's name, so it must be unique and made
// of letters and digits. The call runs on a fresh wrapper, and the list holds the overlay calls
// expected from it, in order.
struct HudCase {
  const char* name;
  std::function<void(ScoreViewWrapper&)> call;
  std::vector<std::string> overlay;
};

class ScoreViewWrapperTableTest : public ScoreViewWrapperTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(ScoreViewWrapperTableTest, EachReportBecomesItsOverlayCall) {
  auto wrapper = Make();
  GetParam().call(*wrapper);
  // Compares the whole list, so an extra call or a changed order fails as well as a missing one.
  // An empty list, as for HideDebug, demands that nothing reaches the overlay.
  EXPECT_EQ(Calls(), GetParam().overlay);
}

// Stamina shown, score hidden, leave button hidden: a swapped flag shows.
simulation::OnboardingStepSettings StaminaOnly() {
  // Flags not named on the builder stay off, which the expected false values for score and forfeit
  // rely on.
  return simulation::OnboardingStepSettings::Builder().ShowStaminaBars().Build();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reports, ScoreViewWrapperTableTest, ::testing::Values(
    HudCase{"UpdateScore", [](ScoreViewWrapper& w) { w.UpdateScore(3, 1); }, {"overlay.SetupScore(3,1)"}},
    HudCase{"NegativeScore", [](ScoreViewWrapper& w) { w.UpdateScore(-2, 10); }, {"overlay.SetupScore(-2,10)"}},
    HudCase{"HomeGoal", [](ScoreViewWrapper& w) { w.AnimateGoal(3, 1, true); }, {"overlay.SetupHomeScore(3,1)"}},
    HudCase{"OpponentGoal", [](ScoreViewWrapper& w) { w.AnimateGoal(3, 1, false); }, {"overlay.SetupOpponentScore(3,1)"}},
    HudCase{"Debug", [](ScoreViewWrapper& w) { w.UpdateDebug(120, 4); }, {"overlay.SetupDebug(120,lost:4)"}},
    HudCase{"HideDebug", [](ScoreViewWrapper& w) { w.HideDebug(); }, {}},
    HudCase{"Owner", [](ScoreViewWrapper& w) { w.UpdateOwner(false); }, {"overlay.SetService(false)"}},
    HudCase{"OnboardingAllHidden", [](ScoreViewWrapper& w) { w.ConfigureForOnboarding({}); },
            {"overlay.SetStaminaVisible(false)", "overlay.SetScoreVisible(false)", "overlay.SetForfeitVisible(false)"}},
    HudCase{"OnboardingStaminaOnly", [](ScoreViewWrapper& w) { w.ConfigureForOnboarding(StaminaOnly()); },
            {"overlay.SetStaminaVisible(true)", "overlay.SetScoreVisible(false)", "overlay.SetForfeitVisible(false)"}},
    HudCase{"Out", [](ScoreViewWrapper& w) { w.AnimateOut(); }, {"overlay.ShowShortLivedMessage(ÇİZGİ DIŞI)"}},
    HudCase{"PowerBars", [](ScoreViewWrapper& w) {
              // Three different values, so a mix-up between the bars or between the eased and
              // instant call is visible in the log.
              w.UpdateLocalPlayerPowerBar(0.25f);
              w.InstantlyUpdateLocalPlayerPowerBar(0.5f);
              w.UpdateOpponentPowerBar(0.75f);
            },
            {"overlay.UpdateLocalPlayerPowerBar(0.25)", "overlay.InstantlyUpdateLocalPlayerPowerBar(0.5)",
             "overlay.UpdateOpponentPowerBar(0.75)"}},
    HudCase{"Trigger", [](ScoreViewWrapper& w) {
              w.SetupSpecialPowerTrigger(true, [] {});
              // The middle flag differs from its neighbours, so swapping it with either one
              // changes the recorded text.
              w.UpdateSpecialPowerTrigger(true, false, true);
              w.HideSpecialPower();
            },
            {"overlay.SetupSpecialPowerTrigger(true)", "overlay.UpdateSpecialPowerTrigger(true,false,true)",
             "overlay.HideSpecialPower"}},
    HudCase{"SetupMatch", [](ScoreViewWrapper& w) { w.SetupMatch(); },
            {"overlay.HideEverything", "overlay.ShowTrophies", "overlay.ShowScores", "overlay.SetForfeitVisible(true)"}},
    HudCase{"SetupOnboarding", [](ScoreViewWrapper& w) { w.SetupOnboarding(); },
            {"overlay.HideEverything", "overlay.HideTrophies", "overlay.ShowScores"}},
    HudCase{"ScoreMarker", [](ScoreViewWrapper& w) { w.SetupScoreMarker(5); },
            {"overlay.HideEverything", "overlay.SetupScoreMarker(5)"}},
    HudCase{"Destroy", [](ScoreViewWrapper& w) { w.Destroy(); }, {"overlay.Dismiss", "overlay.Destroy"}}),
    [](const ::testing::TestParamInfo<HudCase>& param) { return param.param.name; });
// clang-format on

TEST_F(ScoreViewWrapperTest, SetupNamesLocalFirstWithAOneSecondIntermission) {
  auto wrapper = Make();
  // The local player is on team B and the opponent on team A, which shows that the order comes
  // from the arguments and not from the team.
  auto local = simulation::headless::MakeProfile(0, "me", gameplay_data::Team::B, simulation::headless::MidPhysics());
  auto opponent =
      simulation::headless::MakeProfile(1, "them", gameplay_data::Team::A, simulation::headless::MidPhysics());
  wrapper->Setup(*local, *opponent);
  // The two zeros are the profiles' trophies and the final 1 is the intermission in seconds.
  EXPECT_THAT(Calls(), ElementsAre("overlay.Setup(name-me,name-them,0,0,1)"));
}

TEST_F(ScoreViewWrapperTest, StaminaGoesHomeThenAway) {
  auto wrapper = Make();
  // Unequal values expose a swap of the two sides, and the one-element lists below also show that
  // each side is set once.
  wrapper->UpdateStamina(0.2f, 0.9f);
  EXPECT_THAT(Overlay().stamina.home, ElementsAre(0.2f));
  EXPECT_THAT(Overlay().stamina.away, ElementsAre(0.9f));
}

TEST_F(ScoreViewWrapperTest, HideAndShowSwitchTheOverlayViewsObject) {
  auto wrapper = Make();
  // Fetched before hiding, so both checks look at the same object.
  engine::GameObject& object = Overlay().View()->GetGameObject();
  wrapper->Hide();
  EXPECT_FALSE(object.ActiveSelf());
  wrapper->Show();
  EXPECT_TRUE(object.ActiveSelf());
  // Visibility goes through the game object, so neither Hide nor Show adds an entry to the
  // controller's log.
  EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
}  // namespace front_end
