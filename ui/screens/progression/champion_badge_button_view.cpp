/*
 * Draws the champion-badge button and keeps its countdown current. SetupBase comes first: it
 * stores the clock, the press action and the fill fraction, and puts the button in its plain look.
 * SetupGetNow, SetupWithTimer and SetupNew then change only parts of that look and rely on what
 * SetupBase stored. While the timer object is active, Update calls Tick about once a second, and
 * Tick works out the text afresh from the clock.
 */
#include "ui/screens/progression/champion_badge_button_view.h"

#include <utility>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/world.h"
#include "services/localization_manager.h"
#include "ui/screens/shop/piggy_bank_widgets.h"

namespace progression {

namespace {

void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// Runs `use` at once, with the injected texts or with a wrapper around the world's localization.
// The wrapper is a local, so `use` must not keep the reference. With neither source `use` isn't
// called at all, which SetupBase has to notice.
template <typename F>
void ChampionBadgeButtonView::WithTexts(F use) {
  if (texts) {
    use(*texts);
  } else if (services::LocalizationManager* manager = services::LocalizationManager::Instance(GetWorld())) {
    metagame::MetagameLocalization world(*manager);
    use(world);
  }
}

void ChampionBadgeButtonView::Awake() {
  if (ui::Button* button = _button.Get()) {
    // The weak handle makes a press after the view's end do nothing. The action is looked up at
    // the press, so a later SetupBase replaces it without a second listener.
    button->AddListener([self = engine::Weak<ChampionBadgeButtonView>(this)] {
      ChampionBadgeButtonView* live = self.Get();
      if (live && live->_openCallback) live->_openCallback();
    });
  }
  SetShown(_timer, false);
}

void ChampionBadgeButtonView::SetupBase(int32_t gems, int32_t maxGems,
                                        const assets::ChampionBadgeAssetsPtr& badgeAssets,
                                        const std::optional<engine::Sprite>& basePicture,
                                        const std::optional<engine::Sprite>& whitesPicture,
                                        const std::optional<engine::Sprite>& profilePicture, const core::IClock& clock,
                                        std::function<void()> openAction) {
  _openCallback = std::move(openAction);
  _clock = &clock;
  if (ChampionBadgeBalloonView* balloon = _balloonView.Get()) balloon->SetupNormal(gems);
  if (match_flow::ChampionBadgeView* badge = _tinyBadgeView.Get(); badge && badgeAssets) {
    bool localized = false;
    WithTexts([&](metagame::IMetagameLocalization& t) {
      badge->Setup(*badgeAssets, basePicture, whitesPicture, &t);
      localized = true;
    });
    // With no localization at all the badge still gets its art.
    if (!localized) badge->Setup(*badgeAssets, basePicture, whitesPicture, nullptr);
    if (profilePicture) badge->SetupPicture(*profilePicture);
  }
  // 5 gems of 10 give 0.5; a maximum of zero or less gives 0 instead of a division by zero. The
  // fraction is kept because the later states redraw the bar with another fill.
  _percentage = maxGems > 0 ? static_cast<float>(gems) / static_cast<float>(maxGems) : 0.0f;
  DrawBar(_progressBarFill);
  SetShown(_gradientBg, false);
  SetShown(_getNowText, false);
  SetShown(_timer, false);
}

void ChampionBadgeButtonView::DrawBar(const engine::Gradient& fill) {
  if (shop::IPiggyBankProgressBar* bar = shop::ProgressBarOf(_progressBar)) {
    if (engine::Component* component = _progressBar.Get()) component->GetGameObject().SetActive(true);
    bar->SetupWithoutText(_percentage, _progressBarBorder, fill, _progressBarEmpty);
  }
}

void ChampionBadgeButtonView::SetupGetNow() {
  SetShown(_gradientBg, true);
  SetShown(_getNowText, true);
  SetShown(_timer, false);
  DrawBar(_progressBarFillBeyondMinimum);
}

void ChampionBadgeButtonView::SetupWithTimer(int64_t expiresAt) {
  _expiresAt = expiresAt;
  SetShown(_gradientBg, true);
  SetShown(_getNowText, true);
  SetShown(_timer, true);
  DrawBar(_progressBarFillBeyondMinimum);
  // Fills the text now, as Update would do so only after a full second.
  Tick();
  _elapsed = 0.0f;
}

void ChampionBadgeButtonView::SetupNew() {
  if (ChampionBadgeBalloonView* balloon = _balloonView.Get()) balloon->SetupNew();
  SetShown(_getNowText, false);
  SetShown(_timer, false);
}

void ChampionBadgeButtonView::PlayAnimations(float delay) {
  if (framework::effects::FxActionPlayer* player = _fxActionPlayer.Get()) player->Play(delay, nullptr);
}

void ChampionBadgeButtonView::Update() {
  const engine::GameObject* timer = _timer.Get();
  if (!timer || !timer->ActiveSelf()) return;
  _elapsed += GetWorld().GetTime().DeltaTime();
  if (_elapsed < kTickSeconds) return;
  Tick();
  // Dropping the overshoot doesn't make the countdown drift, since Tick reads the clock and not
  // the summed frame times.
  _elapsed = 0.0f;
}

void ChampionBadgeButtonView::Tick() {
  ui::Text* text = _timerText.Get();
  if (!text || !_clock) return;
  // With an expiry of 1002 and a clock at 1000, 2 seconds remain; at 1002 the remainder is 0 and
  // the last-chance text takes over.
  const int64_t remaining = _expiresAt - _clock->Now();
  WithTexts([&](metagame::IMetagameLocalization& t) {
    text->SetText(remaining > 0 ? metagame::MetagameUtils::PrettyStringFromSeconds(t, remaining)
                                : t.GetLocalizedString("champion_badge_popup_title_lastchance", {}));
  });
}

}  // namespace progression
