#pragma once

// ShopGemsInfo is one gem pack as a cell shows it, and ShopGemsViewCell the
// cell: the pack's picture, its gems grouped ("{0:n0}"), its price text, the
// special-offer and enough-gems marks, and the purchase loading overlay. A
// cell that is not big is drawn at kSmallCellScale. The shop's gems section
// and the gems promotion popup both build their cells from it. A tap hands
// the cell's record and its world position to the installed action; a
// disabled cell takes no taps and shows its loading overlay. Frame-loop only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector.h"
#include "platform/engine/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/widgets/purchase_loading_modal.h"

namespace economy {

struct ShopGemsInfo {
  ShopGemsInfo() = default;
  ShopGemsInfo(std::string id, std::string title, int32_t reward, std::optional<engine::Sprite> image,
               std::string price, bool isBig, bool isPromotional, bool isEnough)
      : cellId(std::move(id)),
        cellTitle(std::move(title)),
        cellReward(reward),
        cellImage(std::move(image)),
        cellPrice(std::move(price)),
        cellIsBig(isBig),
        cellIsPromotional(isPromotional),
        cellIsEnough(isEnough) {}

  std::string cellId;
  std::string cellTitle;
  int32_t cellReward = 0;
  std::optional<engine::Sprite> cellImage;
  std::string cellPrice;
  bool cellIsBig = true;
  bool cellIsPromotional = false;
  bool cellIsEnough = false;

  bool operator==(const ShopGemsInfo&) const = default;
};

class ShopGemsViewCell : public engine::Component {
 public:
  using CellAction = std::function<void(const ShopGemsInfo&, engine::Vector3)>;
  using Action = std::function<void()>;
  // Why 0.9: the promotion's plain packs stand back from its promotional one.
  static constexpr float kSmallCellScale = 0.9f;

  // ---- Template fields ----
  engine::Weak<ui::Text> _labelGemPackQnt;
  engine::Weak<ui::Text> _labelGemPackPrice;
  engine::Weak<ui::Image> _image;
  engine::Weak<engine::GameObject> _specialOffer;
  engine::Weak<engine::GameObject> _enoughGems;
  engine::Weak<ui::Button> _cellButton;
  engine::Weak<framework::widgets::PurchaseLoadingModal> _loadingModal;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;

  // Stores the record and shows it; scales a cell that is not big down.
  void SetupCell(const ShopGemsInfo& info);
  void SetDisabled(bool disabled);
  void SetupCallback(CellAction action) { _openCallback = std::move(action); }
  // Bound to the cell's button in its template: records the world position,
  // then runs the action.
  void Clicked();
  // The entry effect forward (or backward) after `delay`; the completion at
  // once without an effect.
  void TransitionEnter(double delay, Action completion);
  void TransitionExit(double delay, Action completion);

  bool IsPromotional() const { return _cellInfo.cellIsPromotional; }
  const ShopGemsInfo& CellInfo() const { return _cellInfo; }
  engine::Vector3 CellPosition() const { return _cellPosition; }

 private:
  ShopGemsInfo _cellInfo;
  engine::Vector3 _cellPosition{};
  CellAction _openCallback;
};

}  // namespace economy
