/*
 * Draws the match HUD: names, scores, strings and stamina for two sides, plus shared buttons, a
 * ping mark and a match point banner. GameplayScoresView passes its calls on to widgets held
 * weakly, so a missing one is skipped. A stamina update goes through the side's bar in a fixed
 * order: the slider first, then the glow and particles, which read the slider back. The special
 * power button redraws itself in FixedUpdate, so its queued and hidden states last only while
 * charging is off. A match point is armed by one call and shown later by OnScoreChangeEnd.
 */
#include "ui/screens/match_flow/gameplay_scores_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "metagame/models/metagame_utils.h"
#include "platform/engine/game_object.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/ui/tween_sequence.h"
#include "platform/ui/tween_shortcuts.h"
#include "services/localization_format.h"
#include "ui/screens/shared/ui_constants.h"

namespace match_flow {

namespace {

// The smallest positive float, so comparing with it is a test against zero and not a tolerance: a
// buff of 0.0001 still counts as visible, 0 does not.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

// Takes a game object or a component. For a component it switches the whole object the component
// sits on, with everything else that object carries.
template <typename T>
void SetActive(const engine::Weak<T>& field, bool active) {
  if (T* target = field.Get()) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      target->SetActive(active);
    } else {
      target->GetGameObject().SetActive(active);
    }
  }
}

void SetText(const engine::Weak<ui::Text>& field, std::string text) {
  if (ui::Text* label = field.Get()) label->SetText(std::move(text));
}

void SetSlider(const engine::Weak<ui::Slider>& field, float value) {
  if (ui::Slider* slider = field.Get()) slider->SetValue(value);
}

// A missing slider reads as 0, the same as an empty one, so code that reads a value back needs no
// null check of its own.
float SliderValue(const engine::Weak<ui::Slider>& field) {
  ui::Slider* slider = field.Get();
  return slider ? slider->Value() : 0.0f;
}

engine::Color32 WithAlpha(engine::Color32 color, uint8_t alpha) {
  color.a = alpha;
  return color;
}

// Truncated to a byte, as the glow's alphas are.
uint8_t AlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0.0f, 255.0f)); }

