#pragma once

// ViewControllerFactory is the composition root of every metagame screen:
// the game initializer builds one per login, after that login's client
// factory, caches and configs, and drops it with them on a restart. It keeps
// every service a screen may need and builds six objects of its own, which
// it shares with every screen that takes them; it builds nothing else until
// a Create operation is called.
//
// Every Create operation follows one pattern: a screen that shows
// customization art starts its asset promise first (through Loader()); the
// screen's template is the builder that the view bundle ("viewsassetbundle")
// names for the operation's literal (ViewTemplate), handed to the controller,
// whose screen base makes the working copy; the services follow in the
// order of the screen's constructor, clients from the client factory (a new
// one for this screen alone, or the long-lived shop, quests and
// battle-requests clients); then the wiring of its children; the caller
// owns the result. Two calls give two independent screens. A template that is
// missing or of another kind, or an operation that reads the main hub's
// wallet given no hub (HubWallet), is a programming error: the operation
// throws before its controller is built, naming what was wrong, and the
// factory is as it was. The Create operations are non-virtual members, one
// source file per screen area (view_controller_factory_<area>.cpp); the
// factory also implements the narrow interfaces through which the screens
// below it ask for what it builds.
//
// Made with std::make_shared (screens and match factories take it shared).
// Its fields are never replaced after construction. Frame-loop only.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "assets/arenas/arena_scene_collection.h"
#include "assets/arenas/arena_shared_assets_factory.h"
#include "assets/audio/audio_collection_factory.h"
#include "assets/audio/metagame_audio_collection.h"
#include "assets/bundles/asset_bundle_library.h"
#include "assets/bundles/asset_bundle_wrapper.h"
#include "assets/bundles/scene_pool.h"
#include "assets/debug/i_debug_menu.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/card_rarity_assets_collection.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/currency_assets_factory.h"
#include "assets/items/gems_promotion_factory.h"
#include "assets/items/item_asset_repository.h"
#include "assets/items/item_assets_factory.h"
#include "assets/items/item_attribute_factory.h"
#include "assets/items/season_assets.h"
#include "assets/items/shop_assets_factory.h"
#include "assets/items/tour_assets_collection.h"
#include "core/clock.h"
#include "core/config/runtime_configuration.h"
#include "core/connection/i_metagame_client.h"
#include "core/coroutine_wrapper.h"
#include "match/descriptors/matchmaking_data_factory.h"
#include "match/front_end/factory_builder.h"
#include "match/front_end/match_view_controller_factory.h"
#include "metagame/caches/cache_collection.h"
#include "metagame/caches/config_collection.h"
#include "metagame/clients/client_factory.h"
#include "platform/engine/world.h"
#include "services/app_preferences.h"
#include "services/external_request_handler.h"
#include "services/i_ads.h"
#include "services/mailbox_wrapper.h"
#include "telemetry/analytics_interface/i_analytics.h"
#include "telemetry/game_monitor.h"
#include "ui/framework/scene_wireframe.h"
#include "ui/framework/shared_screens.h"
#include "ui/framework/widgets/background_scene_view.h"
#include "ui/framework/widgets/equip_view_camera.h"
#include "ui/screens/economy/bag_content_view_controller.h"
#include "ui/screens/economy/bag_open_view_controller.h"
#include "ui/screens/economy/bag_ranking_content_view_controller.h"
#include "ui/screens/economy/bag_slots_full_view_controller.h"
#include "ui/screens/economy/buy_coins_pop_up_view_controller.h"
#include "ui/screens/economy/consumable_info_view_controller.h"
#include "ui/screens/economy/consumable_simple_info_view_controller.h"
#include "ui/screens/economy/double_loss_offer_view_controller.h"
#include "ui/screens/economy/economy_view_controller_factory.h"
#include "ui/screens/economy/gems_promotion_view_controller.h"
#include "ui/screens/economy/maxed_card_trade_available_popup_view_controller.h"
#include "ui/screens/economy/prism_bag_open_view_controller.h"
#include "ui/screens/economy/skin_selection_view_controller.h"
#include "ui/screens/economy/upgrade_item_view_controller.h"
#include "ui/screens/economy/wallet_view_controller.h"
#include "ui/screens/factory/cap_level_popup_view_controller.h"
#include "ui/screens/factory/rating_services.h"
#include "ui/screens/factory/reward_handler.h"
#include "ui/screens/main_hub/free_video_button_view.h"
#include "ui/screens/main_hub/main_hub_popup_screens.h"
#include "ui/screens/main_hub/main_hub_present_request_pool.h"
#include "ui/screens/main_hub/main_hub_presentations.h"
#include "ui/screens/main_hub/main_hub_view_controller.h"
#include "ui/screens/main_hub/main_hub_view_controller_factory.h"
#include "ui/screens/main_hub/main_menu_view_controller.h"
#include "ui/screens/main_hub/notification_banner_handler.h"
#include "ui/screens/main_hub/quests_button_view_controller.h"
#include "ui/screens/main_hub/remote_download_popup_view_controller.h"
#include "ui/screens/main_hub/season_button_view_controller.h"
#include "ui/screens/main_hub/tour_info_view_controller.h"
#include "ui/screens/main_hub/tour_selection_view_controller.h"
#include "ui/screens/main_hub/wallet_view_controller.h"
#include "ui/screens/match_flow/consumable_suggestion_view_cell.h"
#include "ui/screens/match_flow/end_match_camera_rig.h"
#include "ui/screens/match_flow/end_match_screens.h"
#include "ui/screens/match_flow/end_match_view_controller.h"
#include "ui/screens/match_flow/gameplay_basic_view_controller.h"
#include "ui/screens/match_flow/gameplay_emoji_panel_view_controller.h"
#include "ui/screens/match_flow/gameplay_hud_pieces.h"
#include "ui/screens/match_flow/gameplay_view_controller.h"
#include "ui/screens/match_flow/matchmaking_view_controller.h"
#include "ui/screens/match_flow/out_of_strings_popup_view_controller.h"
#include "ui/screens/match_flow/practice_panels.h"
#include "ui/screens/match_flow/tour_matchmaking_handler.h"
#include "ui/screens/onboarding/character_select_tutorial_view_controller.h"
#include "ui/screens/onboarding/storyboard_screen_factory.h"
#include "ui/screens/onboarding/tutorial_change_player_name_view_controller.h"
#include "ui/screens/onboarding/tutorial_dialog_view_controller.h"
#include "ui/screens/onboarding/tutorial_equip_card_view_controller.h"
#include "ui/screens/onboarding/tutorial_equip_consumable_view_controller.h"
#include "ui/screens/onboarding/tutorial_feedback_view_controller.h"
#include "ui/screens/onboarding/tutorial_hand_overlay_view.h"
#include "ui/screens/onboarding/tutorial_hub_screens.h"
#include "ui/screens/onboarding/tutorial_lineup_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_hub_view_controller.h"
#include "ui/screens/onboarding/tutorial_main_menu_view_controller.h"
#include "ui/screens/onboarding/tutorial_match_view_controllers.h"
#include "ui/screens/onboarding/tutorial_overlay_view_controller.h"
#include "ui/screens/progression/battle_pass_info_popup_view_controller.h"
#include "ui/screens/progression/battle_pass_state_handler.h"
#include "ui/screens/progression/battle_pass_subscriber_popup_view_controller.h"
#include "ui/screens/progression/battle_pass_view_controller.h"
#include "ui/screens/progression/champion_badge_info_popup_view_controller.h"
#include "ui/screens/progression/champion_badge_popup_view_controller.h"
#include "ui/screens/progression/event_teaser_view_controller.h"
#include "ui/screens/progression/events_view_controller.h"
#include "ui/screens/progression/league_divisions_view_controller.h"
#include "ui/screens/progression/league_hub_view_controller.h"
#include "ui/screens/progression/league_last_week_popup_view_controller.h"
#include "ui/screens/progression/league_ranking_up_view_controller.h"
#include "ui/screens/progression/league_ranking_view_controller.h"
#include "ui/screens/progression/league_transition_view_controller.h"
#include "ui/screens/progression/progression_view_controller_factory.h"
#include "ui/screens/progression/quest_reroll_popup_view_controller.h"
#include "ui/screens/progression/quests_popup_view_controller.h"
#include "ui/screens/progression/quests_tab_item_view_controller.h"
#include "ui/screens/progression/ranking_view_controller.h"
#include "ui/screens/progression/reward_track_tab_item_view_controller.h"
#include "ui/screens/shared/asset_loader.h"
#include "ui/screens/shared/connection_monitor.h"
#include "ui/screens/shared/i_connection_ui_handler.h"
#include "ui/screens/shared/i_downloader_helper.h"
#include "ui/screens/shared/i_reward_handler.h"
#include "ui/screens/shared/out_of_strings_handler.h"
#include "ui/screens/shared/view_assets_factory.h"
#include "ui/screens/shop/buy_piggy_bank_use_case.h"
#include "ui/screens/shop/locked_shop_view_controller.h"
#include "ui/screens/shop/offer_button_view_controller.h"
#include "ui/screens/shop/offer_contents_view_factory.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/offer_purchase_handler.h"
#include "ui/screens/shop/offer_screens.h"
#include "ui/screens/shop/offer_view_controller.h"
#include "ui/screens/shop/piggy_bank_button_view_controller.h"
#include "ui/screens/shop/piggy_bank_popup_view_controller.h"
#include "ui/screens/shop/piggy_bank_shop_view_controller.h"
#include "ui/screens/shop/piggy_bank_tutorial_popup_view_controller.h"
#include "ui/screens/shop/shop_bags_view_controller.h"
#include "ui/screens/shop/shop_buy_card_view_controller.h"
#include "ui/screens/shop/shop_buy_rookie_consumable_limited_view_controller.h"
#include "ui/screens/shop/shop_coins_info.h"
#include "ui/screens/shop/shop_confirm_buy_currency_view_controller.h"
#include "ui/screens/shop/shop_gems_view_controller.h"
#include "ui/screens/shop/shop_item_cards_view_controller.h"
#include "ui/screens/shop/shop_maxed_card_trade_view_controller.h"
#include "ui/screens/shop/shop_skin_cards_view_controller.h"
#include "ui/screens/shop/shop_view_controller.h"
#include "ui/screens/shop/shop_view_controller_factory.h"
#include "ui/screens/social/change_player_name_view_controller.h"
#include "ui/screens/social/clubs_teaser_view_controller.h"
#include "ui/screens/social/end_replay_match_view_controller.h"
#include "ui/screens/social/friend_invite_notification_view.h"
#include "ui/screens/social/friend_requests_popup_view_controller.h"
#include "ui/screens/social/friendly_match_popup_view_controller.h"
#include "ui/screens/social/friends_end_match_view_controller.h"
#include "ui/screens/social/friends_matchmaking_view_controller.h"
#include "ui/screens/social/friends_tab_view_controller.h"
#include "ui/screens/social/gdpr_popup_view_controller.h"
#include "ui/screens/social/inbox_hub_view_controller.h"
#include "ui/screens/social/inbox_popup_event.h"
#include "ui/screens/social/inbox_view_controller.h"
#include "ui/screens/social/match_log_screens.h"
#include "ui/screens/social/match_log_view_controller.h"
#include "ui/screens/social/notification_banner_handler.h"
#include "ui/screens/social/profile_hub_view_controller.h"
#include "ui/screens/social/profile_team_stats_view_controller.h"
#include "ui/screens/social/profile_view_controller.h"
#include "ui/screens/social/rating_view_controller.h"
#include "ui/screens/social/redeem_code_view_controller.h"
#include "ui/screens/social/replay_playback.h"
#include "ui/screens/social/settings_neighbours.h"
#include "ui/screens/social/settings_view_controller.h"
#include "ui/screens/social/social_main_hub.h"
#include "ui/screens/social/social_view_controller.h"
#include "ui/screens/team/character_deck_view_controller.h"
#include "ui/screens/team/compare_player_view_controller.h"
#include "ui/screens/team/equip_card_view_controller.h"
#include "ui/screens/team/equip_consumable_view_controller.h"
#include "ui/screens/team/lineup_view_controller.h"
#include "ui/screens/team/team_view_controller_factory.h"
#include "ui/screens/team/upgrade_card_view_controller.h"
#include "ui/screens/tournaments/tournament_deck_selection_view_controller.h"
#include "ui/screens/tournaments/tournament_end_match_view_controller.h"
#include "ui/screens/tournaments/tournament_event_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_loading_view_controller.h"
#include "ui/screens/tournaments/tournament_matchmaking_view_controller.h"
#include "ui/screens/tournaments/tournament_profile_tab_view_controller.h"
#include "ui/screens/tournaments/tournament_profile_view_controller.h"
#include "ui/screens/tournaments/tournament_ranking_bag_content_view_controller.h"
#include "ui/screens/tournaments/tournament_register_popup_view_controller.h"
#include "ui/screens/tournaments/tournament_reward_view_controller.h"
#include "ui/screens/tournaments/tournament_round_end_view_controller.h"
#include "ui/screens/tournaments/tournament_rules_view_controller.h"
#include "ui/screens/tournaments/tournament_scorecard_holder_view_controller.h"
#include "ui/screens/tournaments/tournament_sign_up_view_controller.h"
#include "ui/screens/tournaments/tournament_transition_view_controller.h"
#include "ui/screens/tournaments/tournament_try_again_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller.h"
#include "ui/screens/tournaments/tournament_view_controller_factory.h"

