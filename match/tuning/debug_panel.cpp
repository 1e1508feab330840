/*
 * Builds two constant tables that let a debug panel read, write and run parts of CheatsMenu by
 * name. The row table is expanded from the property list in cheats_menu_properties.inc, and
 * templates pick the type tag, the choices and the value conversions for each property's type.
 * Ranges and display names come from two small side tables, matched by property name. A panel
 * finds a row or action, then calls through its function pointer or member pointer on the menu it
 * passes in, so no menu state is kept here. The spans and pointers handed out refer to static
 * storage and stay valid while the program runs.
 */
#include "match/tuning/debug_panel.h"

#include <array>
#include <type_traits>

namespace tuning {

namespace {

// Pairs a property name with its advised range, kept apart because the property list carries no
// ranges.
struct RangeEntry {
  std::string_view name;
  PanelRange range;
};
// The names must be spelled as in the property list. An entry that matches no property still
// compiles and has no effect.
constexpr RangeEntry kRanges[] = {
    {"StaminaSpentPerKick", {0.0f, 1.0f}},
    {"StaminaSpentPerDash", {0.0f, 1.0f}},
    {"JumpStaminaConsumption", {0.0f, 1.0f}},
    {"VolderStaminaThreshold", {0.0f, 1.0f}},
    {"VolderStaminaVelocityHandicap", {0.0f, 1.0f}},
    {"VolderStaminaPercentualDecrementPerSecond", {0.0f, 1.0f}},
    {"VolderStaminaRecoveryPercentage", {0.0f, 1.0f}},
    {"PowerUpProbability", {0.0f, 1.0f}},
    {"KickDuration", {0.0f, 5.0f}},
    {"CharacterScale", {0.1f, 1.5f}},
};

struct DisplayNameEntry {
  std::string_view name;
  std::string_view display_name;
};
// Labels for properties whose own name reads badly on a panel. As with kRanges, a name that
// matches no property is silently ignored.
constexpr DisplayNameEntry kDisplayNames[] = {
    {"ImprecisionSizeIncrementPerVelocityUnit", "Velocity Influence"},
    {"ImprecisionSizeIncrementPerDistanceUnit", "Distance Influence"},
    {"ImprecisionSizeIncrementPerCurveUnit", "Curve Influence"},
    {"ImprecisionMinCurve", "Min Curve Influence"},
};

// Scans for an exact name: "KickDuration" gives {0, 5}, while "Goals" has no entry and gives
// nullopt, so its row has no range.
constexpr std::optional<PanelRange> RangeOf(std::string_view name) {
  for (const RangeEntry& entry : kRanges) {
    if (entry.name == name) return entry.range;
  }
  return std::nullopt;
}

// Returns an empty view when there is no entry, which tells the panel to show the property's own
// name.
constexpr std::string_view DisplayNameOf(std::string_view name) {
  for (const DisplayNameEntry& entry : kDisplayNames) {
    if (entry.name == name) return entry.display_name;
  }
  return {};
}

// Chooses the name list at compile time from the property's type. A name's position must equal its
// enumerator's numeric value, because the panel exchanges only that number. The arrays are static
// so that the returned span outlives the call.
template <typename T>
std::span<const std::string_view> ChoicesOf() {
  if constexpr (std::is_same_v<T, NewInputPresets>) {
    static constexpr std::string_view kNames[] = {"ModeA", "ModeB", "ModeC", "ModeD"};
    return kNames;
  } else if constexpr (std::is_same_v<T, DashInputType>) {
    static constexpr std::string_view kNames[] = {"Swipe", "Touch"};
    return kNames;
  } else if constexpr (std::is_same_v<T, DashSwipeMultiplierType>) {
    static constexpr std::string_view kNames[] = {"Length", "Duration"};
    return kNames;
  } else if constexpr (std::is_same_v<T, InputDType>) {
    static constexpr std::string_view kNames[] = {"Version1", "Version2"};
    return kNames;
  } else if constexpr (std::is_same_v<T, BotDifficulty>) {
    // Position matters here too: "None" is 0 and "HardHigh" is 7, the number stored for
    // BotDifficulty::HardHigh.
    static constexpr std::string_view kNames[] = {"None",        "Onboarding",  "VeryEasy", "Easy",
                                                  "NormalLow",   "NormalHigh",  "HardLow",  "HardHigh",
                                                  "VeryHardLow", "VeryHardHigh"};
    return kNames;
  } else {
    // Non-enumerations have no choices. An enumeration without a branch of its own also ends here,
    // and its row then offers no names.
    return {};
  }
}

// PanelValue has no enumeration alternatives, so an enumerator travels as int32_t. Any other value
// keeps its own type, which selects the matching alternative.
template <typename T>
PanelValue ToPanel(T value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<int32_t>(value);
  } else {
    return value;
  }
}

// The inverse of ToPanel. std::get throws std::bad_variant_access unless exactly the expected
// alternative is held: 3.0f for an enumeration row throws and is not converted. The number itself
// is not checked against the enumerators.
template <typename T>
T FromPanel(const PanelValue& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(std::get<int32_t>(value));
  } else {
    return std::get<T>(value);
  }
}

