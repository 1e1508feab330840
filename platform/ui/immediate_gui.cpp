/*
 * Runs the drawers in passes and turns each control call into a recorded element. During a pass
 * elements gather in a working list, which becomes the readable one only at the end, so a drawer
 * that reads the drawn controls still sees the previous pass. Scripted presses and scrolls wait in
 * queues that controls consume as they are drawn and that the pass empties when it finishes.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <utility>

#include "platform/engine/world.h"

namespace ui {

ImmediateGui& ImmediateGui::Of(engine::World& world) { return world.PerWorld<ImmediateGui>(); }

void ImmediateGui::RunPass() {
  drawing_.clear();
  scroll_views_ = 0;
  // A drawer may add or remove drawers; it runs over a copy of the list.
  const std::vector<std::pair<int, Drawer>> drawers = drawers_;
  for (const auto& [id, drawer] : drawers) {
    // A drawer removed by an earlier one in this pass is skipped, though the copy still holds it.
    // One added during the pass is not in the copy and first runs in the next pass.
    if (std::any_of(drawers_.begin(), drawers_.end(), [&](const auto& d) { return d.first == id; })) drawer();
  }
  presses_.clear();
  scrolls_.clear();
  drawn_ = std::move(drawing_);
  drawing_.clear();
}

int ImmediateGui::AddDrawer(Drawer drawer) {
  drawers_.emplace_back(next_id_, std::move(drawer));
  return next_id_++;
}

void ImmediateGui::RemoveDrawer(int id) {
  std::erase_if(drawers_, [id](const auto& d) { return d.first == id; });
}

// Removes only the first matching press, so two presses of the same text answer two controls, or
// the same control drawn twice.
bool ImmediateGui::TakePress(const std::string& text) {
  const auto it = std::find(presses_.begin(), presses_.end(), text);
  if (it == presses_.end()) return false;
  presses_.erase(it);
  return true;
}

// The returned reference points into the working list and holds only until the next element is
// recorded; callers use it at once to fill in a rect, amount or value.
ImmediateGui::Element& ImmediateGui::Record(Kind kind, std::string text, const GuiStyle* style) {
  Element e;
  e.kind = kind;
  e.text = std::move(text);
  e.color = style ? style->textColor : contentColor;
  e.color = engine::Color(e.color.r * contentColor.r, e.color.g * contentColor.g, e.color.b * contentColor.b,
                          e.color.a * contentColor.a);
  e.background = style && style->background ? *style->background : backgroundColor;
  drawing_.push_back(std::move(e));
  return drawing_.back();
}

void ImmediateGui::Label(const std::string& text, const GuiStyle* style) { Record(Kind::kLabel, text, style); }

void ImmediateGui::Label(engine::Rect rect, const std::string& text) {
  Record(Kind::kLabel, text, nullptr).rect = rect;
}

bool ImmediateGui::Button(const std::string& text, const GuiStyle* style) {
  Record(Kind::kButton, text, style);
  return TakePress(text);
}

bool ImmediateGui::Toggle(bool value, const std::string& text, const GuiStyle* style) {
  // The press is taken before recording, so the element shows the state after the flip.
  if (TakePress(text)) value = !value;
  Record(Kind::kToggle, text, style).value = value;
  return value;
}

int ImmediateGui::SelectionGrid(int selected, const std::vector<std::string>& texts, int columns,
                                const GuiStyle* style) {
  int result = selected;
  for (size_t i = 0; i < texts.size(); ++i) {
    // Once a press has changed the result, later cells leave their presses in the queue for other
    // controls. Pressing the selected cell uses up its press and changes nothing.
    if (result == selected && TakePress(texts[i])) result = static_cast<int>(i);
  }
  std::string joined;
  // The grid is one element: cells "A", "B" and "C" are recorded as "A|B|C".
  for (const std::string& t : texts) joined += (joined.empty() ? "" : "|") + t;
  Record(Kind::kSelectionGrid, joined, style).amount = static_cast<float>(columns);
  return result;
}

void ImmediateGui::TextArea(const std::string& text, float width) {
  Record(Kind::kTextArea, text, nullptr).amount = width;
}

void ImmediateGui::Box(const std::string& text, const GuiStyle* style) { Record(Kind::kBox, text, style); }

engine::Vector2 ImmediateGui::BeginScrollView(engine::Vector2 position) {
  // Scroll views are numbered by the order they begin in a pass, starting again from 0 each time.
  // If several scrolls name the same view, the last one queued wins.
  const size_t nth = scroll_views_++;
  for (const auto& [index, to] : scrolls_) {
    if (index == nth) position = to;
  }
  Record(Kind::kBeginScrollView, "", nullptr);
  return position;
}

void ImmediateGui::EndScrollView() { Record(Kind::kEndScrollView, "", nullptr); }
void ImmediateGui::BeginHorizontal() { Record(Kind::kBeginHorizontal, "", nullptr); }
void ImmediateGui::EndHorizontal() { Record(Kind::kEndHorizontal, "", nullptr); }
void ImmediateGui::BeginArea(engine::Rect rect) { Record(Kind::kBeginArea, "", nullptr).rect = rect; }
void ImmediateGui::EndArea() { Record(Kind::kEndArea, "", nullptr); }
void ImmediateGui::Space(float pixels) { Record(Kind::kSpace, "", nullptr).amount = pixels; }
void ImmediateGui::FlexibleSpace() { Record(Kind::kFlexibleSpace, "", nullptr); }

void ImmediateGui::Press(std::string text) { presses_.push_back(std::move(text)); }

void ImmediateGui::ScrollTo(size_t nth, engine::Vector2 position) { scrolls_.emplace_back(nth, position); }

std::vector<std::string> ImmediateGui::TextsOf(Kind kind) const {
  std::vector<std::string> out;
  for (const Element& e : drawn_) {
    if (e.kind == kind) out.push_back(e.text);
  }
  return out;
}

}  // namespace ui
