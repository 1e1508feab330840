/*
 * Turns gem counts into bar width, colours and a running number. SetupChampionBadge stores the
 * start, minimum and maximum and draws the resting state; SetupEarnedGems stores the gain;
 * PlayProgressBarAnimation then animates from the one to the other, so it has to come last.
 * Everything on the bar is measured as a fraction of the maximum, and positions are computed from
 * remembered template values instead of the current ones. Missing template parts are skipped one
 * by one, so a partial panel still works.
 */
#include "ui/screens/match_flow/end_match_champion_badge_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "platform/ui/tween.h"

namespace match_flow {

namespace {

// Key `index` of the gradient; a template short of keys repeats its last one (white without any).
engine::Color KeyColor(const engine::Gradient& gradient, size_t index) {
  const std::vector<engine::GradientColorKey>& keys = gradient.ColorKeys();
  // Has to come before the index below, since size() - 1 would wrap around on an empty list. With
  // a single key, start and end become the same colour and the graphic is painted flat.
  if (keys.empty()) return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
  return keys[std::min(index, keys.size() - 1)].color;
}

void PaintGradient(const engine::Weak<front_end::CustomGradient>& graphic, engine::Color start, engine::Color end) {
  if (front_end::CustomGradient* gradient = graphic.Get())
    gradient->SetColors(engine::Color32::From(start), engine::Color32::From(end));
}

void Move(engine::GameObject* object, engine::Vector2 position) {
  if (ui::RectTransform* rect = object ? ui::RectTransform::Of(*object) : nullptr) rect->SetAnchoredPosition(position);
}

// A missing object or rect gives the zero position, which does no harm because Move ignores the
// same cases.
engine::Vector2 PositionOf(engine::GameObject* object) {
  ui::RectTransform* rect = object ? ui::RectTransform::Of(*object) : nullptr;
  return rect ? rect->AnchoredPosition() : engine::Vector2{};
}

// The count the text shows; -1 when it shows none (any count then differs).
int32_t CountShown(const ui::Text* text) {
  if (!text) return -1;
  std::string digits;
  for (char c : text->GetText()) {
    // Keeps digits only, so "+1,250" reads as 1250.
    if (c >= '0' && c <= '9') digits.push_back(c);
  }
  int32_t value = -1;
  // With no digits, or a number too large for the type, from_chars leaves the value untouched and
  // -1 is returned.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

// The tween callbacks hold a raw pointer to this view, so they must not run after it is gone.
void EndMatchChampionBadgeView::OnDestroy() { _barAnimation.Kill(); }

void EndMatchChampionBadgeView::RememberTemplate() {
  // Read only once: later set-ups resize the bar and move the markers, and reading those changed
  // values would add one shift on top of another.
  if (_templateRead) return;
  _templateRead = true;
  if (ui::Image* bar = _progressBar.Get()) {
    if (ui::RectTransform* rect = ui::RectTransform::Of(bar->GetGameObject())) _initialSizeDelta = rect->SizeDelta();
  }
  if (ui::RectTransform* checkPoint = _progressBarCheckPoint.Get())
    _checkPointPosition = checkPoint->AnchoredPosition();
  _plusPosition = PositionOf(_plusText.Get() ? &_plusText.Get()->GetGameObject() : nullptr);
  _gemIconPosition = PositionOf(_gemIcon.Get());
}

void EndMatchChampionBadgeView::SetupChampionBadge(const assets::ChampionBadgeAssets& art,
                                                   const std::optional<engine::Sprite>& baseSprite,
                                                   const std::optional<engine::Sprite>& whitesSprite, int32_t startGems,
                                                   int32_t minGems, int32_t maxGems) {
  RememberTemplate();
  if (ChampionBadgeView* badge = championBadgeView.Get()) badge->Setup(art, baseSprite, whitesSprite, texts);
  _startGems = startGems;
  _minGems = minGems;
  _maxGems = maxGems;
  if (ui::Image* bar = _progressBar.Get()) bar->GetGameObject().SetActive(HasMaximum());
  if (ui::RectTransform* checkPoint = _progressBarCheckPoint.Get()) {
    checkPoint->GetGameObject().SetActive(HasMaximum());
    // The offset starts from the template position. With a full width of 400, a minimum of 25 and
    // a maximum of 100, the checkpoint sits 100 units to the right of it.
    checkPoint->SetAnchoredPosition(_checkPointPosition +
                                    engine::Vector2{_initialSizeDelta.x * CheckPointPercentage(), 0.0f});
  }
  if (HasMaximum()) {
    // The value must be set before the colour, because SetupProgressBarColor picks the look from
    // it. The casts keep the division from truncating to whole numbers.
    SetNormalizedValue(static_cast<float>(startGems) / static_cast<float>(maxGems));
    SetupProgressBarColor();
  }
  if (ui::Text* bonus = _badgeBonusText.Get()) {
    const std::string name =
        texts ? metagame::LocalizationExtensions::ToUpperLocalized(*texts, texts->GetLocalizedString(art.nameKey, {}))
              : art.nameKey;
    // The badge name is localised and upper-cased first, then passed as the argument of the bonus
    // line.
    bonus->SetText(texts ? texts->GetLocalizedString(kBonusKey, {name}) : std::string(kBonusKey));
  }
}

void EndMatchChampionBadgeView::SetNormalizedValue(float value) {
  // Stored even when there is no bar, since the colour choice and NormalizedValue read it. Only
  // the width scales; the height stays that of the template.
  _normalizedValue = value;
  ui::Image* bar = _progressBar.Get();
  if (ui::RectTransform* rect = bar ? ui::RectTransform::Of(bar->GetGameObject()) : nullptr)
    rect->SetSizeDelta({_initialSizeDelta.x * value, _initialSizeDelta.y});
}

float EndMatchChampionBadgeView::CheckPointPercentage() const {
  return HasMaximum() ? static_cast<float>(_minGems) / static_cast<float>(_maxGems) : 0.0f;
}

bool EndMatchChampionBadgeView::PlayProgressBarColorTransition() const {
  if (!HasMaximum()) return false;
  const float max = static_cast<float>(_maxGems);
  const float checkPoint = CheckPointPercentage();
  // The start must lie more than 0.01 below the checkpoint, while the end may stop just short of
  // it. With minimum 500 and maximum 1000, going from 400 to 495 counts, as the gaps are 0.1 and
  // 0.005. A start at 500 does not, as its gap is 0.
  return checkPoint - static_cast<float>(_startGems) / max > kThreshold &&
         checkPoint - static_cast<float>(_startGems + _earnedGems) / max < kThreshold;
}

EndMatchChampionBadgeView::Look EndMatchChampionBadgeView::NormalLook() const {
  return {KeyColor(_progressBarNormalGradient, 0),
          KeyColor(_progressBarNormalGradient, 1),
          KeyColor(_progressBarBackgroundNormalGradient, 0),
          KeyColor(_progressBarBackgroundNormalGradient, 1),
          KeyColor(_progressBarBackgroundOutlineNormalGradient, 0),
          KeyColor(_progressBarBackgroundOutlineNormalGradient, 1)};
}

// Ready and overflow share background and outline; only the fill differs, which is why it is a
// parameter.
EndMatchChampionBadgeView::Look EndMatchChampionBadgeView::ReadyLook(const engine::Gradient& fill) const {
  return {KeyColor(fill, 0),
          KeyColor(fill, 1),
          KeyColor(_progressBarBackgroundReadyGradient, 0),
          KeyColor(_progressBarBackgroundReadyGradient, 1),
          KeyColor(_progressBarBackgroundOutlineReadyGradient, 0),
          KeyColor(_progressBarBackgroundOutlineReadyGradient, 1)};
}

void EndMatchChampionBadgeView::Paint(const Look& look) {
  PaintGradient(_progressBarGradient, look.fillStart, look.fillEnd);
  PaintGradient(_progressRectBackgroundGradient, look.backgroundStart, look.backgroundEnd);
  PaintGradient(_progressBarOutlineGradient, look.outlineStart, look.outlineEnd);
  // The checkpoint has no gradients of its own and takes the outline's colours.
  PaintGradient(_checkPointGradient, look.outlineStart, look.outlineEnd);
}

void EndMatchChampionBadgeView::SetupProgressBarColor() {
  // With the checkpoint at 0.5, a value of 0.4 paints the normal look, 0.5 up to just under 1 the
  // ready fill, and 1 or more the overflow fill.
  if (_normalizedValue < CheckPointPercentage()) {
    Paint(NormalLook());
  } else {
    Paint(ReadyLook(_normalizedValue < 1.0f ? _progressBarReadyGradient : _progressBarOverflowGradient));
  }
}

void EndMatchChampionBadgeView::SetupEarnedGems(int32_t earnedGems) {
  RememberTemplate();
  _earnedGems = earnedGems;
  // Three digits, as in 125, give 120 units: the plus sign goes that far left and the icon that
  // far right. Both start from the template places, so a second call replaces the shift instead of
  // adding to it.
  const float room = static_cast<float>(std::to_string(earnedGems).size()) * kDigitWidth;
  Move(_plusText.Get() ? &_plusText.Get()->GetGameObject() : nullptr, _plusPosition - engine::Vector2{room, 0.0f});
  Move(_gemIcon.Get(), _gemIconPosition + engine::Vector2{room, 0.0f});
}

void EndMatchChampionBadgeView::SetCountColor(engine::Color color) {
  if (ui::Text* text = _earnedGemsText.Get()) text->SetColor(color);
  if (ui::Text* text = _plusText.Get()) text->SetColor(color);
}

void EndMatchChampionBadgeView::PlayProgressBarAnimation(float duration, std::function<void()> progressSound) {
  _playProgressSound = std::move(progressSound);
  if (!HasMaximum()) return;
  engine::World& world = GetWorld();
  const float max = static_cast<float>(_maxGems);
  const auto linear = [](ui::Tween tween) { return tween.SetEase(ui::Ease::kLinear); };
  // Stops an earlier run, which would otherwise write to the same bar and text as the new one.
  _barAnimation.Kill();
  _barAnimation = ui::Sequence::Create(world);
  // The first tween is appended and the others joined to it, so they all run side by side for the
  // same duration.
  _barAnimation.Append(
      linear(ui::TweenFloat(world, 0.0f, static_cast<float>(_earnedGems), duration, [this, max](float v) {
        // Capped at the maximum: a start of 90 with 30 earned out of 100 ends at 1.0, not 1.2,
        // while the count still runs up to 30.
        SetNormalizedValue(std::min(static_cast<float>(_startGems) + v, max) / max);
      })));
  _barAnimation.Join(linear(ui::TweenFloat(world, 0.0f, 1.0f, duration, [this](float t) {
    // Rounding progress down to tenths makes the count move in at most ten steps. With 25 earned,
    // halfway shows 12, and the last step shows the full 25.
    const float tenths = std::floor(t * 10.0f) / 10.0f;
    const int32_t count = static_cast<int32_t>(static_cast<float>(_earnedGems) * tenths);
    ui::Text* text = _earnedGemsText.Get();
    // Has to run before the text is written, because the text itself is the record of the previous
    // count. A text already showing 0 makes no sound at the start.
    if (count != CountShown(text) && _playProgressSound) _playProgressSound();
    if (text) text->SetText(std::to_string(count));
  })));
  // Starting at 100 of 100 takes this branch; starting at 60 and earning 40 does not.
  if (_maxGems == _startGems) {
    _barAnimation.Join(linear(ui::TweenFloat(world, 0.0f, 1.0f, duration, [this](float t) {
      SetCountColor(engine::Color::Lerp(_pointsTextNormalColor, _pointsTextOverflowColor, t));
    })));
  }
  if (PlayProgressBarColorTransition()) {
    // Both looks are worked out once and captured by value. The blend spans the whole duration and
    // does not wait for the bar to reach the checkpoint. Its target is the ready fill even if the
    // bar ends full.
    const Look from = NormalLook();
    const Look to = ReadyLook(_progressBarReadyGradient);
    _barAnimation.Join(linear(ui::TweenFloat(world, 0.0f, 1.0f, duration, [this, from, to](float t) {
      const auto blend = [t](engine::Color a, engine::Color b) { return engine::Color::Lerp(a, b, t); };
      Paint({blend(from.fillStart, to.fillStart), blend(from.fillEnd, to.fillEnd),
             blend(from.backgroundStart, to.backgroundStart), blend(from.backgroundEnd, to.backgroundEnd),
             blend(from.outlineStart, to.outlineStart), blend(from.outlineEnd, to.outlineEnd)});
    })));
  }
  _barAnimation.SetLink(GetGameObject());
}

void EndMatchChampionBadgeView::SetupName(const std::string& name) {
  if (ChampionBadgeView* badge = championBadgeView.Get()) badge->SetupName(name);
}

void EndMatchChampionBadgeView::SetupPicture(const engine::Sprite& sprite) {
  if (ChampionBadgeView* badge = championBadgeView.Get()) badge->SetupPicture(sprite);
}

// Writes to the same text as the running count, so an animation in progress overwrites it. The
// stored earned gems do not change.
void EndMatchChampionBadgeView::SetupScore(const std::string& score) {
  if (ui::Text* text = _earnedGemsText.Get()) text->SetText(score);
}

}  // namespace match_flow
