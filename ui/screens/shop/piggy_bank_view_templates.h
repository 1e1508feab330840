#pragma once

// The view builders of the piggy-bank pieces outside its popup, registered
// with the world under "shop.<view type>". Each part is an object named
// after its role. Frame-loop only.

#include "platform/engine/world.h"

namespace shop {

// The home button: the button "PiggyBankButton" with its countdown "PiggyBankButtonTime".
inline constexpr const char* kPiggyBankButtonViewTemplate = "PiggyBankButtonView";
inline constexpr const char* kPiggyBankButtonViewBuilder = "shop.PiggyBankButtonView";
// The tutorial: its pages "PiggyBankTutorialPage<n>" (kPiggyBankTutorialPages, the first shown), the bullets
// under "PiggyBankTutorialBullets" (each "PiggyBankTutorialBullet" with "BulletOn" and "BulletOff"), the
// buttons "PiggyBankTutorialBack", "PiggyBankTutorialBackDisabled", "PiggyBankTutorialNext",
// "PiggyBankTutorialFinish" and "PiggyBankTutorialClose".
inline constexpr const char* kPiggyBankTutorialPopupViewTemplate = "PiggyBankTutorialPopupView";
inline constexpr const char* kPiggyBankTutorialPopupViewBuilder = "shop.PiggyBankTutorialPopupView";
inline constexpr const char* kPiggyBankTutorialBulletBuilder = "shop.PiggyBankTutorialBullet";
inline constexpr int kPiggyBankTutorialPages = 3;
// The fill slider "PiggyBankSlider", resting off the screen's right edge at kPiggyBankSliderRestX; the hub's
// view gives it its bar.
inline constexpr const char* kPiggyBankSliderViewBuilder = "shop.PiggyBankSliderView";
inline constexpr float kPiggyBankSliderRestX = 900.0f;

// The shop's section, big (a full bank) and small: the background "PiggyBankShopPanel" (its button), the glow
// "PiggyBankShopGlow", the buy button "PiggyBankShopBuy" with its price "PiggyBankShopPrice", the info button
// "PiggyBankShopInfo", and in the small one the disabled buy button "PiggyBankShopBuyDisabled" with its price
// "PiggyBankShopDisabledPrice". The shop's view gives it the miniature and the rewards summary.
inline constexpr const char* kBigPiggyBankShopViewTemplate = "BigPiggyBankShopView";
inline constexpr const char* kBigPiggyBankShopViewBuilder = "shop.BigPiggyBankShopView";
inline constexpr const char* kSmallPiggyBankShopViewTemplate = "SmallPiggyBankShopView";
inline constexpr const char* kSmallPiggyBankShopViewBuilder = "shop.SmallPiggyBankShopView";

void RegisterPiggyBankViewBuilders(engine::World& world);

}  // namespace shop