// What the screen libraries still to come build: empty slots until they land.
namespace shop {
class IOfferAssetsViewFactory;
}  // namespace shop

namespace services {
class IRating;
}  // namespace services

namespace screens {

struct MainHubPopupEvents;

// The answer callbacks of a rating popup, each receiving the popup, and a
// builder of the popup over them: the popup builders of the rating service.
using RatingPopupAnswer = std::function<void(const framework::ViewControllerPtr& popup)>;
using RatingViewControllerBuilder =
    std::function<framework::ViewControllerPtr(RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected)>;
// Makes the rating service (a RatingWrapper, which sits in the app above the
// screens) over the player cache, the builders of the game's own and of the
// generic rating popup, and the analytics, in the order of its constructor.
using RatingMaker = std::function<RatingServices(
    engine::World& world, const metagame::IPlayerCacheReadonly& playerCache, RatingViewControllerBuilder ratingPopup,
    RatingViewControllerBuilder genericPopup, telemetry::IAnalytics& analytics)>;
// Makes the match history's replay playback over the tab's own match factory, local client-server and simulation
// factories (each may be null when the factory builder makes none).
using ReplayPlaybackMaker = std::function<std::shared_ptr<social::IReplayPlayback>(
    std::shared_ptr<front_end::IMatchFactory> matchFactory,
    std::shared_ptr<front_end::ILocalClientServerFactory> localClientServerFactory,
    std::shared_ptr<server::rooms::ISimulationFactory> simulationFactory)>;
// Makes a new replay player for the replay links that arrive while the home tab shows.
using ReplayPlayerMaker = std::function<std::shared_ptr<services::IReplayPlayer>()>;

// The 46 dependencies, in the order of the factory's constructor. The cache
// and config bundles are copied (the copies refer to the same caches and
// configs). A null service is one no screen built so far reads.
struct ViewControllerFactoryDependencies {
  // Restarts the client's initializer.
  std::function<void()> restartAction;
  std::shared_ptr<front_end::IFactoryBuilder> factoryBuilder;
  std::shared_ptr<debug::IDebugMenu> debugMenu;
  std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> scenePool;
  // REQUIRES: set.
  std::shared_ptr<core::CoroutineWrapper> coroutineWrapper;
  std::shared_ptr<services::ExternalRequestHandler> externalRequestHandler;
  // REQUIRES: set; the customization art loads from it.
  std::shared_ptr<assets::IAssetBundleLibrary> bundleLibrary;
  // REQUIRES: set; the built-in view-template bundle ("viewsassetbundle").
  assets::AssetBundleWrapperPtr bundleViewPrefabs;
  std::shared_ptr<assets::AudioCollectionFactory> audioFactory;
  // REQUIRES: set.
  std::shared_ptr<framework::IBasicViewControllerFactory> basicFactory;
  std::shared_ptr<framework::ISceneWireframe> wireframe;
  std::shared_ptr<framework::IOverlayMessageDisplayer> overlayMessageDisplayer;
  std::shared_ptr<shared::IConnectionUIHandler> connectionUiHandler;
  // REQUIRES: the premium cache set; the season and quests caches too when
  // the premium feature is on.
  metagame::CacheCollection cacheCollection;
  metagame::ConfigCollection configCollection;
  std::shared_ptr<core::IMetagameClient> metagameClient;
  std::shared_ptr<metagame::ClientFactory> clientFactory;
  std::shared_ptr<assets::ItemAssetsFactory> itemAssetsFactory;
  std::shared_ptr<const shared::ViewAssetsFactory> viewAssetsFactory;
  std::shared_ptr<const assets::TourAssetsFactory> tourAssetsFactory;
  std::shared_ptr<const match_descriptors::MatchmakingDataFactory> gameplayMatchDataFactory;
  std::shared_ptr<const assets::ItemAttributeFactory> itemAttributeFactory;
  std::shared_ptr<const assets::SeasonAssetsFactory> seasonAssetsFactory;
  std::shared_ptr<const assets::ChampionBadgeAssetsFactory> championBadgeAssetsFactory;
  std::shared_ptr<const assets::CurrencyAssetsFactory> currencyAssetsFactory;
  // REQUIRES: set; the two game monitors report to it.
  std::shared_ptr<telemetry::IAnalytics> analytics;
  std::shared_ptr<services::IAds> ads;
  std::shared_ptr<const assets::BagAssetsFactory> bagFactory;
  std::shared_ptr<assets::IItemAssetsRepository> itemAssetsRepository;
  std::shared_ptr<const assets::TourAssetsCollection> tourAssetsCollection;
  std::shared_ptr<const assets::CardRarityAssetsCollection> cardRarityAssetsCollection;
  std::shared_ptr<const assets::ShopCoinsAssetsFactory> shopCoinsFactory;
  std::shared_ptr<const assets::ShopGemsAssetsFactory> shopGemsFactory;
  std::shared_ptr<const assets::ShopBagsAssetsFactory> shopBagsFactory;
  std::shared_ptr<const assets::GemsPromotionFactory> gemsPromotionFactory;
  // Server time, in Unix seconds.
  std::shared_ptr<const core::IClock> clock;
  std::shared_ptr<main_hub::MainHubPresentRequestPool> mainHubPresentRequester;
  std::shared_ptr<main_hub::INotificationBannerHandler> bannerHandler;
  std::shared_ptr<assets::EmojiAssetsFactory> emojiAssetsFactory;
  std::shared_ptr<assets::EmojiAssetsCollection> emojiAssetsCollection;
  std::shared_ptr<assets::MetagameAudioCollection::Player> metagameAudioPlayer;
  std::shared_ptr<services::IAppPreferences> preferences;
  std::shared_ptr<services::IMailbox> mailbox;
  std::shared_ptr<assets::ArenaSharedAssetsFactory> arenaSharedAssetsFactory;
  // The same library as bundleLibrary, for the screens that download bundles.
  std::shared_ptr<assets::IAssetBundleLibrary> assetBundleLibrary;
  // The runtime configuration with the current remote config. REQUIRES: set.
  std::shared_ptr<core::IRuntimeConfiguration> configuration;
  // Not one of the 46: the rating service's constructor, which the game
  // initializer hands over from above the screens. REQUIRES: set before
  // CreateRating is called.
  RatingMaker ratingMaker;
  // Not one of the 46: the match history's replay playback over the tab's own match factory, local client-server
  // and simulation factories (the replay player sits in the app). Unset, or answering null: a replay tapped in
  // the history plays nothing.
  ReplayPlaybackMaker replayPlaybackMaker;
  // Not one of the 46 either: the replay player the home tab hands the replay links to (the replay player sits in
  // the app). Unset, or answering null: a link that arrives while the hub shows waits.
  ReplayPlayerMaker replayPlayerMaker;
};

class ViewControllerFactory;
// The shop's view of `factory` (view_controller_factory_offers.cpp). REQUIRES: `factory` outlives it.
std::unique_ptr<shop::IShopViewControllerFactory> MakeShopScreens(ViewControllerFactory& factory);
// The economy screens' view of `factory` (view_controller_factory_skins.cpp). REQUIRES: `factory` outlives it.
std::unique_ptr<economy::IEconomyViewControllerFactory> MakeEconomyScreens(ViewControllerFactory& factory);
// The tournament screens' view of `factory` (view_controller_factory_tournaments.cpp). REQUIRES: `factory` outlives it.
std::unique_ptr<tournaments::ITournamentViewControllerFactory> MakeTournamentScreens(ViewControllerFactory& factory);
// The settings and match-history tabs' views of `factory` (view_controller_factory_profile.cpp). REQUIRES: `factory`
// outlives them.
std::unique_ptr<social::ISettingsScreens> MakeSettingsScreens(ViewControllerFactory& factory);
std::unique_ptr<social::IMatchLogViewControllerFactory> MakeMatchLogScreens(ViewControllerFactory& factory);
// The hub popups' view of `factory` (view_controller_factory_hub_popups.cpp), its purchases' popups over `wallet`
// (may be null; REQUIRES: one given outlives them); after the factory is gone its operations throw std::logic_error.
std::unique_ptr<main_hub::IMainHubPopupScreens> MakeHubPopupScreens(std::weak_ptr<ViewControllerFactory> factory,
                                                                    shared::IWalletViewController* wallet);

// The main hub's wallet for `operation`, a Create operation that needs it.
// Throws std::logic_error "<operation> needs the main hub's wallet: no main
// hub given" for a null hub.
template <typename Hub>
decltype(auto) HubWallet(Hub* hub, std::string_view operation) {
  if (hub == nullptr)
    throw std::logic_error(std::string(operation) + " needs the main hub's wallet: no main hub given");
  return hub->Wallet();
}

class ViewControllerFactory final : public std::enable_shared_from_this<ViewControllerFactory>,
                                    public main_hub::IMainHubViewControllerFactory,
                                    public match_flow::IEndMatchScreens,
                                    public team::ITeamViewControllerFactory,
                                    public social::IRedeemCodeScreens,
                                    public social::INotificationViewFactory,
                                    public social::IInboxPopupFactory,
                                    public shared::IOutOfStringsPopupFactory,
                                    public front_end::IMatchViewControllerFactory,
                                    public onboarding::IStoryboardScreenFactory {
 public:
  // The main hub's tab names.
  static constexpr const char* mainMenuTabName = "MainMenu";
  static constexpr const char* shopTabName = "Shop";
  static constexpr const char* socialTabName = "Social";
  static constexpr const char* lineUpTabName = "LineUp";
  static constexpr const char* eventsTabName = main_hub::MainHubViewController::kEventsTabName;

  // Keeps the dependencies and builds the factory's own objects: the
  // customization art loader over the bundle library, the frame-rate and
  // view-open monitors (shared by every screen that takes them), and, only
  // when PremiumCache.IsEnabled at this moment, the season-pass progress
  // keeper over the season and quests caches (otherwise none for the
  // factory's life). REQUIRES: the world and
  // every service outlive the factory; the dependencies marked so are set.
  ViewControllerFactory(engine::World& world, ViewControllerFactoryDependencies dependencies);
  ViewControllerFactory(const ViewControllerFactory&) = delete;
  ViewControllerFactory& operator=(const ViewControllerFactory&) = delete;

  // A new generic popup from the basic screen factory on every call,
  // unpresented; the caller owns it.
  std::shared_ptr<framework::IGenericPopupViewController> CreateGenericPopupViewController() override;

  // The gems promotion popup ("GemsPromotionView") over `wallet` (may be
  // null; REQUIRES: one given outlives the popup), choosing its packs from
  // the shop cache and both gem-pack art tables, its picture a random
  // character card of the item art (none without the item art). Throws
  // std::logic_error when either gem-pack art table is missing.
  std::shared_ptr<economy::GemsPromotionViewController> CreateGemsPromotionViewController(
      shared::IWalletViewController* wallet) override;

  // The end-of-replay screen ("EndReplayMatchView") for the viewpoint player and the other player, over the replay's
  // local client, with the metagame audio player for its stinger.
  std::shared_ptr<social::EndReplayMatchViewController> CreateReplayMatchEndViewController(
      std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> playerProfile,
      std::shared_ptr<const gameplay_data::IPlayerGameplayProfile> opponentProfile,
      std::shared_ptr<networking::IGameplayClient> gameplayClient);

  // The inbox hub ("InboxHubView") over `mainHub`, first showing `option`, with its news and inbox tabs; it
  // measures its frame rate with the factory's monitor. Throws std::logic_error without a mailbox service.
  // REQUIRES: `mainHub` outlives the hub.
  std::shared_ptr<social::InboxHubViewController> CreateInboxHubViewController(
      social::IInboxMainHub& mainHub, social::InboxHubViewController::TabOption option);
  // One inbox tab ("InboxView") over the page mailbox `mailbox` (may be null), with claims and bags clients of its
  // own; `loadCallback` marks its mails read.
  std::shared_ptr<social::InboxViewController> CreateInboxViewController(social::IInboxMainHub& mainHub,
                                                                         services::Mailbox* mailbox,
                                                                         std::function<void()> loadCallback);
  // The social tab's pages: the clubs teaser ("ClubsTeaserView"), its card a
  // random character card of the item art (none without it); and the
  // friends page ("FriendsTabView") over `mainHub`, with sync, friends, bags
  // and picture clients of its own, the invitations of the external-request
  // handler (none without one), and its popups from this factory (no profile
  // hub yet). REQUIRES: `mainHub` outlives the page.
  std::shared_ptr<social::ClubsTeaserViewController> CreateClubsTeaser();
  std::shared_ptr<social::FriendsTabViewController> CreateFriendsTabViewController(social::ISocialMainHub& mainHub);
  // The hub's Social tab ("SocialView") over `mainHub` (held weakly), with a friends client of its own and its two
  // pages, the clubs teaser then the friends page over the same hub. Throws std::logic_error for a null hub.
  std::shared_ptr<social::SocialViewController> CreateSocialViewController(main_hub::MainHubViewController* mainHub);
  // The pending friend requests ("FriendRequestsPopupView"), with friends and picture clients of its own.
  std::shared_ptr<social::FriendRequestsPopupViewController> CreateFriendRequestsPopupViewController();
  // The game hub's friendly-match popup ("FriendlyMatchPopupView") over `mainHub` (held weakly), with friends,
  // player and picture clients of its own and the session's battle-requests client; what it opens comes from this
  // factory. Its view is off until it is presented. Throws std::logic_error without the tours config or the tour art
  // (view_controller_factory_friendly.cpp). REQUIRES: `mainHub` is owned by a shared_ptr, as the factory's hubs are.
  std::shared_ptr<social::FriendlyMatchPopupViewController> CreateFriendlyMatchPopupViewController(
      main_hub::MainHubViewController& mainHub);

  // The change-name popup ("ChangePlayerNameView") over `wallet` (may be null; REQUIRES: one given outlives the
  // popup), with player and sync clients of its own, the packs config's name-change prices, and
  // CreateGemsPromotionViewController's popup for missing gems. The home tab opens it.
  std::shared_ptr<social::ChangePlayerNameViewController> CreateChangePlayerNameViewController(
      shared::IWalletViewController* wallet);
  // The redeem-code popup ("RedeemCodeView") with a redeem client of its own, and its reward popup
  // ("RedeemCodeRewardView") over the currency art; the latter throws std::logic_error without that art.
  std::shared_ptr<social::RedeemCodeViewController> CreateRedeemCodeViewController();
  std::shared_ptr<social::RedeemCodeRewardViewController> CreateRedeemCodeRewardViewController() override;
  // The consent popup ("GDPRPopupView") with the metagame audio player for its error sound; start-up's consent
  // step sets it up.
  std::shared_ptr<social::GDPRPopupViewController> CreateGDPRPopupViewController();
  // A new quest banner ("QuestProgressNotificationView"), not attached anywhere.
  progression::QuestProgressNotificationView* CreateQuestProgressNotificationView() override;
  // A new friend-invite banner ("FriendInviteNotificationView") over the factory's texts, not attached anywhere.
  social::FriendInviteNotificationView* CreateFriendInviteNotificationView();
  // A new one-time inbox popup ("InboxPopupView"), not presented.
  std::shared_ptr<social::InboxPopupViewController> CreateInboxPopupViewController() override;

  // The league hub ("LeagueHubView") over the main hub `mainHub`, first
  // showing `initialTab`: the weekly league ranking (tab 0), then the global
  // ranking (tab 1), whatever the initial tab. The screens they open go
  // through the factory's screens bound to `mainHub`, which live as long as
  // the hub. REQUIRES: `mainHub` outlives the hub; a banner handler was
  // given.
  std::shared_ptr<progression::LeagueHubViewController> CreateLeagueHubViewController(
      framework::ViewController& mainHub, int32_t initialTab);
  // The two league hub tabs ("LeagueRankingView", "RankingView"), each with
  // leagues or ranking and picture clients of its own, opening their screens
  // through `hubScreens`. REQUIRES: `hubScreens` outlives the tab.
  std::shared_ptr<progression::LeagueRankingViewController> CreateLeagueRankingViewController(
      progression::IProgressionViewControllerFactory& hubScreens);
  std::shared_ptr<progression::RankingViewController> CreateRankingViewController(
      progression::IProgressionViewControllerFactory& hubScreens);

  // ---- End of match (view_controller_factory_match_end.cpp) ----
  // The end-of-match screen ("EndMatchView") over the match's gameplay client, with a picture and a tutorial
  // client of its own; this factory builds its bubbles, comparisons and storyboards. Throws std::logic_error
  // "CreateMatchEndViewController needs <service>: none given" without the item art, the attribute rows, the bag
  // or champion-badge art, the emoji assets or the preferences.
  std::shared_ptr<match_flow::EndMatchViewController> CreateMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient);
  // A new comparison screen ("EndMatchCompareView").
  std::shared_ptr<match_flow::IComparePlayerViewController> CreateMatchEndComparePlayerViewController() override;
  // New bubbles from "EmojiBubble" and "SpeechBubble", hidden, in the active scene.
  match_flow::EmojiBubble* CreateEmojiBubble() override;
  match_flow::SpeechBubble* CreateSpeechBubble() override;
  // A storyboard over `presenting` with its screens from the view bundle: the coach message, then `then`.
  void RunCoachStoryboard(const std::shared_ptr<framework::ViewController>& presenting, const std::string& text,
                          float timeToAllowSkip, std::function<void()> then) override;

