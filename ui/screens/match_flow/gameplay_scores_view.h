#pragma once

// The in-match overlay's top band and its bars. GameplayScoresView is the scores panel (a component on the
// "GameplayScoresView" template): per side the name, trophies, score and owner marker, a stamina bar and a
// special-power bar, and the string panel whose attribute rows slide in at the start; beside them the forfeit, skip
// and special-power buttons, the match-point banner, the referee message and the ping indicator. It is also the
// overlay's stamina view. "Player" and "home" are the local player, "opponent", "visitor" and "away" the other side.
// GameplayStaminaBarView is one stamina bar with its optional glow (GameplayScoresStaminaEffect) and low-stamina
// particles; GameplaySpecialPowerBarView and GameplaySpecialPowerButton show the special power's charge;
// LowStaminaVisual is a particle widget nothing in the overlay drives. NullGameplayScores and NullStaminaView do
// nothing at all. Every template field may be missing; a missing one is skipped. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/items/item_attribute_data.h"
#include "match/front_end/gameplay_view_controller.h"
#include "match/front_end/presentation/custom_gradient.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/gradient.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/engine/transform.h"
#include "platform/engine/weak.h"
#include "platform/ui/animation_player.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/animated_button.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"

namespace match_flow {

using StringAttributes = std::vector<assets::ItemAttributeData>;

// What both sides show at the set-up of a match.
struct GameplayPlayersSetup {
  std::string homeName;
  std::string visitorName;
  int32_t homeTrophies = 0;
  int32_t visitorTrophies = 0;
  std::optional<engine::Sprite> homeStringIcon;
  std::optional<engine::Sprite> visitorStringIcon;
  std::string homeStringName;
  std::string visitorStringName;
  engine::Color homeStringColor0 = engine::Color::White();
  engine::Color homeStringColor1 = engine::Color::White();
  engine::Color visitorStringColor0 = engine::Color::White();
  engine::Color visitorStringColor1 = engine::Color::White();
  bool swapPlayersColors = false;
};

class NullStaminaView final : public front_end::IStaminaView {
 public:
  void SetupHome(float, float, float) override {}
  void SetHomeStamina(float) override {}
  void SetHomeHandicap() override {}
  void SetupAway(float, float, float) override {}
  void SetAwayStamina(float) override {}
  void SetAwayHandicap() override {}
  void SetVisible(bool) override {}
};

class IGameplayScoresView {
 public:
  using Action = std::function<void()>;
  virtual ~IGameplayScoresView() = default;
  virtual void SetParent(engine::Transform& parent) = 0;
  virtual void Setup(const GameplayPlayersSetup& players, engine::Camera* uiCamera) = 0;
  virtual void SetupScore(const std::string& homeScore, const std::string& visitorScore) = 0;
  virtual void SetupForfeitButton(Action callback) = 0;
  virtual void SetupSkipCallback(Action callback) = 0;
  virtual void UpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void InstantlyUpdateLocalPlayerPowerBar(float progress) = 0;
  virtual void UpdateOpponentPowerBar(float progress) = 0;
  virtual void SetupSpecialPowerTrigger(bool enabled, Action callback) = 0;
  virtual void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) = 0;
  virtual void SetService(bool isHome) = 0;
  virtual void ShowScores() = 0;
  virtual void HideScores() = 0;
  virtual void HideSkipButton() = 0;
  virtual void ShowTrophies() = 0;
  virtual void HideTrophies() = 0;
  virtual void ShowForfeit() = 0;
  virtual void HideForfeit() = 0;
  virtual void Show2ndServeMessage(bool fromPlayer) = 0;
  virtual void ShowMatchPointMessage(bool fromPlayer) = 0;
  virtual void ShowDeuceMessage() = 0;
  virtual void HideStringsHud() = 0;
  // Null views hand out a do-nothing view other than the previous call's.
  virtual front_end::IStaminaView& GetStaminaView() = 0;
  virtual void OnScoreChangeEnd() = 0;
  virtual void SetupPlayerAttributes(const StringAttributes& attributes) = 0;
  virtual void SetupOpponentAttributes(const StringAttributes& attributes) = 0;
  virtual void PlayEnterAnimation() = 0;
  virtual float TopHudScreenHeightRatio() = 0;
  virtual void SetupDebug(int32_t ping, const std::string& debug) = 0;
  virtual void HideSpecialPower() = 0;
};

