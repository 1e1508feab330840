/*
 * Keeps each section of offers in an Entry together with its page, its cells' purchase handlers
 * and its event subscriptions. A section is built and subscribed at once but reaches the page from
 * the art callback, so it can expire or sell out while it still waits. Removal and rebuilding go
 * through Retire, which takes the entry out of _entries; from then on Find returns null for that
 * section, and late art, expiry or sell-out events stop there. Callbacks hold sections, cells and
 * popups weakly, and those that use this object first check that _alive has not expired.
 */
#include "ui/screens/shop/shop_offer_sections.h"

#include <algorithm>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/metagame_utils.h"
#include "ui/screens/shop/offer_info_view_controller.h"
#include "ui/screens/shop/view_templates.h"

namespace shop {

namespace {

// Skips null pointers and offers that cannot be bought and keeps the order of the rest: A, null, a
// sold-out B and C give A and C. The result points at the caller's offers and owns none of them.
std::vector<const metagame::IOffer*> Buyable(const std::vector<const metagame::IOffer*>& offers) {
  std::vector<const metagame::IOffer*> kept;
  for (const metagame::IOffer* offer : offers) {
    if (offer && metagame::OfferExtensions::CanPurchase(*offer)) kept.push_back(offer);
  }
  return kept;
}

}  // namespace

// The art callbacks capture this object, so they are dropped before its members go.
ShopOfferSections::~ShopOfferSections() { UnregisterAssets(); }

std::vector<std::shared_ptr<ShopOfferSections::Section>> ShopOfferSections::Sections() const {
  std::vector<std::shared_ptr<Section>> sections;
  for (const Entry& entry : _entries) sections.push_back(entry.section);
  return sections;
}

// The result points into _entries and is invalid once an entry is added or erased, so callers copy
// what they need before calling Retire or CreateOffersSection.
ShopOfferSections::Entry* ShopOfferSections::Find(const Section* section) {
  const auto found =
      std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.section.get() == section; });
  return found == _entries.end() ? nullptr : &*found;
}

void ShopOfferSections::AddOffersSection(ShopView& page, ShopOfferKind kind,
                                         const std::vector<const metagame::IOffer*>& offers) {
  const std::vector<const metagame::IOffer*> kept = Buyable(offers);
  if (kept.empty()) return;
  // The section exists before its art is asked for, because the callback below needs something to
  // place and identifies it by its entry.
  const std::shared_ptr<Section> section = CreateOffersSection(kind, kept, page);
  if (!section) return;
  // The root is the first offer still buyable, not the first one passed in: if the first is sold
  // out, the second gives the title, art and countdown. The reference points at the offer itself,
  // so it does not depend on the local vector.
  const metagame::IOffer& root = *kept.front();
  const shared::CustomizationPromisePtr<assets::OfferAssets> promise =
      _services.loadOfferAssets(root.CustomizationAsset());
  if (!promise) return;
  const std::weak_ptr<bool> alive = _alive;
  const std::weak_ptr<Section> weakSection = section;
  engine::Weak<ShopView> weakPage(&page);
  // The promise is captured weakly because it holds this callback; a strong capture would make it
  // keep itself alive.
  const uint64_t id = promise->OnComplete(
      [this, alive, weakSection, weakPage, &root, promise = std::weak_ptr(promise)](const OfferCustomization& art) {
        const std::shared_ptr<Section> held = weakSection.lock();
        ShopView* livePage = weakPage.Get();
        // Art can arrive after the section was retired or the page destroyed. Find covers a
        // section that something else still holds although it has already left _entries.
        if (alive.expired() || !held || !livePage || !Find(held.get())) return;
        OfferCustomization shown = art;
        // Missing art falls back to the promise's default. If the promise is gone or has no
        // default either, a default-constructed StoreCustomization is used and the section is
        // still placed.
        if (!shown) {
          core::Logger::LogWarning("Offer {Offer} has no art; its section keeps the default", root.Id());
          if (const auto live = promise.lock()) shown = live->Default();
        }
        AddOrUpdateOffersSection(held, *livePage, root,
                                 shown ? shown->StoreSectionCustomization() : assets::StoreCustomization{});
      });
  _unregisterAssets.push_back(assets::AssetPromiseExtensionMethods::BuildUnregisterCallback(promise, id));
}

