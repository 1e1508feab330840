/*
 * Builds the social, inbox, name change, code redemption, league and ranking screens from the
 * factory's clients, caches, configs and art. Screens that open further screens reach back through
 * adapters holding the factory weakly: MainHubProgressionScreens for the league hub, SocialMainHub
 * and FriendsTabScreens for the social tab. Adapters are handed over by reference, so the builder
 * must arrange their lifetime: captures in the league hub's tab actions, MakeHolding for the
 * social and friends tabs, and a custom deleter for the inbox over the game hub.
 */
#include <cassert>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/framework/framework.h"
#include "ui/screens/factory/needed_service.h"
#include "ui/screens/factory/screen_holding.h"
#include "ui/screens/factory/social_main_hub.h"
#include "ui/screens/factory/view_controller_factory.h"
#include "ui/screens/factory/view_copies.h"
#include "ui/screens/social/view_templates.h"

namespace screens {

std::shared_ptr<social::EndReplayMatchViewController> ViewControllerFactory::CreateReplayMatchEndViewController(
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile,
    std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile,
    std::shared_ptr<networking::IGameplayClient> gameplayClient) {
  // The replay screen may still be open when the factory goes. A weak pointer keeps the callback
  // from using a dead factory without making the screen an owner of it. The factory must itself be
  // owned by a shared_ptr, or this pointer is empty and the callback always answers null.
  const std::weak_ptr<ViewControllerFactory> self = weak_from_this();
  // The three art factories go in as bare pointers, which are null when the factory has none. The
  // build does not stop for them, and the compare services do not keep them alive.
  social::ReplayCompareServices compare{
      [self]() -> std::shared_ptr<match_flow::IComparePlayerViewController> {
        const std::shared_ptr<ViewControllerFactory> factory = self.lock();
        return factory ? factory->CreateMatchEndComparePlayerViewController() : nullptr;
      },
      _configCollection.ItemsConfig(), _itemAssetsFactory.get(), _itemAttributeFactory.get(), _viewAssetsFactory.get()};
  return std::make_shared<social::EndReplayMatchViewController>(
      _world, ViewTemplate(social::kEndReplayMatchViewTemplate), std::move(playerProfile), std::move(opponentProfile),
      std::move(gameplayClient), _metagameAudioPlayer, std::move(compare));
}

std::shared_ptr<social::InboxHubViewController> ViewControllerFactory::CreateInboxHubViewController(
    social::IInboxMainHub& mainHub, social::InboxHubViewController::TabOption option) {
  // Tested before anything is built, because the mailbox is dereferenced both for the hub and for
  // its tabs.
  if (!_mailbox) throw std::logic_error("CreateInboxHubViewController needs the mailbox service: none given");
  auto hub = std::make_shared<social::InboxHubViewController>(_world, ViewTemplate(social::kInboxHubViewTemplate),
                                                              *_mailbox, option, *_fpsMonitor, mainHub, *_analytics);
  // The tab maker captures this and mainHub by reference, so the factory and the hub must both
  // still exist whenever it is called. It receives the mailbox and load callback from its caller
  // and passes them straight on to CreateInboxViewController.
  social::AddInboxTabs(
      *hub,
      [this, &mainHub](services::Mailbox* mailbox, std::function<void()> loadCallback) {
        return CreateInboxViewController(mainHub, mailbox, std::move(loadCallback));
      },
      *_mailbox, *_configuration);
  return hub;
}

// The item art is passed as a bare pointer that may be null. The wireframe, analytics, items
// config and the two caches are dereferenced here, so they must be set before the call.
std::shared_ptr<social::InboxViewController> ViewControllerFactory::CreateInboxViewController(
    social::IInboxMainHub& mainHub, services::Mailbox* mailbox, std::function<void()> loadCallback) {
  return std::make_shared<social::InboxViewController>(
      _world, ViewTemplate(social::kInboxViewTemplate),
      social::InboxServices{*_wireframe, mainHub, *_analytics, *_configCollection.ItemsConfig(),
                            _itemAssetsFactory.get(), *_cacheCollection.PlayerCache, *_cacheCollection.BagCache,
                            _clientFactory->CreateClaimsClient(), _clientFactory->CreateBagsClient()},
      mailbox, std::move(loadCallback));
}

std::shared_ptr<social::ChangePlayerNameViewController> ViewControllerFactory::CreateChangePlayerNameViewController(
    shared::IWalletViewController* wallet) {
  // Resolved ahead of the packs check, so an error raised by ViewTemplate comes out before the one
  // about the packs config.
  const std::string viewTemplate = ViewTemplate(social::kChangePlayerNameViewTemplate);
  const std::shared_ptr<const metagame::IPacksConfig>& packs = _configCollection.PacksConfig();
  // The packs config is dereferenced below for the name change settings, so its absence is
  // reported here by name.
  if (!packs) throw std::logic_error("CreateChangePlayerNameViewController needs the packs config: none given");
  return std::make_shared<social::ChangePlayerNameViewController>(
      _world, viewTemplate,
      social::ChangePlayerNameServices{_clientFactory->CreatePlayerClient(), _clientFactory->CreateSyncClient(),
                                       *_cacheCollection.PlayerCache, packs->GetNameChangeConfig(), *_wireframe,
                                       NameChangeGemsPromotion(), wallet, *_analytics});
}

// Returns a maker and not a screen: the gems promotion is built only when the name change screen
// calls it, with the wallet given at that moment. Once the factory is gone the maker answers null,
// so its caller has to expect that.
social::GemsPromotionMaker ViewControllerFactory::NameChangeGemsPromotion() {
  const std::weak_ptr<ViewControllerFactory> self = weak_from_this();
  return [self](shared::IWalletViewController* wallet) -> std::shared_ptr<main_hub::IGemsPromotionViewController> {
    const std::shared_ptr<ViewControllerFactory> factory = self.lock();
    return factory ? factory->CreateGemsPromotionViewController(wallet) : nullptr;
  };
}

std::shared_ptr<social::RedeemCodeViewController> ViewControllerFactory::CreateRedeemCodeViewController() {
  return std::make_shared<social::RedeemCodeViewController>(_world, ViewTemplate(social::kRedeemCodeViewTemplate),
                                                            _clientFactory->CreateRedeemCodeClient(), *this);
}

std::shared_ptr<social::RedeemCodeRewardViewController> ViewControllerFactory::CreateRedeemCodeRewardViewController() {
  // The reward screen takes the currency art by dereferencing the pointer, so an empty one is
  // turned into a named error first.
  if (!_currencyAssetsFactory) {
    throw std::logic_error("CreateRedeemCodeRewardViewController needs the currency art: none given");
  }
  return std::make_shared<social::RedeemCodeRewardViewController>(
      _world, ViewTemplate(social::kRedeemCodeRewardViewTemplate), *_currencyAssetsFactory);
}

std::shared_ptr<social::GDPRPopupViewController> ViewControllerFactory::CreateGDPRPopupViewController() {
  return std::make_shared<social::GDPRPopupViewController>(_world, ViewTemplate(social::kGDPRPopupViewTemplate),
                                                           _metagameAudioPlayer);
}

// The banners stand in the UI's root scene, beside the screens' own copies.
progression::QuestProgressNotificationView* ViewControllerFactory::CreateQuestProgressNotificationView() {
  // CopyOf yields a bare pointer, and the caller of this method gets that same pointer, not an
  // owning one.
  auto* banner = CopyOf<progression::QuestProgressNotificationView>(
      _world, ViewTemplate(social::kQuestProgressNotificationViewTemplate),
      social::kQuestProgressNotificationViewTemplate);
  framework::MoveToRootScene(*banner);
  return banner;
}

social::FriendInviteNotificationView* ViewControllerFactory::CreateFriendInviteNotificationView() {
  auto* banner =
      CopyOf<social::FriendInviteNotificationView>(_world, ViewTemplate(social::kFriendInviteNotificationViewTemplate),
                                                   social::kFriendInviteNotificationViewTemplate);
  // A bare pointer: the banner does not keep the texts alive, so they must last for as long as it
  // uses them. It is set before the banner is handed out, so callers receive it complete.
  banner->texts = _texts.get();
  framework::MoveToRootScene(*banner);
  return banner;
}

std::shared_ptr<social::InboxPopupViewController> ViewControllerFactory::CreateInboxPopupViewController() {
  return std::make_shared<social::InboxPopupViewController>(_world, ViewTemplate(social::kInboxPopupViewTemplate));
}

}  // namespace screens

