#pragma once

// EndMatchViewControllerBase is the end-of-match screen over the finished match: both players with their avatars,
// names and scores, the winner, the coins pool that flies to the winner, the bag won, the trophy change, the
// champion-badge gems earned for the points scored, the players' late emojis and phrases, a compare button that
// opens the player-versus-opponent comparison (built anew each time) and a continue button that runs the match's
// exit action. The match layer builds it before the match (SetupActions, then Setup, its view hidden under the
// in-match overlay), hands it the results at the end and presents it over the overlay. EndMatchViewController is
// the tour and onboarding screen; the tournament and friendly screens override the virtual operations.
//
// The results map comes from the server: one lacking the player's or the opponent's id is logged and taken as
// empty (the screen stays as set up); a bag type without art counts as no bag won. An emoji for a player number
// the screen has no bubbles for is logged and ignored. Dismissal drops the player-left handler and cancels the
// avatar requests. Frame-loop only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/bag_assets_factory.h"
#include "assets/items/basic_item_assets_factory.h"
#include "assets/items/champion_badge_assets_factory.h"
#include "assets/items/emoji_assets.h"
#include "assets/items/item_attribute_factory.h"
#include "core/connection/request_canceler.h"
#include "gameplay_data/item_config_collection.h"
#include "gameplay_data/player_profiles.h"
#include "match/networking/gameplay_client.h"
#include "metagame/caches/champion_badge_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/caches/tutorial_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/clients/tutorial_client.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/tours_configs.h"
#include "platform/engine/vector.h"
#include "platform/engine/world.h"
#include "services/app_preferences.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/end_match_controller.h"
#include "ui/screens/match_flow/end_match_screens.h"
#include "ui/screens/match_flow/end_match_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace match_flow {

// The services of an end-of-match screen; every reference outlives the screen.
struct EndMatchDependencies {
  std::shared_ptr<networking::IGameplayClient> gameplayClient;
  const metagame::IPlayerCacheReadonly& playerCache;
  const assets::BagAssetsFactory& bagAssetsFactory;
  IEndMatchScreens& screens;
  assets::IBasicItemAssetFactory& itemAssets;
  std::shared_ptr<const gameplay_data::IItemConfigCollection> itemConfigs;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  const assets::ItemAttributeFactory& attributeFactory;
  std::shared_ptr<const assets::MetagameAudioCollection::Player> audioPlayer;
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  const assets::ChampionBadgeAssetsFactory& championBadgeAssetsFactory;
  const metagame::IChampionBadgeCacheReadonly& championBadgeCache;
  std::shared_ptr<metagame::ITutorialClient> tutorialClient;
  metagame::ITutorialCacheReadonly& tutorialCache;
  std::shared_ptr<const assets::EmojiAssetsCollection> emojiAssetsCollection;
  std::shared_ptr<const assets::EmojiAssetsFactory> emojiAssetsFactory;
  services::IAppPreferences& preferences;
  metagame::IMetagameLocalization& texts;
};

template <typename TView>
class EndMatchViewControllerBase : public framework::ViewControllerImplementation<TView>, public IEndMatchController {
 public:
  using Action = std::function<void()>;
  using Result = networking::EndMatchPlayerResult;
  using ProfilePtr = std::shared_ptr<const gameplay_data::IPlayerGameplayProfile>;

  enum class ChampionBadgeProgressType : int32_t { Normal = 0, Full = 1, Overflow = 2 };

