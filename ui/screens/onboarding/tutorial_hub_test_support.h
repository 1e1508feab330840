#pragma once

// The tutorial main hub on the hub bench over the fixture login, for the
// onboarding's hub tests: the hub with its tutorial home tab between
// recording tabs (the lineup tab a stand-in unless a test builds its own),
// the tutorial states reached in the tutorial cache, and the overlay, the
// events and the routes read back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "metagame/clients/leagues_client.h"
#include "telemetry/game_monitor.h"
#include "testing/main_hub/recording_home_buttons.h"
#include "testing/main_hub/recording_main_hub_presenter.h"
#include "testing/main_hub/recording_main_menu_screens.h"
#include "testing/onboarding/recording_tutorial_hub_screens.h"
#include "ui/screens/main_hub/hub_bench_test_support.h"
#include "ui/screens/onboarding/onboarding_test_support.h"
#include "ui/screens/onboarding/storyboard_presenter.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"
#include "ui/screens/onboarding/view_templates.h"
#include "ui/screens/shared/view_templates.h"
#include "ui/screens/social/view_templates.h"

namespace onboarding {

inline constexpr const char* kStepRoute = "metagame.playerHandler.finishTutorialStep";
// The events as the analytics service names them.
inline constexpr const char* kStepFinishedEvent = "FinishedTutorialStep";
inline constexpr const char* kPlayEvent = "PressedPlayOnMain";

// The lineup tab as the hub sees it: notes its tutorial step.
class LineupStandIn final : public testing_main_hub::RecordingTab,
                            public main_hub::ILineupTabViewController,
                            public ITutorialViewController {
 public:
  using RecordingTab::RecordingTab;
  engine::Transform* GetDownloadingCharacterPanel() override { return nullptr; }
  void SetupTutorialStep() override { ++steps; }
  int steps = 0;
};

class TutorialHubTest : public main_hub::testing::FactoryHubBenchTest {
 protected:
  TutorialHubTest() {
    RegisterViewBuilders(World());
    social::RegisterViewBuilders(World());
    // The fixture's match bags have art; a type without it is drawn empty.
    auto silver = std::make_shared<assets::BagAssets>();
    silver->bagSprite = engine::Sprite::Named("silver_bag_art");
    silver->bagType = "silver";
    bagArt.bagAssets.push_back(std::move(silver));
    screens.tutorialHub = [this] { return MakeHub(); };
    screens.mainHub = [this] {
      auto made = factory->CreateGameMainHubViewController();
      made->SetPresenter(&presenter);
      return made;
    };
  }
  ~TutorialHubTest() override {
    StoryboardPresenter::Dispose(World());
    Bench().Wireframe().PresentViewController(std::make_shared<testing_main_hub::RecordingPopup>(World(), "End", log),
                                              nullptr);
  }

  // The hub's fourth tab: a stand-in that notes its steps.
  virtual std::shared_ptr<main_hub::IMainHubTabBarItemViewController> MakeLineupTab() {
    return std::make_shared<LineupStandIn>(World(), "LineUp", log);
  }

  metagame::TutorialCache& Tutorials() { return *Caches().TutorialCache; }
  // The hub shown at the upgrade tutorial's first step with `firstSlot` and three empty slots, its events taken.
  void OpenAtTheUpgradesFirstStep(const core::Json& firstSlot) {
    Reach(metagame::Tutorials::MetagameUpgradeTutorial, 0);
    LoadSlots({firstSlot, EmptySlot(), EmptySlot(), EmptySlot()});
    Open();
    Bench().RunSeconds(1.0f);
    Events();
  }
  // The tutorials before `current` done, `current` at `step`, the later ones at 0.
  void Reach(metagame::Tutorials current, int32_t step) {
    const metagame::Tutorials order[] = {
        metagame::Tutorials::GameplayStartupTutorial, metagame::Tutorials::MetagameUpgradeTutorial,
        metagame::Tutorials::GameplayMatchTutorial, metagame::Tutorials::MetagameWrapupTutorial};
    bool before = true;
    for (const metagame::Tutorials tutorial : order) {
      if (tutorial == current) before = false;
      const int32_t count = Tutorials().GetTutorialStepCount(tutorial);
      Tutorials().SetTutorialStep(metagame::TutorialUtils::GetTutorialId(tutorial), tutorial == current ? step
                                                                                    : before            ? count
                                                                                                        : 0);
    }
    Tutorials().SetTutorialStep(std::string(metagame::TutorialUtils::kFinishedTutorialId), 0);
  }

  // A tutorial hub with the tabs Social, Shop, MainMenu (initial) and LineUp.
  std::shared_ptr<TutorialMainHubViewController> MakeHub(metagame::ITutorialCacheReadonly* tutorials = nullptr) {
    metagame::ITutorialCacheReadonly& cache = tutorials ? *tutorials : Tutorials();
    auto overlay = std::make_shared<TutorialOverlayViewController>(
        World(), shared::ViewBuilderOf(*Bench().Views(), kTutorialOverlayViewTemplate));
    auto made = std::make_shared<TutorialMainHubViewController>(
        World(), HubDependencies(),
        TutorialMainHubServices{*Caches().PlayerCache, cache, tutorialClient, screens, texts, overlay});
    auto bar = std::make_shared<testing_main_hub::RecordingWallet>(World(), log);
    made->SetWallet(bar);
    made->SetupWallet(nullptr, nullptr);
    main_hub::MainMenuViewControllerDependencies d = HomeDependencies(*made, bar, cache);
    auto homeTab = std::make_shared<TutorialMainMenuViewController>(
        World(), std::move(d),
        TutorialMainMenuServices{Bench().RoutineHost(), leaguesClient, tutorialClient, practice, nullptr, screens});
    const auto noAction = [](bool, const std::string&) {};
    made->AddTab(std::make_shared<testing_main_hub::RecordingTab>(World(), "Social", log), noAction, "Social");
    made->AddTab(std::make_shared<testing_main_hub::RecordingTab>(World(), "Shop", log), noAction, "Shop");
    made->AddTab(homeTab, noAction, "MainMenu");
    made->SetInitialViewController(homeTab);
    made->AddTab(MakeLineupTab(), noAction, "LineUp");
    return made;
  }

