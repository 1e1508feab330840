#pragma once

// What the shop tab needs of pieces that are built elsewhere, each as a
// narrow interface the screen factory fills (recording ones in testing/shop
// stand in for tests):
// - IShopSkinCardsSection is the skins section (ShopSkinCardsViewController):
//   cells rebuilt from the shop cache, disabled while a refresh is pending,
//   and how many cards it shows (a section without one leaves the page for
//   good).
// - IShopOfferSections adds the offer sections to the page: for each kind it
//   keeps the offers that can still be bought and adds one section for
//   them, nothing when none is left; it registers the offers' art callbacks,
//   which UnregisterAssets drops.
// - IShopCardReveal shows the reveal of an item obtained for the first time
//   over the screen (the new character or the new card; nothing for a
//   string).
// - IShopPiggyBankSections builds the piggy-bank section, wired to its
//   popups and purchase, in its small or big (full) form, and reads the
//   section's colours from the view-template bundle.
// Frame-loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay_data/item_config.h"
#include "metagame/models/offer.h"
#include "platform/engine/color.h"
#include "platform/engine/gradient.h"
#include "ui/framework/view_controller.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_skin_cards_info.h"

namespace shop {

class ShopView;

class IShopSkinCardsSection : public virtual framework::IViewController {
 public:
  using OnSkinCardClicked = std::function<void(const ShopSkinCardsInfo&)>;
  virtual void SetSkinCardsCallback(OnSkinCardClicked callback) = 0;
  virtual void SetupCells() = 0;
  virtual void SetSectionTitle(ShopSectionTitle* title) = 0;
  virtual ShopSectionTitle* GetSectionTitle() const = 0;
  virtual void SetTransitionDelay(double seconds) = 0;
  // The section's view takes no taps while disabled.
  virtual void SetupDisabled(bool disabled) = 0;
  virtual int CardsDisplayed() const = 0;
};

enum class ShopOfferKind { Special, Remote, Arena };

class IShopOfferSections {
 public:
  virtual ~IShopOfferSections() = default;
  // Appends the section of `offers` (in their order) to `page`.
  virtual void AddOffersSection(ShopView& page, ShopOfferKind kind,
                                const std::vector<const metagame::IOffer*>& offers) = 0;
  // Offer art arriving later no longer updates the sections.
  virtual void UnregisterAssets() = 0;
};

class IShopCardReveal {
 public:
  virtual ~IShopCardReveal() = default;
  virtual void UnlockCard(const gameplay_data::ItemConfig& entry, int32_t amount) = 0;
};

class IShopPiggyBankSection : public virtual framework::IViewController {
 public:
  virtual void SetSectionTitle(ShopSectionTitle* title) = 0;
};

struct PiggyBankAssets {
  engine::Color ShopSectionTitleBackgroundColor;
  engine::Gradient ShopSectionBackgroundGradient;
};

class IShopPiggyBankSections {
 public:
  virtual ~IShopPiggyBankSections() = default;
  // A new section, unpresented: the big one (with its countdown) for a full piggy bank.
  virtual std::shared_ptr<IShopPiggyBankSection> CreatePiggyBankSection(bool big) = 0;
  // None when the bundle holds no such asset.
  virtual std::optional<PiggyBankAssets> LoadPiggyBankAssets() = 0;
};

}  // namespace shop