// Blends each channel as a float, alpha included, and drops the fraction: halfway from 10 to 21 is
// 15.5, stored as 15.
engine::Color32 Lerp(engine::Color32 from, engine::Color32 to, float t) {
  auto channel = [t](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(engine::mathf::Lerp(static_cast<float>(a), static_cast<float>(b), t));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

float FrameSeconds(engine::World& world) { return world.GetTime().DeltaTime(); }

}  // namespace

// ---- NullGameplayScores ----

front_end::IStaminaView& NullGameplayScores::GetStaminaView() {
  // Flipping before the lookup makes successive calls alternate between the two entries, so two
  // requests in a row get different objects and a third gets the first one again.
  next_ = !next_;
  return handedOut_[next_ ? 1 : 0];
}

// ---- GameplayScoresStaminaEffect ----

void GameplayScoresStaminaEffect::Awake() {
  // The gradient's enabled flag doubles as the glow's on/off state. GoToColor reads it to decide
  // whether to start from transparent, and Off reads it to see whether there is anything to fade.
  if (front_end::CustomGradient* graphic = gradient.Get()) graphic->SetEnabled(false);
}

bool GameplayScoresStaminaEffect::GradientEnabled() const {
  front_end::CustomGradient* graphic = gradient.Get();
  return graphic && graphic->Enabled();
}

void GameplayScoresStaminaEffect::SetCurrentColor(engine::Color32 color) {
  currentColor_ = color;
  // The glow runs from transparent to the given colour, so the colour's alpha sets the strength of
  // its visible end.
  if (front_end::CustomGradient* graphic = gradient.Get()) graphic->SetColors(WithAlpha(color, 0), color);
}

// The fade and the pulse both write the current colour, so both must stop before a new fade starts
// or they would overwrite each other.
void GameplayScoresStaminaEffect::StopRoutines() {
  StopRoutine(goTo_);
  StopRoutine(pulse_);
  goTo_ = {};
  pulse_ = {};
}

void GameplayScoresStaminaEffect::SetColor(engine::Color32 color, bool pulse) {
  // Stamina updates repeat the same request many times. Without this return each one would restart
  // the fade from its first step. Only red, green and blue are compared, so a change of alpha or
  // of the pulse flag alone is ignored.
  if (requested_ && color.r == requested_->r && color.g == requested_->g && color.b == requested_->b) return;
  requested_ = color;
  StopRoutines();
  goTo_ = StartRoutine(GoToColor(color, pulse));
}

void GameplayScoresStaminaEffect::Off() {
  // Forgets the request even when the glow is already off, so that asking for the same colour
  // later starts a new fade instead of being taken for a repeat.
  requested_.reset();
  if (!GradientEnabled()) return;
  StopRoutines();
  // Fades to the transparent form of the colour now shown, so the hue stays put while the glow
  // disappears; without a pulse, GoToColor disables the gradient at the end.
  goTo_ = StartRoutine(GoToColor(WithAlpha(currentColor_, 0), false));
}

engine::Routine GameplayScoresStaminaEffect::GoToColor(engine::Color32 color, bool pulse) {
  engine::Color32 target = color;
  if (!GradientEnabled()) {
    // The glow appears from transparent.
    target.a = 0;
    SetCurrentColor(target);
  }
  if (front_end::CustomGradient* graphic = gradient.Get()) graphic->SetEnabled(true);
  // Starting from the colour on screen lets a fade that interrupts another one continue without a
  // jump.
  const engine::Color32 origin = currentColor_;
  // Aims at the lowest point of the pulse, not at the colour's own alpha. With alpha 200 and a
  // range of 0.1 the target is 200 - 25.5 = 174.5, stored as 174. For Off the result is negative
  // and clamps to 0.
  target.a = AlphaByte(static_cast<float>(color.a) - alphaOscillationRange * 255.0f);
  float elapsed = 0.0f;
  float fraction = 0.0f;
  while (fraction < 1.0f) {
    elapsed += FrameSeconds(GetWorld());
    // Without an animation time the fade completes in one step, which also avoids a division by
    // zero.
    fraction = animationTime > 0.0f ? elapsed / animationTime : 1.0f;
    SetCurrentColor(Lerp(origin, target, fraction));
    co_await engine::NextFrame{};
  }
  if (pulse) {
    StopRoutine(pulse_);
    // Takes over at the alpha the fade has just reached, so the change from one routine to the
    // other is not visible.
    pulse_ = StartRoutine(Pulse(color));
  } else if (front_end::CustomGradient* graphic = gradient.Get()) {
    graphic->SetEnabled(false);
  }
}

// Moves the alpha in a triangle wave around the colour's own value, rising for one animation time
// and falling for the next, until StopRoutines ends it. With alpha 200 and a range of 0.1 it
// climbs from 174 to 225 and comes back.
engine::Routine GameplayScoresStaminaEffect::Pulse(engine::Color32 color) {
  const float baseAlpha = color.a;
  const float period = 2.0f * animationTime;
  float elapsed = 0.0f;
  while (true) {
    const float phase = period > 0.0f ? std::fmod(elapsed, period) : 0.0f;
    const float offset =
        phase < animationTime
            ? -alphaOscillationRange + 2.0f * alphaOscillationRange * phase / animationTime
            : alphaOscillationRange - 2.0f * alphaOscillationRange * (phase - animationTime) / animationTime;
    SetCurrentColor(WithAlpha(color, AlphaByte(baseAlpha + offset * 255.0f)));
    co_await engine::NextFrame{};
    elapsed += FrameSeconds(GetWorld());
  }
}

// ---- GameplayStaminaBarView ----

void GameplayStaminaBarView::Awake() {
  if (engine::GameObject* icon = _staminaIcon.Get()) {
    const engine::Vector3 scale = GetGameObject().GetTransform().LocalScale();
    // Built once and paused; SetStamina starts and stops it as the buff appears and runs out. The
    // punch takes the signs of the bar's scale, so a bar flipped with x = -1 punches by (-1, 1,
    // 1).
    pulseSequence = ui::NewSequence(GetWorld());
    static_cast<ui::Sequence&>(pulseSequence)
        .Append(ui::PunchScale(icon->GetTransform(), {engine::mathf::Sign(scale.x), engine::mathf::Sign(scale.y), 1.0f},
                               kPulseSeconds, 2, 1.0f));
    // Loops without end and is kept after completing, so the same sequence can be restarted for a
    // later buff.
    pulseSequence.SetLoops(-1).SetAutoKill(false);
    pulseSequence.Pause();
  }
  SetSlider(_staminaSlider, 1.0f);
  SetSlider(_sliderFollowThrough, 0.0f);
  SetSlider(_buffSlider, 0.0f);
  SetSlider(_buffSliderFollowThrough, 0.0f);
}

// The sequence loops forever and does not remove itself, so it has to be ended together with the
// bar.
void GameplayStaminaBarView::OnDestroy() { pulseSequence.Kill(); }

void GameplayStaminaBarView::Setup(float maxStamina, float buffMultiplier, float rallyStamina) {
  _maxStamina = maxStamina;
  _buffMultiplier = buffMultiplier;
  _rallyStamina = rallyStamina;
  // Each set-up shows a full bar with no buff; the follow-through sliders keep their values and
  // catch up through later stamina updates.
  SetSlider(_staminaSlider, 1.0f);
  SetSlider(_buffSlider, 0.0f);
}

void GameplayStaminaBarView::SetStamina(float stamina) {
  // Why the guard on the multiplier: without a Setup there is no buff to show.
  if (_buffMultiplier != 0.0f && std::fabs(BuffValue()) > kEpsilon) {
    // The stamina spent since the start of the rally is taken from the buff first. With a buff of
    // 0.3 and a rally start of 1.0, a stamina of 0.9 leaves 0.2, while 0.6 would leave -0.1 and is
    // held at 0.
    const float buff = std::max(BuffValue() - (_rallyStamina - stamina), 0.0f);
    SetSlider(_buffSlider, buff / MaxWithoutBuf());
    // Read back from the slider, so the pulse follows what the bar really shows and never starts
    // when there is no buff slider.
    const float shown = SliderValue(_buffSlider);
    // The sequence exists only if the bar has an icon, so it is checked before use.
    if (pulseSequence.IsActive()) {
      // Acts only when the buff appears or disappears. Restarting on every update would hold the
      // icon at the first moment of its punch.
      if (!pulseSequence.IsPlaying() && shown > kEpsilon) {
        pulseSequence.Restart();
      } else if (pulseSequence.IsPlaying() && shown <= kEpsilon) {
        pulseSequence.Pause();
        pulseSequence.Complete();
      }
    }
  }
  UpdateStamina(stamina);
}

void GameplayStaminaBarView::UpdateStamina(float value) {
  SetSlider(_staminaSlider, value);
  FollowThrough();
}

// Moves each trailing slider part of the way to its leader, one step per stamina update. With a
// trail at 1.0, a leader at 0.5 and t = 0.1 the trail goes to 0.95. The sliders must already hold
// their new values, which is why UpdateStamina sets its own first.
void GameplayStaminaBarView::FollowThrough() {
  const float t = _followThroughSpeed * FrameSeconds(GetWorld());
  if (ui::Slider* trail = _buffSliderFollowThrough.Get()) {
    trail->SetValue(engine::mathf::Lerp(trail->Value(), SliderValue(_buffSlider), t));
  }
  if (ui::Slider* trail = _sliderFollowThrough.Get()) {
    trail->SetValue(engine::mathf::Lerp(trail->Value(), SliderValue(_staminaSlider), t));
  }
}

float GameplayStaminaBarView::StaminaValue() const { return SliderValue(_staminaSlider); }

// Returns null for an effect whose object is hidden, itself or through a parent, so callers skip
// the glow altogether.
GameplayScoresStaminaEffect* GameplayStaminaBarView::ActiveEffect() const {
  GameplayScoresStaminaEffect* effect = _staminaEffect.Get();
  return effect && effect->GetGameObject().ActiveInHierarchy() ? effect : nullptr;
}

void GameplayStaminaBarView::SetRegularEffect() {
  const float value = StaminaValue();
  // The fill colour is updated before the early return below, so it follows the stamina in the low
  // range too.
  if (ui::Image* fill = _staminaImage.Get()) fill->SetColor(_barColorGradient.Evaluate(value));
  if (GameplayScoresStaminaEffect* effect = ActiveEffect()) {
    // Below the low threshold the low glow is the handicapped effect's: asking for the medium one first, each step,
    // restarted the fade, and the glow never settled or pulsed.
    if (value < handicappedThreshold) return;
    if (value < mediumThreshold) {
      effect->SetColor(mediumStaminaEffect, true);
    } else {
      effect->Off();
    }
  }
}

void GameplayStaminaBarView::SetHandicappedEffect() {
  // Uses the same threshold as SetRegularEffect, so one value never asks for both glows. Exactly
  // at the threshold the stamina does not count as low.
  const bool low = StaminaValue() < handicappedThreshold;
  if (low) {
    if (GameplayScoresStaminaEffect* effect = ActiveEffect()) effect->SetColor(lowStaminaEffect, true);
  }
  // Why not flipped each step: the particles play while the stamina is low and stop once it is back up.
  if (ui::ParticleSystem* particles = _lowStaminaParticleSystem.Get()) {
    if (low && !particles->IsPlaying()) {
      particles->Play();
    } else if (!low && particles->IsPlaying()) {
      particles->Stop();
    }
  }
}

// ---- GameplaySpecialPowerBarView ----

void GameplaySpecialPowerBarView::SetCooldownProgress(float progress) {
  // Both sliders get the value at once, so this bar has no trailing part, unlike the stamina bar.
  SetSlider(slider, progress);
  SetSlider(sliderFollowThrough, progress);
}

// ---- GameplaySpecialPowerButton ----

void GameplaySpecialPowerButton::Awake() {
  _targetProgress = 0.0f;
  if (ui::Image* fill = fillImage.Get()) fill->SetFillAmount(0.0f);
  _chargingEnabled = true;
}

void GameplaySpecialPowerButton::InstantlySetProgress(float progress) {
  // Setting the target along with the fill leaves the next FixedUpdate nothing to catch up with.
  _targetProgress = progress;
  if (ui::Image* fill = fillImage.Get()) fill->SetFillAmount(progress);
}

// Sets all four images on every call, so a state can't leave behind an image from the one before
// it.
void GameplaySpecialPowerButton::ShowImages(bool empty, bool fill, bool charged, bool queued) {
  SetActive(emptyImage, empty);
  SetActive(fillImage, fill);
  SetActive(fullyChargedButton, charged);
  SetActive(queuedImage, queued);
}

void GameplaySpecialPowerButton::ShowQueued() { ShowImages(false, false, false, true); }

void GameplaySpecialPowerButton::Hide() { ShowImages(false, false, false, false); }

void GameplaySpecialPowerButton::FixedUpdate() {
  // FixedUpdate picks the images anew on every step, so ShowQueued and Hide keep their effect only
  // while charging is disabled.
  if (!_chargingEnabled) return;
  ui::Image* fillImg = fillImage.Get();
  const float current = fillImg ? fillImg->FillAmount() : 0.0f;
  // The fill approaches the target by a fraction of the remaining distance, so the full state
  // below is a threshold check, not a comparison with the target.
  const float fill = engine::mathf::Lerp(current, _targetProgress, followThroughSpeed * FrameSeconds(GetWorld()));
  if (fillImg) {
    fillImg->SetFillAmount(fill);
    engine::Color color = fillImg->Color();
    // Opacity grows with the charge: a starting opacity of 0.4 and a fill of 0.5 give 0.4 + 0.5 x
    // 0.6 = 0.7, and a full charge gives 1.
    color.a = fillStartingOpacity + fill * (1.0f - fillStartingOpacity);
    fillImg->SetColor(color);
  }
  if (fill >= kFullyCharged) {
    ShowImages(false, false, true, false);
  } else {
    ShowImages(true, true, false, false);
  }
}

// ---- LowStaminaVisual ----

void LowStaminaVisual::ShowLowStaminaEffect(float currentValue, float maxValue) {
  GetGameObject().SetActive(true);
  // The emission rate scales with the missing share. At 25 of 100 that share is 0.75, and the rate
  // is drawn between 0.75 of the minimum and 0.75 of the maximum; at full stamina it is 0.
  // maxValue must not be zero.
  const float missing = 1.0f - currentValue / maxValue;
  if (ui::ParticleSystem* particles = _particleSystem.Get()) {
    particles->SetEmissionRate(engine::Random::Of(GetWorld()).Range(missing * kMinRate, missing * kMaxRate));
  }
}

// ---- StringAttributeRowView ----

void StringAttributeRowView::SetupAttribute(const assets::ItemAttributeData& attribute, bool displayName,
                                            bool /*displayTier*/) {
  if (ui::Image* icon = _icon.Get()) icon->SetSprite(attribute.GetAttributeSprite());
  if (ui::Text* name = _name.Get()) {
    // A hidden name is also emptied, so the label holds no old text while it is switched off.
    name->SetText(displayName
                      ? services::ApplyCaseRule(attribute.Name(), services::LocalizationPreprocess::AllUpperCase, "")
                      : std::string());
    name->GetGameObject().SetActive(displayName);
  }
}

// ---- GameplayScoresView: set-up and texts ----

std::string GameplayScoresView::Localized(const char* key) {
  // Without a localization service the key itself is shown, so the label still gets some text.
  return _texts ? _texts->GetLocalizedString(key, {}) : std::string(key);
}

void GameplayScoresView::SetParent(engine::Transform& parent) {
  GetGameObject().GetTransform().SetParent(&parent, false);
}

void GameplayScoresView::SetupSide(Side& side, const std::string& name, int32_t trophies,
                                   const std::optional<engine::Sprite>& icon, const std::string& stringName,
                                   engine::Color color0, engine::Color color1) {
  SetText(side.name, name);
  SetText(side.trophies, std::to_string(trophies));
  if (ui::Image* image = side.stringImage.Get()) {
    image->SetSprite(icon);
    // A side without an icon hides the image object instead of showing an empty picture;
    // HideStringsHud later checks the same condition.
    if (!image->HasSprite()) image->GetGameObject().SetActive(false);
  }
  SetText(side.stringName, stringName);
  if (front_end::CustomGradient* gradient = side.stringGradient.Get()) {
    gradient->SetColors(engine::Color32::From(color0), engine::Color32::From(color1));
  }
}

void GameplayScoresView::Setup(const GameplayPlayersSetup& players, engine::Camera* uiCamera) {
  SetupSide(_player, players.homeName, players.homeTrophies, players.homeStringIcon, players.homeStringName,
            players.homeStringColor0, players.homeStringColor1);
  SetupSide(_opponent, players.visitorName, players.visitorTrophies, players.visitorStringIcon,
            players.visitorStringName, players.visitorStringColor0, players.visitorStringColor1);
  // The view's own state is settled before the enter animations are started on the objects inside
  // it.
  GetGameObject().SetActive(_enableView);
  for (Side* side : {&_player, &_opponent}) {
    if (auto* enter = side->stringEnter.Get()) enter->Play();
  }
  _uiCamera = uiCamera;
  _swapPlayersColors = players.swapPlayersColors;
  using shared::UIConstants;
  std::pair<engine::Color32, engine::Color32> player{UIConstants::MatchPlayerBackgroundStartColor,
                                                     UIConstants::MatchPlayerBackgroundEndColor};
  std::pair<engine::Color32, engine::Color32> opponent{UIConstants::MatchOpponentBackgroundStartColor,
                                                       UIConstants::MatchOpponentBackgroundEndColor};
  // Exchanges whole start and end pairs, so each gradient stays intact and only its side changes.
  // The match point gradients follow the same flag.
  if (_swapPlayersColors) std::swap(player, opponent);
  if (auto* gradient = _player.nameBackgroundGradient.Get()) gradient->SetColors(player.first, player.second);
  if (auto* gradient = _opponent.nameBackgroundGradient.Get()) gradient->SetColors(opponent.first, opponent.second);
}

void GameplayScoresView::SetupAttributes(Side& side, const StringAttributes& attributes) {
  engine::GameObject* holder = side.stringAttributes.Get();
  // Without a holder or a template name there is nowhere to put rows, and the side simply shows
  // none.
  if (!holder || _attributeRowTemplate.empty()) return;
  for (const assets::ItemAttributeData& attribute : attributes) {
    auto* row = GetWorld().Instantiate<StringAttributeRowView>(_attributeRowTemplate, holder);
    if (!row) continue;
    row->SetupAttribute(attribute, false, false);
    // Rows are remembered because SlideAttributes moves them later. They are added to those
    // already there, so a second call for a side extends its list.
    side.attributeRows.emplace_back(row);
  }
}

void GameplayScoresView::SetupPlayerAttributes(const StringAttributes& attributes) {
  SetupAttributes(_player, attributes);
}

void GameplayScoresView::SetupOpponentAttributes(const StringAttributes& attributes) {
  SetupAttributes(_opponent, attributes);
}

void GameplayScoresView::SetupScore(const std::string& homeScore, const std::string& visitorScore) {
  SetText(_player.score, homeScore);
  SetText(_opponent.score, visitorScore);
}

void GameplayScoresView::SetService(bool isHome) {
  // Both dots are set from one flag, so exactly one side is marked as serving.
  SetActive(_player.serveDot, isHome);
  SetActive(_opponent.serveDot, !isHome);
}

void GameplayScoresView::ShowTrophies() {
  SetActive(_player.trophiesContainer, true);
  SetActive(_opponent.trophiesContainer, true);
}

void GameplayScoresView::HideTrophies() {
  SetActive(_player.trophiesContainer, false);
  SetActive(_opponent.trophiesContainer, false);
}

void GameplayScoresView::SetStringPanelsActive(bool active) {
  for (Side* side : {&_player, &_opponent}) {
    SetActive(side->stringContainer, active);
    SetActive(side->stringAttributes, active);
  }
}

void GameplayScoresView::ShowScores() {
  SetActive(_player.scoreContainer, true);
  SetActive(_opponent.scoreContainer, true);
  // Scores and string panels are not shown together, so showing the scores also puts the panels
  // away; HideScores closes them as well.
  SetStringPanelsActive(false);
}

void GameplayScoresView::HideScores() {
  SetActive(_player.scoreContainer, false);
  SetActive(_opponent.scoreContainer, false);
  SetStringPanelsActive(false);
}

void GameplayScoresView::SetupForfeitButton(Action callback) {
  _OnForfeitCallback = std::move(callback);
  ShowForfeit();
}

void GameplayScoresView::ShowForfeit() { SetActive(_forfeitButton, true); }

void GameplayScoresView::HideForfeit() { SetActive(_forfeitButton, false); }

void GameplayScoresView::SetupSkipCallback(Action callback) {
  SetActive(_skipButton, true);
  _OnSkipCallback = std::move(callback);
}

void GameplayScoresView::HideSkipButton() { SetActive(_skipButton, false); }

void GameplayScoresView::OnForfeit() {
  if (_OnForfeitCallback) _OnForfeitCallback();
}

void GameplayScoresView::OnSkip() {
  if (_OnSkipCallback) _OnSkipCallback();
}

// Gives the height of the player's string panel as a share of the screen: a y of 1500 on a camera
// 2000 pixels high is 0.75. A lost camera, a missing panel or a camera without height gives 0.
float GameplayScoresView::TopHudScreenHeightRatio() {
  engine::Camera* camera = _uiCamera.Get();
  engine::GameObject* container = _player.stringContainer.Get();
  if (!camera || !container || camera->PixelHeight() <= 0.0f) return 0.0f;
  return camera->WorldToScreenPoint(container->GetTransform().Position()).y / camera->PixelHeight();
}

void GameplayScoresView::SetupDebug(int32_t ping, const std::string& /*debug*/) {
  // Both limits are inclusive: a ping equal to the green maximum is still green, and one above the
  // yellow maximum is red.
  const engine::Color color = ping <= kGreenPingMax ? kPingGreen : ping <= kYellowPingMax ? kPingYellow : kPingRed;
  if (ui::Text* text = _textPing.Get()) {
    // The number is not displayed; only the colour of the label and the image tells the quality.
    text->SetText("");
    text->SetColor(color);
  }
  if (ui::Image* image = _imgPing.Get()) image->SetColor(color);
}

// ---- Messages ----

void GameplayScoresView::AnnounceMessage(const std::string& message) {
  SetText(_refereeMessageText, message);
  if (auto* vfx = _refereeMessageVfx.Get()) vfx->Play();
}

// The message is the same whichever side serves, so the argument is unused.
void GameplayScoresView::Show2ndServeMessage(bool /*fromPlayer*/) { AnnounceMessage(Localized(kSecondServeKey)); }

const engine::Gradient& GameplayScoresView::GetPlayerMatchPointGradientColor() const {
  return _swapPlayersColors ? _opponentMatchPointGradientColor : _playerMatchPointGradientColor;
}

const engine::Gradient& GameplayScoresView::GetOpponentMatchPointGradientColor() const {
  return _swapPlayersColors ? _playerMatchPointGradientColor : _opponentMatchPointGradientColor;
}

void GameplayScoresView::ShowMatchPointMessage(bool fromPlayer) {
  if (auto* banner = _matchPointGradient.Get()) {
    // Picks the scorer's gradient with the colour swap applied. A point for the player without a
    // swap, or for the opponent with one, uses the player gradient; the other two cases use the
    // opponent's.
    banner->SetGradient(fromPlayer != _swapPlayersColors ? _playerMatchPointGradientColor
                                                         : _opponentMatchPointGradientColor);
  }
  // Only arms the banner. The animation waits for OnScoreChangeEnd, so it does not play while the
  // goal banner is still running.
  _shouldAnnounceMatchPoint = true;
  const std::string text = Localized(kMatchPointKey);
  SetText(_matchPointText, _texts ? metagame::LocalizationExtensions::ToUpperLocalized(*_texts, text)
                                  : services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, ""));
}