namespace screens {
namespace {

constexpr const char* kLeagueHubViewTemplate = "LeagueHubView";
constexpr const char* kLeagueRankingViewTemplate = "LeagueRankingView";
constexpr const char* kRankingViewTemplate = "RankingView";

// The factory's screens that the progression screens open, bound to one
// main hub (or none): the bag opening, the league's divisions and last-week
// screens, the quests' reroll confirmation, and the ranking bag popup over
// the hub's wallet (none when there is no main hub), the events tab's
// teaser and tournament screens. What needs the game hub answers null over
// another screen, and the caller opens nothing.
class MainHubProgressionScreens final : public progression::IProgressionViewControllerFactory {
 public:
  // mainHub may be null, and may be a screen other than the game hub. It is kept as a bare
  // pointer, so these screens must not be used after it is destroyed; only the factory's end is
  // noticed, through the weak pointer.
  MainHubProgressionScreens(std::weak_ptr<ViewControllerFactory> factory, framework::ViewController* mainHub)
      : _factory(std::move(factory)), _mainHub(mainHub) {}

  std::shared_ptr<social::IProfileHub> CreateProfilePopupHubViewController(const std::string& playerId,
                                                                           int32_t tab) override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    // The cast gives null both for a null pointer and for a screen that is not the game hub, so
    // one test covers the two cases. The methods below that need the game hub follow the same
    // pattern.
    auto* hub = dynamic_cast<main_hub::MainHubViewController*>(_mainHub);
    return factory && hub ? factory->CreateProfilePopupHubViewController(hub, playerId, tab) : nullptr;
  }
  std::shared_ptr<shared::IBagRankingContentViewController> CreateRankingBagPopupController(
      const shared::ShopBagsInfo& info) override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    if (!factory) return nullptr;
    auto* hub = dynamic_cast<main_hub::MainHubViewController*>(_mainHub);
    // Unlike the profile popup, this one is still made without a game hub; it then just gets a
    // null wallet.
    return factory->CreateRankingBagPopupController(info, hub ? &hub->Wallet() : nullptr);
  }
  std::shared_ptr<progression::ILeagueDivisionsViewController> CreateLeagueDivisionsViewController() override {
    // The lock is kept in a local so that the factory cannot be destroyed between the test and the
    // call. The plain forwards below do the same and answer null once the factory is gone.
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateLeagueDivisionsViewController() : nullptr;
  }
  std::shared_ptr<progression::ILeagueDivisionsPopupViewController> CreateLeagueDivisionsPopupViewController()
      override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateLeagueDivisionsPopupViewController() : nullptr;
  }
  std::shared_ptr<progression::ILeagueLastWeekPopupViewController> CreateLeagueLastWeekRankingPopupViewController()
      override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateLeagueLastWeekRankingPopupViewController() : nullptr;
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateBagOpenViewController() : nullptr;
  }
  std::shared_ptr<progression::IQuestRerollPopupViewController> CreateQuestsRerollPopupViewController() override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateQuestsRerollPopupViewController() : nullptr;
  }
  std::shared_ptr<progression::EventTeaserViewController> CreateEventTeaserViewController() override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateEventTeaserViewController() : nullptr;
  }
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentViewController(
      std::shared_ptr<const metagame::PlayerTournament> tournament) override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    auto* hub = dynamic_cast<main_hub::MainHubViewController*>(_mainHub);
    // The tournament is moved only on the branch that makes the screen; on the null branch it is
    // dropped with the parameter.
    return factory && hub ? factory->CreateTournamentViewController(hub, std::move(tournament)) : nullptr;
  }
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentSignUpViewController(
      std::shared_ptr<const metagame::Tournament> tournament) override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    auto* hub = dynamic_cast<main_hub::MainHubViewController*>(_mainHub);
    return factory && hub ? factory->CreateTournamentSignUpViewController(hub, std::move(tournament)) : nullptr;
  }
  std::shared_ptr<tournaments::IEventViewController> CreateTournamentLoadingViewController(
      const std::string& bundleName, std::function<void()> onComplete, std::function<void()> onExit) override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    // Any view controller will do here, so there is no cast, only a null test before the
    // dereference. Over a screen that is not the game hub, the sign-up screen is therefore refused
    // with null while this loading screen is still made.
    if (!factory || _mainHub == nullptr) return nullptr;
    return factory->CreateTournamentLoadingViewController(bundleName, *_mainHub, std::move(onComplete),
                                                          std::move(onExit));
  }

 private:
  const std::weak_ptr<ViewControllerFactory> _factory;
  // Not owned. Whoever asks for the screens has to see that the hub outlives them.
  framework::ViewController* const _mainHub;
};

}  // namespace

