#pragma once

// ShopSkinCardsView is the view of the shop's skins section as the section
// uses it; the view itself is built with the shop's section titles. What the
// section relies on:
// - Setup (records) destroys its cards, then adds, in order, one card per
//   record the player does not own, filled by the card's SetupCell, locked
//   when the player lacks the skin's character, kept by cellId.
// - SetDisabled sets every card's locked state to the value.
// - GetCellList gives the cards; CardsDisplayed counts them.
// - SetParent moves the cards under its grid, keeping their local placement.
// - TransitionEnter (delay, completion) plays the title's entry, then every
//   card's after the delay.
// - It holds the section title it is given.
// Frame-loop only.

#include <functional>
#include <vector>

#include "ui/framework/view.h"
#include "ui/screens/shop/shop_section_title.h"
#include "ui/screens/shop/shop_skin_cards_info.h"
#include "ui/screens/shop/shop_skin_cards_view_cell.h"

namespace shop {

class ShopSkinCardsView : public framework::RegularView {
 public:
  using Action = std::function<void()>;

  virtual void Setup(const std::vector<ShopSkinCardsInfo>& cells) = 0;
  virtual void UpdateCells(const std::vector<ShopSkinCardsInfo>& cells) = 0;
  virtual void SetDisabled(bool disabled) = 0;
  virtual std::vector<ShopSkinCardsViewCell*> GetCellList() const = 0;
  virtual void SetParent() = 0;
  virtual void SetSectionTitle(ShopSectionTitle* title) = 0;
  virtual ShopSectionTitle* GetSectionTitle() const = 0;
  virtual void TransitionEnter(double delay, Action completion) = 0;
  virtual int CardsDisplayed() const = 0;
  virtual void Clear() = 0;
};

}  // namespace shop
