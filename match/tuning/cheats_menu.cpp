/*
 * Implements the store's property accessors, its change notification and the attachment of debug
 * hooks. The property list is expanded through macros into getters that read the preferences and
 * setters that save first and notify afterwards, so a listener that reads the property back
 * already sees the new value. Hand-written accessors cover values that are one component of a
 * stored vector, a product of two settings, or held in memory. Hooks are subscriptions to the
 * typed events, kept in maps keyed by the hooked object's address, so erasing an entry is what
 * detaches the object.
 */
#include "match/tuning/cheats_menu.h"

namespace tuning {

CheatsMenu::CheatsMenu(engine::Preferences& prefs, const UIUtils& ui) : prefs_(prefs), ui_(ui) {}

// ---- Properties that read and write one key of their own type.

#define DP_TUNING_PROPERTY(Type, Name, Key, Group)       \
  Type CheatsMenu::Name() const { return prefs_.Key(); } \
  void CheatsMenu::Set##Name(Type value) {               \
    prefs_.Set##Key(value);                              \
    OnPropertyChanged(#Name);                            \
  }
// Notify deduces its argument type from both the event and the value, so the Type in a row must be
// exactly the event's argument type or the row does not compile.
#define DP_TUNING_EVENT_PROPERTY(Type, Name, Key, Group, Event) \
  Type CheatsMenu::Name() const { return prefs_.Key(); }        \
  void CheatsMenu::Set##Name(Type value) {                      \
    prefs_.Set##Key(value);                                     \
    Notify(Event(), value, #Name);                              \
  }
// The event carries the selected mode read back from the preferences, not the value just written,
// so listeners get the mode in force whichever row of this kind was set.
#define DP_TUNING_INPUT_MODE_PROPERTY(Type, Name, Key, Group)         \
  Type CheatsMenu::Name() const { return prefs_.Key(); }              \
  void CheatsMenu::Set##Name(Type value) {                            \
    prefs_.Set##Key(value);                                           \
    Notify(NewInputModeChanged(), prefs_.SelectedInputMode(), #Name); \
  }
// Custom and read-only rows expand to nothing because their bodies are written by hand below. The
// macros must still be defined, or the included list would not compile.
#define DP_TUNING_CUSTOM_PROPERTY(Type, Name, Group)
#define DP_TUNING_READONLY_PROPERTY(Type, Name, Group)
#include "match/tuning/cheats_menu_properties.inc"
#undef DP_TUNING_PROPERTY
#undef DP_TUNING_EVENT_PROPERTY
#undef DP_TUNING_INPUT_MODE_PROPERTY
#undef DP_TUNING_CUSTOM_PROPERTY
#undef DP_TUNING_READONLY_PROPERTY

// ---- Hand-written properties.

float CheatsMenu::Stamina() const { return stamina_; }
// Raises PropertyChanged only. Listeners of OnStaminaUpdated hear nothing until UpdateStamina is
// called.
void CheatsMenu::SetStamina(float value) {
  stamina_ = value;
  OnPropertyChanged("Stamina");
}

// These four return the stored coordinates, not the converted ones that the position events carry.
float CheatsMenu::JumpButtonX() const { return prefs_.JumpButtonPosition().x; }
float CheatsMenu::JumpButtonY() const { return prefs_.JumpButtonPosition().y; }
float CheatsMenu::DashButtonX() const { return prefs_.DashButtonPosition().x; }
float CheatsMenu::DashButtonY() const { return prefs_.DashButtonPosition().y; }

// Shared body of the four button setters. The preferences hold a whole vector, so one component is
// changed by reading the vector, replacing that component and writing it back, which keeps the
// other two. The member pointers choose the key and the component.
void CheatsMenu::SetButtonComponent(Vector3 (CheatsPreferences::*get)() const, void (CheatsPreferences::*set)(Vector3),
                                    float Vector3::*component, float value, core::Event<Vector3>& event,
                                    std::string_view property_name) {
  Vector3 position = (prefs_.*get)();
  position.*component = value;
  (prefs_.*set)(position);
  // The position is read back and converted before it is raised, while the property name is that
  // of the single component, such as "JumpButtonX".
  Notify(event, ui_.TransformScreenCoordinates((prefs_.*get)()), property_name);
}
// Moving a button on both axes takes two calls and raises two events. The first event carries the
// new x with the old y.
void CheatsMenu::SetJumpButtonX(float value) {
  SetButtonComponent(&CheatsPreferences::JumpButtonPosition, &CheatsPreferences::SetJumpButtonPosition, &Vector3::x,
                     value, jump_button_position_changed_, "JumpButtonX");
}
void CheatsMenu::SetJumpButtonY(float value) {
  SetButtonComponent(&CheatsPreferences::JumpButtonPosition, &CheatsPreferences::SetJumpButtonPosition, &Vector3::y,
                     value, jump_button_position_changed_, "JumpButtonY");
}
void CheatsMenu::SetDashButtonX(float value) {
  SetButtonComponent(&CheatsPreferences::DashButtonPosition, &CheatsPreferences::SetDashButtonPosition, &Vector3::x,
                     value, dash_button_position_changed_, "DashButtonX");
}
void CheatsMenu::SetDashButtonY(float value) {
  SetButtonComponent(&CheatsPreferences::DashButtonPosition, &CheatsPreferences::SetDashButtonPosition, &Vector3::y,
                     value, dash_button_position_changed_, "DashButtonY");
}

float CheatsMenu::JoystickScale() const { return prefs_.JoystickScale().x; }
// One number sets both axes, so a stored scale whose x and y differ becomes uniform on the first
// write here.
void CheatsMenu::SetJoystickScale(float value) {
  const Vector2 scale{value, value};
  prefs_.SetJoystickScale(scale);
  Notify(joystick_scale_changed_, scale, "JoystickScale");
}

std::string CheatsMenu::CurrentArena() const { return prefs_.Arena(); }
float CheatsMenu::NonInflatedStepDuration() const { return prefs_.StepDuration(); }
// Computed at each read, so it follows changes to either setting: a step of 0.01666 with a
// TimeShrink of 0.5 gives 0.00833.
float CheatsMenu::InflatedStepDuration() const { return prefs_.StepDuration() * prefs_.TimeShrink(); }

// ---- Switch events and notification.

void CheatsMenu::EnableBigHead() { big_head_enabled_.Raise(); }
void CheatsMenu::DisableBigHead() { big_head_disabled_.Raise(); }
void CheatsMenu::EnableBigFoot() { big_foot_enabled_.Raise(); }
void CheatsMenu::DisableBigFoot() { big_foot_disabled_.Raise(); }
void CheatsMenu::EnableBigHands() { big_hands_enabled_.Raise(); }
void CheatsMenu::DisableBigHands() { big_hands_disabled_.Raise(); }
void CheatsMenu::UpdateStamina() { on_stamina_updated_.Raise(stamina_); }

void CheatsMenu::OnPropertyChanged(std::string_view property_name) { property_changed_.Raise(*this, property_name); }

// ---- Debug hooks.

void CheatsMenu::InjectHooks(IPlayerHooks& player) {
  // Creates the list on the first call. Injecting the same player again appends a second set of
  // subscriptions under the same key, and one RemoveHooks drops both. The callbacks hold a
  // reference to the player, so its hooks must be removed before it is destroyed.
  Subscriptions& hooks = player_hooks_[&player];
  hooks.push_back(on_character_scale_changed_.Subscribe([&player](float s) { player.SetCharacterScale(s); }));
  hooks.push_back(on_show_fetch_range_changed_.Subscribe([&player](bool on) { player.SetFetchRangeShown(on); }));
  hooks.push_back(big_head_enabled_.Subscribe([&player] { player.EnableBigHead(); }));
  hooks.push_back(big_head_disabled_.Subscribe([&player] { player.DisableBigHead(); }));
  hooks.push_back(big_hands_enabled_.Subscribe([&player] { player.EnableBigHands(); }));
  hooks.push_back(big_hands_disabled_.Subscribe([&player] { player.DisableBigHands(); }));
  hooks.push_back(big_foot_enabled_.Subscribe([&player] { player.EnableBigFoot(); }));
  hooks.push_back(big_foot_disabled_.Subscribe([&player] { player.DisableBigFoot(); }));
}

void CheatsMenu::InjectHooks(IManagerHooks& manager) {
  // The joystick has its own map and key because it is a separate object that the manager may not
  // have.
  if (IJoystickHooks* joystick = manager.Joystick()) {
    // The pointer is captured by value: it is a local variable, and a reference to it would dangle
    // once this block ends.
    joystick_hooks_[joystick].push_back(
        joystick_scale_changed_.Subscribe([joystick](Vector2 scale) { joystick->SetScale(scale); }));
  }
  Subscriptions& hooks = manager_hooks_[&manager];
  hooks.push_back(trajectory_preview_changed_.Subscribe([&manager](bool on) { manager.SetTrajectoryPreviewOn(on); }));
  // The flag is passed on unchanged, so turning dash swipe on hides the dash button.
  hooks.push_back(dash_swipe_changed_.Subscribe([&manager](bool on) { manager.SetDashButtonHidden(on); }));
  hooks.push_back(dash_button_position_changed_.Subscribe([&manager](Vector3 p) { manager.SetDashButtonPosition(p); }));
  hooks.push_back(dash_button_scale_changed_.Subscribe([&manager](float s) { manager.SetDashButtonScale(s); }));
  hooks.push_back(jump_button_position_changed_.Subscribe([&manager](Vector3 p) { manager.SetJumpButtonPosition(p); }));
  hooks.push_back(jump_button_scale_changed_.Subscribe([&manager](float s) { manager.SetJumpButtonScale(s); }));
  hooks.push_back(new_input_mode_changed_.Subscribe([&manager](NewInputPresets m) { manager.SetNewInputMode(m); }));
}

void CheatsMenu::InjectHooks(IBallHooks& ball) {
  ball_hooks_[&ball].push_back(
      ball_virtual_radius_changed_.Subscribe([&ball](float radius) { ball.SetBallVirtualRadius(radius); }));
}

void CheatsMenu::RemoveHooks(IPlayerHooks& player) { player_hooks_.erase(&player); }

void CheatsMenu::RemoveHooks(IManagerHooks& manager) {
  // The entry is found through the joystick the manager reports now, so this must run while it
  // still reports the one it had at injection.
  if (IJoystickHooks* joystick = manager.Joystick()) joystick_hooks_.erase(joystick);
  manager_hooks_.erase(&manager);
}

void CheatsMenu::RemoveHooks(IBallHooks& ball) { ball_hooks_.erase(&ball); }

}  // namespace tuning