// Makes a new set of bound screens on every call and keeps no reference to it, so the caller
// decides how long the set lives. A null mainHub is allowed; the methods that need a hub then
// answer null.
std::shared_ptr<progression::IProgressionViewControllerFactory> ViewControllerFactory::ProgressionScreens(
    framework::ViewController* mainHub) {
  return std::make_shared<MainHubProgressionScreens>(weak_from_this(), mainHub);
}

std::shared_ptr<progression::LeagueHubViewController> ViewControllerFactory::CreateLeagueHubViewController(
    framework::ViewController& mainHub, int32_t initialTab) {
  // The banner handler has to be set before this call, as it is dereferenced for the hub right
  // below.
  assert(_bannerHandler);
  auto hub = std::make_shared<progression::LeagueHubViewController>(_world, ViewTemplate(kLeagueHubViewTemplate),
                                                                    *_bannerHandler, initialTab);
  // The tabs refer to the bound screens; the hub's tab actions (empty)
  // keep them for as long as the hub holds its tabs.
  std::shared_ptr<progression::IProgressionViewControllerFactory> hubScreens = ProgressionScreens(&mainHub);
  // Both tabs receive the bound screens by plain reference, while hubScreens is a local here. The
  // copies captured by the two lambdas are what remains after the return; without them the set
  // would be deleted and the tabs would refer to a dead object. An empty body is therefore no
  // reason to drop a lambda.
  hub->AddTab(CreateLeagueRankingViewController(*hubScreens), [hubScreens] {});
  hub->AddTab(CreateRankingViewController(*hubScreens), [hubScreens] {});
  return hub;
}