  // ---- Rating prompts, popups and bare views (view_controller_factory_popups.cpp) ----
  // A new rating service over the player cache, its two popup builders bound
  // to CreateRatingViewController and CreateRatingGenericViewController, and
  // the analytics.
  std::shared_ptr<services::IRating> CreateRating();
  // The same, with the service also as the hub's rating prompts.
  RatingServices CreateRatingServices();
  // The game's own rating prompt ("RatingView"), unpresented: five stars hand
  // the popup to `onAccepted`; its close button, the back key and the end of
  // the comment path to `onRejected`; neither dismisses it. An absent callback
  // does nothing.
  std::shared_ptr<social::RatingViewController> CreateRatingViewController(RatingPopupAnswer onAccepted,
                                                                           RatingPopupAnswer onRejected);
  // The tournament event popup ("TournamentEventPopupView") of the next
  // tournament the tournament cache holds now (a later change does not
  // replace it), in `tournamentAssets` (null: no art), over `walletVc` (may
  // be null); and the tournament's prize popup ("TournamentBagContentView").
  // Each throws std::logic_error naming the art it lacks; the event popup
  // also when the cache holds no next tournament. REQUIRES: a wallet given
  // outlives the popup.
  std::shared_ptr<tournaments::TournamentEventPopupViewController> CreateTournamentEventPopupViewController(
      shared::IWalletViewController* walletVc, std::shared_ptr<const assets::TournamentAssets> tournamentAssets);
  std::shared_ptr<tournaments::TournamentRankingBagContentViewController> CreateTournamentRankingBagPopupController(
      shared::IWalletViewController* walletVc, std::shared_ptr<const assets::TournamentAssets> tournamentAssets);
  // The sign-up screen's popups from the tournament's own popup template `popupTemplate` (not a bundle entry):
  // the registration form over `mainHubVc` (REQUIRES: it outlives the form), with the tournament screens of this
  // factory, throwing std::logic_error without the item art and as the screen base for a template that is not a
  // form; and the customized confirmation, null (logged) when the template's popup is not one.
  std::shared_ptr<tournaments::TournamentRegisterPopupViewController> CreateTournamentRegisterPopupViewController(
      const std::string& popupTemplate, framework::ViewController& mainHubVc);
  std::shared_ptr<framework::IGenericPopupViewController> CreateTournamentConfirmationPopupViewController(
      const std::string& popupTemplate);
  // The champion-badge popup ("ChampionBadgePopupView") over `mainHubVc`'s
  // wallet, with badge and picture clients of its own, its info button
  // opening CreateChampionBadgeInfoPopupViewController's popup; and that
  // popup ("ChampionBadgeInfoPopupView") with a picture client of its own.
  // Each throws std::logic_error without the view sprites; the first also
  // for a null hub and without the badge art or the clock. REQUIRES: the hub outlives the popup.
  std::shared_ptr<progression::ChampionBadgePopupViewController> CreateChampionBadgePopupViewController(
      main_hub::MainHubViewController* mainHubVc);
  std::shared_ptr<progression::ChampionBadgeInfoPopupViewController> CreateChampionBadgeInfoPopupViewController();
  // The generic rating prompt, unpresented: title "game_name", text
  // "popup_rating_description"; no (left, Red, Cancel sound), yes (right,
  // Blue, Confirm sound) and close (Back sound), button texts first-upper-
  // cased. Yes hands the popup to `onAccepted`; no, close and the back key
  // to `onRejected`; an absent callback makes its buttons do nothing, and
  // neither dismisses the popup.
  std::shared_ptr<framework::IGenericPopupViewController> CreateRatingGenericViewController(
      RatingPopupAnswer onAccepted, RatingPopupAnswer onRejected);
  // The tour information popup ("TourInfoView") of `tour`.
  std::shared_ptr<main_hub::TourInfoViewController> CreateTourInfoViewController(const metagame::TourConfig& tour);
  // The download popup ("RemoteDownloadPopupView").
  std::shared_ptr<main_hub::RemoteDownloadPopupViewController> CreateRemoteDownloadPopupViewController() override;
  // Bare views, copied from their templates ("BackgroundSceneView",
  // "BadConnectionPopupView") into the active scene; the caller owns them.
  framework::widgets::BackgroundSceneView* CreateBackgroundSceneView();
  shared::BadConnectionPopupView* CreateBadConnectionPopupView();