std::shared_ptr<ShopOfferSections::Section> ShopOfferSections::CreateOffersSection(
    ShopOfferKind kind, const std::vector<const metagame::IOffer*>& offers, ShopView& page) {
  auto section =
      std::make_shared<Section>(page.GetWorld(), kShopOffersViewBuilder, _services.screens, _services.texts, offers);
  // The entry is stored first and then filled in place, so the handlers and subscriptions land in
  // the stored copy.
  _entries.push_back({kind, section, engine::Weak<ShopView>(&page), {}, {}});
  SetupOffers(_entries.back());
  return section;
}

void ShopOfferSections::SetupOffers(Entry& entry) {
  const std::weak_ptr<bool> alive = _alive;
  const std::weak_ptr<Section> weakSection = entry.section;
  // Wraps an event handler so that it does nothing once this object is gone, and passes the
  // event's arguments through otherwise.
  const auto guarded = [alive](auto action) {
    return [alive, action = std::move(action)](auto&&... args) {
      if (!alive.expired()) action(std::forward<decltype(args)>(args)...);
    };
  };
  for (const auto& [offer, cell] : entry.section->Controllers()) {
    const metagame::IOffer& shown = *offer;
    // One handler serves every popup opened from this cell. Without a factory it is null, and the
    // popup then opens with no handler bound.
    std::shared_ptr<IOfferPurchaseHandler> handler =
        _services.purchaseHandler ? _services.purchaseHandler(entry.kind, shown) : nullptr;
    entry.handlers.push_back(handler);
    const std::weak_ptr<OfferViewController> weakCell = cell;
    auto& subscriptions = entry.subscriptions;
    // The event belongs to a cell of this section, so a strong capture would form a cycle and keep
    // the section alive. The cell is captured weakly below for the same reason.
    subscriptions.push_back(cell->Expired.Subscribe(guarded([this, weakSection] { RemoveSection(weakSection); })));
    subscriptions.push_back(cell->SoldOut.Subscribe(guarded([this, weakSection] { RebuildSection(weakSection); })));
    subscriptions.push_back(
        cell->Presented.Subscribe(guarded([this, &shown] { _services.analytics.ShownOffer(shown, Location); })));
    // The click is reported even when the cell is already gone; just the popup needs it alive.
    subscriptions.push_back(cell->Clicked.Subscribe(guarded([this, &shown, weakCell, handler] {
      _services.analytics.ClickedOffer(shown, Location);
      if (const std::shared_ptr<OfferViewController> live = weakCell.lock())
        OpenOfferConfirmation(*live, shown, handler);
    })));
    subscriptions.push_back(cell->OpenedStringDetails.Subscribe(guarded([this](const std::string& stringId) {
      if (framework::ViewControllerPtr popup = _services.screens.CreateConsumableSimpleInfoViewController(stringId)) {
        _services.tabBarRoot.PresentViewController(popup);
      }
    })));
    subscriptions.push_back(cell->OpenedSkinDetails.Subscribe(guarded([this](const std::string& skinId) {
      if (_services.showSkinPreview) _services.showSkinPreview(skinId);
    })));
  }
}

void ShopOfferSections::AddOrUpdateOffersSection(const std::shared_ptr<Section>& section, ShopView& page,
                                                 const metagame::IOffer& rootOffer,
                                                 const assets::StoreCustomization& customization) {
  metagame::IMetagameLocalization& texts = _services.texts;
  const std::string title = metagame::LocalizationExtensions::ToUpperLocalized(texts, rootOffer.StoreTitle());
  const std::string description = texts.GetLocalizedString("shop_arena_offer_timer", {});
  // Read before the page is touched: once the section has been added, the question of presenting
  // it at the end could no longer be answered.
  const bool added = !page.ContainsSection(section);
  ShopSectionTitle* bar =
      !added ? page.UpdateSection(section, title, description, customization.titleColor, customization.subtitleColor)
             : page.AddSectionWithClock(section, title, description, customization.titleColor,
                                        customization.subtitleColor, -1);
  if (!bar) return;
  if (auto* clock = dynamic_cast<ShopSectionClockTitle*>(bar)) {
    // The remaining time is read at each call, so the text follows the offer without being set
    // again.
    clock->SetCountdown([&texts, &rootOffer] {
      return metagame::MetagameUtils::PrettyStringFromSeconds(texts, rootOffer.RemainingTime());
    });
  }
  // Applied to new and updated titles alike, so art that arrives again replaces the earlier
  // pictures.
  bar->SetupBackground(customization.backgroundGradient);
  bar->SetupTitle(customization.titleBackground, customization.titleImage);
  // Art arriving after the shop was presented: the shop will not present this section itself.
  if (added && page.GetGameObject().ActiveInHierarchy()) section->Present();
}

