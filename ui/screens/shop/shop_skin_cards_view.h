#pragma once

// ShopSkinCardsView is the view of the shop's skins section:
// - Setup (records) destroys its cards, then adds, in order, one card per
//   record the player does not own, built from `_cellTemplate`, filled by
//   the card's SetupCell, locked when the player lacks the skin's
//   character, kept by cellId. UpdateCells is Setup.
// - SetDisabled sets every card's locked state to the value.
// - GetCellList gives the cards in order; CardsDisplayed counts them.
// - SetParent moves the cards, in order, under `_gridLayout`, keeping their
//   local placement.
// - TransitionEnter (delay, completion) plays the title's entry, then every
//   card's after the delay; only a lone card carries the completion.
// - It holds the section title it is given.
// The operations are virtual so that a test view can record them.
// Frame-loop only.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "ui/framework/view.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_skin_cards_info.h"
#include "ui/screens/shop/shop_skin_cards_view_cell.h"

namespace shop {

class ShopSkinCardsView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  // ---- Template fields ----
  std::string _cellTemplate;
  engine::Weak<engine::GameObject> _gridLayout;

  virtual void Setup(const std::vector<ShopSkinCardsInfo>& cells);
  virtual void UpdateCells(const std::vector<ShopSkinCardsInfo>& cells) { Setup(cells); }
  virtual void SetDisabled(bool disabled);
  virtual std::vector<ShopSkinCardsViewCell*> GetCellList() const;
  virtual void SetParent();
  virtual void SetSectionTitle(ShopSectionTitle* title) { _sectionTitle = title; }
  virtual ShopSectionTitle* GetSectionTitle() const { return _sectionTitle.Get(); }
  virtual void TransitionEnter(double delay, Action completion);
  virtual int CardsDisplayed() const { return static_cast<int>(GetCellList().size()); }
  // Destroys every card.
  virtual void Clear();

 private:
  // In display order, each under its cellId (a later record with the same id replaces the entry).
  std::vector<std::pair<std::string, engine::Weak<ShopSkinCardsViewCell>>> _cells;
  engine::Weak<ShopSectionTitle> _sectionTitle;
};

}  // namespace shop
