#pragma once

// ShopOffersViewController<T> is one offers section of the shop: it lays its
// offers (T: an IOffer kind) out at construction, the first in a full-width
// row, then pairs side by side, and, for an even count above one, the last
// in a full-width row of its own (1: full; 2: full, full; 3: full, pair;
// 4: full, pair, full; 5: full, pair, pair). Every frame it writes the
// footnote: the first offer's own, else "arena_pack_limited_offer_message"
// when every offer is one-time, else nothing with several offers, else
// "segmented_offers_purchases_left_alternative" with the purchases left.
// Controllers lists the cells in layout order; presenting and dismissing the
// section presents and dismisses them. A cell the screen factory does not
// build leaves its place empty. Frame-loop only.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/event.h"
#include "metagame/models/metagame_localization.h"
#include "metagame/models/offer.h"
#include "platform/engine/world.h"
#include "platform/ui/layout.h"
#include "ui/framework/view_controller_implementation.h"
#include "ui/screens/shop/offer_screens.h"
#include "ui/screens/shop/offer_view_controller.h"
#include "ui/screens/shop/shop_offers_view.h"

namespace shop {

template <typename T>
class ShopOffersViewController final : public framework::ViewControllerImplementation<ShopOffersView> {
 public:
  using Cell = std::pair<const T*, std::shared_ptr<OfferViewController>>;

  // Builds the view from `viewTemplate` (throws as the base does) and lays
  // the offers out. REQUIRES: the offers and every reference outlive the section.
  ShopOffersViewController(engine::World& world, const std::string& viewTemplate, IOfferScreens& screens,
                           metagame::IMetagameLocalization& texts, std::vector<const T*> offers)
      : ViewControllerImplementation(world, viewTemplate),
        _screens(screens),
        _texts(texts),
        _offers(std::move(offers)) {
    SetupView();
  }

  // Each offer with its cell, in layout order.
  const std::vector<Cell>& Controllers() const { return _controllers; }
  const std::vector<const T*>& Offers() const { return _offers; }

  void Present() override {
    for (const Cell& cell : _controllers) cell.second->PresentImplementation();
  }
  void Dismiss() override {
    for (const Cell& cell : _controllers) cell.second->DismissImplementation();
  }

  void UpdateView() {
    ShopOffersView* view = TView();
    if (!view || _offers.empty()) return;
    const T& first = *_offers.front();
    if (metagame::OfferExtensions::HasFootnote(first)) {
      view->SetFootnote(first.Footnote());
    } else if (AllOneTime()) {
      view->SetFootnote(_texts.GetLocalizedString("arena_pack_limited_offer_message", {}));
    } else if (_offers.size() > 1) {
      view->SetFootnote("");
    } else {
      view->SetFootnote(_texts.GetLocalizedString("segmented_offers_purchases_left_alternative",
                                                  {metagame::OfferExtensions::RemainingPurchases(first)}));
    }
  }

  void AddPinned(const T& offer) { AddRow({Make(offer, &IOfferScreens::CreateOfferStoreLayoutViewController)}); }
  void AddDouble(const T& left, const T& right) {
    AddRow({Make(left, &IOfferScreens::CreateOfferStoreDoubleLayoutLeftViewController),
            Make(right, &IOfferScreens::CreateOfferStoreDoubleLayoutRightViewController)});
  }

 private:
  using Maker = std::shared_ptr<OfferViewController> (IOfferScreens::*)(const metagame::IOffer&);

  void SetupView() {
    const size_t n = _offers.size();
    if (n == 0) return;
    AddPinned(*_offers[0]);
    for (size_t i = 1; i + 1 < n; i += 2) AddDouble(*_offers[i], *_offers[i + 1]);
    if (n > 1 && n % 2 == 0) AddPinned(*_offers[n - 1]);
    if (ShopOffersView* view = TView()) {
      const std::weak_ptr<bool> alive = _alive;
      _updated = view->Updated.Subscribe([this, alive] {
        if (!alive.expired()) UpdateView();
      });
    }
    UpdateView();
    // The rows have their sizes in this frame, for a scroll to a section that reads them.
    if (ShopOffersView* view = TView()) ui::layout_rebuilder::RebuildPending(view->GetWorld());
  }
  std::shared_ptr<OfferViewController> Make(const T& offer, Maker maker) {
    std::shared_ptr<OfferViewController> cell = (_screens.*maker)(offer);
    if (cell) _controllers.emplace_back(&offer, cell);
    return cell;
  }
  void AddRow(const std::vector<std::shared_ptr<OfferViewController>>& cells) {
    ShopOffersView* view = TView();
    if (!view) return;
    std::vector<framework::View*> views;
    for (const auto& cell : cells) {
      if (framework::View* cellView = cell ? cell->View() : nullptr) views.push_back(cellView);
    }
    if (!views.empty()) view->AddRow(views);
  }
  bool AllOneTime() const {
    for (const T* offer : _offers) {
      if (!metagame::OfferExtensions::OneTime(*offer)) return false;
    }
    return true;
  }

  IOfferScreens& _screens;
  metagame::IMetagameLocalization& _texts;
  const std::vector<const T*> _offers;
  std::vector<Cell> _controllers;
  core::Subscription _updated;
  const std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace shop