// The bound screens are passed on by reference and not held here, so the caller must keep them
// alive for as long as the tab, as CreateLeagueHubViewController does. The bag factory, the view
// assets, the configs and the league cache are dereferenced and must be set.
std::shared_ptr<progression::LeagueRankingViewController> ViewControllerFactory::CreateLeagueRankingViewController(
    progression::IProgressionViewControllerFactory& hubScreens) {
  return std::make_shared<progression::LeagueRankingViewController>(
      _world, ViewTemplate(kLeagueRankingViewTemplate),
      progression::LeagueRankingServices{*_bagFactory, *_configCollection.BagsConfig(), *_cacheCollection.LeagueCache,
                                         _clientFactory->CreateLeaguesClient(), *_configCollection.LeaguesConfig(),
                                         _clientFactory->CreatePictureClient(), *_configCollection.ToursConfig(),
                                         *_viewAssetsFactory, hubScreens, *_wireframe, *_texts});
}

// The same lifetime rule holds for hubScreens as in the league ranking tab.
std::shared_ptr<progression::RankingViewController> ViewControllerFactory::CreateRankingViewController(
    progression::IProgressionViewControllerFactory& hubScreens) {
  return std::make_shared<progression::RankingViewController>(
      _world, ViewTemplate(kRankingViewTemplate),
      progression::RankingServices{*_wireframe, hubScreens, _clientFactory->CreateRankingClient(),
                                   _clientFactory->CreatePictureClient(), *_texts});
}