void GameplayScoresView::ShowDeuceMessage() {
  if (auto* banner = _matchPointGradient.Get()) banner->SetGradient(_deuceGradient);
  // Shares the flag with the match point message, so whichever of the two was prepared last is the
  // one shown.
  _shouldAnnounceMatchPoint = true;
  const std::string text = Localized(kDeuceKey);
  SetText(_matchPointText, _texts ? metagame::LocalizationExtensions::ToUpperLocalized(*_texts, text)
                                  : services::ApplyCaseRule(text, services::LocalizationPreprocess::AllUpperCase, ""));
}

void GameplayScoresView::OnScoreChangeEnd() {
  if (!_shouldAnnounceMatchPoint) return;
  // Cleared before the trigger, so each arming gives one announcement and later goals stay quiet
  // until a new message arms it.
  _shouldAnnounceMatchPoint = false;
  if (ui::Animator* animator = _matchPointAnimator.Get()) animator->SetTrigger(kMatchPointTrigger);
}

// ---- String panel animations ----

void GameplayScoresView::SlideAttributes(bool entering) {
  ui::Sequence sequence = ui::NewSequence(GetWorld());
  auto add = [&](StringAttributeRowView* row, float direction) {
    engine::Transform& transform = row->GetGameObject().GetTransform();
    engine::Vector3 place = transform.LocalPosition();
    float end = place.x + direction * _attributeAnimationLenght;
    if (entering) {
      // The resting place has to be saved as the goal before the row is moved out. The move
      // happens at once, so the row is not seen in place during the delay.
      end = place.x;
      place.x += direction * _attributeAnimationLenght;
      transform.SetLocalPosition(place);
    }
    // The tween's functions hold the row weakly and do nothing harmful once it is gone: the getter
    // returns 0 and the setter skips.
    engine::Weak<engine::GameObject> object = &row->GetGameObject();
    ui::Tween tween = ui::TweenTo<float>(
        GetWorld(), [object]() { return object.Get() ? object.Get()->GetTransform().LocalPosition().x : 0.0f; },
        [object](float x) {
          if (engine::GameObject* live = object.Get()) {
            engine::Vector3 p = live->GetTransform().LocalPosition();
            p.x = x;
            live->GetTransform().SetLocalPosition(p);
          }
        },
        end, _attributeAnimationDuration);
    tween.SetDelay(_attributeAnimationDelay).SetLink(row->GetGameObject());
    // Each row goes in at time 0 with the same delay, so both sides move together.
    sequence.Insert(0.0f, tween);
  };
  for (auto [side, direction] : {std::pair{&_player, -1.0f}, std::pair{&_opponent, 1.0f}}) {
    std::vector<StringAttributeRowView*> rows;
    for (const auto& row : side->attributeRows) {
      // Rows destroyed since they were set up are left out here, so the lambda above can use its
      // pointer without a check.
      if (StringAttributeRowView* live = row.Get()) rows.push_back(live);
    }
    if (!entering) std::reverse(rows.begin(), rows.end());
    for (StringAttributeRowView* row : rows) add(row, direction);
  }
  sequence.Play();
}

