/*
 * Builds the battle pass with its tabs, the season and quests buttons of the main hub, the quests
 * popups and the league screens. The methods mostly follow one path: resolve the template, make
 * the clients the screen needs, gather references in a services struct, and build the controller.
 * What a services struct only refers to, and this call made, goes into MakeHolding's tuple so that
 * it lives with the controller; screens without such objects use make_shared. The pass and its
 * tabs read their season through SeasonSource and share the cache, while Needed checks the
 * optional services under the operation's name.
 */
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/progression/progression_states.h"
#include "ui/screens/progression/quests_view_templates.h"
#include "ui/screens/progression/quests_wheel_view.h"

namespace screens {
namespace {

constexpr const char* kBattlePassViewTemplate = "BattlePassView";
constexpr const char* kRewardTrackTabItemViewTemplate = "RewardTrackTabItemView";
constexpr const char* kQuestsTabItemViewTemplate = "QuestsTabItemView";
constexpr const char* kQuestsPopupViewTemplate = "QuestsPopupView";
constexpr const char* kQuestRerollPopupViewTemplate = "QuestRerollPopupView";
constexpr const char* kLeagueDivisionsViewTemplate = "LeagueDivisionsView";
constexpr const char* kLeagueDivisionsPopupViewTemplate = "LeagueDivisionsPopupView";
constexpr const char* kLeagueRankingPopupViewTemplate = "LeagueRankingPopupView";
constexpr const char* kLeagueRankingUpViewTemplate = "LeagueRankingUpView";
constexpr const char* kLeagueTransitionViewTemplate = "LeagueTransitionView";
constexpr const char* kBattlePassSubscriberPopupViewTemplate = "BattlePassSubscriberPopupView";
constexpr const char* kBattlePassInfoPopupViewTemplate = "BattlePassInfoPopupView";

// The tab names the season pass reports when a tab is shown.
constexpr const char* kRewardTrackTabName = "RewardTrackTab";
constexpr const char* kQuestsTabName = "QuestsTab";

// The season the screens read on every use: the cache's previous season
// when the caller's is that one, its current season otherwise, so that a
// reload of the cache never leaves a screen on a stale copy.
std::function<metagame::PlayerSeason*()> SeasonSource(metagame::SeasonCache& cache,
                                                      const metagame::PlayerSeason& season) {
  // Compared by address, so the caller must pass the cache's own object: an equal copy of the
  // previous season would count as the current one. The choice is made once, here.
  const bool previous = cache.PreviousSeason() == &season;
  // Captures the answer and not the season's address, since a reload may replace the object; each
  // call asks the cache again. The cache itself is captured by reference and has to outlive the
  // source.
  return [&cache, previous] { return previous ? cache.PreviousSeasonToUpdate() : cache.CurrentSeasonToUpdate(); };
}

}  // namespace

// Starts from a pass without tabs, then adds the reward track first and the quests second. The
// same animator goes to both tabs.
std::shared_ptr<progression::BattlePassViewController> ViewControllerFactory::CreateBattlePassViewController(
    const metagame::PlayerSeason& season, shared::IWalletViewController* wallet,
    progression::BattlePassViewController::TabOption initialTab) {
  const std::shared_ptr<progression::BattlePassViewController> pass =
      CreateBaseBattlePassViewController(season, wallet, initialTab);
  // Without a wallet the tabs' currencies fly nowhere; the tab actions keep the stand-in.
  auto nowhere = std::make_shared<main_hub::NullCurrencyAnimator>();
  // The cast brings both arms to the same type, which the conditional needs in order to bind a
  // reference without copying.
  main_hub::ICurrencyAnimator& animator = wallet ? static_cast<main_hub::ICurrencyAnimator&>(*wallet) : *nowhere;
  // nowhere looks unused inside the action but is captured for its lifetime: without a wallet the
  // tabs hold a reference to that animator, and the two actions are what keeps it alive after this
  // method returns.
  pass->AddTab(CreateRewardTrackTabItemViewController(season, animator),
               [&analytics = *_analytics, nowhere] { analytics.ClickedBattlePassTab(kRewardTrackTabName); });
  const std::shared_ptr<progression::QuestsTabItemViewController> quests =
      CreateQuestsTabItemViewController(season, animator);
  // The quests tab acts on the pass through these hooks, so they are set while the tab is at hand,
  // before it is added.
  quests->SetHooks(progression::QuestsTabItemViewController::HooksOf(pass));
  pass->AddTab(quests, [&analytics = *_analytics, nowhere] { analytics.ClickedBattlePassTab(kQuestsTabName); });
  return pass;
}

// The pass for a pending season has the reward track alone, with no quests tab, and its tab action
// is empty, so showing the tab reports no click to the analytics.
std::shared_ptr<progression::BattlePassViewController>
ViewControllerFactory::CreatePendingSeasonBattlePassViewController(const metagame::PlayerSeason& season,
                                                                   shared::IWalletViewController& wallet) {
  // The pass itself gets no wallet, while the reward track below still animates its currencies
  // into the one given.
  const std::shared_ptr<progression::BattlePassViewController> pass =
      CreateBaseBattlePassViewController(season, nullptr, progression::BattlePassViewController::TabOption::Rewards);
  pass->AddTab(CreateRewardTrackTabItemViewController(season, wallet), [] {});
  pass->SetupPendingSeason(true);
  return pass;
}

// Returns the factory's handler when there is one, so that the pass and the season button share
// their progress state. Otherwise each call makes a new one that nothing else owns, and the caller
// has to hold it; that is why the callers put it in their tuples. The season art may be null here
// and is passed on as a pointer.
std::shared_ptr<progression::BattlePassStateHandler> ViewControllerFactory::SeasonProgressKeeper() const {
  if (_battlePassStateHandler) return _battlePassStateHandler;
  return std::make_shared<progression::BattlePassStateHandler>(
      *_cacheCollection.SeasonCache, *_cacheCollection.QuestsCache, _seasonAssetsFactory.get());
}

// Makes the pass without tabs, which both public variants then fill. wallet may be null, as it is
// for a pending season.
std::shared_ptr<progression::BattlePassViewController> ViewControllerFactory::CreateBaseBattlePassViewController(
    const metagame::PlayerSeason& season, shared::IWalletViewController* wallet,
    progression::BattlePassViewController::TabOption initialTab) {
  const std::shared_ptr<progression::BattlePassStateHandler> keeper = SeasonProgressKeeper();
  // Loading starts here, and the promise moves into the services. The reward track makes a request
  // of its own for the same asset, so the two do not share a promise.
  auto promise = _assetLoader->LoadSeasonAssets(season.Season().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(kBattlePassViewTemplate);
  auto seasonClient = _clientFactory->CreateSeasonClient();
  progression::BattlePassServices services{SeasonSource(*_cacheCollection.SeasonCache, season),
                                           *_cacheCollection.SeasonCache,
                                           *_cacheCollection.QuestsCache,
                                           *seasonClient,
                                           *keeper,
                                           *_basicFactory,
                                           *_texts,
                                           _metagameAudioPlayer,
                                           std::move(promise),
                                           wallet};
  // The services refer to the season client and the keeper, so the tuple takes a share in each.
  // For a keeper made in this call that share is all that keeps it alive.
  return MakeHolding<progression::BattlePassViewController>(std::make_tuple(seasonClient, keeper), _world, viewTemplate,
                                                            std::move(services), initialTab);
}

std::shared_ptr<progression::RewardTrackTabItemViewController>
ViewControllerFactory::CreateRewardTrackTabItemViewController(const metagame::PlayerSeason& season,
                                                              main_hub::ICurrencyAnimator& currencyAnimator) {
  constexpr const char* kOperation = "CreateRewardTrackTabItemViewController";
  // The four art factories are looked up before loading starts and before the client is made, so a
  // missing one stops the work early. They are checked in this order, and with several missing the
  // first is the one named.
  const assets::BagAssetsFactory& bagArt = Needed(_bagFactory, kOperation, "the bag art");
  assets::ItemAssetsFactory& itemArt = Needed(_itemAssetsFactory, kOperation, "the item art");
  const assets::CurrencyAssetsFactory& currencyArt = Needed(_currencyAssetsFactory, kOperation, "the currency art");
  const assets::SeasonAssetsFactory& seasonArt = Needed(_seasonAssetsFactory, kOperation, "the season art");
  auto promise = _assetLoader->LoadSeasonAssets(season.Season().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(kRewardTrackTabItemViewTemplate);
  auto seasonClient = _clientFactory->CreateSeasonClient();
  // Made for this tab alone and without forcing the fixed prizes to show. The services take it by
  // reference, so it joins the season client in the tuple.
  const std::shared_ptr<RewardHandler> rewards = CreateRewardHandler(false);
  // The braces evaluate their entries from left to right, and the inner group carries what is
  // needed to draw the rewards: bags, items, currencies, tours, skins and texts.
  progression::RewardTrackServices services{
      SeasonSource(*_cacheCollection.SeasonCache, season),
      *_cacheCollection.SeasonCache,
      *seasonClient,
      *_configCollection.BagsConfig(),
      {bagArt, itemArt, currencyArt, *_configCollection.ToursConfig(), *_configCollection.SkinsConfig(), *_texts},
      seasonArt,
      std::move(promise),
      *_wireframe,
      *rewards,
      currencyAnimator,
      *_analytics,
      _metagameAudioPlayer};
  return MakeHolding<progression::RewardTrackTabItemViewController>(std::make_tuple(seasonClient, rewards), _world,
                                                                    viewTemplate, std::move(services));
}

// The animator is taken by reference and not held by the tuple, so the caller answers for its
// lifetime; CreateBattlePassViewController does so through its tab actions or the wallet.
std::shared_ptr<progression::QuestsTabItemViewController> ViewControllerFactory::CreateQuestsTabItemViewController(
    const metagame::PlayerSeason& season, main_hub::ICurrencyAnimator& currencyAnimator) {
  constexpr const char* kOperation = "CreateQuestsTabItemViewController";
  const std::string viewTemplate = ViewTemplate(kQuestsTabItemViewTemplate);
  auto bagsClient = _clientFactory->CreateBagsClient();
  auto questsClient = _clientFactory->CreateQuestsClient();
  // No main hub is given here, unlike in CreateQuestsViewController, which passes on the hub it
  // was handed.
  std::shared_ptr<progression::IProgressionViewControllerFactory> screens = ProgressionScreens(nullptr);
  const std::function<metagame::PlayerSeason*()> source = SeasonSource(*_cacheCollection.SeasonCache, season);
  // Wraps the source to give a pointer to const: the quests tab can read the season but not change
  // it, while the reward track gets the source as it is.
  progression::QuestsTabServices services{[source]() -> const metagame::PlayerSeason* { return source(); },
                                          *_wireframe,
                                          *_cacheCollection.QuestsCache,
                                          *_cacheCollection.PlayerCache,
                                          *_cacheCollection.PremiumCache,
                                          *_cacheCollection.BagCache,
                                          *bagsClient,
                                          *questsClient,
                                          Needed(_bagFactory, kOperation, "the bag art"),
                                          Needed(_itemAssetsFactory, kOperation, "the item art"),
                                          *_configCollection.ItemsConfig(),
                                          *_configCollection.BagsConfig(),
                                          *_configCollection.QuestsConfig(),
                                          *screens,
                                          *_analytics,
                                          Needed(_clock, kOperation, "the clock"),
                                          currencyAnimator,
                                          _metagameAudioPlayer,
                                          *_texts};
  // Both clients and the screens factory are referred to by the services and were made in this
  // call, so all three go into the tuple.
  return MakeHolding<progression::QuestsTabItemViewController>(std::make_tuple(bagsClient, questsClient, screens),
                                                               _world, viewTemplate, std::move(services));
}

// The view already exists and is passed in, so no template is resolved; the controller is built
// around it.
std::shared_ptr<main_hub::SeasonButtonViewController> ViewControllerFactory::CreateSeasonButtonViewController(
    main_hub::SeasonButtonView* view, const framework::ViewController& mainHub) {
  const std::shared_ptr<progression::BattlePassStateHandler> keeper = SeasonProgressKeeper();
  auto states = std::make_shared<progression::ProgressionStates>();
  // The pointers are copied into the tuple and not moved: the services in the same call
  // dereference them, and the arguments are evaluated in no fixed order.
  return MakeHolding<main_hub::SeasonButtonViewController>(
      std::make_tuple(states, keeper), view, mainHub,
      main_hub::SeasonButtonViewController::Services{*_cacheCollection.SeasonCache, *_cacheCollection.QuestsCache,
                                                     *keeper, *states, *_assetLoader, _metagameAudioPlayer});
}

namespace {

// The quests wheel's source observes the quests and bag caches, which may go before the wheel's object does: it
// goes with the button's controller.
struct QuestsWheelSourceRelease {
  QuestsWheelSourceRelease() = default;
  // Copying is ruled out because the destructor has an effect: a copy going out of scope would
  // take the source away from a wheel still in use.
  QuestsWheelSourceRelease(const QuestsWheelSourceRelease&) = delete;
  QuestsWheelSourceRelease& operator=(const QuestsWheelSourceRelease&) = delete;
  // Does nothing when the wheel is already gone or was never made; otherwise it clears the wheel's
  // source so that the wheel stops reading through it.
  ~QuestsWheelSourceRelease() {
    if (progression::QuestsWheelView* live = wheel.Get()) live->SetDataFetcher(nullptr);
  }
  // Weak, because the wheel belongs to the button's object in the scene and may go before the
  // controller does.
  engine::Weak<progression::QuestsWheelView> wheel;
};

}  // namespace

std::shared_ptr<main_hub::QuestsButtonViewController> ViewControllerFactory::CreateQuestsButtonViewController(
    main_hub::QuestsButtonView* view, const framework::ViewController& mainHub) {
  constexpr const char* kOperation = "CreateQuestsButtonViewController";
  // The button's rolling quests display, the progression library's, kept by the button's object; it takes its
  // source when the controller sets the button up, and lets it go with the controller. None without its template.
  auto wheelSource = std::make_shared<QuestsWheelSourceRelease>();
  // With a null view or without the template the wheel is skipped, and wheelSource stays empty,
  // which makes its release a no-op. The button's controller is built in either case.
  if (view && _world.HasTemplate(progression::kQuestsWheelViewBuilder)) {
    // Made as a child of the button's object, so the wheel lives and goes with it.
    if (auto* wheel = _world.Instantiate<progression::QuestsWheelView>(progression::kQuestsWheelViewBuilder,
                                                                       &view->GetGameObject())) {
      view->SetQuestsWheelView(progression::LinkQuestsWheel(*wheel, *_texts));
      wheelSource->wheel = wheel;
    }
  }
  auto states = std::make_shared<progression::ProgressionStates>();
  // wheelSource is in the tuple only for its destructor: when the controller's holding is
  // released, the wheel loses its source. states is there because the services refer to it.
  return MakeHolding<main_hub::QuestsButtonViewController>(
      std::make_tuple(states, wheelSource), view, mainHub,
      main_hub::QuestsButtonViewController::Services{Needed(_bagFactory, kOperation, "the bag art"),
                                                     *_cacheCollection.BagCache, *_cacheCollection.QuestsCache,
                                                     Needed(_clock, kOperation, "the clock"), *states});
}

// The popup is given the season cache itself, where the quests tab gets a source for one chosen
// season. mainHub is only passed on to the screens factory, and it may differ from the tab's,
// which is null.
std::shared_ptr<progression::QuestsPopupViewController> ViewControllerFactory::CreateQuestsViewController(
    framework::ViewController* mainHub) {
  constexpr const char* kOperation = "CreateQuestsViewController";
  const std::string viewTemplate = ViewTemplate(kQuestsPopupViewTemplate);
  auto bagsClient = _clientFactory->CreateBagsClient();
  auto questsClient = _clientFactory->CreateQuestsClient();
  std::shared_ptr<progression::IProgressionViewControllerFactory> screens = ProgressionScreens(mainHub);
  progression::QuestsPopupServices services{*_wireframe,
                                            *screens,
                                            *_cacheCollection.BagCache,
                                            *_cacheCollection.QuestsCache,
                                            *_cacheCollection.PlayerCache,
                                            *_cacheCollection.PremiumCache,
                                            *_cacheCollection.SeasonCache,
                                            *questsClient,
                                            *bagsClient,
                                            Needed(_bagFactory, kOperation, "the bag art"),
                                            Needed(_itemAssetsFactory, kOperation, "the item art"),
                                            *_configCollection.ItemsConfig(),
                                            *_configCollection.ToursConfig(),
                                            *_configCollection.BagsConfig(),
                                            *_configCollection.QuestsConfig(),
                                            *_analytics,
                                            Needed(_clock, kOperation, "the clock"),
                                            *_texts};
  // Keeps the two clients and the screens factory alive for the popup; everything else in the
  // services is reached through the factory's members.
  return MakeHolding<progression::QuestsPopupViewController>(std::make_tuple(bagsClient, questsClient, screens), _world,
                                                             viewTemplate, std::move(services));
}

// Takes nothing but the template and the texts, so there is nothing to check or hold.
std::shared_ptr<progression::QuestRerollPopupViewController>
ViewControllerFactory::CreateQuestsRerollPopupViewController() {
  return std::make_shared<progression::QuestRerollPopupViewController>(
      _world, ViewTemplate(kQuestRerollPopupViewTemplate), *_texts);
}

// Shared by the league divisions screen and its popup. operation is the caller's name, so that a
// complaint about missing view sprites names the screen being built and not this helper. The
// picture client is passed as the pointer itself and not dereferenced, which is why both callers
// can do without MakeHolding.
progression::LeagueDivisionsServices ViewControllerFactory::LeagueDivisionsServicesFor(const char* operation) {
  return {Needed(_viewAssetsFactory, operation, "the view sprites"),
          *_cacheCollection.LeagueCache,
          *_coroutineWrapper,
          *_cacheCollection.PlayerCache,
          _clientFactory->CreatePictureClient(),
          *_texts};
}

std::shared_ptr<progression::LeagueDivisionsViewController>
ViewControllerFactory::CreateLeagueDivisionsViewController() {
  const std::string viewTemplate = ViewTemplate(kLeagueDivisionsViewTemplate);
  return std::make_shared<progression::LeagueDivisionsViewController>(
      _world, viewTemplate, LeagueDivisionsServicesFor("CreateLeagueDivisionsViewController"));
}

std::shared_ptr<progression::LeagueDivisionsPopupViewController>
ViewControllerFactory::CreateLeagueDivisionsPopupViewController() {
  const std::string viewTemplate = ViewTemplate(kLeagueDivisionsPopupViewTemplate);
  return std::make_shared<progression::LeagueDivisionsPopupViewController>(
      _world, viewTemplate, LeagueDivisionsServicesFor("CreateLeagueDivisionsPopupViewController"));
}

// The picture client is handed over as a pointer here too, so no tuple is needed.
std::shared_ptr<progression::LeagueLastWeekPopupViewController>
ViewControllerFactory::CreateLeagueLastWeekRankingPopupViewController() {
  const std::string viewTemplate = ViewTemplate(kLeagueRankingPopupViewTemplate);
  return std::make_shared<progression::LeagueLastWeekPopupViewController>(
      _world, viewTemplate, Needed(_bagFactory, "CreateLeagueLastWeekRankingPopupViewController", "the bag art"),
      *_configCollection.LeaguesConfig(), _clientFactory->CreatePictureClient());
}

std::shared_ptr<progression::LeagueRankingUpViewController>
ViewControllerFactory::CreateLeagueRankingUpViewController() {
  constexpr const char* kOperation = "CreateLeagueRankingUpViewController";
  const std::string viewTemplate = ViewTemplate(kLeagueRankingUpViewTemplate);
  // The entries in the braces are evaluated from left to right, so the bag art is checked first,
  // then the banner handler, then the view sprites. With the first two missing, it is the bag art
  // that is named.
  return std::make_shared<progression::LeagueRankingUpViewController>(
      _world, viewTemplate,
      progression::LeagueRankingUpServices{Needed(_bagFactory, kOperation, "the bag art"),
                                           Needed(_bannerHandler, kOperation, "the banner handler"),
                                           *_cacheCollection.LeagueCache, *_configCollection.LeaguesConfig(),
                                           Needed(_viewAssetsFactory, kOperation, "the view sprites"), *_texts});
}

// Takes the hub by reference, so it cannot be called without one: the hub serves the screens
// factory and lends its camera.
std::shared_ptr<progression::LeagueTransitionViewController>
ViewControllerFactory::CreateLeagueTransitionViewController(main_hub::MainHubViewController& mainHub) {
  constexpr const char* kOperation = "CreateLeagueTransitionViewController";
  const std::string viewTemplate = ViewTemplate(kLeagueTransitionViewTemplate);
  std::shared_ptr<progression::IProgressionViewControllerFactory> screens = ProgressionScreens(&mainHub);
  progression::LeagueTransitionServices services{*_cacheCollection.LeagueCache,
                                                 _clientFactory->CreateLeaguesClient(),
                                                 _clientFactory->CreateBagsClient(),
                                                 *_configCollection.LeaguesConfig(),
                                                 Needed(_viewAssetsFactory, kOperation, "the view sprites"),
                                                 *screens,
                                                 *_analytics,
                                                 *_texts};
  // Only screens needs holding: the services refer to it, while the leagues and bags clients are
  // passed as pointers. The hub's camera goes in as a weak reference, since it belongs to the hub
  // and not to this screen.
  return MakeHolding<progression::LeagueTransitionViewController>(
      std::make_tuple(screens), _world, viewTemplate, std::move(services),
      Needed(_bannerHandler, kOperation, "the banner handler"),
      engine::Weak<main_hub::MainHubCamera>(mainHub.GetMainHubCamera()));
}

// Given the season itself, where the pass and its tabs get a SeasonSource that asks the cache on
// each use.
std::shared_ptr<progression::BattlePassSubscriberPopupViewController>
ViewControllerFactory::CreateBattlePassSubscriberPopupViewController(const metagame::PlayerSeason& season) {
  auto promise = _assetLoader->LoadSeasonAssets(season.Season().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(kBattlePassSubscriberPopupViewTemplate);
  return std::make_shared<progression::BattlePassSubscriberPopupViewController>(_world, viewTemplate, season,
                                                                                std::move(promise), *_texts);
}

std::shared_ptr<progression::BattlePassInfoPopupViewController>
ViewControllerFactory::CreateBattlePassInfoPopupViewController(const metagame::PlayerSeason& season) {
  // Looked up before the assets are requested, so a missing premium config starts no loading. The
  // other configs in these methods are dereferenced directly, while this one goes through Needed.
  const metagame::IPremiumConfig& premium =
      Needed(_configCollection.PremiumConfig(), "CreateBattlePassInfoPopupViewController", "the premium config");
  auto promise = _assetLoader->LoadSeasonAssets(season.Season().CustomizationAsset());
  const std::string viewTemplate = ViewTemplate(kBattlePassInfoPopupViewTemplate);
  return std::make_shared<progression::BattlePassInfoPopupViewController>(_world, viewTemplate, season,
                                                                          std::move(promise), premium, *_texts);
}

}  // namespace screens
