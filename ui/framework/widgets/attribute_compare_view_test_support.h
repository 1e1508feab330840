/*
 * Stands in for a real comparison row so that a test can check what its owner asked for, and when.
 * Each override turns its arguments into text and hands it to Note, the two side setups by way of
 * Side. Nothing is drawn or compared, so UpdateArrows logs the request and picks no side.
 */
#pragma once

// For tests: an AttributeCompareView that records every call, each line
// prefixed with the game time it came at ("0.067 right 12 0.5 anim").

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "ui/framework/widgets/attribute_compare_view.h"

namespace framework::widgets::testing {

class RecordingAttributeCompareView final : public AttributeCompareView {
 public:
  void SetupLeftAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                          bool animPlay) override {
    Side("left", icon, value, normalizedValue, animPlay);
  }
  void SetupRightAttribute(std::optional<engine::Sprite> icon, float value, float normalizedValue,
                           bool animPlay) override {
    Side("right", icon, value, normalizedValue, animPlay);
  }
  void SetupLeftFullAttribute(float value, float normalizedValue) override {
    Note("leftFull " + Number(value) + " " + Number(normalizedValue));
  }
  void SetupRightFullAttribute(float value, float normalizedValue) override {
    Note("rightFull " + Number(value) + " " + Number(normalizedValue));
  }
  void SetupAttributeInfo(const std::string& name, const std::string& description) override {
    Note("info " + name + " / " + description);
  }
  void UpdateArrows(bool animPlay) override { Note(std::string("arrows") + (animPlay ? " anim" : "")); }
  void ResetAtttributes(std::optional<engine::Sprite> icon) override {
    Note("reset " + (icon ? icon->name : std::string("-")));
  }

  static void BuildTemplate(engine::GameObject& root) { root.AddComponent<RecordingAttributeCompareView>(); }

  // In call order. Nothing here clears it, so a test of a later phase has to clear it or remember
  // where that phase began.
  std::vector<std::string> calls;

 private:
  // Keeps three significant digits, which expected strings have to match: 0.4618 becomes 0.462 and
  // 1234 becomes 1.23e+03.
  static std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", v);
    return text;
  }
  // A missing icon is written as "-", so no icon, 3 and 0.25 on the left without animation gives
  // "left - 3 0.25" after the time.
  void Side(const char* side, const std::optional<engine::Sprite>& icon, float value, float normalized, bool anim) {
    Note(std::string(side) + " " + (icon ? icon->name : std::string("-")) + " " + Number(value) + " " +
         Number(normalized) + (anim ? " anim" : ""));
  }
  void Note(const std::string& what) {
    char at[32];
    std::snprintf(at, sizeof at, "%.3f ", GetWorld().GetTime().GameTimeAsDouble());
    calls.push_back(at + what);
  }
};

}  // namespace framework::widgets::testing