void ShopOfferSections::RemoveSection(const std::weak_ptr<Section>& weakSection) {
  const std::shared_ptr<Section> section = weakSection.lock();
  Entry* entry = section ? Find(section.get()) : nullptr;
  // Two offers expiring together raise two events for one section; the second finds no entry and
  // ends here.
  if (!entry) return;
  // The page is read before Retire, which moves the entry away and erases its slot.
  ShopView* page = entry->page.Get();
  const bool onPage = page && page->ContainsSection(section);
  Retire(section);
  if (onPage) {
    page->RemoveSection(section);
  } else {
    // Still waiting for its art: it was never placed.
    section->Destroy();
  }
}

void ShopOfferSections::RebuildSection(const std::weak_ptr<Section>& weakSection) {
  const std::shared_ptr<Section> section = weakSection.lock();
  Entry* entry = section ? Find(section.get()) : nullptr;
  if (!entry) return;
  ShopView* page = entry->page.Get();
  // The offers are filtered afresh: when B of A, B and C sells out, A and C remain and A becomes
  // the first.
  const std::vector<const metagame::IOffer*> rest = Buyable(section->Offers());
  if (rest.empty() || !page || !page->ContainsSection(section)) {
    RemoveSection(weakSection);
    return;
  }
  // Copied because Retire invalidates entry. The local section pointer keeps the old section for
  // ReplaceSection below.
  const ShopOfferKind kind = entry->kind;
  Retire(section);
  const std::shared_ptr<Section> replacement = CreateOffersSection(kind, rest, *page);
  page->ReplaceSection(section, replacement);
}

void ShopOfferSections::Retire(const std::shared_ptr<Section>& section) {
  // The old section's cell is still raising the event that retires it: it
  // must outlive this frame's call, so it is kept until the next retirement.
  _retired.clear();
  // Moving an entry out leaves its section pointer null, and that null is what the erase below
  // looks for.
  for (Entry& entry : _entries) {
    if (entry.section == section) _retired.push_back(std::move(entry));
  }
  std::erase_if(_entries, [](const Entry& e) { return !e.section; });
}

void ShopOfferSections::OpenOfferConfirmation(OfferViewController& cell, const metagame::IOffer& offer,
                                              const std::shared_ptr<IOfferPurchaseHandler>& handler) {
  const std::shared_ptr<OfferInfoViewController> popup = _services.offerPopup ? _services.offerPopup(offer) : nullptr;
  if (!popup) return;
  if (handler) {
    // The handler takes an animator by reference, so without a wallet it gets the null animator,
    // which lives as long as this object.
    main_hub::ICurrencyAnimator& animator =
        _services.wallet ? static_cast<main_hub::ICurrencyAnimator&>(*_services.wallet) : _noWallet;
    const framework::View* view = cell.View();
    // The cell's position is taken once, at the tap; a cell without a view gives the zero vector.
    handler->Bind(*popup, _services.tabBarRoot, animator,
                  view ? view->GetGameObject().GetTransform().Position() : engine::Vector3{});
    popup->Bind(handler);
  }
  // The popup stores the callbacks set below, so holding it strongly in one of them would keep it
  // alive for good.
  const std::weak_ptr<OfferInfoViewController> weakPopup = popup;
  popup->SetCallbacks(
      [this, alive = std::weak_ptr<bool>(_alive), &offer] {
        if (!alive.expired()) _services.analytics.ClosedOffer(offer, Location);
      },
      nullptr,
      [weakPopup] {
        if (const auto live = weakPopup.lock()) live->SelfDismiss();
      });
  _services.tabBarRoot.PresentViewController(popup);
}

void ShopOfferSections::UnregisterAssets() {
  // The list is emptied before the callbacks run, so a second call, such as the destructor's after
  // the shop has closed, finds nothing to drop.
  for (const assets::UnregisterAssetPromise& unregister : std::exchange(_unregisterAssets, {})) {
    if (unregister) unregister();
  }
}

}  // namespace shop