std::shared_ptr<social::ClubsTeaserViewController> ViewControllerFactory::CreateClubsTeaser() {
  // Copied into a local so that the lambda captures the art and not this. The teaser's callback
  // then shares ownership of the art and works without the factory; with no art it returns an
  // empty sprite asset.
  const std::shared_ptr<assets::ItemAssetsFactory> art = _itemAssetsFactory;
  social::ClubsTeaserViewController::RandomCharacterCard card = [art]() -> assets::SpriteAsset {
    return art ? art->GetRandomCharacterCardSprite() : assets::SpriteAsset{};
  };
  return std::make_shared<social::ClubsTeaserViewController>(_world, ViewTemplate(social::kClubsTeaserViewTemplate),
                                                             std::move(card), *_texts);
}

namespace {

// The game hub as the social tab and its friends page see it. The hub keeps the tab, so it is held weakly: a tab
// kept past its hub presents nothing and its wallet calls go nowhere.
class SocialMainHub final : public social::ISocialMainHub {
 public:
  // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the hub, so this
  // adapter cannot be made inside the hub's constructor. The result is stored weakly: a strong
  // pointer would form a cycle, with the hub keeping the tab and the tab keeping the hub.
  SocialMainHub(main_hub::MainHubViewController& hub, std::weak_ptr<ViewControllerFactory> factory)
      : _hub(std::dynamic_pointer_cast<main_hub::MainHubViewController>(hub.shared_from_this())),
        _factory(std::move(factory)) {}

  framework::ViewControllerPtr PresentedViewController() const override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    return hub ? hub->PresentedViewController() : nullptr;
  }
  // The game hub starts on its home tab.
  void ShowInitialTab() override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    if (!hub) return;
    // What is presented over the tabs is dismissed before the switch, so that it does not stay on
    // top of the home tab.
    if (const framework::ViewControllerPtr presented = hub->PresentedViewController()) {
      hub->DismissViewController(presented);
    }
    const int32_t home = hub->TabIndex(ViewControllerFactory::mainMenuTabName);
    // A negative index means that the hub has no tab of that name; the current tab then stays as
    // it is.
    if (home >= 0) hub->Show(home);
  }
  void PresentViewController(framework::ViewControllerPtr viewController) override {
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) {
      hub->PresentViewController(std::move(viewController));
    }
  }
  void DismissViewController(framework::ViewControllerPtr viewController) override {
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) {
      hub->DismissViewController(std::move(viewController));
    }
  }
  void SetCameraActive(bool active) override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    // A hub that is gone and a hub without a camera both come out as null here, and the call does
    // nothing.
    if (main_hub::MainHubCamera* camera = hub ? hub->GetMainHubCamera() : nullptr) camera->SetCameraActive(active);
  }
  void SetWalletVisible(bool visible) override {
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) hub->Wallet().SetVisible(visible);
  }
  // The method returns a reference, so it needs a real object to give even when the hub is gone;
  // _noAnimator fills that place. With the hub alive the reference points to its wallet, and the
  // lock taken here ends at the return, so callers should ask again and not store it.
  main_hub::ICurrencyAnimator& CurrencyAnimator() override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock();
    if (!hub) return _noAnimator;
    return hub->Wallet();
  }
  // Depends on the factory alone, so it still makes a screen after the hub has gone.
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    const std::shared_ptr<ViewControllerFactory> factory = _factory.lock();
    return factory ? factory->CreateBagOpenViewController() : nullptr;
  }
  void FriendlyMatchPopupSetupAndPlay(const std::string& opponentId) override {
    if (const std::shared_ptr<main_hub::MainHubViewController> hub = _hub.lock()) {
      hub->FriendlyMatchPopupSetupAndPlay(opponentId);
    }
  }
  // Null once the hub is gone.
  std::shared_ptr<main_hub::MainHubViewController> Hub() const { return _hub.lock(); }

 private:
  const std::weak_ptr<main_hub::MainHubViewController> _hub;
  const std::weak_ptr<ViewControllerFactory> _factory;
  main_hub::NullCurrencyAnimator _noAnimator;
};

}  // namespace

