/*
 * Sizes and places rectangles from what their components ask for. A change marks a rectangle, the
 * mark climbs to the topmost parent joined to it by live layout groups, and that root waits in a
 * per-world list until RebuildPending takes it. A rebuild makes four walks: horizontal inputs from
 * the children up, horizontal sizes from the root down, then the same two for the vertical axis.
 * Groups collect their children in the first walk and reuse that list in the other three, so the
 * order of the walks matters.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "platform/engine/mathf.h"
#include "platform/engine/weak.h"

namespace ui {

using engine::GameObject;
using engine::Vector2;

namespace {

bool Live(const engine::Component& c) { return c.IsActiveAndEnabled(); }

// A component as the layout interface T, or null: the answer of
// GameObject::As, which pays a dynamic_cast for every yes, since the
// interfaces sit beside Component; a rebuild asks of every component of every
// rectangle in each pass. The answer is remembered per concrete type, a yes as
// the interface's place in it, which is the same in every object of the type.
template <typename T>
class LayoutCast {
 public:
  // Each interface T has its own cache on each thread, so lookups need no lock.
  static T* Of(const GameObject& object, engine::Component& component) {
    // A thread's objects are destroyed before the statics at exit, and a world destroyed then still lays out.
    if (gone_) return object.As<T>(component);
    thread_local LayoutCast cast;
    return cast.Find(object, component);
  }
  ~LayoutCast() { gone_ = true; }

 private:
  // A plain bool with no destructor, so it can still be read after this thread's cache has been
  // destroyed.
  static inline thread_local bool gone_ = false;
  // Zero and negative distances could be real places of an interface in an object, so a no is
  // marked by a value no object is large enough to reach.
  static constexpr ptrdiff_t kNotOne = PTRDIFF_MIN;
  struct Known {
    const std::type_info* type = nullptr;
    ptrdiff_t offset = kNotOne;
  };

  // The first component of a concrete type pays for the real cast; later ones of that type only
  // add the stored distance. If the interface lies 48 bytes past the Component part, each later
  // object of the type answers its own address plus 48.
  T* Find(const GameObject& object, engine::Component& component) {
    const std::type_info& type = typeid(component);
    Known& known = SlotOf(type);
    if (known.type == nullptr) {
      T* as = object.As<T>(component);
      known.type = &type;
      known.offset = as ? reinterpret_cast<char*>(as) - reinterpret_cast<char*>(&component) : kNotOne;
      ++count_;
      return as;
    }
    if (known.offset == kNotOne) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + known.offset);
  }
  // Open addressing over a power-of-two table, at most half full.
  Known& SlotOf(const std::type_info& type) {
    // Grows before the insert that would pass half: with 64 slots and 32 types, (32 + 1) * 2 = 66
    // exceeds 64, so the table becomes 128. An empty table takes the same path and gets its first
    // 64 slots, without which the mask below would be meaningless.
    if ((count_ + 1) * 2 > table_.size()) Grow();
    // Type addresses are aligned, so their low bits vary little. The multiplication spreads the
    // differences upwards and the shift folds the upper half back into the bits that the mask
    // keeps.
    const uint64_t h = reinterpret_cast<uintptr_t>(&type) * 0x9E3779B97F4A7C15ull;
    const size_t mask = table_.size() - 1;
    // The loop has no end test: a table at most half full has an empty slot to stop at.
    for (size_t i = (h ^ (h >> 32)) & mask;; i = (i + 1) & mask) {
      if (table_[i].type == nullptr || table_[i].type == &type) return table_[i];
    }
  }
  void Grow() {
    std::vector<Known> old = std::exchange(table_, std::vector<Known>(std::max<size_t>(64, table_.size() * 2)));
    for (const Known& k : old) {
      // Re-entering SlotOf here does not grow again, since the new table already has room for
      // count_ + 1 entries at half load.
      if (k.type != nullptr) SlotOf(*k.type) = k;
    }
  }

  std::vector<Known> table_;
  size_t count_ = 0;
};

// Asks the live layout elements of one rectangle for a property. The highest priority wins and
// equal priorities take the larger value; a negative value means no opinion and does not raise the
// priority bar. For (priority 0, 40), (1, -1), (1, 30) the answer is 40, still 40, then 30. With
// no opinion at all the fallback is returned.
float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&, Axis), Axis axis,
                        float fallback) {
  float result = fallback;
  int priority = INT_MIN;
  const GameObject& object = rect.GetGameObject();
  for (const auto& c : object.Components()) {
    const auto* e = LayoutCast<ILayoutElement>::Of(object, *c);
    if (!e || !Live(*c)) continue;
    const int p = e->LayoutPriority();
    if (p < priority) continue;
    const float v = property(*e, axis);
    if (v < 0.0f) continue;
    if (p > priority) {
      result = v;
      priority = p;
    } else if (v > result) {
      result = v;
    }
  }
  return result;
}

float Min(const ILayoutElement& e, Axis a) { return a == Axis::kHorizontal ? e.MinWidth() : e.MinHeight(); }
// Preferred is never reported below the same element's minimum, so an element that sets only a
// minimum still gets that much.
float Preferred(const ILayoutElement& e, Axis a) {
  return a == Axis::kHorizontal ? std::max(e.MinWidth(), e.PreferredWidth())
                                : std::max(e.MinHeight(), e.PreferredHeight());
}
float Flexible(const ILayoutElement& e, Axis a) {
  return a == Axis::kHorizontal ? e.FlexibleWidth() : e.FlexibleHeight();
}

// The layout state of one world: the roots waiting for a rebuild, an index to find them, and
// scratch lists for the walks. A rebuild and any rebuild nested inside it use the same scratch
// lists.
struct LayoutRegistry {
  // The address beside the handle makes the duplicate check a compare; the
  // handle confirms a match is still that rectangle.
  struct Pending {
    const RectTransform* root;
    engine::Weak<RectTransform> weak;
  };
  std::vector<Pending> pending;
  // The pending roots by address, so a mark finds its root's entry in a probe
  // or two (enabling a page marks hundreds): open addressing over a power-of-
  // two table of indices into `pending` plus one (0 is empty), at most half
  // full, kept with its capacity between frames.
  std::vector<uint32_t> slots;

  // The slot of the latest entry for `root`, or the empty one where it goes.
  uint32_t& SlotOf(const RectTransform* root) {
    // Needs a table that is not empty, so Reserve comes first; an empty one would give a mask of
    // all ones and read out of bounds.
    const uint64_t h = reinterpret_cast<uintptr_t>(root) * 0x9E3779B97F4A7C15ull;
    const size_t mask = slots.size() - 1;
    for (size_t i = (h ^ (h >> 32)) & mask;; i = (i + 1) & mask) {
      if (slots[i] == 0 || pending[slots[i] - 1].root == root) return slots[i];
    }
  }
  void Add(RectTransform* root, uint32_t& slot) {
    // The index holds the position plus one, which is the list's size right after the push.
    pending.push_back({root, engine::Weak<RectTransform>(root)});
    slot = static_cast<uint32_t>(pending.size());
  }
  // Room for one more entry.
  void Reserve() {
    if ((pending.size() + 1) * 2 <= slots.size()) return;
    slots.assign(std::max<size_t>(64, slots.size() * 2), 0);
    // Goes from oldest to newest, so when two entries share an address the slot ends up with the
    // later one, as it had before the table grew.
    for (size_t i = 0; i < pending.size(); ++i) SlotOf(pending[i].root) = static_cast<uint32_t>(i + 1);
  }
  void ClearSlots() {
    // Uses the pending list to tell whether any slot is filled, so it must run while the list
    // still holds its entries. Cleared after the swap, stale indices would stay behind.
    if (!pending.empty()) std::fill(slots.begin(), slots.end(), 0);
  }
  // Kept between frames so that a steady frame's rebuild allocates nothing:
  // the roots being rebuilt, and the components of the rectangles on the
  // path of a rebuild's walk (each level's at the end, dropped when it ends,
  // so a nested rebuild shares them).
  std::vector<Pending> rebuilding_roots;
  std::vector<ILayoutElement*> elements;
  struct Controller {
    ILayoutController* controller;
    // True when the component also controls its own rectangle's size; such controllers act before
    // the others on the same rectangle.
    bool self;
  };
  std::vector<Controller> controllers;
  // Set while walks run. Marks are then ignored and RebuildPending returns at once.
  bool rebuilding = false;
};

// Visits children before their parent, because a group adds up its inputs from those its children
// have just calculated. The shared vector works as a stack: this level owns the entries from begin
// to end, deeper levels push after them and cut back to where they started.
void Calculate(RectTransform& rect, void (*action)(ILayoutElement&), std::vector<ILayoutElement*>& elements) {
  const GameObject& object = rect.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  const size_t begin = elements.size();
  bool group = false;
  for (const auto& c : object.Components()) {
    if (!Live(*c)) continue;
    if (auto* e = LayoutCast<ILayoutElement>::Of(object, *c)) elements.push_back(e);
    group = group || LayoutCast<ILayoutGroup>::Of(object, *c);
  }
  const size_t end = elements.size();
  // A rectangle with neither a live element nor a live group ends the descent, so what lies below
  // it is not calculated from this root.
  if (end == begin && !group) return;
  for (GameObject* child : object.Children()) {
    if (RectTransform* r = RectTransform::Of(*child)) Calculate(*r, action, elements);
  }
  // By index: an action may start a nested rebuild, which grows the buffer.
  for (size_t i = begin; i < end; ++i) action(*elements[i]);
  // Drops this level's entries so that the caller finds the vector as it left it.
  elements.resize(begin);
}

// Visits a parent before its children, because the parent gives the children the sizes within
// which they then place their own. A rectangle without a live controller ends the descent.
void Control(RectTransform& rect, void (*action)(ILayoutController&),
             std::vector<LayoutRegistry::Controller>& controllers) {
  const GameObject& object = rect.GetGameObject();
  if (!object.ActiveInHierarchy()) return;
  const size_t begin = controllers.size();
  for (const auto& c : object.Components()) {
    if (!Live(*c)) continue;
    if (auto* controller = LayoutCast<ILayoutController>::Of(object, *c)) {
      controllers.push_back({controller, LayoutCast<ILayoutSelfController>::Of(object, *c) != nullptr});
    }
  }
  const size_t end = controllers.size();
  if (end == begin) return;
  // Controllers of the rectangle's own size go first, so that a group on the same rectangle
  // divides the new size among its children and not the old one.
  for (size_t i = begin; i < end; ++i) {
    if (controllers[i].self) action(*controllers[i].controller);
  }
  for (size_t i = begin; i < end; ++i) {
    if (!controllers[i].self) action(*controllers[i].controller);
  }
  controllers.resize(end);
  for (GameObject* child : object.Children()) {
    if (RectTransform* r = RectTransform::Of(*child)) Control(*r, action, controllers);
  }
  controllers.resize(begin);
}

// Decides whether a mark climbs past this object; a disabled group does not count.
bool HasLiveGroup(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (LayoutCast<ILayoutGroup>::Of(object, *c) && Live(*c)) return true;
  }
  return false;
}

}  // namespace

namespace layout_utility {
float GetMinSize(const RectTransform& rect, Axis axis) { return GetLayoutProperty(rect, Min, axis, 0.0f); }
float GetPreferredSize(const RectTransform& rect, Axis axis) { return GetLayoutProperty(rect, Preferred, axis, 0.0f); }
float GetFlexibleSize(const RectTransform& rect, Axis axis) { return GetLayoutProperty(rect, Flexible, axis, 0.0f); }
// One live component that asks to be ignored is enough, whatever the others on the object say.
bool IgnoresLayout(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (auto* i = LayoutCast<ILayoutIgnorer>::Of(object, *c); i && Live(*c) && i->IgnoreLayout()) return true;
  }
  return false;
}
}  // namespace layout_utility

namespace layout_rebuilder {

// Rebuilds this root now, without touching the pending list. The horizontal axis is finished
// before vertical inputs are calculated because heights can depend on widths: a flexible grid
// counts its columns from the settled width to know how many rows it needs.
void ForceRebuildLayoutImmediate(RectTransform& root) {
  LayoutRegistry& registry = root.GetWorld().PerWorld<LayoutRegistry>();
  // Remembers the earlier value, so a nested rebuild leaves the flag set for the outer one that is
  // still running.
  const bool was = std::exchange(registry.rebuilding, true);
  RectSizeCacheScope sizes(root.GetWorld());
  Calculate(
      root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); }, registry.elements);
  Control(
      root, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, registry.controllers);
  Calculate(
      root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); }, registry.elements);
  Control(
      root, [](ILayoutController& c) { c.SetLayoutVertical(); }, registry.controllers);
  registry.rebuilding = was;
}

void MarkLayoutForRebuild(RectTransform& rect) {
  LayoutRegistry& registry = rect.GetWorld().PerWorld<LayoutRegistry>();
  // The sizes a rebuild writes can themselves report changes; queuing those would schedule another
  // rebuild each time.
  if (registry.rebuilding) return;
  RectTransform* root = &rect;
  // Climbs while the direct parent has a live group, since that group's size and placing depend on
  // this rectangle. With groups A > B > C, a mark on C queues A, and a later mark on B finds the
  // same entry. A parent without a live group stops the climb, even if one further up has it.
  for (RectTransform* parent = rect.ParentRect(); parent && HasLiveGroup(parent->GetGameObject());
       parent = parent->ParentRect()) {
    root = parent;
  }
  // Must come before the slot is looked up: growing reassigns the table, and a reference taken
  // earlier would dangle.
  registry.Reserve();
  uint32_t& slot = registry.SlotOf(root);
  // A match whose rectangle is gone lent its address to a new one, which gets its own entry.
  if (slot != 0 && registry.pending[slot - 1].weak.Get() == root) return;
  registry.Add(root, slot);
}

void RebuildPending(engine::World& world) {
  LayoutRegistry& registry = world.PerWorld<LayoutRegistry>();
  // Called from inside a rebuild, this would clear the list of roots that the outer loop is still
  // reading.
  if (registry.rebuilding) return;
  // Swapped with the spare list, so both keep their capacity.
  std::vector<LayoutRegistry::Pending>& roots = registry.rebuilding_roots;
  roots.clear();
  registry.ClearSlots();
  roots.swap(registry.pending);
  for (size_t i = 0; i < roots.size(); ++i) {
    // A root may have been destroyed or made inactive since it was marked, or by the rebuild of an
    // earlier root in this loop; both are skipped and their entries dropped.
    if (RectTransform* r = roots[i].weak.Get(); r && r->GetGameObject().ActiveInHierarchy()) {
      ForceRebuildLayoutImmediate(*r);
    }
  }
  roots.clear();
}

}  // namespace layout_rebuilder

// ---- LayoutElement ----

void LayoutElement::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* r = RectTransform::Of(GetGameObject())) layout_rebuilder::MarkLayoutForRebuild(*r);
}
void LayoutElement::OnEnable() { SetDirty(); }
void LayoutElement::OnDisable() {
  // Marks directly instead of through SetDirty, whose active test could turn the mark away now
  // that the component is being disabled. The parent still has to lay out without this element's
  // values.
  if (RectTransform* r = RectTransform::Of(GetGameObject())) layout_rebuilder::MarkLayoutForRebuild(*r);
}
void LayoutElement::SetIgnoreLayout(bool v) { Change(ignore_layout_, v); }
void LayoutElement::SetMinWidth(float v) { Change(min_.x, v); }
void LayoutElement::SetMinHeight(float v) { Change(min_.y, v); }
void LayoutElement::SetPreferredWidth(float v) { Change(preferred_.x, v); }
void LayoutElement::SetPreferredHeight(float v) { Change(preferred_.y, v); }
void LayoutElement::SetFlexibleWidth(float v) { Change(flexible_.x, v); }
void LayoutElement::SetFlexibleHeight(float v) { Change(flexible_.y, v); }
void LayoutElement::SetLayoutPriority(int v) { Change(priority_, v); }

// ---- LayoutGroup ----

RectTransform& LayoutGroup::Rect() const { return *RectTransform::Of(GetGameObject()); }

void LayoutGroup::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* r = RectTransform::Of(GetGameObject())) layout_rebuilder::MarkLayoutForRebuild(*r);
}
void LayoutGroup::OnEnable() { SetDirty(); }
void LayoutGroup::OnDisable() {
  // Also goes round the active test, so that the surroundings are laid out again when the group
  // stops taking part.
  if (RectTransform* r = RectTransform::Of(GetGameObject())) layout_rebuilder::MarkLayoutForRebuild(*r);
}
// Dimension changes that come in while a rebuild runs are dropped by the mark itself, so a group
// resized by its parent's layout does not queue itself again.
void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }
void LayoutGroup::SetPadding(RectOffset padding) { Change(padding_, padding); }
void LayoutGroup::SetChildAlignment(TextAnchor alignment) { Change(alignment_, alignment); }

// Refreshes the child list that the other three steps rely on, so an override has to call this
// before it reads the children.
void LayoutGroup::CalculateLayoutInputHorizontal() {
  rect_children_.clear();
  CollectRectChildren(rect_children_);
}

void LayoutGroup::CollectRectChildren(std::vector<RectTransform*>& children) const {
  for (GameObject* child : GetGameObject().Children()) {
    RectTransform* r = RectTransform::Of(*child);
    // Inactive children and those that opt out take no space and are not moved. The rest keep the
    // order of the hierarchy, which is the order they are placed in.
    if (r && child->ActiveInHierarchy() && !layout_utility::IgnoresLayout(*child)) children.push_back(r);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  total_min_[axis] = min;
  total_preferred_[axis] = preferred;
  total_flexible_[axis] = flexible;
}

// Reads the alignment as a cell of a three by three grid, row by row, and answers 0, 0.5 or 1.
// Value 5 is 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(alignment_);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Where content starts, measured from the left or top edge. In a width of 200 with 10 of padding
// on each side and content of 100, the surplus is 200 - 120 = 80, and centring starts at 10 + 40 =
// 50. Content that is too large makes the surplus negative, and any alignment but the first then
// starts before the padding.
float LayoutGroup::GetStartOffset(int axis, float required_without_padding) const {
  const float required = required_without_padding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
  const Vector2 size = Rect().Size();
  const float surplus = (axis == 0 ? size.x : size.y) - required;
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Places a child by the distance of its near edge from the parent's left or top edge. Both anchors
// sit in the parent's top left corner, so the size delta is the child's size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  Vector2 p = child.AnchoredPosition();
  const Vector2 delta = child.SizeDelta();
  if (axis == 0) {
    p.x = pos + delta.x * child.Pivot().x;
  } else {
    // The y axis points up, so distances down are negative and the pivot counts from the bottom. A
    // child 40 high with its pivot at 0.5 and pos 10 gets -10 - 20 = -30.
    p.y = -pos - delta.y * (1.0f - child.Pivot().y);
  }
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  Vector2 delta = child.SizeDelta();
  (axis == 0 ? delta.x : delta.y) = size;
  // The size goes in before the position, which is worked out from the size delta and the pivot.
  child.SetSizeDelta(delta);
  SetChildAlongAxis(child, axis, pos);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) { Change(spacing_, spacing); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) { Change(force_expand_[0], v); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) { Change(force_expand_[1], v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) { Change(control_size_[0], v); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) { Change(control_size_[1], v); }

// The sizes a child brings into the group's sums. When the group does not control the axis, the
// child's present size serves as both minimum and preferred, and it has no flexibility of its own.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, float* min, float* preferred,
                                                    float* flexible) const {
  const Axis a = axis == 0 ? Axis::kHorizontal : Axis::kVertical;
  if (!control_size_[axis]) {
    *min = axis == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    *preferred = *min;
    *flexible = 0.0f;
  } else {
    *min = layout_utility::GetMinSize(child, a);
    *preferred = layout_utility::GetPreferredSize(child, a);
    *flexible = layout_utility::GetFlexibleSize(child, a);
  }
  // Forced expansion gives at least one share of the spare room, even to a child whose size is not
  // controlled; that child then gets a wider slot but keeps its size.
  if (force_expand_[axis]) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool is_vertical) {
  const float combined_padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  float total_min = combined_padding, total_preferred = combined_padding, total_flexible = 0.0f;
  // True when the axis is the one the children are lined up on: x for a horizontal group, y for a
  // vertical one.
  const bool along = is_vertical ^ (axis == 0);
  for (RectTransform* child : RectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, &min, &preferred, &flexible);
    if (along) {
      // Along the line sizes add up: padding of 20 and two children of 50 with spacing 10 come to
      // 20 + 60 + 60 = 140, less the trailing spacing taken off below, 130. Across the line the
      // largest child decides.
      total_min += min + spacing_;
      total_preferred += preferred + spacing_;
      total_flexible += flexible;
    } else {
      total_min = std::max(min + combined_padding, total_min);
      total_preferred = std::max(preferred + combined_padding, total_preferred);
      total_flexible = std::max(flexible, total_flexible);
    }
  }
  if (along && !RectChildren().empty()) {
    total_min -= spacing_;
    total_preferred -= spacing_;
  }
  // Keeps preferred at or above the minimum, which the interpolation in SetChildrenAlongAxis
  // relies on.
  total_preferred = std::max(total_min, total_preferred);
  SetLayoutInputForAxis(total_min, total_preferred, total_flexible, axis);
}

// Gives out the group's settled size on one axis, using the totals stored for that axis by
// CalcAlongAxis, which therefore has to run first in the same rebuild.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool is_vertical) {
  const Vector2 rect_size = Rect().Size();
  const float size = axis == 0 ? rect_size.x : rect_size.y;
  const bool along = is_vertical ^ (axis == 0);
  const float alignment = GetAlignmentOnAxis(axis);
  if (!along) {
    const float inner = size - (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    for (RectTransform* child : RectChildren()) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, &min, &preferred, &flexible);
      // Across the line a child fills the inner size within its limits. With inner 180, minimum 50
      // and preferred 100, a child that is not flexible gets 100 and a flexible one 180. A minimum
      // above the inner size wins and the child overflows.
      const float required = engine::mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
      const float start = GetStartOffset(axis, required);
      if (control_size_[axis]) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        const float current = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
        // A child whose size is not controlled keeps it and is aligned inside the slot it would
        // have filled.
        SetChildAlongAxis(*child, axis, start + (required - current) * alignment);
      }
    }
    return;
  }
  float pos = axis == 0 ? Padding().left : Padding().top;
  float flexible_multiplier = 0.0f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.0f) {
    // With spare room and nobody flexible, the whole row or column is shifted by the alignment
    // instead of stretched.
    if (GetTotalFlexibleSize(axis) == 0.0f) {
      // The total already includes the padding and GetStartOffset adds it again, so it is taken
      // off here.
      pos = GetStartOffset(axis,
                           GetTotalPreferredSize(axis) - (axis == 0 ? Padding().Horizontal() : Padding().Vertical()));
    } else if (GetTotalFlexibleSize(axis) > 0.0f) {
      // Spare room per unit of flexibility: 60 spare among children with 1 and 2 gives 20 a unit,
      // so 20 and 40 on top of their preferred sizes.
      flexible_multiplier = surplus / GetTotalFlexibleSize(axis);
    }
  }
  float min_max_lerp = 0.0f;
  // Equal totals would divide by zero, and all children then start from their minimum. Otherwise
  // the children grow together from minimum to preferred: totals of 100 and 200 in a size of 150
  // put each child halfway.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
    min_max_lerp =
        engine::mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  }
  for (RectTransform* child : RectChildren()) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, &min, &preferred, &flexible);
    const float child_size =
        engine::mathf::LerpUnclamped(min, preferred, min_max_lerp) + flexible * flexible_multiplier;
    if (control_size_[axis]) {
      SetChildAlongAxis(*child, axis, pos, child_size);
    } else {
      const float current = axis == 0 ? child->SizeDelta().x : child->SizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (child_size - current) * alignment);
    }
    // Moves on by the slot, not by the child's own size, so children that keep their size stay
    // evenly spread.
    pos += child_size + spacing_;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // The child list has to be fresh before it is summed; the vertical calculation reads the same
  // list.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup ----

void GridLayoutGroup::SetStartCorner(Corner c) { Change(start_corner_, c); }
void GridLayoutGroup::SetStartAxis(StartAxis a) { Change(start_axis_, a); }
void GridLayoutGroup::SetCellSize(Vector2 size) { Change(cell_size_, size); }
void GridLayoutGroup::SetSpacing(Vector2 spacing) { Change(spacing_, spacing); }
void GridLayoutGroup::SetConstraint(Constraint c) { Change(constraint_, c); }
void GridLayoutGroup::SetConstraintCount(int count) {
  // The count is used as a divisor, so it is held at 1 or more.
  constraint_count_ = std::max(1, count);
  SetDirty();
}

namespace {
// Division rounded up for counts: 7 over 3 is 2 with a remainder, so 3. Working from the remainder
// instead of adding b - 1 first keeps it from overflowing when b is INT_MAX, which the fit below
// can answer.
int CeilDiv(int a, int b) { return a / b + (a % b > 0 ? 1 : 0); }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int n = static_cast<int>(RectChildren().size());
  int min_columns = 0, preferred_columns = 0;
  if (constraint_ == Constraint::kFixedColumnCount) {
    min_columns = preferred_columns = constraint_count_;
  } else if (constraint_ == Constraint::kFixedRowCount) {
    min_columns = preferred_columns = CeilDiv(n, constraint_count_);
  } else {
    min_columns = 1;
    // Without a constraint the grid prefers to be about square: 10 children ask for ceil(3.16) = 4
    // columns, while one column is the least it accepts.
    preferred_columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  }
  const float step = cell_size_.x + spacing_.x;
  // Each column brings its spacing and the last one gives it back: 3 columns of 100 with spacing
  // 10 take 330 - 10 = 320. A flexibility of -1 is negative, so GetLayoutProperty passes over it.
  SetLayoutInputForAxis(Padding().Horizontal() + step * min_columns - spacing_.x,
                        Padding().Horizontal() + step * preferred_columns - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int n = static_cast<int>(RectChildren().size());
  int min_rows = 0;
  if (constraint_ == Constraint::kFixedColumnCount) {
    min_rows = CeilDiv(n, constraint_count_);
  } else if (constraint_ == Constraint::kFixedRowCount) {
    min_rows = constraint_count_;
  } else {
    // The width was settled by the horizontal walk just before, so the number of rows follows from
    // the columns that really fit.
    const float width = Rect().Size().x;
    // Adding one spacing makes up for the last cell having none after it: an inner width of 320
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps a rounding error
    // from losing a column that fits exactly.
    const int columns = std::max(1, static_cast<int>(std::floor((width - Padding().Horizontal() + spacing_.x + 0.001f) /
                                                                (cell_size_.x + spacing_.x))));
    min_rows = CeilDiv(n, columns);
  }
  const float space = Padding().Vertical() + (cell_size_.y + spacing_.y) * min_rows - spacing_.y;
  SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = RectChildren();
  const int n = static_cast<int>(children.size());
  if (axis == 0) {
    // Sizes first; positions need both axes and come with the vertical pass.
    for (RectTransform* child : children) {
      child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
      child->SetSizeDelta(cell_size_);
    }
    return;
  }
  // The clamps below run from 1 to n and need n to be at least 1.
  if (n == 0) return;
  const Vector2 size = Rect().Size();
  int cells_x = 1, cells_y = 1;
  if (constraint_ == Constraint::kFixedColumnCount) {
    cells_x = constraint_count_;
    // Rows are counted only when the children overflow the first one; 3 children in 4 fixed
    // columns stay at one row.
    if (n > cells_x) cells_y = CeilDiv(n, cells_x);
  } else if (constraint_ == Constraint::kFixedRowCount) {
    cells_y = constraint_count_;
    if (n > cells_y) cells_x = CeilDiv(n, cells_y);
  } else {
    auto fit = [](float space, float cell, float spacing) {
      // Cells with no extent or less would fit without limit; the answer is cut down to the number
      // of children below.
      return cell + spacing <= 0.0f
                 ? INT_MAX
                 : std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
    };
    cells_x = fit(size.x - Padding().Horizontal(), cell_size_.x, spacing_.x);
    cells_y = fit(size.y - Padding().Vertical(), cell_size_.y, spacing_.y);
  }
  // The corner's value holds two choices: its remainder by 2 picks left or right, its half top or
  // bottom.
  const int corner_x = static_cast<int>(start_corner_) % 2;
  const int corner_y = static_cast<int>(start_corner_) / 2;
  int per_main_axis, actual_x, actual_y;
  if (start_axis_ == StartAxis::kHorizontal) {
    // per_main_axis is how many cells go by before the next line starts. The actual counts cover
    // only cells in use, so 2 children in a grid with room for 5 columns are aligned as a block
    // two cells wide.
    per_main_axis = cells_x;
    actual_x = std::clamp(cells_x, 1, n);
    actual_y = std::clamp(cells_y, 1, CeilDiv(n, per_main_axis));
  } else {
    per_main_axis = cells_y;
    actual_y = std::clamp(cells_y, 1, n);
    actual_x = std::clamp(cells_x, 1, CeilDiv(n, per_main_axis));
  }
  const Vector2 required{actual_x * cell_size_.x + (actual_x - 1) * spacing_.x,
                         actual_y * cell_size_.y + (actual_y - 1) * spacing_.y};
  const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < n; ++i) {
    int x, y;
    if (start_axis_ == StartAxis::kHorizontal) {
      // With 3 cells to a line, child 4 lands at 4 % 3 = 1 and 4 / 3 = 1, the second cell of the
      // second line.
      x = i % per_main_axis;
      y = i / per_main_axis;
    } else {
      x = i / per_main_axis;
      y = i % per_main_axis;
    }
    // Starting from the right or the bottom mirrors the index inside the used block: with 3
    // columns, column 0 becomes 2.
    if (corner_x == 1) x = actual_x - 1 - x;
    if (corner_y == 1) y = actual_y - 1 - y;
    SetChildAlongAxis(*children[i], 0, start.x + (cell_size_.x + spacing_.x) * x, cell_size_.x);
    SetChildAlongAxis(*children[i], 1, start.y + (cell_size_.y + spacing_.y) * y, cell_size_.y);
  }
}

// ---- ContentSizeFitter ----

void ContentSizeFitter::SetDirty() {
  if (!IsActiveAndEnabled()) return;
  if (RectTransform* r = RectTransform::Of(GetGameObject())) layout_rebuilder::MarkLayoutForRebuild(*r);
}
void ContentSizeFitter::OnEnable() { SetDirty(); }
void ContentSizeFitter::OnRectTransformDimensionsChange() { SetDirty(); }
void ContentSizeFitter::SetHorizontalFit(FitMode mode) { Change(fit_[0], mode); }
void ContentSizeFitter::SetVerticalFit(FitMode mode) { Change(fit_[1], mode); }

// Sets the rectangle to its own minimum or preferred size on one axis. The size comes from the
// layout elements on the same object, so their inputs for that axis must be calculated before this
// runs.
void ContentSizeFitter::Fit(Axis axis) {
  const FitMode mode = fit_[static_cast<int>(axis)];
  RectTransform* rect = RectTransform::Of(GetGameObject());
  // An unconstrained axis is left as it is, so another controller or code can set it.
  if (mode == FitMode::kUnconstrained || !rect) return;
  rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::kMinSize ? layout_utility::GetMinSize(*rect, axis)
                                                                  : layout_utility::GetPreferredSize(*rect, axis));
}

}  // namespace ui