  // ---- Card screens (view_controller_factory_cards.cpp) ----
  // The card ("UpgradeCardView") and the character ("UpgradeCharacterView")
  // upgrade popups, with `walletVc` set after construction, or none.
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCardNoWalletViewController();
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<team::UpgradeCardViewController> CreateUpgradeCharacterNoWalletViewController();
  std::shared_ptr<team::ChangeDeckNameViewController> CreateChangeDeckNameViewController() override;
  // The upgrade animation ("UpgradeItemView") over `walletVc`.
  std::shared_ptr<economy::UpgradeItemViewController> CreateUpgradeItemViewController(
      shared::IWalletViewController* walletVc) override;
  // The equip card screen ("EquipCardView") over the hub's wallet and
  // camera, with a new player client, not set up. Throws std::logic_error
  // for a null hub or without the item attribute factory. REQUIRES: the hub
  // outlives the screen.
  std::shared_ptr<team::EquipCardViewController> CreateEquipCardViewController(
      main_hub::MainHubViewController* mainHub) override;
  // The character deck screen ("CharacterDeckView") over the hub's wallet
  // and camera, with a new player client, not set up; throws as
  // CreateEquipCardViewController. REQUIRES: the hub outlives the screen.
  std::shared_ptr<team::CharacterDeckViewController> CreateEquipCharacterViewController(
      main_hub::MainHubViewController* mainHub) override;
  // Its tutorial variant over the onboarding's hub. REQUIRES: `tutorialHub`
  // outlives the screen too.
  std::shared_ptr<team::TutorialCharacterDeckViewController> CreateTutorialEquipCharacterViewController(
      main_hub::MainHubViewController* mainHub, team::ITutorialMainHub& tutorialHub);
  // The character comparison ("CharacterCompareView").
  std::shared_ptr<team::CharacterCompareViewController> CreateCharacterCompareViewController() override;

  // ---- String screens (view_controller_factory_strings.cpp) ----
  // The string info popup ("ShopBuyConsumableView") and the rookie string's
  // ("ShopBuyRookieConsumableView") over `wallet` (may be null; REQUIRES: one
  // given outlives the popup).
  std::shared_ptr<economy::ConsumableInfoViewController> CreateConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  std::shared_ptr<economy::ConsumableInfoViewController> CreateRookieConsumableInfoViewController(
      shared::IWalletViewController* wallet, bool showMyStrings) override;
  // The simple string info popup ("ConsumableSimpleInfoView") of `itemId`,
  // set up with the item's name, the active deck's racket and the string's
  // chips; its close dismisses and destroys it. Throws std::logic_error
  // without the item art or attribute factory, and what the catalogue throws
  // for an id it lacks.
  std::shared_ptr<economy::ConsumableSimpleInfoViewController> CreateConsumableSimpleInfoViewController(
      const std::string& itemId);
  // The strings screen ("EquipConsumableView") over the hub's wallet and
  // camera, with a new player client and the client factory's shop client,
  // not set up. Throws std::logic_error for a null hub, and as above.
  // REQUIRES: the hub outlives the screen.
  std::shared_ptr<team::EquipConsumableViewController> CreateEquipConsumableViewController(
      main_hub::MainHubViewController* mainHub) override;

  // ---- The Team tab and the skin screen (view_controller_factory_skins.cpp) ----
  // The Team tab ("LineupView") of `mainHub` (null: a tab that opens its
  // screens without a hub), with a player client of its own and the
  // factory's frame-rate monitor; `wallet` is not used by the tab itself.
  // Throws std::logic_error naming what is missing without the item art,
  // the attribute rows, the view sprites or the tour art.
  std::shared_ptr<team::LineupViewController> CreateLineupController(shared::IWalletViewController* wallet,
                                                                     main_hub::MainHubViewController* mainHub);
  // The skin screen ("SkinSelectionView") over `mainHub`'s wallet and
  // camera, with a new player client and shop client: the selection of the
  // active deck's character, or the preview of `skinId`. Throws
  // std::logic_error for a null hub and without the item or bag art.
  std::shared_ptr<economy::SkinSelectionViewController> CreateSkinSelectionViewController(
      main_hub::MainHubViewController* mainHub, std::function<void()> exitCallback) override;
  std::shared_ptr<economy::SkinSelectionViewController> CreateSkinPreviewViewController(
      const std::string& skinId, bool canBuy, main_hub::MainHubViewController* mainHub,
      std::function<void()> exitCallback);
  // What the economy screens build through the factory: the gems promotion.
  economy::IEconomyViewControllerFactory& EconomyScreens() const { return *_economyScreens; }

  // ---- Currency popups (view_controller_factory_offers.cpp) ----
  // The coins purchase popup ("BuyCoinsPopUpView"), with `walletVc` set
  // after construction; the end-of-match one leaves it empty.
  std::shared_ptr<economy::BuyCoinsPopUpViewController> CreateBuyCoinsPopupViewController(
      shared::IWalletViewController* walletVc) override;
  std::shared_ptr<economy::BuyCoinsPopUpViewController> CreateEndMatchBuyCoinsPopupViewController();
  // ---- Offer screens and the piggy bank (view_controller_factory_offers.cpp) ----
  // The home tab's button of `offer` ("OfferButtonView"), starting the load
  // of the offer's art (default "DefaultOfferAssets"); `CopyOffer` copies an
  // offer the caller cannot share (null for a kind it does not know). Throws
  // as the offer layouts do. REQUIRES: offer != nullptr.
  std::shared_ptr<shop::OfferButtonViewController> CreateOfferButtonViewController(
      std::shared_ptr<const metagame::IOffer> offer);
  static std::shared_ptr<const metagame::IOffer> CopyOffer(const metagame::IOffer& offer);
  // The offer popup ("OfferInfoView") of `offer` over `mainHubVc`'s wallet
  // and camera; its body, string details and outfit preview are this
  // factory's, the preview over the same hub. Throws std::logic_error for a
  // null hub. REQUIRES: the hub and `offer` outlive the popup.
  std::shared_ptr<shop::OfferInfoViewController> CreateOfferInfoViewController(
      main_hub::MainHubViewController* mainHubVc, const metagame::IOffer& offer);
  // The offer screens as the shop sees them, bound to `mainHubVc` for the
  // outfit preview (null: no preview). REQUIRES: the factory and a hub given
  // outlive it.
  std::unique_ptr<shop::IOfferScreens> OfferScreens(main_hub::MainHubViewController* mainHubVc);
  // The home tab's piggy-bank button ("PiggyBankButtonView") over the cache.
  std::shared_ptr<shop::PiggyBankButtonViewController> CreatePiggyBankButtonViewController();
  // The shop's piggy-bank section: one controller type over
  // "BigPiggyBankShopView" (a full bank) and "SmallPiggyBankShopView".
  // Throws std::logic_error without the item art.
  std::shared_ptr<shop::PiggyBankShopViewController> CreateBigPiggyBankShopViewController();
  std::shared_ptr<shop::PiggyBankShopViewController> CreateSmallPiggyBankShopViewController();
  // The piggy-bank popup ("PiggyBankPopupView") at `location` in `mode`
  // over `walletVc` (REQUIRES: it outlives the popup), with the template's
  // art. Throws std::logic_error without the item art.
  std::shared_ptr<shop::PiggyBankPopupViewController> CreatePiggyBankPopupViewController(
      shared::IWalletViewController& walletVc, const std::string& location,
      main_hub::PiggyBankPopupMode mode = main_hub::PiggyBankPopupMode::Standard);
  // The piggy-bank pages ("PiggyBankTutorialPopupView").
  std::shared_ptr<shop::PiggyBankTutorialPopupViewController> CreatePiggyBankTutorialPopupViewController();
  // ---- The hub's popups and purchases (view_controller_factory_hub_popups.cpp) ----
  // The purchase of a copy of the remote offer `offer` at `location` over
  // `walletVc` (may be null; REQUIRES: one given outlives the handler), with
  // the shop client and a reward presentation of its own, all kept through
  // a purchase that closes the popup holding the handler; the handler is
  // also the hub's kind. Throws as CreateRewardHandler does, or without the
  // item art.
  std::shared_ptr<shop::IOfferPurchaseHandler> CreateRemoteOfferPurchaseHandler(
      const metagame::RemoteOffer& offer, const std::string& location, shared::IWalletViewController* walletVc);
  // The same for a starter offer and for a tour offer, which are shown as not for sale (no purchase route is
  // known for their kinds; offer_purchase_handler.h).
  std::shared_ptr<shop::IOfferPurchaseHandler> CreateSpecialOfferPurchaseHandler(
      const metagame::SpecialOfferPackData& offer, const std::string& location,
      shared::IWalletViewController* walletVc);
  std::shared_ptr<shop::IOfferPurchaseHandler> CreateArenaOfferPurchaseHandler(
      const metagame::ArenaOfferPackData& offer, const std::string& location, shared::IWalletViewController* walletVc);
  // The handler of the offer's dynamic kind (remote, starter or tour offer); null for another kind.
  std::shared_ptr<shop::IOfferPurchaseHandler> CreateOfferPurchaseHandler(const metagame::IOffer& offer,
                                                                          const std::string& location,
                                                                          shared::IWalletViewController* walletVc);
  // The piggy-bank opening at `location` with a piggy-bank client of its
  // own: the bag opening over `rootView` once `parentView` (may be null) is
  // dismissed, the currencies flying into `wallet`, the gems promotion over
  // that wallet. REQUIRES: `rootView`, `parentView` and `wallet` outlive
  // every opening it starts.
  std::shared_ptr<shop::BuyPiggyBankUseCase> CreateBuyPiggyBankUseCase(framework::IViewController& rootView,
                                                                       framework::IViewController* parentView,
                                                                       shared::IWalletViewController& wallet,
                                                                       const std::string& location);
  // What `mainHub` presents over itself (it makes itself the hub's
  // presenter): its screens through MakeHubPopupScreens, the rating prompts
  // of a new rating service, a bags client of its own, and the hub's popup
  // events. REQUIRES: the hub keeps it.
  std::shared_ptr<main_hub::MainHubPresentations> CreateMainHubPresentations(
      main_hub::MainHubViewController& mainHub, std::shared_ptr<MainHubPopupEvents> events);
  // A hub's new tournament event (over the tournament cache's next tournament now), inbox popup event and, with a
  // player, what the present-request pool is set up with.
  std::shared_ptr<MainHubPopupEvents> CreateMainHubPopupEvents();
  // ---- Offer layouts (view_controller_factory_offers.cpp) ----
  // The layout of `offer` as a full-width shop row ("OfferStoreLayoutView"),
  // the left or right half of a double row ("OfferStoreLayoutDoubleView",
  // strings shown as cards) and the offer popup's body
  // ("OfferInfoLayoutView"), each starting the load of the offer's art
  // (default "DefaultOfferAssets"). Throws std::logic_error naming what is
  // missing without the item art, the shop's coin or gem art tables, the
  // bag art or the items config. REQUIRES: `offer` outlives the layout.
  std::shared_ptr<shop::OfferViewController> CreateOfferStoreLayoutViewController(const metagame::IOffer& offer);
  std::shared_ptr<shop::DoubleOfferViewController> CreateOfferStoreDoubleLayoutLeftViewController(
      const metagame::IOffer& offer);
  std::shared_ptr<shop::DoubleOfferViewController> CreateOfferStoreDoubleLayoutRightViewController(
      const metagame::IOffer& offer);
  std::shared_ptr<shop::OfferViewController> CreateOfferInfoLayoutViewController(const metagame::IOffer& offer);
  // ---- Purchase popups and the offer halves (view_controller_factory_purchase_popups.cpp) ----
  // The out-of-strings popup ("OutOfStringsPopupView") over `walletVc` (may
  // be null; REQUIRES: one given outlives the popup), shown at `location`,
  // with a player client of its own and the shop client; short of gems it
  // presents CreateGemsPromotionViewController's popup over itself. Throws
  // std::logic_error without the item art.
  std::shared_ptr<shared::IOutOfStringsPopupViewController> CreateOutOfStringsPopupViewController(
      shared::IWalletViewController* walletVc, const std::string& location) override;
  // The home tab's double-loss offer button ("DoubleLossOfferButtonView").
  // Throws std::logic_error without the shop's coin art.
  std::shared_ptr<economy::DoubleLossOfferButtonViewController> CreateDoubleLossOfferButtonViewController();
  // The double-loss offer ("DoubleLossOfferView") of the one-time offer the
  // cache holds now, in the tour `tourId`, over the hub's wallet. Throws
  // std::logic_error for a null hub. REQUIRES: the hub outlives the popup.
  std::shared_ptr<economy::DoubleLossOfferViewController> CreateDoubleLossOfferViewController(
      const std::string& tourId, main_hub::MainHubViewController* mainHubVc);
  // One half of a double shop row ("OfferStoreLayoutDoubleView") on `side`;
  // throws as the other offer layouts do.
  std::shared_ptr<shop::DoubleOfferViewController> CreateOfferStoreDoubleLayoutViewController(
      const metagame::IOffer& offer, shop::DoubleOfferViewController::Side side);
  // The shop tab's coin-pack confirmation ("ShopConfirmBuyCurrencyView") of
  // `packInfo`: its image, title and reward, its price written "{0:n0}" in
  // the device's culture; and the same popup of the caller's texts. Each
  // over `walletVc` (may be null; REQUIRES: one given outlives the popup).
  std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> CreateShopBuyCoinsController(
      const shop::ShopCoinsInfo& packInfo, shared::IWalletViewController* walletVc);
  std::shared_ptr<shop::ShopConfirmBuyCurrencyViewController> CreateShopConfirmBuyViewController(
      std::optional<engine::Sprite> packImage, const std::string& packTitle, int32_t packReward,
      const std::string& packPrice, shared::IWalletViewController* walletVc);
  // The deal-card popups: one controller type over "ShopBuyCardsView" (any
  // card but a character) and "ShopBuyCharacterView", with the shop client,
  // over `walletVc` (may be null; REQUIRES: one given outlives the popup).
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCardViewController(
      shared::IWalletViewController* walletVc);
  std::shared_ptr<shop::ShopBuyCardViewController> CreateShopBuyCharacterViewController(
      shared::IWalletViewController* walletVc);
  // The limited rookie-string pack ("ShopBuyRookieConsumableLimitedView") over `walletVc`, as above.
  std::shared_ptr<shop::ShopBuyRookieConsumableLimitedViewController>
  CreateShopBuyRookieConsumableLimitedViewController(shared::IWalletViewController* walletVc);

