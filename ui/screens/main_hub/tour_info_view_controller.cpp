/*
 * Builds the popup's contents in one pass at construction and passes closing on to the presenter.
 * The view's close event and the back key meet in OnClose, which waits for the exit transition's
 * completion before raising this controller's own Closed.
 */
#include "ui/screens/main_hub/tour_info_view_controller.h"

#include <stdexcept>
#include <utility>

#include "core/logging/logger.h"

namespace main_hub {

TourInfoViewController::TourInfoViewController(engine::World& world, const std::string& viewTemplate,
                                               const assets::BagAssetsFactory& bagAssetsFactory,
                                               const metagame::IBagsConfig& bagsConfig,
                                               metagame::IMetagameLocalization& texts, metagame::TourConfig tour)
    : ViewControllerImplementation<TourInfoView>(world, viewTemplate),
      _bagAssetsFactory(bagAssetsFactory),
      _bagsConfig(bagsConfig),
      _tourConfig(std::move(tour)) {
  TourInfoView* view = TView();
  // Texts go in before Fill, because the view would otherwise show the raw keys.
  view->SetTexts(texts);
  closed_ = view->Closed.Subscribe([this] { OnClose(); });
  Fill();
}

void TourInfoViewController::Fill() {
  TourInfoView& view = *TView();
  view.SetTour(_tourConfig.TourNumber());
  view.SetCapLevel(_tourConfig.CapLevel());
  // Kept in a local for the whole loop, since the free row's bag pointer refers to it.
  const metagame::FreeBagConfig freeBag = _bagsConfig.GetFreeBagConfig();
  for (const char* art : kBagArt) {
    // Compares pointers, not characters: art is a copy of the array's element, so it matches in
    // the first round.
    const bool free = art == kBagArt[0];
    const metagame::MatchBagConfigPtr matchBag = free ? nullptr : _bagsConfig.GetMatchBagConfigWithType(art);
    const metagame::IBagConfig* bag = free ? static_cast<const metagame::IBagConfig*>(&freeBag) : matchBag.get();
    metagame::BagSummary summary;
    try {
      // A missing match bag joins the path of a bag without prizes: the summary stays
      // default-constructed and the row is still added with its art.
      if (!bag) throw std::out_of_range("no such bag");
      summary = metagame::BagConfigExtensions::GetSummary(*bag, _tourConfig.TourId());
    } catch (const std::out_of_range&) {
      core::Logger::LogWarning("The {bag} bag has no prizes for {tour}", std::string(art), _tourConfig.TourId());
    }
    view.AddBagReward(_bagAssetsFactory.GetBagSprite(art), summary);
  }
}

void TourInfoViewController::Present() {
  if (TourInfoView* view = TView()) view->TransitionEnter(0.0, [] {});
}

void TourInfoViewController::OnClose() {
  TourInfoView* view = TView();
  if (!view) return;
  // Weak: the popup may be destroyed before its exit ends.
  view->TransitionExit(0.0, [weak = std::weak_ptr<framework::ViewController>(shared_from_this())] {
    if (auto self = std::static_pointer_cast<TourInfoViewController>(weak.lock())) self->Closed.Raise();
  });
}

}  // namespace main_hub