  main_hub::MainMenuViewControllerDependencies HomeDependencies(main_hub::MainHubViewController& owner,
                                                                std::shared_ptr<shared::IWalletViewController> bar,
                                                                metagame::ITutorialCacheReadonly& cache) {
    return main_hub::MainMenuViewControllerDependencies{
        .hub = owner,
        .viewControllerFactory = menuScreens,
        .hubScreens = hubScreens,
        .basicScreens = Bench().Screens(),
        .sceneWireframe = Bench().Wireframe(),
        .wallet = std::move(bar),
        .playerCache = *Caches().PlayerCache,
        .bagCache = *Caches().BagCache,
        .inventory = *Caches().InventoryCache,
        .leagueCache = *Caches().LeagueCache,
        .questsCache = *Caches().QuestsCache,
        .tutorialCache = cache,
        .championBadgeCache = *Caches().ChampionBadgeCache,
        .pictureCache = *Caches().PictureCache,
        .premiumCache = *Caches().PremiumCache,
        .seasonCache = *Caches().SeasonCache,
        .battlePassStateHandler = battlePass,
        .configuration = std::shared_ptr<const core::IRuntimeConfiguration>(std::shared_ptr<void>(),
                                                                            &fx.Backend().Login().Runtime()),
        .ads = ads,
        .analytics = fx.Backend().Analytics(),
        .gameMonitor = monitor,
        .audioPlayer = Bench().AudioPlayer(),
        .texts = texts,
        .bagsClient = bagsClient.get(),
        .bagsConfig = fx.Backend().Configs().BagsConfig().get(),
        .toursConfig = &Tours(),
        .bagAssets = &bagArt,
        .clock = &fx.Backend().Login().Clock(),
        .viewTemplate = main_hub::kMainMenuViewBuilder,
    };
  }

  // A new hub made the root, and the frame of its deferred first check run.
  void Open(metagame::ITutorialCacheReadonly* tutorials = nullptr) {
    hub = MakeHub(tutorials);
    Bench().Wireframe().PresentViewController(hub, nullptr);
    Bench().RunFrames(4);
  }
  std::shared_ptr<TutorialMainMenuViewController> Home(const std::shared_ptr<TutorialMainHubViewController>& of) {
    return std::dynamic_pointer_cast<TutorialMainMenuViewController>(
        of->FindViewController<TutorialMainMenuViewController>());
  }
  std::shared_ptr<TutorialMainMenuViewController> Home() { return Home(hub); }
  bool PlayEnabled() {
    const main_hub::MainMenuView& view = *Home()->TView();
    EXPECT_NE(view._buttonPlay.Get()->ActiveSelf(), view._buttonCantPlay.Get()->ActiveSelf());
    return view._buttonPlay.Get()->ActiveSelf();
  }
  TutorialOverlayView& Overlay() { return *hub->TutorialOverlay().TView(); }
  bool OverlayActive() { return Overlay().GetGameObject().ActiveSelf(); }
  // Where the hole sits: over the target's image once the masks follow it.
  engine::Vector3 HolePosition() { return Overlay()._targetMask.Get()->GetTransform().Position(); }
  std::string HandSprite() {
    const auto& sprite = Overlay()._handImage.Get()->GetSprite();
    return sprite ? sprite->name : "none";
  }
  // The events sent since the last call (only those of `only`, when given).
  std::vector<std::string> Events(const std::set<std::string>& only = {}) {
    std::vector<std::string> names;
    for (const auto& event : fx.Backend().AnalyticsEvents()) {
      std::string name = event.event_id;
      if (!only.empty() && !only.count(name)) continue;
      // A finished step with its name.
      if (name == kStepFinishedEvent && !event.parameters.empty()) name += " " + event.parameters.front().second;
      names.push_back(name);
    }
    fx.Backend().AnalyticsEvents().clear();
    return names;
  }
  std::vector<std::string> Routes() {
    fx.Backend().Deliver();
    std::vector<std::string> routes;
    for (const auto& sent : fx.Backend().SentRequests()) routes.push_back(sent.route);
    return routes;
  }
  std::vector<std::string> StepRequests() { return testing::SentBodies(fx.Backend(), kStepRoute); }
  // Taps the coach's intro message away once its text is complete.
  std::string TapCoach() {
    Bench().RunSeconds(5.0f);
    std::string text = Bench().TextOf("CoachOverlayMessage");
    EXPECT_TRUE(Bench().Tap("CoachOverlayBackdrop")) << text;
    Bench().RunFrames(2);
    return text;
  }

  testing_onboarding::Journal journal;
  testing_onboarding::RecordingTutorialHubScreens screens{World(), *Bench().Views(), journal};
  testing_main_hub::RecordingMainMenuScreens menuScreens{World(), log};
  testing_main_hub::RecordingBattlePassStateHandler battlePass{log};
  testing_main_hub::RecordingMainHubPresenter presenter;
  telemetry::NullGameMonitor monitor;
  std::shared_ptr<metagame::ITutorialClient> tutorialClient = fx.Clients().CreateTutorialClient();
  std::shared_ptr<metagame::ILeaguesClient> leaguesClient = fx.Clients().CreateLeaguesClient();
  std::shared_ptr<TutorialMainHubViewController> hub;
};

}  // namespace onboarding
