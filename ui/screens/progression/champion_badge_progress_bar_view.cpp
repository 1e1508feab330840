/*
 * Lays out a gem progress bar from three integers and updates the balloon that goes with it. Setup
 * stores the values and RefreshView redraws everything from them. The two ratios feed PositionAt,
 * which places the dent, the minimum's holder and the balloon, while the fill gets a matching
 * inset from the other side. Parts are held weakly, and a missing one is skipped.
 */
#include "ui/screens/progression/champion_badge_progress_bar_view.h"

#include <algorithm>

#include "ui/screens/economy/card_parts.h"

namespace progression {

namespace {

float Lerp(float from, float to, float fraction) { return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f); }

void SetX(const engine::Weak<ui::RectTransform>& rect, float x) {
  if (ui::RectTransform* live = rect.Get()) live->SetAnchoredPosition({x, live->AnchoredPosition().y});
}

void SetShown(const engine::Weak<ui::RectTransform>& rect, bool shown) {
  if (ui::RectTransform* live = rect.Get()) live->GetGameObject().SetActive(shown);
}

}  // namespace

// ---- Balloon ----

void ChampionBadgeBalloonView::SetupNew() {
  if (ui::Text* text = _text.Get()) text->SetText(economy::Localized(GetWorld(), "new_label"));
  if (engine::GameObject* icon = _gemsIcon.Get()) icon->SetActive(false);
}

void ChampionBadgeBalloonView::SetupNormal(int32_t value) {
  if (ui::Text* text = _text.Get()) text->SetText(economy::GroupedNumber(GetWorld(), value));
  if (engine::GameObject* icon = _gemsIcon.Get()) icon->SetActive(true);
}

// ---- Bar ----

void ChampionBadgeProgressBarView::Setup(int32_t gems, int32_t minGems, int32_t maxGems) {
  _gems = gems;
  _minGems = minGems;
  _maxGems = maxGems;
  RefreshView();
}

float ChampionBadgeProgressBarView::GemsRatio() const {
  return _maxGems > 0 ? static_cast<float>(_gems) / static_cast<float>(_maxGems) : 0.0f;
}

float ChampionBadgeProgressBarView::MinGemsRatio() const {
  return _maxGems > 0 ? static_cast<float>(_minGems) / static_cast<float>(_maxGems) : 1.0f;
}

float ChampionBadgeProgressBarView::PositionAt(float fraction) const {
  const ui::RectTransform* background = _background.Get();
  const float width = background ? background->SizeDelta().x : 0.0f;
  // At a width of 630 with paddings of 15, a fraction of 0.5 gives 15 + 600 * 0.5 = 315. A missing
  // background counts as width 0.
  return Lerp(LeftPadding, width - RightPadding, fraction);
}

void ChampionBadgeProgressBarView::RefreshView() {
  engine::World& world = GetWorld();
  if (ChampionBadgeBalloonView* balloon = _balloon.Get()) balloon->SetupNormal(_gems);
  if (ui::Text* text = _minGemsText.Get()) text->SetText(economy::GroupedNumber(world, _minGems));
  if (ui::Text* text = _maxGemsText.Get()) text->SetText(economy::GroupedNumber(world, _maxGems));

  const float minRatio = MinGemsRatio();
  // A minimum at or above a positive maximum hides the dent too: 250 of 1000 gives 0.25 and shows
  // it, 1000 of 1000 gives 1 and does not.
  const bool dent = minRatio < 1.0f;
  SetShown(_checkpoint, dent);
  SetShown(_minGemsHolder, dent);
  if (dent) {
    SetX(_checkpoint, PositionAt(minRatio));
    SetX(_minGemsHolder, PositionAt(minRatio));
  }

  const float ratio = GemsRatio();
  if (ChampionBadgeBalloonView* balloon = _balloon.Get()) {
    if (auto* rect = ui::RectTransform::Of(balloon->GetGameObject())) {
      rect->SetAnchoredPosition({PositionAt(ratio), rect->AnchoredPosition().y});
    }
  }
  // Compares the raw counts, not the ratios, so the choice of fill does not depend on the maximum.
  const bool enabled = _gems >= _minGems;
  const engine::Weak<ui::RectTransform>& used = enabled ? _fillBarEnabled : _fillBarDisabled;
  SetShown(used, true);
  SetShown(enabled ? _fillBarDisabled : _fillBarEnabled, false);
  if (ui::RectTransform* bar = used.Get()) {
    const ui::RectTransform* background = _background.Get();
    const float width = background ? background->SizeDelta().x : 0.0f;
    // The inset shrinks as gems grow: at width 630 and paddings of 15, ratio 0 gives -615, 0.5
    // gives -315 and 1 gives -15. Width less inset equals PositionAt(ratio), the balloon's x.
    bar->SetOffsetMax({-Lerp(width - LeftPadding, RightPadding, ratio), bar->OffsetMax().y});
  }
}

}  // namespace progression
