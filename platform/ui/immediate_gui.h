#pragma once

// ImmediateGui is a world's immediate-mode interface: code draws controls
// (labels, buttons, toggles, selection grids, text areas, boxes, scroll views,
// rows and spaces) from its drawers in every interface pass, and a control
// answers its input in the same call. Nothing is rendered: each pass records
// the controls drawn, in order, for tests to read, and input comes from
// presses that tests script by a control's text before a pass. A scripted
// press reaches the first control of the next pass drawn with that text and
// is dropped at the pass's end when none was. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector.h"

namespace engine {
class World;
}  // namespace engine

namespace ui {

struct GuiStyle {
  int fontSize = 0;
  float fixedHeight = 0.0f;
  float fixedWidth = 0.0f;
  engine::Color textColor = engine::Color::White();
  std::optional<engine::Color> background;
};

// The styles of the controls that are drawn without a style of their own
// (a scroll view's bars and their thumbs).
struct GuiSkin {
  GuiStyle verticalScrollbar;
  GuiStyle verticalScrollbarThumb;
  GuiStyle horizontalScrollbar;
  GuiStyle horizontalScrollbarThumb;
};

class ImmediateGui {
 public:
  enum class Kind : uint8_t {
    kLabel,
    kButton,
    kToggle,
    kSelectionGrid,
    kTextArea,
    kBox,
    kBeginScrollView,
    kEndScrollView,
    kBeginHorizontal,
    kEndHorizontal,
    kBeginArea,
    kEndArea,
    kSpace,
    kFlexibleSpace,
  };
  struct Element {
    Kind kind = Kind::kLabel;
    std::string text;
    engine::Color color = engine::Color::White();  // the content colour, or the style's text colour
    engine::Color background = engine::Color::White();
    std::optional<engine::Rect> rect;  // controls placed without layout
    float amount = 0.0f;               // a space's pixels, a grid's columns
    bool value = false;                // a toggle's state after the pass
  };
  using Drawer = std::function<void()>;

  static ImmediateGui& Of(engine::World& world);

  // Runs every drawer in the order added; the recorded controls replace the
  // previous pass's.
  void RunPass();
  int AddDrawer(Drawer drawer);
  void RemoveDrawer(int id);

  // The layout switch of the drawers' owners (they may skip drawing when off).
  bool UseLayout() const { return use_layout_; }
  void SetUseLayout(bool on) { use_layout_ = on; }
  engine::Color backgroundColor = engine::Color::White();
  engine::Color contentColor = engine::Color::White();
  GuiSkin skin;

  void Label(const std::string& text, const GuiStyle* style = nullptr);
  void Label(engine::Rect rect, const std::string& text);
  // True when pressed in this pass.
  bool Button(const std::string& text, const GuiStyle* style = nullptr);
  // The state after this pass: flipped when pressed.
  bool Toggle(bool value, const std::string& text, const GuiStyle* style = nullptr);
  // The pressed cell's index, else `selected`.
  int SelectionGrid(int selected, const std::vector<std::string>& texts, int columns, const GuiStyle* style = nullptr);
  void TextArea(const std::string& text, float width);
  void Box(const std::string& text, const GuiStyle* style = nullptr);
  engine::Vector2 BeginScrollView(engine::Vector2 position);
  void EndScrollView();
  void BeginHorizontal();
  void EndHorizontal();
  void BeginArea(engine::Rect rect);
  void EndArea();
  void Space(float pixels);
  void FlexibleSpace();

  // ---- Test hooks ----
  // Presses the first control of the next pass drawn with `text`.
  void Press(std::string text);
  // Scrolls the next pass's scroll view that starts at index `nth` (0 first) to `position`.
  void ScrollTo(size_t nth, engine::Vector2 position);
  const std::vector<Element>& Drawn() const { return drawn_; }
  // The texts of the controls of `kind` drawn in the last pass, in order.
  std::vector<std::string> TextsOf(Kind kind) const;

 private:
  bool TakePress(const std::string& text);
  Element& Record(Kind kind, std::string text, const GuiStyle* style);

  std::vector<std::pair<int, Drawer>> drawers_;
  int next_id_ = 1;
  bool use_layout_ = true;
  std::vector<Element> drawn_;
  std::vector<Element> drawing_;
  std::vector<std::string> presses_;
  std::vector<std::pair<size_t, engine::Vector2>> scrolls_;
  size_t scroll_views_ = 0;
};

}  // namespace ui
