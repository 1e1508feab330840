#pragma once

// CheatsMenu is the tuning store: every value that tunes a match, offered as
// typed properties over CheatsPreferences. Each getter reads the stored
// settings at every call and nothing is cached, so a write by the debug
// panel, a preset or the match host is seen by the next read anywhere. A
// property write stores and saves the value, then raises the property's typed
// change event (when it has one), then PropertyChanged with the property's
// own name. Writes made through Preferences() directly raise nothing.
//
// The set-up steps force every catalogued key to its production value:
// LoadSettings writes the production values, EnforceProductionSettings adds
// the release switches on top; the front end runs the latter at app start and
// at each match creation. One store per world; it must outlive every object
// that injected hooks into it. Frame-loop only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/event.h"
#include "match/tuning/cheats_preferences.h"
#include "match/tuning/debug_hooks.h"
#include "match/tuning/tuning_types.h"
#include "match/tuning/ui_utils.h"
#include "platform/engine/preferences.h"

namespace tuning {

class CheatsMenu {
 public:
  using DashInputType = tuning::DashInputType;
  using DashSwipeMultiplierType = tuning::DashSwipeMultiplierType;
  using InputDType = tuning::InputDType;

  // One entry of the arena table: its name, its pitch size and the operations
  // that write its bounds and force-load it.
  struct ArenaEntry {
    std::string_view name;
    int32_t size;
    void (CheatsMenu::*load_bounds)();
    void (CheatsMenu::*force_load)();
  };

  // Replaces the current scenes with the named one.
  using SceneLoader = std::function<void(const std::string& scene_name)>;

  // `prefs` and `ui` must outlive the store.
  CheatsMenu(engine::Preferences& prefs, const UIUtils& ui);
  CheatsMenu(const CheatsMenu&) = delete;
  CheatsMenu& operator=(const CheatsMenu&) = delete;

  CheatsPreferences& Preferences() { return prefs_; }
  const CheatsPreferences& Preferences() const { return prefs_; }

  // The arena table; its first entry is the fallback of every lookup.
  static std::span<const ArenaEntry> Arenas();
  // Used by ForceLoadArena(name); without one no scene is loaded.
  void SetSceneLoader(SceneLoader loader) { scene_loader_ = std::move(loader); }

  // ---- Properties: for each row of cheats_menu_properties.inc,
  //   T Name() const;  and, unless read-only,  void SetName(T value);
  // The hand-written ones: JumpButtonX/Y and DashButtonX/Y are components of
  // "JumpButtonPosition" and "DashButtonPosition"; JoystickScale reads x of
  // "JoystickScale" and writes (v, v); CurrentArena reads "Arena";
  // NonInflatedStepDuration is "StepDuration"; InflatedStepDuration is
  // "StepDuration" x "TimeShrink"; Stamina is in memory only (1 at first).
#define DP_TUNING_PROPERTY(Type, Name, Key, Group) \
  Type Name() const;                               \
  void Set##Name(Type value);
#define DP_TUNING_EVENT_PROPERTY(Type, Name, Key, Group, Event) DP_TUNING_PROPERTY(Type, Name, Key, Group)
#define DP_TUNING_INPUT_MODE_PROPERTY DP_TUNING_PROPERTY
#define DP_TUNING_CUSTOM_PROPERTY(Type, Name, Group) DP_TUNING_PROPERTY(Type, Name, , Group)
#define DP_TUNING_READONLY_PROPERTY(Type, Name, Group) Type Name() const;
#include "match/tuning/cheats_menu_properties.inc"
#undef DP_TUNING_PROPERTY
#undef DP_TUNING_EVENT_PROPERTY
#undef DP_TUNING_INPUT_MODE_PROPERTY
#undef DP_TUNING_CUSTOM_PROPERTY
#undef DP_TUNING_READONLY_PROPERTY

  // ---- Set-up.
  // Once per store: runs LoadSettings unless "LoadedDefaults" reads true.
  void InitializeCheats(bool unused);
  void LoadDefaults();
  void LoadDefaultValues();
  // Writes every production value in the fixed step order, ending with
  // "LoadedDefaults" true.
  void LoadSettings();
  // LoadSettings, then the release switches.
  void EnforceProductionSettings();
  void SetupStaminaConfiguration();
  void SetupWinConditionConfiguration();
  void SetupInputSystem();
  void SetupPlayerMovement();
  void SetupImprecision();
  void SetupQuickShot();
  void SetupSpecialPowerShot();
  void SetupGameplayStats();

  // ---- Arena and camera.
  void LoadArenaSize40Bounds();
  void LoadArenaSize25Bounds();
  // Runs the load-bounds (or force-load) operation of the arena entry named
  // by "Arena", or of the first entry when none carries that name.
  void LoadBounds();
  void ForceLoadArena();
  // Writes "Arena" and loads the scene "MainMenu".
  void ForceLoadArena(const std::string& arena_name);
  void Arena40();
  void LoadDefaultCamera();
  void LoadCameraForReducedArena();
  void CamDef_BehindGoal();
  void CamAtk_BehindGoal();
  void CamDef_BehindGoalReducedArena();
  void CamAtk_BehindGoalReducedArena();
  void CamDef_EqualsAttack();
  void CamAtk_Old();