  static constexpr const char* kBagNameKey = "bag_shop_cell_title";
  static constexpr const char* kRetryKey = "build_try_again";
  static constexpr const char* kChampionBadgeTutorialKey = "tutorial_champion_badge_0";
  static constexpr const char* kChampionBadgeInTrack = "ChampionBadgeInAnimation";
  static constexpr const char* kChampionBadgeOutTrack = "ChampionBadgeOutAnimation";
  static constexpr const char* kProgressBarNormalTrack = "ChampionBadgeProgressBarNormal";
  static constexpr const char* kProgressBarFullTrack = "ChampionBadgeProgressBarFull";
  static constexpr const char* kProgressBarOverflowTrack = "ChampionBadgeProgressBarOverflow";

  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does). REQUIRES: the gameplay
  // client, item configs, emoji assets, picture and tutorial clients are set.
  EndMatchViewControllerBase(engine::World& world, const std::string& viewTemplate, EndMatchDependencies dependencies);

  // `exitAction` runs on continue (may be empty); the unload-gameplay action is not kept.
  void SetupActions(Action unloadGameplayAction, Action exitAction);
  // Once, before the match. `endCameraForward` is not used. REQUIRES: both profiles are set.
  void Setup(const metagame::TourConfig& tour, ProfilePtr playerProfile, ProfilePtr opponentProfile, bool isTutorial,
             engine::Vector3 endCameraForward);
  void SetupLocalPlayerProfileImage(const engine::Sprite& sprite);
  void SetupOpponentProfileImage(const engine::Sprite& sprite);

  // ---- IEndMatchController ----
  bool VictoryAnimationCompleted() const override;
  void SetupResults(const EndMatchResults& results) override;
  void SetupOnboardingResults(const EndMatchResults& results) override;
  void ShowTapToContinue() override;
  framework::ViewControllerPtr GetViewController() override { return this->shared_from_this(); }
  void ShowEmoji(int player_id, const std::string& emoji_id) override;
  void ShowSpeech(int player_id, const std::string& speech_id) override;

  // ---- The screen's virtual operations ----
  virtual std::vector<std::string> AnimationCoreTracks() const;
  virtual bool HasTournamentCap() const { return false; }
  virtual bool ShowTrophies() const { return true; }
  virtual void SetupResults(const Result& myResult, const Result& opponentResult,
                            const std::optional<engine::Sprite>& bagSprite, const std::optional<std::string>& bagName);

  void Present() override;
  void Dismiss() override;
  void Destroy() override { framework::ViewControllerImplementation<TView>::Destroy(); }

  // The core tracks, then the champion-badge ones when the player holds a badge.
  std::vector<std::string> AnimationTracks() const;
  // The comparison screen, presented as this screen's child.
  void OnCompareCallback();
  void Exit();
  void OnChampionBadgeOnboarding();

  // ---- Test hooks ----
  bool OpponentLeft() const { return _opponentLeft; }
  // The player's result as the server's results gave it; empty (no id) until results with the player came.
  const Result& MyResult() const { return _myResult; }
  const Result& OpponentResult() const { return _opponentResult; }
  ChampionBadgeProgressType ProgressType() const { return _championBadgeProgressType; }

 protected:
  // Takes the two results; false, leaving the screen as it is, for an empty or incomplete map.
  bool SetupResultsInformation(const EndMatchResults& results);
  void SetupChampionBadge(int32_t startGems);
  void SetupChampionBadgeAnimation();

  EndMatchDependencies _d;
  std::optional<metagame::TourConfig> _tourInfo;
  ProfilePtr _playerProfile;
  ProfilePtr _opponentProfile;
  std::string _opponentId;
  bool _isTutorial = false;
  Result _myResult;
  Result _opponentResult;

 private:
  std::shared_ptr<IExpressionHandler> CreateExpressionHandler();
  void RequestPicture(const std::string& url, metagame::IPictureClient::Callback callback);
  void OnLeftMatch(const std::string& playerId) { _opponentLeft = playerId == _opponentId; }

  core::RequestCanceler _requestCanceler;
  Action _exitAction;
  ChampionBadgeProgressType _championBadgeProgressType = ChampionBadgeProgressType::Normal;
  std::optional<engine::Sprite> _playerProfileImage;
  std::optional<engine::Sprite> _opponentProfileImage;
  bool _opponentLeft = false;
};

extern template class EndMatchViewControllerBase<EndMatchView>;

class EndMatchViewController final : public EndMatchViewControllerBase<EndMatchView> {
 public:
  using EndMatchViewControllerBase::EndMatchViewControllerBase;
};

}  // namespace match_flow