void GameplayScoresView::PlayEnterAnimation() { SlideAttributes(true); }

void GameplayScoresView::DismissAttributes() { SlideAttributes(false); }

void GameplayScoresView::HideStringsHud() {
  // Lets the closing animation run once; later calls return without replaying it.
  if (_stringsHide) return;
  _stringsHide = true;
  for (Side* side : {&_player, &_opponent}) {
    auto* text = side->stringText.Get();
    if (!text) continue;
    // The enter animation is reversed only after the text has finished, and only on a side without
    // a string icon. The callback points to a side stored in this view, so the view must outlive
    // the animation.
    text->Play(0.0, [side] {
      ui::Image* image = side->stringImage.Get();
      if (image && image->HasSprite()) return;
      if (auto* enter = side->stringEnter.Get()) enter->PlayReverse();
    });
  }
}

// ---- Special power ----

void GameplayScoresView::UpdateLocalPlayerPowerBar(float progress) {
  if (auto* bar = _player.specialPowerBar.Get()) bar->SetCooldownProgress(progress);
  // The bar always follows the progress; the button does so only while the trigger is enabled, so
  // a hidden one is left alone.
  if (_enableSpecialPowerTrigger) {
    if (auto* button = _specialPowerButton.Get()) button->SetProgress(progress);
  }
}

