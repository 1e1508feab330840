#pragma once

// ShopView is the view of the shop tab: a scrolling page on which the
// sections are stacked. It records which section controller hangs under
// which title bar (a title bar is a child of the page and the section's view
// a child of its bar, so the bar moves or hides the whole section), adds,
// updates, replaces and removes sections, and scrolls the page to a
// section's bar. A controller is recorded at most once: adding it again is
// a programming error (std::logic_error, nothing changes). ShopViewScroll
// marks the shop's scroll object; Spinner turns a loading indicator.
// Frame-loop only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/weak.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/tween.h"
#include "ui/framework/view.h"
#include "ui/framework/view_controller.h"
#include "ui/framework/widgets/flex_vertical_layout_group.h"
#include "ui/screens/shop/shop_section_title.h"

namespace shop {

class ShopView : public framework::RegularView {
 public:
  using Controller = std::shared_ptr<framework::IViewController>;
  using Color = std::optional<engine::Color>;
  // Why 0.25 s: the scroll from the top when the shop opens on a section.
  static constexpr float kExternalScrollSeconds = 0.25f;

  // ---- Template fields ----
  // The builders of the plain and the countdown title bar.
  std::string _titleView;
  std::string _titleClockView;
  // The page: the title bars are its children, stacked in child order.
  engine::Weak<engine::GameObject> _layoutComponent;
  std::string _tabName;
  std::optional<engine::Sprite> _tabIcon;
  engine::Weak<ui::ScrollRect> _scrollRect;
  // Its top inset is the space above the first section when scrolling.
  engine::Weak<framework::widgets::FlexVerticalLayoutGroup> _scrollLayoutGroup;

  // A new plain title bar on the page, set up with the texts and colours,
  // the controller's view moved under it (keeping its local placement), the
  // bar moved to child index `position` when it is 0 or more (-1 leaves it
  // last), and recorded. Throws std::logic_error for a controller already
  // recorded, or one without a view, before anything is built.
  // REQUIRES: controller != nullptr.
  ShopSectionTitle* AddSection(const Controller& controller, const std::string& title, const std::string& subtitle,
                               Color titleColor = std::nullopt, Color subtitleColor = std::nullopt, int position = -1);
  // The same with a countdown title bar.
  ShopSectionClockTitle* AddSectionWithClock(const Controller& controller, const std::string& title,
                                             const std::string& subtitle, Color titleColor = std::nullopt,
                                             Color subtitleColor = std::nullopt, int position = -1);
  bool ContainsSection(const Controller& controller) const;
  // Sets the recorded controller's bar up again and returns it; null (and
  // nothing changes) for a controller not recorded.
  ShopSectionTitle* UpdateSection(const Controller& controller, const std::string& title, const std::string& subtitle,
                                  Color titleColor = std::nullopt, Color subtitleColor = std::nullopt);
  // Dismisses the controller, destroys its bar and its view and drops it;
  // nothing for none or a controller not recorded. The controller itself is
  // not destroyed.
  void RemoveSection(const Controller& controller);
  // The new controller takes the old one's bar: the old one dismissed, its
  // view destroyed and dropped, the new view moved under the same bar,
  // recorded and presented. Nothing when the old one is not recorded.
  // REQUIRES: replacement has a view.
  void ReplaceSection(const Controller& old, const Controller& replacement);
  // The recorded controller's bar, or null.
  ShopSectionTitle* SectionTitle(const Controller& controller) const;
  // The recorded controllers in the order they were added.
  std::vector<Controller> SectionControllers() const;
  const std::string& GetName() const { return _tabName; }
  const std::optional<engine::Sprite>& GetIcon() const { return _tabIcon; }

  // Scrolls the page so the bar stands at the top: the vertical position
  // max((H - V + y + P) / (H - V), 0) with H the content's height, V the
  // viewport's, y the bar's anchored vertical position and P the page's top inset;
  // from the top by a kExternalScrollSeconds tween when `fromExternalView`,
  // at once otherwise. Nothing for a bar that is gone, or a page no taller
  // than its viewport (it cannot scroll).
  void ScrollToSection(ShopSectionTitle* title, bool fromExternalView);
  // 1 is the top of the page, 0 its bottom.
  void SetVerticalScrollNormalizedPosition(float value);

 private:
  struct Section {
    Controller controller;
    engine::Weak<ShopSectionTitle> title;
  };
  template <typename TTitle>
  TTitle* Add(const std::string& builder, const Controller& controller, const std::string& title,
              const std::string& subtitle, Color titleColor, Color subtitleColor, int position);
  std::vector<Section>::iterator Find(const Controller& controller);
  std::vector<Section>::const_iterator Find(const Controller& controller) const;

  std::vector<Section> _sections;
  ui::Tween _scrollTween;
};

// The marker of the shop's scroll object.
class ShopViewScroll final : public engine::Component {};

// Turns `_spinner` about the axis out of the screen by `_rotateSpeed`
// degrees per second of game time (negative turns the other way).
class Spinner final : public engine::Component {
 public:
  // ---- Template fields ----
  engine::Weak<ui::RectTransform> _spinner;
  float _rotateSpeed = 0.0f;

 protected:
  void Update() override;
};

}  // namespace shop