namespace {

// The friends page's popups, the factory's; a friend's profile hub opens over the game hub (none over another).
class FriendsTabScreens final : public social::IFriendsTabScreens {
 public:
  // Both are held weakly, but their ends are handled differently: a missing hub makes the profile
  // method answer null, while a missing factory is left to LockedFactory.
  FriendsTabScreens(std::weak_ptr<ViewControllerFactory> factory, std::weak_ptr<main_hub::MainHubViewController> hub)
      : factory_(std::move(factory)), hub_(std::move(hub)) {}

  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController() override {
    return Factory().CreateAccountSyncPopupViewController();
  }
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override {
    return Factory().CreateGenericPopupViewController();
  }
  framework::ViewControllerPtr CreateFriendRequestsPopupViewController(std::function<void()> close) override {
    auto popup = Factory().CreateFriendRequestsPopupViewController();
    // The callback must be set here, while the popup's own type is still known. The caller gets
    // only a plain view controller pointer.
    popup->SetupCallback(std::move(close));
    return popup;
  }
  framework::ViewControllerPtr CreateProfileHubViewController(const std::string& playerId, int32_t tab,
                                                              std::function<void()> close) override {
    const std::shared_ptr<main_hub::MainHubViewController> hub = hub_.lock();
    // The hub is tested before the factory is asked. On null the close callback is dropped without
    // being called, so the caller must not wait for it.
    if (!hub) return nullptr;
    // The local lock keeps the hub alive only during the build; the profile itself is given a bare
    // pointer to it.
    std::shared_ptr<social::ProfileHubViewController> profile =
        Factory().CreateProfilePopupHubViewController(hub.get(), playerId, tab);
    profile->SetCloseCallback(std::move(close));
    return profile;
  }
  std::shared_ptr<main_hub::IBagOpenViewController> CreateBagOpenViewController() override {
    return Factory().CreateBagOpenViewController();
  }

 private:
  // The text passed along tells LockedFactory whose screens were asking.
  ViewControllerFactory& Factory() const { return LockedFactory(factory_, "The friends page's screens"); }
  std::weak_ptr<ViewControllerFactory> factory_;
  std::weak_ptr<main_hub::MainHubViewController> hub_;
};

}  // namespace

std::shared_ptr<social::FriendsTabViewController> ViewControllerFactory::CreateFriendsTabViewController(
    social::ISocialMainHub& mainHub) {
  const std::string viewTemplate = ViewTemplate(social::kFriendsTabViewTemplate);
  // Only the adapter in this file knows the game hub behind it. For any other ISocialMainHub the
  // cast gives null and the screens get an empty weak pointer, so friend profiles do not open
  // while the other popups still do.
  const auto* social = dynamic_cast<const SocialMainHub*>(&mainHub);
  auto screens = std::make_shared<FriendsTabScreens>(
      weak_from_this(), social ? social->Hub() : std::weak_ptr<main_hub::MainHubViewController>());
  // The result can be null in two ways: there is no external request handler, or it has no invite
  // handler to give. The null handler below covers both, because the services list dereferences
  // invites without a test.
  std::shared_ptr<services::IFriendInviteRequestHandler> invites =
      _externalRequestHandler ? _externalRequestHandler->InviteRequestHandler() : nullptr;
  if (!invites) invites = std::make_shared<services::NullFriendInviteRequestHandler>();
  // Built while screens and invites are still held by the locals. The list takes the objects they
  // point to, so screens has to exist before this line.
  social::FriendsTabServices services{_restartAction,
                                      *_wireframe,
                                      *_analytics,
                                      mainHub,
                                      *screens,
                                      _clientFactory->CreateSyncClient(),
                                      _clientFactory->CreateFriendsClient(),
                                      *_cacheCollection.BagCache,
                                      _clientFactory->CreateBagsClient(),
                                      *_cacheCollection.PlayerCache,
                                      _clientFactory->CreatePictureClient(),
                                      *invites};
  // The tab is tied to the screens and the invite handler it was given by dereference; without
  // that they would be deleted when this function returns. Moving the two shared pointers into the
  // tuple does not move the objects, so what services refers to stays valid.
  return MakeHolding<social::FriendsTabViewController>(std::make_tuple(std::move(screens), std::move(invites)), _world,
                                                       viewTemplate, std::move(services));
}

