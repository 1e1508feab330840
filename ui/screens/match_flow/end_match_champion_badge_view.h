#pragma once

// EndMatchChampionBadgeView is the end-of-match screen's champion-badge panel: the badge (ChampionBadgeView), a
// bonus line naming it, a bar from 0 to the badge's maximum gems with a checkpoint at its minimum, and the gems
// earned with a plus sign and a gem icon. Set up with the gems held before the match, it fills the bar, runs the
// count up in tenths with a tick at each change and turns the colours to the ready look when the bar crosses the
// checkpoint (beyond the kThreshold margin); a badge full before the match turns the count to the overflow colour.
// Each colour gradient gives its first two keys as the start and end colours of the graphic it paints. A maximum
// of 0 gems or less has nothing to measure against: the bar is hidden and never animates. The bar's full size and
// the markers' places are those of the template, so setting the panel up again starts from them. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "assets/items/champion_badge_assets_factory.h"
#include "match/front_end/presentation/custom_gradient.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/gradient.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/tween_sequence.h"
#include "ui/screens/match_flow/champion_badge_view.h"

namespace match_flow {

class EndMatchChampionBadgeView : public engine::Component {
 public:
  // The checkpoint tests' margin, as a fraction of the maximum.
  static constexpr float kThreshold = 0.01f;
  // How far each digit of the earned count moves the plus sign and the gem icon apart, each way.
  static constexpr float kDigitWidth = 80.0f * 0.5f;
  static constexpr const char* kBonusKey = "champion_badge_bonus";

  // ---- Template fields ----
  engine::Weak<ChampionBadgeView> championBadgeView;
  engine::Weak<ui::Image> _progressBar;
  engine::Weak<ui::RectTransform> _progressBarCheckPoint;
  engine::Weak<front_end::CustomGradient> _progressBarGradient;
  engine::Weak<front_end::CustomGradient> _progressRectBackgroundGradient;
  engine::Weak<front_end::CustomGradient> _progressBarOutlineGradient;
  engine::Weak<front_end::CustomGradient> _checkPointGradient;
  engine::Weak<ui::Text> _earnedGemsText;
  engine::Weak<ui::Text> _plusText;
  engine::Weak<ui::Text> _badgeBonusText;
  engine::Weak<engine::GameObject> _gemIcon;
  engine::Gradient _progressBarNormalGradient;
  engine::Gradient _progressBarReadyGradient;
  engine::Gradient _progressBarOverflowGradient;
  engine::Gradient _progressBarBackgroundNormalGradient;
  engine::Gradient _progressBarBackgroundReadyGradient;
  engine::Gradient _progressBarBackgroundOutlineNormalGradient;
  engine::Gradient _progressBarBackgroundOutlineReadyGradient;
  engine::Color _pointsTextNormalColor;
  engine::Color _pointsTextOverflowColor;
  // The bonus line's texts; may be null (the keys show).
  metagame::IMetagameLocalization* texts = nullptr;

  // ---- Operations ----
  void SetupChampionBadge(const assets::ChampionBadgeAssets& art, const std::optional<engine::Sprite>& baseSprite,
                          const std::optional<engine::Sprite>& whitesSprite, int32_t startGems, int32_t minGems,
                          int32_t maxGems);
  void SetupEarnedGems(int32_t earnedGems);
  // Runs `progressSound` (may be empty) at each change of the count.
  void PlayProgressBarAnimation(float duration, std::function<void()> progressSound);
  float NormalizedValue() const { return _normalizedValue; }
  void SetNormalizedValue(float value);
  void SetupName(const std::string& name);
  void SetupPicture(const engine::Sprite& sprite);
  void SetupScore(const std::string& score);
  // 0 without a positive maximum.
  float CheckPointPercentage() const;
  // Whether gems from `startGems` to `startGems + earned` cross the checkpoint beyond the margin.
  bool PlayProgressBarColorTransition() const;

  // ---- Test hooks ----
  int32_t EarnedGems() const { return _earnedGems; }
  const ui::Sequence& BarAnimation() const { return _barAnimation; }

 protected:
  void OnDestroy() override;

 private:
  struct Look {
    engine::Color fillStart, fillEnd, backgroundStart, backgroundEnd, outlineStart, outlineEnd;
  };
  // The normal look (below the checkpoint), and the ready look with the fill of `fill`.
  Look NormalLook() const;
  Look ReadyLook(const engine::Gradient& fill) const;
  void Paint(const Look& look);
  void SetupProgressBarColor();
  void SetCountColor(engine::Color color);
  bool HasMaximum() const { return _maxGems > 0; }
  // The template's places, read at the first set-up.
  void RememberTemplate();

  // Set up at run time.
  int32_t _startGems = 0;
  int32_t _minGems = 0;
  int32_t _maxGems = 0;
  int32_t _earnedGems = 0;
  float _normalizedValue = 0.0f;
  std::function<void()> _playProgressSound;
  bool _templateRead = false;
  engine::Vector2 _initialSizeDelta;
  engine::Vector2 _checkPointPosition;
  engine::Vector2 _plusPosition;
  engine::Vector2 _gemIconPosition;
  ui::Sequence _barAnimation;
};

}  // namespace match_flow