  // ---- Presets (written through the properties, so each raises its events).
  void WinConditionMaxDuration();
  void WinConditionChessTimerOrGoals();
  void ABTest_InputA();
  void ABTest_InputB();
  void ABTest_InputC();
  void ABTest_InputD();
  void LoadMinOverrides();
  void LoadMaxOverrides();
  // Multiplies the six imprecision values by `percentage`, written directly.
  void ReduceImprecisionByPercentage(float percentage);

  // ---- Switch events: each raises the event of the same name; nothing is stored.
  void EnableBigHead();
  void DisableBigHead();
  void EnableBigFoot();
  void DisableBigFoot();
  void EnableBigHands();
  void DisableBigHands();
  // Raises OnStaminaUpdated with Stamina().
  void UpdateStamina();

  // ---- Notification: listeners get (the store, the property's name).
  void OnPropertyChanged(std::string_view property_name);
  core::Event<CheatsMenu&, std::string_view>& PropertyChanged() { return property_changed_; }

  // ---- Typed change events.
  core::Event<float>& OnStaminaUpdated() { return on_stamina_updated_; }
  core::Event<float>& BallVirtualRadiusChanged() { return ball_virtual_radius_changed_; }
  core::Event<float>& OnCharacterScaleChanged() { return on_character_scale_changed_; }
  core::Event<bool>& OnShowFetchRangeChanged() { return on_show_fetch_range_changed_; }
  core::Event<bool>& TrajectoryPreviewChanged() { return trajectory_preview_changed_; }
  core::Event<Vector2>& JoystickScaleChanged() { return joystick_scale_changed_; }
  // Button positions in canvas units.
  core::Event<Vector3>& JumpButtonPositionChanged() { return jump_button_position_changed_; }
  core::Event<float>& JumpButtonScaleChanged() { return jump_button_scale_changed_; }
  core::Event<bool>& DashSwipeChanged() { return dash_swipe_changed_; }
  core::Event<Vector3>& DashButtonPositionChanged() { return dash_button_position_changed_; }
  core::Event<float>& DashButtonScaleChanged() { return dash_button_scale_changed_; }
  // The stored selected mode, read back after the write.
  core::Event<NewInputPresets>& NewInputModeChanged() { return new_input_mode_changed_; }
  core::Event<>& BigHeadEnabled() { return big_head_enabled_; }
  core::Event<>& BigHeadDisabled() { return big_head_disabled_; }
  core::Event<>& BigFootEnabled() { return big_foot_enabled_; }
  core::Event<>& BigFootDisabled() { return big_foot_disabled_; }
  core::Event<>& BigHandsEnabled() { return big_hands_enabled_; }
  core::Event<>& BigHandsDisabled() { return big_hands_disabled_; }

  // ---- Debug hooks. InjectHooks attaches the object's operations to the
  // typed events; RemoveHooks with the same object detaches them (an object
  // that attached nothing changes nothing). The manager's joystick is
  // attached and detached only while the manager reports one.
  void InjectHooks(IPlayerHooks& player);
  void InjectHooks(IManagerHooks& manager);
  void InjectHooks(IBallHooks& ball);
  void RemoveHooks(IPlayerHooks& player);
  void RemoveHooks(IManagerHooks& manager);
  void RemoveHooks(IBallHooks& ball);

 private:
  using Subscriptions = std::vector<core::Subscription>;

  template <typename Arg>
  void Notify(core::Event<Arg>& event, Arg value, std::string_view property_name) {
    event.Raise(value);
    OnPropertyChanged(property_name);
  }
  void SetButtonComponent(Vector3 (CheatsPreferences::*get)() const, void (CheatsPreferences::*set)(Vector3),
                          float Vector3::*component, float value, core::Event<Vector3>& event,
                          std::string_view property_name);
  void WriteArenaBounds(float end_line_z);
  void UpdateCameraValues(std::string_view preset_name);
  const ArenaEntry& StoredArenaEntry() const;

  // Fixed after construction.
  CheatsPreferences prefs_;
  const UIUtils& ui_;
  SceneLoader scene_loader_;

  // Frame-loop state.
  bool initialized_ = false;
  float stamina_ = 1.0f;
  core::Event<CheatsMenu&, std::string_view> property_changed_;
  core::Event<float> on_stamina_updated_;
  core::Event<float> ball_virtual_radius_changed_;
  core::Event<float> on_character_scale_changed_;
  core::Event<bool> on_show_fetch_range_changed_;
  core::Event<bool> trajectory_preview_changed_;
  core::Event<Vector2> joystick_scale_changed_;
  core::Event<Vector3> jump_button_position_changed_;
  core::Event<float> jump_button_scale_changed_;
  core::Event<bool> dash_swipe_changed_;
  core::Event<Vector3> dash_button_position_changed_;
  core::Event<float> dash_button_scale_changed_;
  core::Event<NewInputPresets> new_input_mode_changed_;
  core::Event<> big_head_enabled_;
  core::Event<> big_head_disabled_;
  core::Event<> big_foot_enabled_;
  core::Event<> big_foot_disabled_;
  core::Event<> big_hands_enabled_;
  core::Event<> big_hands_disabled_;
  std::unordered_map<const IPlayerHooks*, Subscriptions> player_hooks_;
  std::unordered_map<const IManagerHooks*, Subscriptions> manager_hooks_;
  std::unordered_map<const IJoystickHooks*, Subscriptions> joystick_hooks_;
  std::unordered_map<const IBallHooks*, Subscriptions> ball_hooks_;
};

}  // namespace tuning