  // ---- Card popups and bare card views (view_controller_factory_card_popups.cpp) ----
  // The tournament deck choice ("TournamentDeckSelectionView") with a player
  // client of its own, not set up. Throws std::logic_error without the item
  // art or attribute factory.
  std::shared_ptr<tournaments::TournamentDeckSelectionViewController> CreateTournamentDeckSelectionViewController();
  // The cap-level popup ("CapLevelView") of `deck` capped at `capLevel`,
  // over the player cache. Throws std::logic_error without the item art or
  // attribute factory, and what the deck's cap throws for an item the
  // catalogue lacks.
  std::shared_ptr<CapLevelPopupViewController> CreateCapLevelViewController(const gameplay_data::Deck& deck,
                                                                            int32_t capLevel);
  // Bare views, copied from their templates ("EquipViewCamera",
  // "ConsumableSuggestionViewCell") into the active scene; the caller owns
  // them. No screen asks for them.
  framework::widgets::EquipViewCamera* CreateEquipViewCamera();
  match_flow::ConsumableSuggestionViewCell* CreateConsumableSuggestionViewCell();

  // What the shop's screens build through the factory: the generic popup,
  // the buy-coins popup and the gems promotion, as above; none of the
  // maxed-card trade screens yet (null).
  shop::IShopViewControllerFactory& ShopScreens() const { return *_shopScreens; }

  // The home screen's free-coins ("FreeCoinsButtonView") and free-strings
  // ("FreeStringsButtonView") buttons, not set up.
  std::shared_ptr<main_hub::FreeCoinsButtonViewController> CreateFreeCoinsButtonViewController();
  std::shared_ptr<main_hub::FreeStringsButtonViewController> CreateFreeStringsButtonViewController();

  // ---- Shop sections and the maxed-card trade (view_controller_factory_shop.cpp) ----
  // Each throws std::logic_error "<operation> needs <service>: none given" without the art or attribute rows it shows.
  std::shared_ptr<shop::ShopItemCardsViewController> CreateShopCardsViewController();
  // With a maxed-card trade client of its own. Throws for a null hub, naming the operation.
  std::shared_ptr<shop::ShopMaxedCardTradeViewController> CreateShopMaxedCardTradeViewController(
      main_hub::MainHubViewController* mainHub);
  std::shared_ptr<economy::MaxedCardTradeAvailablePopupViewController> CreateMaxedCardTradeAvailablePopupViewController(
      main_hub::IMainHubPresenter& hubPresenter);
  std::shared_ptr<economy::MaxedCardTradeOpenConfirmationPopupViewController>
  CreateMaxedCardTradeOpenConfirmationPopupViewController();
  std::shared_ptr<economy::MaxedCardTradeInfoPopupViewController> CreateMaxedCardTradeInfoPopupViewController();
  std::shared_ptr<economy::MaxedCardTradeBuyRefreshPopupViewController>
  CreateMaxedCardTradeBuyRefreshPopupViewController();
  // No view template of its own: its scene comes from the bag art's "prism-bag" look.
  std::shared_ptr<economy::PrismBagOpenViewController> CreatePrismBagOpenViewController();
  // The skins ("ShopSkinCardsView"), coin packs ("ShopCoinsView") and
  // strings ("ShopConsumableView") sections; each throws as above.
  std::shared_ptr<shop::ShopSkinCardsViewController> CreateSkinCardsViewController();
  std::shared_ptr<shop::ShopCoinsViewController> CreateShopCoinsViewController();
  std::shared_ptr<shop::ShopConsumableViewController> CreateShopConsumablesViewController();
  // The season section's card ("ShopSeasonCardView") over the current season, loading the season's art itself.
  std::shared_ptr<shop::ShopSeasonCardViewController> CreateShopSeasonCardViewController();
  // The shop tab ("ShopView") of `mainHub`, over its wallet and camera, with
  // new bags client and the shared shop client. Its seven sections are built
  // first, in this order: skins, deals, gems, coins, bags, strings, the
  // maxed-card trade. Its offers take the factory's layouts and popup, and
  // a remote offer its purchase; its piggy-bank section and the reveal of a
  // card bought for the first time are the factory's, over the hub. Throws
  // std::logic_error for a null hub and as the sections do. REQUIRES: the
  // hub outlives the tab.
  std::shared_ptr<shop::ShopViewController> CreateShopViewController(main_hub::MainHubViewController* mainHub);

  // ---- Bag screens and shop sections (view_controller_factory_bags.cpp) ----
  // The bag opening ("BagOpenView") with a bags client of its own on every
  // call. Throws std::logic_error "CreateBagOpenViewController needs
  // <service>: none given" without the item art, the attribute rows, the bag
  // art or the banner handler.
  std::shared_ptr<economy::BagOpenViewController> CreateBagOpenViewController();
  // The three popups over "BagContentView": a bag slot's (with a bags client
  // of its own), the shop's bag-pack confirmation of `bagsInfo` and a ranking
  // bag's of `info`, each over `walletVc` (may be null; REQUIRES: one given
  // outlives the popup).
  std::shared_ptr<economy::BagContentViewController> CreateBagContentViewController(
      shared::IWalletViewController* walletVc);
  std::shared_ptr<shop::ShopBuyBagsPopupController> CreateShopBuyBagsPopupController(
      const shared::ShopBagsInfo& bagsInfo, shared::IWalletViewController* walletVc);
  std::shared_ptr<economy::BagRankingContentViewController> CreateRankingBagPopupController(
      const shared::ShopBagsInfo& info, shared::IWalletViewController* walletVc);
  // The full-slots warning ("BagSlotsFullView").
  std::shared_ptr<economy::BagSlotsFullViewController> CreateBagSlotsFullViewController();
  // The shop's gem packs ("ShopGemsView") and bag packs ("ShopBagsView");
  // each throws std::logic_error naming its art table when it is missing.
  std::shared_ptr<shop::ShopGemsViewController> CreateShopGemsViewController();
  std::shared_ptr<shop::ShopBagsViewController> CreateShopBagsViewController();

  // ---- Main hub, its tabs, home and tour selection (view_controller_factory_hub.cpp) ----
  // The hub's camera rig, a copy of "MainHubCamera" in the active scene; the hub destroys it.
  main_hub::MainHubCamera* CreateMainHubCamera();
  // The wallet bar ("WalletView") with a picture client of its own. Throws
  // std::logic_error without the metagame audio player.
  std::shared_ptr<economy::WalletViewController> CreateWalletViewController();
  // The shop tab while the shop is locked ("LockedShopView"), turning the
  // hub's camera off while shown. Throws std::logic_error for a null hub.
  std::shared_ptr<shop::LockedShopViewController> CreateLockedShopViewController(
      main_hub::MainHubViewController* mainHub);
  // The popup shown when the gems are below zero, unpresented: "go to shop"
  // (Blue, Confirm sound) dismisses and destroys it, then shows the shop tab
  // the hub's wallet opens; close (Back sound) dismisses and destroys it.
  // REQUIRES: `mainHub` outlives the popup.
  std::shared_ptr<framework::IGenericPopupViewController> CreateNegativeGemsPopupViewController(
      main_hub::MainHubViewController& mainHub);
  // What showing the tab `tabName` (one of the five tab names) does on
  // `mainHub`: on a switch the analytics event, the camera view (not for the
  // home tab) and a reset of the swipe gesture; on every call the tab's
  // music state, and for the home tab then the home camera view. Throws
  // std::invalid_argument for another name. REQUIRES: `mainHub` outlives it.
  main_hub::MainHubViewController::ShowTabAction CreateShowTabAction(const std::string& tabName,
                                                                     main_hub::MainHubViewController& mainHub);
  // The home tab ("MainMenuView") and the tour selection
  // ("TourSelectionView") over the hub's wallet, each with a rating service
  // and match factories of its own from the factory builder: the home tab a
  // simulation, match, bot, local client-server and local match factory (a
  // bad template fails after them), the tour selection a match and a
  // practice factory and an out-of-strings handler. Throws std::logic_error
  // for a null hub. REQUIRES: the hub outlives the screen.
  std::shared_ptr<main_hub::MainMenuViewController> CreateMainMenuViewController(
      main_hub::MainHubViewController* mainHub);
  std::shared_ptr<main_hub::TourSelectionViewController> CreateTourSelectionViewController(
      main_hub::MainHubViewController* mainHub);
  // The game's main hub ("MainHubView") over its own camera rig and wallet
  // and new bags, tickets, maxed-card trade and events clients, with its
  // tabs: the Social tab while the remote EnableSocial is on, then (after
  // handing the hub its friendly-match popup) the shop, or the locked shop
  // while the player cache's IsShopUnlocked is false (wallet wired to it),
  // then the home tab (the initial one) with the tour selection handed to it
  // and to the hub, then the line-up tab (the hub's deck screen), then the
  // Events tab while EnableEvents is on. Every tab gets CreateShowTabAction's
  // action. A bad hub template fails before any tab is built. Throws
  // std::logic_error without the reward handler.
  // CreateMainHubViewController returns it.
  std::shared_ptr<main_hub::MainHubViewController> CreateGameMainHubViewController();
  std::shared_ptr<framework::ViewController> CreateMainHubViewController();