void GameplayScoresView::InstantlyUpdateLocalPlayerPowerBar(float progress) {
  if (auto* bar = _player.specialPowerBar.Get()) bar->SetCooldownProgress(progress);
  if (_enableSpecialPowerTrigger) {
    if (auto* button = _specialPowerButton.Get()) button->InstantlySetProgress(progress);
  }
}

void GameplayScoresView::UpdateOpponentPowerBar(float progress) {
  if (auto* bar = _opponent.specialPowerBar.Get()) bar->SetCooldownProgress(progress);
}

void GameplayScoresView::SetupSpecialPowerTrigger(bool enabled, Action callback) {
  _enableSpecialPowerTrigger = enabled;
  GameplaySpecialPowerButton* button = _specialPowerButton.Get();
  // Why charging follows the flag: a hidden button's step update would show its images again.
  if (button) button->SetChargingEnabled(enabled);
  if (!enabled) {
    if (button) button->Hide();
    // Switching off leaves the stored callback and the power bars as they are.
    return;
  }
  // The button takes over from the bars, so both sides' bars are hidden once it is enabled.
  SpecialPowerPressed = std::move(callback);
  SetActive(_player.specialPowerBar, false);
  SetActive(_opponent.specialPowerBar, false);
}

void GameplayScoresView::UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool /*isActive*/) {
  // Recorded even while the trigger is disabled, so the charge state is current when it is
  // enabled.
  _isSpecialPowerCharged = isCharged;
  if (!_enableSpecialPowerTrigger) return;
  GameplaySpecialPowerButton* button = _specialPowerButton.Get();
  if (!button) return;
  if (isQueued) {
    button->ShowQueued();
    // Freezes the queued image, which the next FixedUpdate would otherwise replace. When the power
    // is no longer queued, charging resumes and that step draws the right images again.
    button->SetChargingEnabled(false);
  } else {
    button->SetChargingEnabled(true);
  }
}

