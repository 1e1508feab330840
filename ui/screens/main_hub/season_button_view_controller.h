#pragma once

// SeasonButtonViewController drives the home tab's season button over the
// view the home view holds. While presented it follows the season and the
// quests caches: each change redraws the state panel and the bar, and a
// season change loads that season's art (a load still pending at Dismiss is
// never applied). While season points wait to be shown on the bar the
// button keeps its Default look; once the bar's animation has ended the
// points count as seen and the real state shows. The calls to action are
// animated exactly while the hub presents no screen over itself. A tap
// runs the open action with the current season (null without one) and its
// state. Frame-loop only.
//
// Lifecycle: constructed over the view; Present (observers added, Setup);
// Dismiss (observers removed, art loads dropped); presented again at will.

#include <functional>
#include <memory>

#include "assets/audio/metagame_audio_collection.h"
#include "assets/items/asset_promise.h"
#include "core/metagame_cache.h"
#include "metagame/caches/quests_cache.h"
#include "metagame/caches/season_cache.h"
#include "platform/engine/event.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/main_hub/home_button_neighbours.h"
#include "ui/screens/main_hub/season_button_view.h"
#include "ui/screens/shared/asset_loader.h"

namespace main_hub {

class SeasonButtonViewController final : public framework::ViewControllerImplementation<SeasonButtonView> {
 public:
  using OpenAction = std::function<void(const metagame::PlayerSeason* season, SeasonState state)>;

  // What the button reads; each outlives the controller.
  struct Services {
    metagame::ISeasonCacheReadonly& seasonCache;
    metagame::IQuestsCacheReadonly& questsCache;
    IBattlePassStateHandler& stateHandler;
    const IProgressionStates& states;
    shared::AssetLoader& assetLoader;
    std::shared_ptr<assets::MetagameAudioCollection::Player> audio;
  };

  // Adopts `view` and subscribes to its taps and frames. REQUIRES: `view`
  // is not null; `mainHub` outlives the controller.
  SeasonButtonViewController(SeasonButtonView* view, const framework::ViewController& mainHub, Services services);
  ~SeasonButtonViewController() override;

  void Present() override;
  void Dismiss() override;
  // The bar's finished action, the sounds, the state and bar, the pro-pass
  // look, and the current season's art.
  void Setup();
  void SetupCallback(OpenAction callback) { _callback = std::move(callback); }
  void OpenSeason();
  // Around the home tab's post-match presentation.
  void ProgressBarAnimationStarted();
  void ProgressBarAnimationCompleted();
  // Redraws the state and the bar, as after the season screen closes.
  void SetupProgress();

 private:
  void SetupSeason();
  void UpdateViewSeasonState();
  void ProgressBarAnimationFinished();
  void UpdateFrame();
  void UnregisterAssetPromises();

  // Fixed after construction.
  const framework::ViewController& _mainHubVc;
  Services _services;
  const core::CacheObserver<metagame::ISeasonCacheReadonly> _seasonObserver;
  const core::CacheObserver<metagame::IQuestsCacheReadonly> _questsObserver;
  engine::Subscription _clicked;
  engine::Subscription _updated;
  // Frame-loop state.
  OpenAction _callback;
  std::vector<assets::UnregisterAssetPromise> _unregisterAssetPromise;
  bool _observing = false;
};

}  // namespace main_hub
