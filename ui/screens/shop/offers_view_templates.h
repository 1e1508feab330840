#pragma once

// The view builders of the offer popup and home button, the section title
// bars, the skins section's view and the piggy-bank popup, registered by
// RegisterOffersViewBuilders (which RegisterViewBuilders runs). Each part is
// an object named after its role:
// - The title bars (kShopSectionTitleBuilder, kShopSectionClockTitleBuilder
//   of view_templates.h): "SectionTitle", "SectionDescription", the band
//   "SectionBand" (the title background) with its picture
//   "SectionTitlePicture", the background "SectionBackground"; the clock
//   bar adds "SectionClock" and its icon "SectionClockIcon". Each is
//   kSectionTitleHeight high, hanging from its top edge.
// - The skins section's view: its cards in the grid "ShopSkinCardsGrid".
// - The offer popup: the back button "OfferInfoBack" and the panel
//   "OfferInfoPanel" the layout goes into.
// - The home button: the button "OfferButton", "OfferButtonTitle",
//   "OfferButtonTime", "OfferButtonBackground", the icon look
//   "OfferButtonIcon" ("OfferButtonImage"), the outfit look
//   "OfferButtonSkin" ("OfferButtonSkinImage"), the racket look
//   "OfferButtonRacket", the download panel "OfferButtonDownload".
// - The piggy-bank popup: "PiggyBankPicture", "PiggyBankLevel", the bar
//   (BuildProgressBar) "PiggyBankBar", the summary rows "PiggyBankRow<n>"
//   (kPiggyBankSummaryRows of them, kPiggyBankSummaryMaxElements cells at
//   most), the open button "PiggyBankBuy" (BuyButtonView), the countdown
//   "PiggyBankTimer" with "PiggyBankExpiresIn", the max-rewards control
//   "PiggyBankMaxRewards" (its looks "PiggyBankMaxRewardsOff" and
//   "PiggyBankMaxRewardsOn", tapped to switch), the hint "PiggyBankFillHint",
//   the full animation "PiggyBankAnimation" over "PiggyBankRenderTexture",
//   and the close button "PiggyBankClose". A cell (kSmallRewardViewBuilder):
//   "SmallRewardAmount", "SmallRewardTitle", "SmallRewardSingle"
//   ("SmallRewardIcon"), "SmallRewardDouble".
// Frame-loop only.

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "ui/screens/shop/piggy_bank_miniature_view.h"
#include "ui/screens/shop/piggy_bank_rewards_summary_view.h"
#include "ui/screens/shop/progress_bar_view.h"

namespace shop {

inline constexpr float kSectionTitleHeight = 200.0f;
inline constexpr const char* kShopSkinCardsViewBuilder = "shop.ShopSkinCardsView";
inline constexpr const char* kOfferInfoViewTemplate = "OfferInfoView";
inline constexpr const char* kOfferInfoViewBuilder = "shop.OfferInfoView";
inline constexpr const char* kOfferButtonViewTemplate = "OfferButtonView";
inline constexpr const char* kOfferButtonViewBuilder = "shop.OfferButtonView";
inline constexpr const char* kPiggyBankPopupViewTemplate = "PiggyBankPopupView";
inline constexpr const char* kPiggyBankPopupViewBuilder = "shop.PiggyBankPopupView";
inline constexpr const char* kSmallRewardViewBuilder = "shop.SmallRewardView";
inline constexpr int kPiggyBankSummaryRows = 3;
inline constexpr int kPiggyBankSummaryMaxElements = 8;

// A progress bar under `parent` named `name`: the fill "<name>Fill" and the
// text "<name>Percentage".
ProgressBarView* BuildProgressBar(engine::GameObject& parent, const std::string& name);

// The piggy miniature under `parent`: "<prefix>Miniature" with its picture
// "<prefix>Picture", level "<prefix>Level" and bar "<prefix>Bar".
PiggyBankMiniatureView* BuildPiggyBankMiniature(engine::GameObject& parent, const std::string& prefix,
                                                engine::Vector2 position);
// A rewards summary under `parent`: "<prefix>Summary" with `rows` hidden rows "<prefix>Row<n>" of
// kSmallRewardViewBuilder cells, `maxElements` cells at most.
PiggyBankRewardsSummaryView* BuildPiggyBankRewardsSummary(engine::GameObject& parent, const std::string& prefix,
                                                          engine::Vector2 position, int rows, int maxElements);

// Registers the builders above (a later registration replaces them).
void RegisterOffersViewBuilders(engine::World& world);

}  // namespace shop