class NullGameplayScores final : public IGameplayScoresView {
 public:
  void SetParent(engine::Transform&) override {}
  void Setup(const GameplayPlayersSetup&, engine::Camera*) override {}
  void SetupScore(const std::string&, const std::string&) override {}
  void SetupForfeitButton(Action) override {}
  void SetupSkipCallback(Action) override {}
  void UpdateLocalPlayerPowerBar(float) override {}
  void InstantlyUpdateLocalPlayerPowerBar(float) override {}
  void UpdateOpponentPowerBar(float) override {}
  void SetupSpecialPowerTrigger(bool, Action) override {}
  void UpdateSpecialPowerTrigger(bool, bool, bool) override {}
  void SetService(bool) override {}
  void ShowScores() override {}
  void HideScores() override {}
  void HideSkipButton() override {}
  void ShowTrophies() override {}
  void HideTrophies() override {}
  void ShowForfeit() override {}
  void HideForfeit() override {}
  void Show2ndServeMessage(bool) override {}
  void ShowMatchPointMessage(bool) override {}
  void ShowDeuceMessage() override {}
  void HideStringsHud() override {}
  front_end::IStaminaView& GetStaminaView() override;
  void OnScoreChangeEnd() override {}
  void SetupPlayerAttributes(const StringAttributes&) override {}
  void SetupOpponentAttributes(const StringAttributes&) override {}
  void PlayEnterAnimation() override {}
  float TopHudScreenHeightRatio() override { return 0.0f; }
  void SetupDebug(int32_t, const std::string&) override {}
  void HideSpecialPower() override {}

 private:
  // Why two in turn: two calls in a row answer distinct views, and a panel-less overlay asked every physics step
  // does not pile up views.
  NullStaminaView handedOut_[2];
  bool next_ = false;
};

// The stamina bar's glow: a two-colour gradient from the colour with alpha 0 to the colour, faded to a requested
// colour in animationTime and then, when asked, pulsing its alpha by alphaOscillationRange either way.
class GameplayScoresStaminaEffect final : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<front_end::CustomGradient> gradient;
  float alphaOscillationRange = 0.15f;
  float animationTime = 0.4f;

  // A colour of other red, green or blue than the one asked for last restarts the fade; another alpha changes
  // nothing. Compared with the request, not the colour shown, so a request repeated during its fade lets it run.
  void SetColor(engine::Color32 color, bool pulse);
  // Fades out (no pulse) when the gradient is on.
  void Off();
  engine::Color32 CurrentColor() const { return currentColor_; }

 protected:
  void Awake() override;

 private:
  void SetCurrentColor(engine::Color32 color);
  bool GradientEnabled() const;
  void StopRoutines();
  engine::Routine GoToColor(engine::Color32 color, bool pulse);
  engine::Routine Pulse(engine::Color32 color);

  engine::Color32 currentColor_{0, 0, 0, 0};
  std::optional<engine::Color32> requested_;  // none after Off
  engine::RoutineHandle goTo_;
  engine::RoutineHandle pulse_;
};

class GameplayStaminaBarView final : public engine::Component {
 public:
  static constexpr float mediumThreshold = 0.5f;
  static constexpr float handicappedThreshold = 0.25f;
  static constexpr engine::Color32 mediumStaminaEffect{255, 230, 116, 132};
  static constexpr engine::Color32 lowStaminaEffect{255, 79, 79, 132};
  static constexpr float kPulseSeconds = 0.7f;

  // ---- Template fields ----
  engine::Weak<ui::Image> _staminaImage;
  engine::Weak<ui::Slider> _staminaSlider;
  engine::Weak<ui::Slider> _sliderFollowThrough;
  engine::Weak<ui::Slider> _buffSlider;
  engine::Weak<ui::Slider> _buffSliderFollowThrough;
  engine::Weak<ui::Image> _buffImage;
  engine::Weak<engine::GameObject> _staminaIcon;
  engine::Weak<GameplayScoresStaminaEffect> _staminaEffect;
  engine::Weak<ui::ParticleSystem> _lowStaminaParticleSystem;
  float _followThroughSpeed = 5.0f;
  engine::Gradient _barColorGradient;