void GameplayScoresView::SpecialPowerPressEvent() {
  if (!_isSpecialPowerCharged) return;
  // Cleared before the callback, so a second press does nothing until a new update reports a
  // charge, and a charge reported from inside the callback is not lost.
  _isSpecialPowerCharged = false;
  if (SpecialPowerPressed) SpecialPowerPressed();
}

void GameplayScoresView::HideSpecialPower() {
  SetActive(_specialPowerButton, false);
  SetActive(_player.specialPowerBar, false);
  SetActive(_opponent.specialPowerBar, false);
}

// ---- Stamina ----

void GameplayScoresView::SetupHome(float maxStamina, float buffMultiplier, float rallyStamina) {
  if (auto* bar = _player.staminaBar.Get()) bar->Setup(maxStamina, buffMultiplier, rallyStamina);
}

void GameplayScoresView::SetupAway(float maxStamina, float buffMultiplier, float rallyStamina) {
  if (auto* bar = _opponent.staminaBar.Get()) bar->Setup(maxStamina, buffMultiplier, rallyStamina);
}

void GameplayScoresView::SetHomeStamina(float stamina) {
  if (auto* bar = _player.staminaBar.Get()) {
    // Has to come first, because the two effect calls read the stamina back from the slider that
    // this one sets.
    bar->SetStamina(stamina);
    bar->SetRegularEffect();
    bar->SetHandicappedEffect();
  }
}

void GameplayScoresView::SetAwayStamina(float stamina) {
  if (auto* bar = _opponent.staminaBar.Get()) {
    bar->SetStamina(stamina);
    bar->SetRegularEffect();
    bar->SetHandicappedEffect();
  }
}

void GameplayScoresView::SetHomeHandicap() {
  if (auto* bar = _player.staminaBar.Get()) bar->SetHandicappedEffect();
}

void GameplayScoresView::SetAwayHandicap() {
  if (auto* bar = _opponent.staminaBar.Get()) bar->SetHandicappedEffect();
}

void GameplayScoresView::SetVisible(bool visible) {
  // Affects the two stamina bars only; the scores, names and buttons keep their state.
  SetActive(_player.staminaBar, visible);
  SetActive(_opponent.staminaBar, visible);
}

}  // namespace match_flow
