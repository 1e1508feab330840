#pragma once

// OfferView is the view of one time-limited offer: title, description,
// contents, price (gems, coins or free), remaining time, purchases left,
// value badge, sold-out mark and info buttons, recoloured by the offer's art
// (a customization; null is ignored). Every part but the contents holder is
// optional in a template. A text part shows only while its text is not
// empty. It raises Clicked for its buy button and its contents, Closed for
// its close button, InfoClicked for its info button, and Updated every frame
// while it is enabled. DoubleOfferView is a half of a double shop row, with
// a background anchored to the row's side. Frame-loop only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assets/items/offer_assets.h"
#include "core/event.h"
#include "metagame/models/buy_info.h"
#include "metagame/models/metagame_localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/framework/effects/fx_action_player.h"
#include "ui/framework/view.h"
#include "ui/framework/widgets/custom_rotated_gradient.h"
#include "ui/screens/shop/offer_contents_view.h"

namespace shop {

class OfferView : public framework::RegularView, public assets::ICustomizable<OfferCustomization> {
 public:
  enum class InfoButtonType : int32_t { None = 0, String = 1, Skin = 2 };
  using Action = std::function<void()>;

  // ---- Template fields ----
  engine::Weak<ui::Text> _title;
  engine::Weak<ui::Text> _lateralTitle;
  engine::Weak<ui::Text> _leftAlignedTitle;
  engine::Weak<framework::widgets::CustomRotatedGradient> _titleGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _lateralTitleGradient;
  engine::Weak<framework::widgets::CustomRotatedGradient> _leftAlignedTitleGradient;
  engine::Weak<engine::GameObject> _titleView;
  engine::Weak<engine::GameObject> _lateralTitleView;
  engine::Weak<ui::Text> _description;
  engine::Weak<ui::Text> _lateralDescription;
  bool _customiseDescriptionAsContent = false;
  engine::Weak<ui::Image> _logo;
  engine::Weak<ui::Image> _background;
  engine::Weak<framework::widgets::CustomRotatedGradient> _gradient;
  engine::Weak<ui::AspectRatioFitter> _backgroundFitter;
  engine::Weak<ui::Image> _close;
  engine::Weak<ui::Text> _purchasesLeft;
  engine::Weak<ui::Text> _purchasesLeftShort;
  engine::Weak<ui::Text> _remainingTime;
  std::vector<ui::Graphic*> _remainingTimeComponents;
  engine::Weak<ui::Text> _hardPrice;
  engine::Weak<ui::Text> _softPrice;
  engine::Weak<engine::GameObject> _hardCurrencyPriceView;
  engine::Weak<engine::GameObject> _softCurrencyPriceView;
  engine::Weak<engine::GameObject> _freeView;
  engine::Weak<ui::Text> _value;
  engine::Weak<ui::Image> _valueBackground;
  engine::Weak<engine::GameObject> _valueView;
  engine::Weak<ui::Text> _info;
  engine::Weak<engine::GameObject> _infoView;
  engine::Weak<engine::GameObject> _soldOut;
  engine::Weak<ui::Image> _themeAsset;
  engine::Weak<engine::GameObject> _stringInfoView;
  engine::Weak<engine::GameObject> _skinInfoView;
  // Required: the contents are moved under it.
  engine::Weak<engine::GameObject> _contentsHolder;
  engine::Weak<framework::effects::FxActionPlayer> _transitionEnter;
  engine::Weak<framework::effects::FxActionPlayer> _transitionBuyButton;

  core::Event<> Clicked;
  core::Event<> Closed;
  core::Event<> InfoClicked;
  core::Event<> Updated;

  // The texts the view localizes with. REQUIRES: set before the setters
  // that localize (RemainingTime, Value); outlives the view.
  void SetTexts(metagame::IMetagameLocalization& texts) { _texts = &texts; }

  OfferContentsView* Contents() const { return _contents.Get(); }
  // Keeps the contents, forwards their Clicked and moves them under the
  // holder keeping their local placement.
  void SetContentView(OfferContentsView& contents);
  // Into the side title when the contents put it at their side and the
  // template has one; otherwise into the centred and the left-aligned one.
  void Title(const std::string& text);
  // The same rule for the side and the plain description.
  void Description(const std::string& text);
  // "arena_pack_value_number" with the value; the badge shows above 1.
  void Value(int32_t value);
  void Footnote(const std::string& text);
  // The two numbers joined by "/".
  void PurchasesLeft(int32_t remaining, int32_t limit);
  // The two largest units of the time left.
  virtual void RemainingTime(int64_t seconds);
  void CurrencyCost(metagame::BuyInfo::CurrencyType currency);
  void HardCurrencyCost(int32_t amount);
  void SoftCurrencyCost(int32_t amount);
  void InfoDetails(const std::string& text);
  void InfoType(InfoButtonType type);
  void SoldOut(bool soldOut);
  void SetCustomization(const OfferCustomization& assets) override {
    if (assets) Customization(assets);
  }
  virtual void Customization(const OfferCustomization& assets);
  // The enter effect from 0, and the buy button's from `delay` with
  // `onComplete`; without an enter effect `onComplete` runs at once.
  void TransitionEnter(double delay, Action onComplete);
  // Starts or stops the per-frame Updated.
  void SetUpdating(bool updating) { _updating = updating; }
  bool Updating() const { return _updating; }

  // Bound to the template's buttons.
  void OnClicked() { Clicked.Raise(); }
  void OnClosed() { Closed.Raise(); }
  void OnInfoClicked() { InfoClicked.Raise(); }

 protected:
  void Update() override {
    if (_updating) Updated.Raise();
  }

 private:
  bool TextsAtTheSide() const;

  metagame::IMetagameLocalization* _texts = nullptr;
  engine::Weak<OfferContentsView> _contents;
  core::Subscription _contentsClicked;
  bool _updating = true;
};

class DoubleOfferView final : public OfferView {
 public:
  enum class DoubleOfferSide : int32_t { Center = 0, Left = 1, Right = 2 };

  // ---- Template fields ----
  engine::Weak<ui::RectTransform> anchoredBg;

  // The background anchored at the side's edge (its middle for Center),
  // pivot on that edge, no horizontal offset.
  void SetBgAlignment(DoubleOfferSide side);
};

}  // namespace shop