  void Setup(float maxStamina, float buffMultiplier, float rallyStamina);
  void SetStamina(float stamina);
  // The stamina and its follow-through only, without the buff.
  void UpdateStamina(float value);
  // The fill's colour from the gradient; the medium glow below 0.5, no glow from 0.5 up.
  void SetRegularEffect();
  // Below 0.25 the low glow and the low-stamina particles, which stop once the stamina is back up.
  void SetHandicappedEffect();
  float MaxWithoutBuf() const { return _maxStamina / _buffMultiplier; }
  float BuffValue() const { return _maxStamina - _maxStamina / _buffMultiplier; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float StaminaValue() const;
  void FollowThrough();
  GameplayScoresStaminaEffect* ActiveEffect() const;

  float _maxStamina = 0.0f;
  float _buffMultiplier = 0.0f;
  float _rallyStamina = 0.0f;
  ui::Tween pulseSequence;
};

class GameplaySpecialPowerBarView final : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::Slider> slider;
  engine::Weak<ui::Slider> sliderFollowThrough;

  void SetCooldownProgress(float progress);

 protected:
  void Awake() override { SetCooldownProgress(0.0f); }
};

// The trigger button: while charging, each physics step eases the radial fill toward the charge and shows the
// fully-charged button from 0.99 up.
class GameplaySpecialPowerButton final : public engine::Component {
 public:
  static constexpr float kFullyCharged = 0.99f;

  // ---- Template fields ----
  engine::Weak<ui::Image> emptyImage;
  engine::Weak<ui::Image> fillImage;
  engine::Weak<framework::widgets::AnimatedButton> fullyChargedButton;
  engine::Weak<ui::Image> queuedImage;
  float followThroughSpeed = 5.0f;
  float fillStartingOpacity = 0.3f;

  void SetProgress(float progress) { _targetProgress = progress; }
  void InstantlySetProgress(float progress);
  void SetChargingEnabled(bool enabled) { _chargingEnabled = enabled; }
  bool ChargingEnabled() const { return _chargingEnabled; }
  void ShowQueued();
  void Hide();

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  void ShowImages(bool empty, bool fill, bool charged, bool queued);

  float _targetProgress = 0.0f;
  bool _chargingEnabled = true;
};

class LowStaminaVisual final : public engine::Component {
 public:
  static constexpr float kMinRate = 5.0f;
  static constexpr float kMaxRate = 8.0f;
  engine::Weak<ui::ParticleSystem> _particleSystem;

  void ShowLowStaminaEffect(float currentValue, float maxValue);
  void HideLowStaminaEffect() { GetGameObject().SetActive(false); }
};

// One string attribute row under a side's string panel: the attribute's icon, and its upper-cased name when asked.
class StringAttributeRowView final : public engine::Component {
 public:
  engine::Weak<ui::Image> _icon;
  engine::Weak<ui::Text> _name;

  void SetupAttribute(const assets::ItemAttributeData& attribute, bool displayName, bool displayTier);
};