std::shared_ptr<social::InboxHubViewController> CreateInboxHubOverMainHub(
    ViewControllerFactory& factory, main_hub::MainHubViewController& hub,
    social::InboxHubViewController::TabOption option) {
  // The adapter is a local and goes to the inbox by reference, so something must own it after the
  // return. The deleter below takes that over.
  auto mainHub = std::make_shared<SocialMainHub>(hub, factory.weak_from_this());
  std::shared_ptr<social::InboxHubViewController> inbox = factory.CreateInboxHubViewController(*mainHub, option);
  // The inbox asks its hub adapter for as long as it lives; both go as soon as the inbox is deleted, as with
  // MakeHolding.
  return std::shared_ptr<social::InboxHubViewController>(inbox.get(),
                                                         [inbox, mainHub](social::InboxHubViewController*) mutable {
                                                           // The inbox goes first, as it still refers to the
                                                           // adapter while it is being destroyed. The resets
                                                           // are explicit because a deleter is itself kept for
                                                           // as long as weak pointers remain, and its captures
                                                           // would otherwise keep both objects alive until
                                                           // then.
                                                           inbox.reset();
                                                           mainHub.reset();
                                                         });
}

std::shared_ptr<social::SocialViewController> ViewControllerFactory::CreateSocialViewController(
    main_hub::MainHubViewController* mainHub) {
  // Tested before the hub is dereferenced for the adapter.
  if (mainHub == nullptr) throw std::logic_error("CreateSocialViewController needs the main hub: none given");
  const std::string viewTemplate = ViewTemplate(social::kSocialViewTemplate);
  // One adapter serves both the social tab and its friends page. Being a SocialMainHub, it passes
  // the cast in CreateFriendsTabViewController, which is how friend profiles come to open over the
  // game hub.
  auto hub = std::make_shared<SocialMainHub>(*mainHub, weak_from_this());
  // The tuple takes a copy of the shared pointer, not a move, because hub is still needed for the
  // constructor argument and for the friends page below.
  auto tab = MakeHolding<social::SocialViewController>(std::make_tuple(hub), _world, viewTemplate,
                                                       _clientFactory->CreateFriendsClient(), *hub);
  tab->AddTab(CreateClubsTeaser());
  // The friends page gets the adapter by reference and does not hold it itself. It relies on the
  // social tab, which does, so it should not be kept beyond that tab.
  tab->AddTab(CreateFriendsTabViewController(*hub));
  return tab;
}

// The popup comes without a close callback. A caller that needs one sets it afterwards with
// SetupCallback, as FriendsTabScreens does.
std::shared_ptr<social::FriendRequestsPopupViewController>
ViewControllerFactory::CreateFriendRequestsPopupViewController() {
  return std::make_shared<social::FriendRequestsPopupViewController>(
      _world, ViewTemplate(social::kFriendRequestsPopupViewTemplate), _clientFactory->CreateFriendsClient(),
      _clientFactory->CreatePictureClient(), *_analytics);
}

}  // namespace screens
