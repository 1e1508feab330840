#pragma once

// ChampionBadgeButtonView is the home screen's champion-badge button: a tiny
// badge with the player's picture, the gems in a balloon and a bare gem bar;
// get-now (the claim is open) and, for a full badge, a countdown refreshed
// once a second that turns into the last-chance text at the expiry without
// being set up again; "new_label" for a badge just unlocked. A press runs
// the open action. Texts come from `texts`, else from the world's
// localization. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>

#include "core/clock.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/weak.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/screens/main_hub/champion_badge_button_view.h"
#include "ui/screens/match_flow/champion_badge_view.h"
#include "ui/screens/progression/champion_badge_progress_bar_view.h"

namespace progression {

class ChampionBadgeButtonView : public engine::Component, public main_hub::IChampionBadgeButtonView {
 public:
  static constexpr float kTickSeconds = 1.0f;

  // ---- Template fields ----
  engine::Weak<ChampionBadgeBalloonView> _balloonView;
  engine::Weak<match_flow::ChampionBadgeView> _tinyBadgeView;
  // An IPiggyBankProgressBar.
  engine::Weak<engine::Component> _progressBar;
  engine::Weak<engine::GameObject> _gradientBg;
  engine::Weak<engine::GameObject> _getNowText;
  engine::Weak<engine::GameObject> _timer;
  engine::Weak<ui::Text> _timerText;
  engine::Weak<ui::Button> _button;
  engine::Gradient _progressBarBorder;
  engine::Gradient _progressBarFill;
  engine::Gradient _progressBarFillBeyondMinimum;
  engine::Gradient _progressBarEmpty;
  engine::Weak<framework::effects::FxActionPlayer> _fxActionPlayer;
  // May stay null (the world's localization is used).
  metagame::IMetagameLocalization* texts = nullptr;

  void SetupBase(int32_t gems, int32_t maxGems, const assets::ChampionBadgeAssetsPtr& badgeAssets,
                 const std::optional<engine::Sprite>& basePicture, const std::optional<engine::Sprite>& whitesPicture,
                 const std::optional<engine::Sprite>& profilePicture, const core::IClock& clock,
                 std::function<void()> openAction) override;
  void SetupNew() override;
  void SetupGetNow() override;
  void SetupWithTimer(int64_t expiresAt) override;
  void PlayAnimations(float delay) override;
  void Tick();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void DrawBar(const engine::Gradient& fill);
  template <typename F>
  void WithTexts(F use);

  // Frame-loop state.
  const core::IClock* _clock = nullptr;
  float _elapsed = 0.0f;
  int64_t _expiresAt = 0;
  std::function<void()> _openCallback;
  float _percentage = 0.0f;
};

}  // namespace progression