class GameplayScoresView final : public engine::Component, public IGameplayScoresView, public front_end::IStaminaView {
 public:
  static constexpr int32_t kGreenPingMax = 99;
  static constexpr int32_t kYellowPingMax = 199;
  static constexpr engine::Color kPingGreen{0.0f, 1.0f, 0.0f, 1.0f};
  static constexpr engine::Color kPingYellow{1.0f, 0.92f, 0.016f, 1.0f};
  static constexpr engine::Color kPingRed{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr const char* kSecondServeKey = "referee_message_2ndserve";
  static constexpr const char* kMatchPointKey = "match_point_text";
  static constexpr const char* kDeuceKey = "deuce_text";
  static constexpr const char* kMatchPointTrigger = "MatchPoint";

  // One side's template fields.
  struct Side {
    engine::Weak<ui::Text> score;
    engine::Weak<ui::Text> name;
    engine::Weak<ui::Text> trophies;
    engine::Weak<engine::GameObject> serveDot;
    engine::Weak<GameplayStaminaBarView> staminaBar;
    engine::Weak<GameplaySpecialPowerBarView> specialPowerBar;
    engine::Weak<engine::GameObject> scoreContainer;
    engine::Weak<front_end::CustomGradient> nameBackgroundGradient;
    engine::Weak<engine::GameObject> trophiesContainer;
    engine::Weak<engine::GameObject> stringContainer;
    engine::Weak<engine::GameObject> stringAttributes;
    engine::Weak<ui::Image> stringImage;
    engine::Weak<ui::Text> stringName;
    engine::Weak<front_end::CustomGradient> stringGradient;
    engine::Weak<framework::effects::FxActionPlayer> stringEnter;
    engine::Weak<framework::effects::FxActionPlayer> stringText;
    std::vector<engine::Weak<StringAttributeRowView>> attributeRows;
  };

  // ---- Template fields ----
  Side _player;
  Side _opponent;
  engine::Weak<engine::GameObject> _skipButton;
  engine::Weak<engine::GameObject> _forfeitButton;
  engine::Weak<GameplaySpecialPowerButton> _specialPowerButton;
  // The referee message: its text, shown by its effect player.
  engine::Weak<ui::Text> _refereeMessageText;
  engine::Weak<framework::effects::FxActionPlayer> _refereeMessageVfx;
  engine::Gradient _playerMatchPointGradientColor;
  engine::Gradient _opponentMatchPointGradientColor;
  engine::Gradient _deuceGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _matchPointGradient;
  engine::Weak<ui::Animator> _matchPointAnimator;
  engine::Weak<ui::Text> _matchPointText;
  // The world template of one attribute row (a StringAttributeRowView).
  std::string _attributeRowTemplate;
  engine::Weak<ui::Text> _textPing;
  engine::Weak<ui::Image> _imgPing;
  float _attributeAnimationLenght = 300.0f;
  float _attributeAnimationDuration = 3.0f;
  float _attributeAnimationDelay = 0.2f;

  // Texts show their keys without one. REQUIRES: `texts` outlives the panel.
  void SetLocalization(metagame::IMetagameLocalization* texts) { _texts = texts; }
  void SetEnableView(bool enableView) { _enableView = enableView; }

  // ---- IGameplayScoresView ----
  void SetParent(engine::Transform& parent) override;
  void Setup(const GameplayPlayersSetup& players, engine::Camera* uiCamera) override;
  void SetupScore(const std::string& homeScore, const std::string& visitorScore) override;
  void SetupForfeitButton(Action callback) override;
  void SetupSkipCallback(Action callback) override;
  void UpdateLocalPlayerPowerBar(float progress) override;
  void InstantlyUpdateLocalPlayerPowerBar(float progress) override;
  void UpdateOpponentPowerBar(float progress) override;
  void SetupSpecialPowerTrigger(bool enabled, Action callback) override;
  void UpdateSpecialPowerTrigger(bool isCharged, bool isQueued, bool isActive) override;
  void SetService(bool isHome) override;
  void ShowScores() override;
  void HideScores() override;
  void HideSkipButton() override;
  void ShowTrophies() override;
  void HideTrophies() override;
  void ShowForfeit() override;
  void HideForfeit() override;
  void Show2ndServeMessage(bool fromPlayer) override;
  void ShowMatchPointMessage(bool fromPlayer) override;
  void ShowDeuceMessage() override;
  void HideStringsHud() override;
  front_end::IStaminaView& GetStaminaView() override { return *this; }
  void OnScoreChangeEnd() override;
  void SetupPlayerAttributes(const StringAttributes& attributes) override;
  void SetupOpponentAttributes(const StringAttributes& attributes) override;
  void PlayEnterAnimation() override;
  float TopHudScreenHeightRatio() override;
  void SetupDebug(int32_t ping, const std::string& debug) override;
  void HideSpecialPower() override;

  void AnnounceMessage(const std::string& message);
  void DismissAttributes();
  const engine::Gradient& GetPlayerMatchPointGradientColor() const;
  const engine::Gradient& GetOpponentMatchPointGradientColor() const;

  // ---- Button handlers ----
  void OnForfeit();
  void OnSkip();
  void SpecialPowerPressEvent();

  // ---- IStaminaView ----
  void SetupHome(float maxStamina, float buffMultiplier, float rallyStamina) override;
  void SetHomeStamina(float stamina) override;
  void SetHomeHandicap() override;
  void SetupAway(float maxStamina, float buffMultiplier, float rallyStamina) override;
  void SetAwayStamina(float stamina) override;
  void SetAwayHandicap() override;
  void SetVisible(bool visible) override;

 private:
  void SetupSide(Side& side, const std::string& name, int32_t trophies, const std::optional<engine::Sprite>& icon,
                 const std::string& stringName, engine::Color color0, engine::Color color1);
  void SetupAttributes(Side& side, const StringAttributes& attributes);
  void SlideAttributes(bool entering);
  void SetStringPanelsActive(bool active);
  std::string Localized(const char* key);

  metagame::IMetagameLocalization* _texts = nullptr;
  Action _OnForfeitCallback;
  Action _OnSkipCallback;
  Action SpecialPowerPressed;
  bool _enableView = true;
  bool _enableSpecialPowerTrigger = false;
  bool _isSpecialPowerCharged = false;
  bool _shouldAnnounceMatchPoint = false;
  bool _stringsHide = false;
  bool _swapPlayersColors = false;
  engine::Weak<engine::Camera> _uiCamera;
};

}  // namespace match_flow
