#pragma once

// What the tuning store offers to a debug options panel: one row per
// CheatsMenu property (in catalogue order) and one action per operation that
// the panel may run, each with its display group. An explicit registry: the
// panel finds members here, never by reflection. A panel refreshes the row
// that PropertyChanged names. Ranges and display names are advice to the
// panel; the store accepts any value.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "match/tuning/cheats_menu.h"
#include "match/tuning/tuning_types.h"

namespace tuning {

// A row's value; enumerations travel as their numeric value.
using PanelValue = std::variant<bool, int32_t, float, std::string, Vector2, Vector3>;

struct PanelRange {
  float min;
  float max;
};

struct PanelRow {
  std::string_view name;          // the property's name, as PropertyChanged reports it
  std::string_view group;         // empty: no group
  std::string_view display_name;  // empty: show `name`
  std::optional<PanelRange> range;
  ValueType type;
  std::span<const std::string_view> choices;  // enumerator names by value (kEnum rows only)
  PanelValue (*get)(const CheatsMenu& menu);
  // Null for read-only rows. Throws std::bad_variant_access when the value
  // does not hold the row's type (int32_t for enumerations).
  void (*set)(CheatsMenu& menu, const PanelValue& value);
};

struct PanelAction {
  std::string_view name;
  std::string_view group;  // empty: no group
  void (CheatsMenu::*run)();
};

std::span<const PanelRow> DebugPanelRows();
std::span<const PanelAction> DebugPanelActions();
// The row or action of that name, or null.
const PanelRow* FindPanelRow(std::string_view name);
const PanelAction* FindPanelAction(std::string_view name);

}  // namespace tuning