  // ---- Tournament, in-match and end-of-match screens (view_controller_factory_tournaments.cpp,
  // view_controller_factory_gameplay.cpp) ----
  // The screens that show a tournament's art start its customization promise
  // first; a tournament whose bundle cannot deliver gets the default art,
  // never a failed Create. Each throws std::logic_error "<operation> needs
  // <service>: none given" without a service it reads.
  std::shared_ptr<tournaments::TournamentTryAgainViewController> CreateTournamentTryAgainViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament, const metagame::TournamentBracket& bracket);
  std::shared_ptr<tournaments::TournamentRewardViewController> CreateTournamentRewardViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament);
  std::shared_ptr<tournaments::TournamentRoundEndViewController> CreateTournamentRoundEndViewController(
      framework::ViewController& hub, const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& bracket, tournaments::RoundEndState state);
  // Over `hub` (REQUIRES: it outlives the sequence); a main hub's events tab
  // is shown when the sequence redirects there.
  std::shared_ptr<tournaments::TournamentTransitionViewController> CreateTournamentTransitionViewController(
      framework::ViewController& hub, std::shared_ptr<const metagame::PlayerTournament> tournament);
  // The profile hub of `playerId` in `tournamentId`: the scorecard tab, then
  // the profile tab (over the hub's wallet when `hub` is the main hub),
  // shown on the scorecard.
  std::shared_ptr<tournaments::TournamentProfileViewController> CreateTournamentProfileViewController(
      framework::ViewController& hub, const std::string& playerId, const std::string& tournamentId, int32_t capLevel);
  std::shared_ptr<tournaments::TournamentScorecardHolderViewController> CreateTournamentScorecardHolderViewController();
  std::shared_ptr<tournaments::TournamentProfileTabViewController> CreateTournamentProfileTabViewController(
      int32_t capLevel, shared::IWalletViewController* walletVc);
  // The events tab's screens over `hub` (REQUIRES: it outlives them): the sign-up screen of the next tournament and
  // the screen of the one the player signed up to, each over the hub's wallet and a new events client, and the
  // download screen of a tournament's customization bundle with a bundle download of its own. Throw
  // std::logic_error without a hub, or as the other tournament screens do.
  std::shared_ptr<tournaments::TournamentSignUpViewController> CreateTournamentSignUpViewController(
      main_hub::MainHubViewController* hub, std::shared_ptr<const metagame::Tournament> tournament);
  std::shared_ptr<tournaments::TournamentViewController> CreateTournamentViewController(
      main_hub::MainHubViewController* hub, std::shared_ptr<const metagame::PlayerTournament> tournament);
  std::shared_ptr<tournaments::TournamentLoadingViewController> CreateTournamentLoadingViewController(
      const std::string& bundleName, framework::ViewController& hub, std::function<void()> onComplete,
      std::function<void()> onExit);
  // The rules popup over the custom rules template that `tournamentAssets` names (may be null), else over
  // "TournamentRulesView"; not set up.
  std::shared_ptr<tournaments::TournamentRulesViewController> CreateTournamentRulesViewController(
      const assets::TournamentAssets* tournamentAssets);
  // The teaser ("EventTeaserView"), not set up.
  std::shared_ptr<progression::EventTeaserViewController> CreateEventTeaserViewController();
  // The hub's Events tab ("EventsView") over `mainHub` (held weakly): its screens come from ProgressionScreens over
  // the hub, its round-end sequences through the hub's presenter (none while the hub has none), leaving the loading
  // screen shows the hub's home tab. Build it after the home tab. Throws std::logic_error for a null hub and without
  // the tournament cache or the events config (view_controller_factory_events.cpp).
  std::shared_ptr<progression::EventsViewController> CreateEventsViewController(
      main_hub::MainHubViewController* mainHub);
  // The tournament end-of-match screen ("EndMatchView") of `tournament`,
  // with the services of CreateMatchEndViewController.
  std::shared_ptr<tournaments::TournamentEndMatchViewController> CreateTournamentMatchEndViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      std::shared_ptr<networking::IGameplayClient> gameplayClient);
  // The friendly match's end screen ("EndMatchView" without rewards or bag) of `configuration`, with the services of
  // CreateMatchEndViewController.
  std::shared_ptr<social::FriendsEndMatchViewController> CreateFriendsMatchEndViewController(
      std::shared_ptr<networking::IGameplayClient> gameplayClient,
      const gameplay_data::FriendMatchConfiguration& configuration);
  // The match-history comparison ("MatchLogCompareView"): the controller of
  // the end-of-match comparison over its own template.
  std::shared_ptr<team::ComparePlayerViewController> CreateMatchLogComparePlayerViewController();
  // What the tournament screens build through the factory; the
  // negative-gems popup is null over a screen that is not the game hub.
  tournaments::ITournamentViewControllerFactory& TournamentScreens() const { return *_tournamentScreens; }

  // ---- Matchmaking screens (view_controller_factory_matchmaking.cpp) ----
  // Each screen over `walletVc` (may be null; REQUIRES: one given outlives
  // it), with a match factory of its own (a new rating service), its kind's
  // handler, and new picture and player clients. Throws std::logic_error
  // "<operation> needs <service>: none given" without a service it reads or
  // when the factory builder makes no match factory. The friendly screen is
  // the friendly-match popup's screen, over the friendly handler.
  std::shared_ptr<match_flow::MatchmakingViewController> CreateMatchmakingViewControllerWithWallet(
      const metagame::TourConfig& tourInfo, metagame::MatchPaymentMethod matchPaymentMethod,
      shared::IWalletViewController* walletVc);
  std::shared_ptr<social::FriendsMatchmakingViewController> CreateFriendMatchmakingViewControllerWithWallet(
      shared::IWalletViewController* walletVc, const gameplay_data::FriendMatchConfiguration& friendMatchConfig);
  // Starts the tournament's customization promise before its two templates.
  std::shared_ptr<tournaments::TournamentMatchmakingViewController> CreateTournamentMatchmakingViewControllerWithWallet(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& tournamentBracket, bool burnWorstMatch,
      shared::IWalletViewController* walletVc);
  // The same screens over a new wallet of their own, attached to the screen as a child, whose four buttons lead
  // nowhere. Throw as the with-wallet operations do.
  std::shared_ptr<match_flow::MatchmakingViewController> CreateMatchmakingViewController(
      const metagame::TourConfig& tourInfo, metagame::MatchPaymentMethod matchPaymentMethod);
  std::shared_ptr<match_flow::MatchmakingViewController> CreateFriendMatchmakingViewController(
      const gameplay_data::FriendMatchConfiguration& friendMatchConfig);
  std::shared_ptr<tournaments::TournamentMatchmakingViewController> CreateTournamentMatchmakingViewController(
      const std::shared_ptr<const metagame::PlayerTournament>& tournament,
      const metagame::TournamentBracket& tournamentBracket, bool burnWorstMatch);

  // A new replay player of the replay links (view_controller_factory_hub.cpp); null without a maker.
  std::shared_ptr<services::IReplayPlayer> CreateReplayPlayer();

  // ---- Profile tabs (view_controller_factory_profile.cpp) ----
  // The profile popup hub of `playerId` over `hub` (its wallet), first on `tab`: the profile tab; for the own
  // profile (the player cache's id, compared exactly) also the match history and the settings, with the tab bar
  // shown. Throws std::logic_error without a hub, or as the tabs do.
  std::shared_ptr<social::ProfileHubViewController> CreateProfilePopupHubViewController(
      main_hub::MainHubViewController* hub, const std::string& playerId, int32_t tab);
  // The profile tab ("ProfileView") of `playerId` over `walletVc` (may be null; REQUIRES: one given outlives it),
  // with new player, profile and picture clients. Throws std::logic_error without the item art, the view sprites,
  // the attribute rows or the items config.
  std::shared_ptr<social::ProfileViewController> CreateProfileViewController(const std::string& playerId,
                                                                             shared::IWalletViewController* walletVc);
  // The match history ("MatchLogView") of `hubVc`, whose main hub's wallet its string popups use, with a match
  // factory (a new rating service), local client-server and simulation factories for its replays' playback, and
  // new clients. Throws std::logic_error as the profile tab does, without the clock or the factory builder, or
  // when the profile hub stands on no main hub. REQUIRES: `hubVc` and its main hub outlive the tab.
  std::shared_ptr<social::MatchLogViewController> CreateMatchLogViewController(social::ProfileHubViewController& hubVc);
  // The team statistics popup ("ProfileTeamStatsView").
  std::shared_ptr<social::ProfileTeamStatsViewController> CreateProfileTeamStatsViewController();
  // The settings tab ("SettingsView") over `currencyAnimator` (the hub's
  // wallet; REQUIRES: it outlives the tab), with new sync, bags and player
  // clients. Throws std::logic_error without the overlay messages, the
  // preferences, the region cache or the tours config.
  std::shared_ptr<social::SettingsViewController> CreateSettingsViewController(
      main_hub::ICurrencyAnimator& currencyAnimator);
  std::shared_ptr<social::SettingsContextMenuViewController> CreateSettingsContextMenuViewController(
      const std::string& title, const std::vector<std::string>& options, int32_t currentIndex,
      social::SettingsContextMenuViewController::ClosedAction closed);
  std::shared_ptr<social::AccountSyncPopupViewController> CreateAccountSyncPopupViewController();
  // What the settings tab and the match-history tab build through the
  // factory; null for what it does not build yet (the bag opening) and, the
  // factory's own view standing on no main hub, for the profile hub.
  social::ISettingsScreens& SettingsScreens() const { return *_settingsScreens; }
  social::IMatchLogViewControllerFactory& MatchLogScreens() const { return *_matchLogScreens; }

  // The in-match display ("GameplayView") with a new picture client and the
  // scene pool's arena assets, its scores panel ("GameplayScoresView",
  // enabled) and its goal banner; the short-match one with the factory's
  // analytics and the panel disabled.
  std::shared_ptr<match_flow::GameplayViewController> CreateGameplayViewController(telemetry::IAnalytics* analytics);
  std::shared_ptr<match_flow::GameplayViewController> CreateShortMatchGameplayViewController();
  // The match screen's overlay over the world template `viewTemplate`, as
  // above but without its parts: the match screen attaches its own.
  std::shared_ptr<front_end::IGameplayViewController> CreateGameplayViewController(
      const std::string& viewTemplate, telemetry::IAnalytics* analytics) override;
  // The in-match short message ("GameplayShortLivedMessageView"), also the display's toasts.
  std::shared_ptr<match_flow::GameplayShortLivedMessageViewController> CreateGameplayShortLivedMessageViewController();
  // The in-match parts that no screen of the game asks for yet (view_controller_factory_gameplay.cpp). The bare
  // views are new copies of their templates in the active scene ("GameplayTutorialProgressView",
  // "PracticeTimeTrialView" over the factory's texts, "DebugHUDView", "EndMatchCamera"); the screens are built
  // over their templates, not presented. Each throws std::logic_error as ViewTemplate does, or naming the service
  // it reads when none was given.
  match_flow::GameplayTutorialProgressView* CreateGameplayTutorialProgressView();
  match_flow::PracticeTimeTrialView* CreatePracticeTimeTrialView();
  match_flow::DebugHUDView* CreateDebugHUDView();
  match_flow::EndMatchCamera* CreateEndMatchCamera();
  // The bare match screens over "GameplayBasicView": over the caller's game loop, wireframe and arena scenes (each
  // may be null) with the factory's analytics; and over `gameplayHandler` (std::invalid_argument when null).
  // REQUIRES: what is given outlives the screen.
  std::shared_ptr<match_flow::GameplayBasicViewController> CreateGameplayBasicViewController(
      std::shared_ptr<match_loop::IGameLoop> gameLoop, framework::ISceneWireframe* sceneWireframe,
      const assets::ArenaSceneCollection* arenaSceneCollection);
  std::shared_ptr<match_flow::GameplayEmptyViewController> CreateGameplayEmptyViewController(
      std::shared_ptr<front_end::IGameplayHandler> gameplayHandler);
  // The practice end panel ("PracticeEndView") over the factory's texts, not set up.
  std::shared_ptr<match_flow::PracticeEndViewController> CreatePracticeEndViewController();
  // The emoji panel ("GameplayEmojiPanelView") over the emoji catalogue and art, not set up.
  std::shared_ptr<match_flow::GameplayEmojiPanelViewController> CreateGameplayEmojiPanelViewController();

  // ---- Reward presentation and bundle downloads (view_controller_factory_rewards.cpp) ----
  // A new presentation of claimed rewards with a bags client of its own,
  // opening its bags through CreateBagOpenViewController; its skins are not
  // revealed without the item art. The game hub's shows fixed prizes always,
  // the season reward track's only with items. Throws std::logic_error
  // without the bag art.
  std::shared_ptr<RewardHandler> CreateRewardHandler(bool alwaysShowFixedPrizes);
  // The bundle download behind CreateRemoteDownloadPopupViewController's
  // popup. REQUIRES: the factory outlives it and its popups.
  std::shared_ptr<shared::IDownloaderHelper> CreateDownloaderHelper();

  // ---- Onboarding screens (view_controller_factory_onboarding.cpp) ----
  // Each a new controller over its template alone, set up later by the
  // storyboard or the tutorial step that presents it. The two coach
  // messages are one controller type over two templates; the tutorial and
  // the score dialogs share one template.
  engine::World& World() override { return _world; }
  std::shared_ptr<onboarding::StoryboardPresenterViewController> CreateStoryboardPresenterViewController() override;
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayIntroViewController() override;
  std::shared_ptr<onboarding::CoachOverlayViewController> CreateCoachOverlayViewController() override;
  std::shared_ptr<onboarding::TransitionOverlayViewController> CreateTransitionOverlayViewController() override;
  std::shared_ptr<onboarding::SwipeHelperViewController> CreateSwipeHelperViewController() override;
  std::shared_ptr<onboarding::TutorialHandWithPopupViewController> CreateTutorialHandPopupViewController() override;
  std::shared_ptr<onboarding::IntroStoryViewController> CreateIntroStoryViewController() override;
  std::shared_ptr<onboarding::TutorialDialogViewController> CreateTutorialDialogViewController();
  // The starter-character choice ("OnboardingCharacterSelect") over the item
  // art, with a player client of its own. Throws std::logic_error without the item art.
  std::shared_ptr<onboarding::CharacterSelectTutorialViewController> CreateCharacterSelectTutorialViewController();
  std::shared_ptr<onboarding::ScoreTutorialViewController> CreateScoreTutorialDialogViewController();
  std::shared_ptr<onboarding::TutorialFeedbackViewController> CreateTutorialFeedbackViewController();
  std::shared_ptr<onboarding::TutorialGoalViewController> CreateTutorialGoalViewController();
  std::shared_ptr<onboarding::TutorialEndMatchViewController> CreateTutorialEndMatchViewController();
  std::shared_ptr<onboarding::TutorialCoachMatchViewController> CreateTutorialCoachMatchViewController();
  // A bare hand overlay, copied from "MetagameOverlayView" into the active scene; the caller owns it.
  onboarding::TutorialHandOverlayView* CreateMetagameOverlayView();
  // The tutorial overlay ("TutorialOverlayView"), not set up.
  std::shared_ptr<onboarding::TutorialOverlayViewController> CreateTutorialOverlayViewController();
  // The onboarding hub ("MainHubView"): the game hub's steps with a new overlay after the camera rig and a new
  // tutorial client, no mailbox and no friendly-match popup; its tabs are the Social tab as the game hub's, the
  // locked shop while the onboarding tutorial runs (none else yet), then the tutorial home tab (the initial one),
  // the tutorial line-up and the Events tab as the game hub's; no tour selection. The wallet's
  // action is set up with or without a shop tab. Throws as the game hub does, and before any tab without the
  // overlay's template.
  std::shared_ptr<onboarding::TutorialMainHubViewController> CreateTutorialMainHubViewController();
  // The tutorial home tab ("MainMenuView") over the hub's wallet: the home tab's machinery and a practice factory,
  // new leagues and tutorial clients, no external-request handler; what it opens goes through the factory (no
  // profile popup yet). Throws std::logic_error for a null hub, and as the home tab does.
  std::shared_ptr<onboarding::TutorialMainMenuViewController> CreateTutorialMainMenuViewController(
      main_hub::MainHubViewController* mainHub);
  // The wrap-up's name entry ("TutorialChangePlayerNameView") over `wallet` (may be null), with the change-name
  // popup's services (its gem offer too, for a player past the free change) and a tutorial client of its own. Throws
  // std::logic_error without the packs config.
  std::shared_ptr<onboarding::TutorialChangePlayerNameViewController> CreateTutorialChangePlayerNameViewController(
      shared::IWalletViewController* wallet);
  // The tutorial character deck over the onboarding hub, read as the team screens' tutorial hub.
  std::shared_ptr<team::TutorialCharacterDeckViewController> CreateTutorialEquipCharacterViewController(
      onboarding::TutorialMainHubViewController& tutorialHub);
  // The onboarding hub's Team tab ("LineupView"): the regular tab's services with a new tutorial client; its slot
  // screens are the tutorial variants, built through the factory. `wallet` is not used by the tab itself. Throws as
  // CreateLineupController.
  std::shared_ptr<onboarding::TutorialLineupViewController> CreateTutorialLineupViewController(
      shared::IWalletViewController* wallet, main_hub::MainHubViewController* mainHub);
  // The tutorial variants of the equip card screen ("EquipCardView", with a new tutorial client) and of the strings
  // screen ("EquipConsumableView"), not set up. Each throws as its regular operation does, and
  // std::invalid_argument over a hub that is not the onboarding hub. REQUIRES: the hub outlives the screen.
  std::shared_ptr<onboarding::TutorialEquipCardViewController> CreateTutorialEquipCardViewController(
      main_hub::MainHubViewController* mainHub);
  std::shared_ptr<onboarding::TutorialEquipConsumableViewController> CreateTutorialEquipConsumableViewController(
      main_hub::MainHubViewController* mainHub);

  // ---- Season pass, quests and league screens (view_controller_factory_season.cpp) ----
  // The season screens show the season the caller gives (the current one, or
  // the previous one for the pending variant) in its look, whose promise
  // starts first. The season pass screens and its tabs throw
  // std::logic_error naming what is missing without their art; the pass
  // itself also without the factory's season-pass progress keeper (none
  // while the premium feature was off at construction). REQUIRES: the
  // wallets given outlive the screens.
  // The season pass over `wallet`, first on `initialTab`: the reward track,
  // then the quests tab, whose points fly into the pass's bar; showing
  // either reports ClickedBattlePassTab.
  std::shared_ptr<progression::BattlePassViewController> CreateBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController* wallet,
      progression::BattlePassViewController::TabOption initialTab);
  // The previous season's pass: no wallet of its own, only the reward track
  // (its currencies fly into `wallet`), in pending mode.
  std::shared_ptr<progression::BattlePassViewController> CreatePendingSeasonBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController& wallet);
  // The pass without tabs.
  std::shared_ptr<progression::BattlePassViewController> CreateBaseBattlePassViewController(
      const metagame::PlayerSeason& season, shared::IWalletViewController* wallet,
      progression::BattlePassViewController::TabOption initialTab);
  // The two tabs, with season and bags clients of their own; the reward
  // track presents its rewards through a handler of its own.
  std::shared_ptr<progression::RewardTrackTabItemViewController> CreateRewardTrackTabItemViewController(
      const metagame::PlayerSeason& season, main_hub::ICurrencyAnimator& currencyAnimator);
  std::shared_ptr<progression::QuestsTabItemViewController> CreateQuestsTabItemViewController(
      const metagame::PlayerSeason& season, main_hub::ICurrencyAnimator& currencyAnimator);
  // The home tab's season and quests buttons over the caller's views,
  // adopted uncopied (REQUIRES: not null; `mainHub` outlives the button).
  // The season button shares the factory's season-pass progress keeper and
  // throws std::logic_error without it; the quests button throws without
  // the bag art.
  std::shared_ptr<main_hub::SeasonButtonViewController> CreateSeasonButtonViewController(
      main_hub::SeasonButtonView* view, const framework::ViewController& mainHub);
  std::shared_ptr<main_hub::QuestsButtonViewController> CreateQuestsButtonViewController(
      main_hub::QuestsButtonView* view, const framework::ViewController& mainHub);
  // The daily-quests popup over `mainHub` (may be null: its ranking bags
  // open without a wallet), with a bags client of its own and the shared
  // quests client; and its reroll confirmation, not set up.
  std::shared_ptr<progression::QuestsPopupViewController> CreateQuestsViewController(
      framework::ViewController* mainHub);
  std::shared_ptr<progression::QuestRerollPopupViewController> CreateQuestsRerollPopupViewController();
  // The league screens, each with its own picture, leagues or bags clients.
  std::shared_ptr<progression::LeagueDivisionsViewController> CreateLeagueDivisionsViewController();
  std::shared_ptr<progression::LeagueDivisionsPopupViewController> CreateLeagueDivisionsPopupViewController();
  std::shared_ptr<progression::LeagueLastWeekPopupViewController> CreateLeagueLastWeekRankingPopupViewController();
  std::shared_ptr<progression::LeagueRankingUpViewController> CreateLeagueRankingUpViewController();
  // The end-of-week sequence over `mainHub` (REQUIRES: it outlives the sequence).
  std::shared_ptr<progression::LeagueTransitionViewController> CreateLeagueTransitionViewController(
      main_hub::MainHubViewController& mainHub);
  // The season subscriber popup ("BattlePassSubscriberPopupView") and the
  // season pass's perks and rewards summary ("BattlePassInfoPopupView") of
  // `season`, in its look; neither set up. The summary throws
  // std::logic_error without the premium config.
  std::shared_ptr<progression::BattlePassSubscriberPopupViewController> CreateBattlePassSubscriberPopupViewController(
      const metagame::PlayerSeason& season);
  std::shared_ptr<progression::BattlePassInfoPopupViewController> CreateBattlePassInfoPopupViewController(
      const metagame::PlayerSeason& season);

  // Step 2 of the Create pattern: the builder that the view bundle names for
  // the template `literal`. Throws std::logic_error naming it when the bundle
  // holds none, or holds another kind of asset under that name.
  std::string ViewTemplate(const std::string& literal) const;

  // The metagame audio player the screens play through (may be null).
  const std::shared_ptr<assets::MetagameAudioCollection::Player>& MetagameAudioPlayer() const {
    return _metagameAudioPlayer;
  }

  // ---- Test hooks ----
  shared::AssetLoader& Loader() const { return *_assetLoader; }
  telemetry::IGameMonitor& FpsMonitor() const { return *_fpsMonitor; }
  telemetry::IGameMonitor& OpenViewMonitor() const { return *_openViewMonitor; }
  // Null while the premium feature was off at construction.
  progression::BattlePassStateHandler* StateHandler() const { return _battlePassStateHandler.get(); }

 private:
  // The factory's keeper; with premium off at construction, a keeper of the calling screen's own that starts with
  // the season seen (so nothing is pending to show), in place of none, which the screens cannot go without.
  std::shared_ptr<progression::BattlePassStateHandler> SeasonProgressKeeper() const;
  // The change-name popups' gem offer: CreateGemsPromotionViewController while the factory lives.
  social::GemsPromotionMaker NameChangeGemsPromotion();
  // A `Handler` of a copy of `offer`, with its own shop client and reward presentation, kept as the hub's kind too.
  template <typename Handler, typename Offer>
  std::shared_ptr<shop::IOfferPurchaseHandler> MakeOfferPurchaseHandler(const Offer& offer, const std::string& location,
                                                                        shared::IWalletViewController* walletVc,
                                                                        const char* operation);
  // What both hubs share (view_controller_factory_hub.cpp): the template, the reward handler, the camera rig, then
  // `afterCamera` (may be empty), the wallet and the clients; `construct` builds the hub over its dependencies and
  // what it keeps alive, and the wallet is then attached. The rig is destroyed when the hub is not built.
  using HubConstructor = std::function<std::shared_ptr<main_hub::MainHubViewController>(
      main_hub::MainHubViewControllerDependencies dependencies, std::shared_ptr<void> held)>;
  std::shared_ptr<main_hub::MainHubViewController> BuildMainHub(const char* operation,
                                                                const std::function<void()>& afterCamera,
                                                                const HubConstructor& construct);
  // What both home tabs share: the template, their own match machinery, the bags and picture clients and the
  // regular tab's dependencies, handed to `construct`. Throws for a null hub, naming `operation`.
  struct HomeTabMachinery {
    std::shared_ptr<front_end::IMatchFactory> matchFactory;
    std::shared_ptr<front_end::ILocalMatchFactory> localMatchFactory;
  };
  using HomeTabConstructor = std::function<std::shared_ptr<main_hub::MainMenuViewController>(
      main_hub::MainMenuViewControllerDependencies dependencies, std::shared_ptr<void> held,
      const HomeTabMachinery& machinery)>;
  std::shared_ptr<main_hub::MainMenuViewController> BuildHomeTab(main_hub::MainHubViewController* mainHub,
                                                                 const char* operation,
                                                                 const HomeTabConstructor& construct);
  // A screen's own match factory from the factory builder, over `rating`
  // (the screen's own rating service).
  std::shared_ptr<front_end::IMatchFactory> CreateScreenMatchFactory(std::shared_ptr<services::IRating> rating);
  // The character deck screen's services; throws as CreateEquipCharacterViewController, naming `operation`.
  team::CharacterDeckServices CharacterDeckServicesFor(main_hub::MainHubViewController* mainHub,
                                                       std::string_view operation);
  // The services of the Team tab, the equip card screen and the strings screen, shared by their tutorial
  // variants; each throws as its regular operation does, naming `operation`.
  team::LineupServices LineupServicesFor(main_hub::MainHubViewController* mainHub, const char* operation);
  team::EquipCardServices EquipCardServicesFor(main_hub::MainHubViewController* mainHub, std::string_view operation);
  team::EquipConsumableViewControllerDependencies EquipConsumableServicesFor(main_hub::MainHubViewController* mainHub,
                                                                             const char* operation);
  // A matchmaking screen's own match factory, and its services over `playerClient` (REQUIRES: it outlives the
  // screen); each throws as the matchmaking operations do, naming `operation`.
  std::shared_ptr<front_end::IMatchFactory> OwnMatchFactory(std::string_view operation);
  match_flow::MatchmakingViewController::Dependencies MatchmakingServices(metagame::IPlayerClient& playerClient,
                                                                          std::string_view operation);
  // The end-of-match screens' services, with a new picture and tutorial client; throws as
  // CreateMatchEndViewController, naming `operation`.
  match_flow::EndMatchDependencies EndMatchServices(std::shared_ptr<networking::IGameplayClient> gameplayClient,
                                                    std::string_view operation);
  // The services of an offer layout built by `operation`. Throws as the offer layouts do.
  shop::OfferViewServices OfferServices(std::string_view operation) const;
  // The league divisions screens' services, with a new picture client; throws without the view sprites, naming
  // `operation`.
  progression::LeagueDivisionsServices LeagueDivisionsServicesFor(const char* operation);
  // The factory's screens that the progression screens open, bound to `mainHub` (may be null: the ranking bag popup
  // opens without a wallet) (view_controller_factory_social.cpp). REQUIRES: a hub given outlives them.
  std::shared_ptr<progression::IProgressionViewControllerFactory> ProgressionScreens(
      framework::ViewController* mainHub);

  // Kept from the dependencies, named after them, and the six objects the
  // constructor builds; in alphabetical order.
  const std::shared_ptr<services::IAds> _ads;
  const std::shared_ptr<telemetry::IAnalytics> _analytics;
  const std::shared_ptr<assets::ArenaSharedAssetsFactory> _arenaSharedAssetsFactory;
  const std::shared_ptr<assets::IAssetBundleLibrary> _assetBundleLibrary;
  std::unique_ptr<shared::AssetLoader> _assetLoader;
  const std::shared_ptr<assets::AudioCollectionFactory> _audioFactory;
  const std::shared_ptr<const assets::BagAssetsFactory> _bagFactory;
  const std::shared_ptr<main_hub::INotificationBannerHandler> _bannerHandler;
  const std::shared_ptr<framework::IBasicViewControllerFactory> _basicFactory;
  std::shared_ptr<progression::BattlePassStateHandler> _battlePassStateHandler;
  const std::shared_ptr<assets::IAssetBundleLibrary> _bundleLibrary;
  const assets::AssetBundleWrapperPtr _bundleViewPrefabs;
  const metagame::CacheCollection _cacheCollection;
  const std::shared_ptr<const assets::CardRarityAssetsCollection> _cardRarityAssetsCollection;
  const std::shared_ptr<const assets::ChampionBadgeAssetsFactory> _championBadgeAssetsFactory;
  const std::shared_ptr<metagame::ClientFactory> _clientFactory;
  const std::shared_ptr<const core::IClock> _clock;
  const metagame::ConfigCollection _configCollection;
  const std::shared_ptr<core::IRuntimeConfiguration> _configuration;
  const std::shared_ptr<shared::IConnectionUIHandler> _connectionUiHandler;
  const std::shared_ptr<core::CoroutineWrapper> _coroutineWrapper;
  const std::shared_ptr<const assets::CurrencyAssetsFactory> _currencyAssetsFactory;
  const std::shared_ptr<debug::IDebugMenu> _debugMenu;
  const std::shared_ptr<assets::EmojiAssetsCollection> _emojiAssetsCollection;
  const std::shared_ptr<assets::EmojiAssetsFactory> _emojiAssetsFactory;
  const std::shared_ptr<services::ExternalRequestHandler> _externalRequestHandler;
  const std::shared_ptr<front_end::IFactoryBuilder> _factoryBuilder;
  std::unique_ptr<telemetry::IGameMonitor> _fpsMonitor;
  const std::shared_ptr<const match_descriptors::MatchmakingDataFactory> _gameplayMatchDataFactory;
  const std::shared_ptr<const assets::GemsPromotionFactory> _gemsPromotionFactory;
  const std::shared_ptr<assets::ItemAssetsFactory> _itemAssetsFactory;
  const std::shared_ptr<assets::IItemAssetsRepository> _itemAssetsRepository;
  const std::shared_ptr<const assets::ItemAttributeFactory> _itemAttributeFactory;
  const std::shared_ptr<services::IMailbox> _mailbox;
  const std::shared_ptr<main_hub::MainHubPresentRequestPool> _mainHubPresentRequester;
  // The last hub's popup events, which the pool reads until the next hub sets it up.
  std::shared_ptr<MainHubPopupEvents> _mainHubPopupEvents;
  const std::shared_ptr<assets::MetagameAudioCollection::Player> _metagameAudioPlayer;
  const std::shared_ptr<core::IMetagameClient> _metagameClient;
  std::shared_ptr<shop::IOfferAssetsViewFactory> _offerAssetsViewFactory;
  // Null without an items config.
  std::shared_ptr<shop::OfferContentsViewFactory> _offerDefaultContentsViewFactory;
  std::unique_ptr<telemetry::IGameMonitor> _openViewMonitor;
  const std::shared_ptr<framework::IOverlayMessageDisplayer> _overlayMessageDisplayer;
  const std::shared_ptr<services::IAppPreferences> _preferences;
  const std::function<void()> _restartAction;
  const std::shared_ptr<assets::ScenePool<assets::ArenaSceneType>> _scenePool;
  const std::shared_ptr<const assets::SeasonAssetsFactory> _seasonAssetsFactory;
  const std::shared_ptr<const assets::ShopBagsAssetsFactory> _shopBagsFactory;
  const std::shared_ptr<const assets::ShopCoinsAssetsFactory> _shopCoinsFactory;
  const std::shared_ptr<const assets::ShopGemsAssetsFactory> _shopGemsFactory;
  const std::shared_ptr<const assets::TourAssetsCollection> _tourAssetsCollection;
  const std::shared_ptr<const assets::TourAssetsFactory> _tourAssetsFactory;
  const std::shared_ptr<const shared::ViewAssetsFactory> _viewAssetsFactory;
  const std::shared_ptr<framework::ISceneWireframe> _wireframe;
  // Not of the 46: the rating service's and the replay playback's makers, the texts of the world's live
  // localization for the screens that take them, and the world the screens
  // are built in.
  const RatingMaker _ratingMaker;
  const ReplayPlaybackMaker _replayPlaybackMaker;
  const ReplayPlayerMaker _replayPlayerMaker;
  std::unique_ptr<metagame::IMetagameLocalization> _texts;
  // The shop's view of this factory.
  std::unique_ptr<shop::IShopViewControllerFactory> _shopScreens;
  std::unique_ptr<economy::IEconomyViewControllerFactory> _economyScreens;
  std::unique_ptr<tournaments::ITournamentViewControllerFactory> _tournamentScreens;
  std::unique_ptr<social::ISettingsScreens> _settingsScreens;
  std::unique_ptr<social::IMatchLogViewControllerFactory> _matchLogScreens;
  // The piggy-bank openings' client, made by the first: an opening outlives the use case that starts it.
  std::shared_ptr<metagame::IPiggyBankClient> _piggyBankClient;
  engine::World& _world;
};

}  // namespace screens
