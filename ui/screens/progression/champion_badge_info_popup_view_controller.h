#pragma once

// The champion-badge info popup, opened from the badge popup: the current
// badge large with the player's name and, while presented, the player's
// provider picture (asked again on every change of the player cache; the
// requests are cancelled when it is dismissed). The close button and the
// back key play the enter effect backwards, then run the close action the
// badge popup gave (which dismisses and destroys it). Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "core/connection/request_canceler.h"
#include "core/event.h"
#include "core/metagame_cache.h"
#include "metagame/caches/player_cache.h"
#include "metagame/clients/picture_client.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/main_canvas_view.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/match_flow/champion_badge_view.h"
#include "ui/screens/shared/view_assets_factory.h"

namespace progression {

class ChampionBadgeInfoPopupView : public framework::MainCanvasView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<match_flow::ChampionBadgeView> _championBadge;
  engine::Weak<ui::Button> _closeButton;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  void Setup(const std::string& name, const assets::ChampionBadgeAssets& art,
             const std::optional<engine::Sprite>& baseSprite, const std::optional<engine::Sprite>& whitesSprite,
             metagame::IMetagameLocalization* texts);
  void SetupPicture(const engine::Sprite& sprite);
  void SetupCallbacks(Action close) { _closeCallback = std::move(close); }
  // The enter effect forward or backward, then `done` (at once without an effect).
  void TransitionEnter(double delay, Action done);
  void TransitionExit(double delay, Action done);

 protected:
  void Awake() override;

 private:
  void OnClosePressed();

  Action _closeCallback;
};

// REQUIRES: everything outlives the popup.
struct ChampionBadgeInfoPopupServices {
  std::shared_ptr<metagame::IPictureClient> pictureClient;
  metagame::IPlayerCacheReadonly& playerCache;
  const shared::ViewAssetsFactory& viewAssetsFactory;
  metagame::IMetagameLocalization& texts;
};

class ChampionBadgeInfoPopupViewController final
    : public framework::ViewControllerImplementation<ChampionBadgeInfoPopupView> {
 public:
  // Builds the view from `viewTemplate` (throws std::invalid_argument as the base does).
  ChampionBadgeInfoPopupViewController(engine::World& world, const std::string& viewTemplate,
                                       ChampionBadgeInfoPopupServices services);
  ~ChampionBadgeInfoPopupViewController() override;

  void Setup(const std::string& playerName, const assets::ChampionBadgeAssets& art, std::function<void()> close);
  void Present() override;
  void Dismiss() override;
  void Back() override { OnClose(); }
  void OnClose();
  void PlayerCacheChanged(const metagame::IPlayerCacheReadonly& player);

  std::function<void()> CloseFunction;

 private:
  void StopObserving();

  // Fixed after construction.
  const ChampionBadgeInfoPopupServices _services;
  // Frame-loop state.
  core::CacheObserver<metagame::IPlayerCacheReadonly> _playerObserver;
  core::RequestCanceler _requestCanceler;
};

}  // namespace progression
