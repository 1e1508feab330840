/*
 * Keeps the shop page's sections, each a controller paired with a weak reference to its title bar.
 * A bar is created under the page's layout and the section's view is placed under the bar, so the
 * two move together. Add puts a section on the page without presenting it, RemoveSection dismisses
 * it and destroys its objects, and ReplaceSection swaps the view under a bar that stays.
 * ScrollToSection works out a bar's scroll position, and Spinner turns its graphic on each update.
 */
#include "ui/screens/shop/shop_view.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/engine/world.h"

namespace shop {

namespace {

// Under `parent`, keeping the local placement.
void MoveUnder(framework::View& view, engine::GameObject& parent) { view.GetGameObject().SetParent(&parent, false); }

}  // namespace

// Gives end() for a controller that is not on the page. Changing _sections invalidates the result,
// so callers that erase copy what they need first.
std::vector<ShopView::Section>::iterator ShopView::Find(const Controller& controller) {
  return std::find_if(_sections.begin(), _sections.end(),
                      [&](const Section& section) { return section.controller == controller; });
}

std::vector<ShopView::Section>::const_iterator ShopView::Find(const Controller& controller) const {
  return std::find_if(_sections.begin(), _sections.end(),
                      [&](const Section& section) { return section.controller == controller; });
}

// Shared by both kinds of section, which differ only in title type and template. The controller is
// checked before anything is instantiated, so a duplicate or a controller without a view throws
// with the page unchanged.
template <typename TTitle>
TTitle* ShopView::Add(const std::string& builder, const Controller& controller, const std::string& title,
                      const std::string& subtitle, Color titleColor, Color subtitleColor, int position) {
  assert(controller);
  if (Find(controller) != _sections.end()) {
    throw std::logic_error("ShopView: the section controller " + framework::ClassNameOf(*controller) +
                           " is on the page already");
  }
  framework::View* view = controller->View();
  if (!view) throw std::logic_error("ShopView: the section controller has no view");
  TTitle* bar = GetWorld().Instantiate<TTitle>(builder, _layoutComponent.Get());
  if (!bar) throw std::logic_error("ShopView: the title bar template " + builder + " builds no title bar");
  bar->Setup(title, subtitle, titleColor, subtitleColor);
  MoveUnder(*view, bar->GetGameObject());
  // A negative position leaves the bar where it was instantiated. The position affects only the
  // order on the page; _sections keeps the order of adding.
  if (position >= 0) bar->GetGameObject().SetSiblingIndex(position);
  _sections.push_back({controller, bar});
  return bar;
}

ShopSectionTitle* ShopView::AddSection(const Controller& controller, const std::string& title,
                                       const std::string& subtitle, Color titleColor, Color subtitleColor,
                                       int position) {
  return Add<ShopSectionTitle>(_titleView, controller, title, subtitle, titleColor, subtitleColor, position);
}

ShopSectionClockTitle* ShopView::AddSectionWithClock(const Controller& controller, const std::string& title,
                                                     const std::string& subtitle, Color titleColor, Color subtitleColor,
                                                     int position) {
  return Add<ShopSectionClockTitle>(_titleClockView, controller, title, subtitle, titleColor, subtitleColor, position);
}

bool ShopView::ContainsSection(const Controller& controller) const { return Find(controller) != _sections.end(); }

// Null has two causes: the controller is not on the page, or its bar has been destroyed, since the
// entry holds the bar only weakly.
ShopSectionTitle* ShopView::SectionTitle(const Controller& controller) const {
  const auto found = Find(controller);
  return found == _sections.end() ? nullptr : found->title.Get();
}

ShopSectionTitle* ShopView::UpdateSection(const Controller& controller, const std::string& title,
                                          const std::string& subtitle, Color titleColor, Color subtitleColor) {
  ShopSectionTitle* bar = SectionTitle(controller);
  if (bar) bar->Setup(title, subtitle, titleColor, subtitleColor);
  return bar;
}

void ShopView::RemoveSection(const Controller& controller) {
  if (!controller) return;
  const auto found = Find(controller);
  if (found == _sections.end()) return;
  // The copy outlives the entry erased next. Erasing before Dismiss means that a call back into
  // the page from there already finds the section gone, and Dismiss still runs before the bar and
  // the view are destroyed.
  const Section section = *found;
  _sections.erase(found);
  section.controller->Dismiss();
  if (ShopSectionTitle* bar = section.title.Get()) GetWorld().Destroy(&bar->GetGameObject());
  if (framework::View* view = section.controller->View()) GetWorld().Destroy(&view->GetGameObject());
}

// The bar keeps its texts and its place on the page. If old is not on the page, the replacement is
// neither added nor presented; if only the bar is gone, it is still recorded and presented, but
// its view is not moved.
void ShopView::ReplaceSection(const Controller& old, const Controller& replacement) {
  const auto found = Find(old);
  if (found == _sections.end()) return;
  assert(replacement && replacement->View());
  const engine::Weak<ShopSectionTitle> title = found->title;
  _sections.erase(found);
  old->Dismiss();
  if (framework::View* view = old->View()) GetWorld().Destroy(&view->GetGameObject());
  if (ShopSectionTitle* bar = title.Get()) MoveUnder(*replacement->View(), bar->GetGameObject());
  // The replacement goes to the end of _sections, whatever place the old section had there.
  _sections.push_back({replacement, title});
  replacement->Present();
}

void ShopView::ScrollToSection(ShopSectionTitle* title, bool fromExternalView) {
  ui::ScrollRect* scroll = _scrollRect.Get();
  if (!title || !scroll || !scroll->Content()) return;
  ui::RectTransform* bar = ui::RectTransform::Of(title->GetGameObject());
  if (!bar) return;
  const float contentHeight = scroll->Content()->GetRect().height;
  const float viewportHeight = scroll->Viewport()->GetRect().height;
  const float scrollable = contentHeight - viewportHeight;
  // A page no taller than its viewport cannot scroll; the formula has no value there.
  if (scrollable <= 0.0f) return;
  const framework::widgets::FlexVerticalLayoutGroup* layout = _scrollLayoutGroup.Get();
  const float inset = layout ? layout->Padding().top : 0.0f;
  // 1 is the top of the page and 0 the bottom. With content 3000 high, a viewport of 1000 and an
  // inset of 20, a bar at y = -500 gives (2000 - 500 + 20) / 2000 = 0.76. A bar at y = -2600 would
  // give -0.29, past the end of the page, and is held at 0.
  const float target = std::max((scrollable + bar->AnchoredPosition().y + inset) / scrollable, 0.0f);
  // A tween still running from an earlier call would go on moving the page away from the new
  // target.
  _scrollTween.Kill();
  if (!fromExternalView) {
    SetVerticalScrollNormalizedPosition(target);
    return;
  }
  // Coming from another view, the page starts at the top and glides down to the section. The tween
  // holds the view weakly, so a step that comes after the view is gone does nothing.
  SetVerticalScrollNormalizedPosition(1.0f);
  _scrollTween = ui::TweenFloat(GetWorld(), 1.0f, target, kExternalScrollSeconds,
                                [weak = engine::Weak<ShopView>(this)](float value) {
                                  if (ShopView* view = weak.Get()) view->SetVerticalScrollNormalizedPosition(value);
                                });
  _scrollTween.SetLink(GetGameObject());
}

void ShopView::SetVerticalScrollNormalizedPosition(float value) {
  if (ui::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(value);
}

// Scaling by the frame's time keeps the speed independent of the frame rate: at a _rotateSpeed of
// 90, a frame of 0.02 seconds turns it by 1.8 about the z axis.
void Spinner::Update() {
  ui::RectTransform* spinner = _spinner.Get();
  if (!spinner) return;
  spinner->GetGameObject().GetTransform().Rotate(engine::Vector3{0.0f, 0.0f, 1.0f},
                                                 _rotateSpeed * GetWorld().GetTime().DeltaTime());
}

// A copy, so the caller can remove or replace sections while going through it. The order is that
// of _sections, which can differ from the order on the page.
std::vector<ShopView::Controller> ShopView::SectionControllers() const {
  std::vector<Controller> controllers;
  controllers.reserve(_sections.size());
  for (const Section& section : _sections) controllers.push_back(section.controller);
  return controllers;
}

}  // namespace shop