// Builds one PanelRow. The same Name token gives the text, the side-table lookups and the getter
// call, so they can't drift apart. The getter captures nothing, which is what lets it convert to
// the plain function pointer in PanelRow.
#define DP_TUNING_ROW(Type, Name, Group, Setter)                              \
  PanelRow{#Name,                                                             \
           Group,                                                             \
           DisplayNameOf(#Name),                                              \
           RangeOf(#Name),                                                    \
           ValueTypeOf<Type>(),                                               \
           ChoicesOf<Type>(),                                                 \
           [](const CheatsMenu& menu) { return ToPanel<Type>(menu.Name()); }, \
           Setter},
// A setter for one property. FromPanel runs before the menu is called, so a value of the wrong
// type throws with the menu unchanged.
#define DP_TUNING_SETTER(Type, Name) \
  [](CheatsMenu& menu, const PanelValue& value) { menu.Set##Name(FromPanel<Type>(value)); }

// Each kind of property in the list becomes a row, in list order. Key and Event play no part here,
// and a custom property passes an empty Key. Read-only properties get a null setter. ChoicesOf is
// not constexpr, so this table can't be either, unlike kActions.
const PanelRow kRows[] = {
#define DP_TUNING_PROPERTY(Type, Name, Key, Group) DP_TUNING_ROW(Type, Name, Group, DP_TUNING_SETTER(Type, Name))
#define DP_TUNING_EVENT_PROPERTY(Type, Name, Key, Group, Event) DP_TUNING_PROPERTY(Type, Name, Key, Group)
#define DP_TUNING_INPUT_MODE_PROPERTY DP_TUNING_PROPERTY
#define DP_TUNING_CUSTOM_PROPERTY(Type, Name, Group) DP_TUNING_PROPERTY(Type, Name, , Group)
#define DP_TUNING_READONLY_PROPERTY(Type, Name, Group) DP_TUNING_ROW(Type, Name, Group, nullptr)
#include "match/tuning/cheats_menu_properties.inc"
#undef DP_TUNING_PROPERTY
#undef DP_TUNING_EVENT_PROPERTY
#undef DP_TUNING_INPUT_MODE_PROPERTY
#undef DP_TUNING_CUSTOM_PROPERTY
#undef DP_TUNING_READONLY_PROPERTY
};

#undef DP_TUNING_ROW
#undef DP_TUNING_SETTER

// ForceLoadArena is overloaded; the panel runs the form without argument.
constexpr void (CheatsMenu::*kForceLoadStoredArena)() = &CheatsMenu::ForceLoadArena;

// Written by hand, unlike the rows: a new CheatsMenu operation reaches the panel only when it is
// added here. debug_panel_test.cpp compares the names and their order with its own list, so both
// change together.
constexpr PanelAction kActions[] = {
    {"CamDef_BehindGoal", "Camera - Defense", &CheatsMenu::CamDef_BehindGoal},
    {"CamDef_BehindGoalReducedArena", "Camera - Defense", &CheatsMenu::CamDef_BehindGoalReducedArena},
    {"CamDef_EqualsAttack", "Camera - Defense", &CheatsMenu::CamDef_EqualsAttack},
    {"CamAtk_BehindGoal", "Camera - Atk", &CheatsMenu::CamAtk_BehindGoal},
    {"CamAtk_BehindGoalReducedArena", "Camera - Atk", &CheatsMenu::CamAtk_BehindGoalReducedArena},
    {"CamAtk_Old", "Camera - Atk", &CheatsMenu::CamAtk_Old},
    {"Arena40", "Profiles - Arena Style", &CheatsMenu::Arena40},
    {"ForceLoadArena", "Profiles - Arena Style", kForceLoadStoredArena},
    {"WinConditionMaxDuration", "Profiles - Win Condition", &CheatsMenu::WinConditionMaxDuration},
    {"WinConditionChessTimerOrGoals", "Profiles - Win Condition", &CheatsMenu::WinConditionChessTimerOrGoals},
    {"ABTest_InputA", "ABTest - Input", &CheatsMenu::ABTest_InputA},
    {"ABTest_InputB", "ABTest - Input", &CheatsMenu::ABTest_InputB},
    {"ABTest_InputC", "ABTest - Input", &CheatsMenu::ABTest_InputC},
    {"ABTest_InputD", "ABTest - Input", &CheatsMenu::ABTest_InputD},
    {"EnableBigHead", "Misc", &CheatsMenu::EnableBigHead},
    {"DisableBigHead", "Misc", &CheatsMenu::DisableBigHead},
    {"EnableBigFoot", "Misc", &CheatsMenu::EnableBigFoot},
    {"DisableBigFoot", "Misc", &CheatsMenu::DisableBigFoot},
    {"EnableBigHands", "Misc", &CheatsMenu::EnableBigHands},
    {"DisableBigHands", "Misc", &CheatsMenu::DisableBigHands},
    {"LoadMinOverrides", "Gameplay Stats Overrider", &CheatsMenu::LoadMinOverrides},
    {"LoadMaxOverrides", "Gameplay Stats Overrider", &CheatsMenu::LoadMaxOverrides},
    {"LoadDefaultValues", "", &CheatsMenu::LoadDefaultValues},
    {"EnforceProductionSettings", "", &CheatsMenu::EnforceProductionSettings},
    {"SetupImprecision", "", &CheatsMenu::SetupImprecision},
    {"SetupInputSystem", "", &CheatsMenu::SetupInputSystem},
    {"LoadArenaSize40Bounds", "", &CheatsMenu::LoadArenaSize40Bounds},
    {"LoadArenaSize25Bounds", "", &CheatsMenu::LoadArenaSize25Bounds},
    {"LoadBounds", "", &CheatsMenu::LoadBounds},
    {"LoadDefaultCamera", "", &CheatsMenu::LoadDefaultCamera},
    {"LoadCameraForReducedArena", "", &CheatsMenu::LoadCameraForReducedArena},
    {"UpdateStamina", "", &CheatsMenu::UpdateStamina},
};

}  // namespace

std::span<const PanelRow> DebugPanelRows() { return kRows; }
std::span<const PanelAction> DebugPanelActions() { return kActions; }

// Matches the whole name, case included, by a linear scan. The result points into kRows, so the
// caller may keep it but must check it for null.
const PanelRow* FindPanelRow(std::string_view name) {
  for (const PanelRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// Knows only what kActions lists: LoadSettings is a CheatsMenu operation but gives null here.
const PanelAction* FindPanelAction(std::string_view name) {
  for (const PanelAction& action : kActions) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

}  // namespace tuning
