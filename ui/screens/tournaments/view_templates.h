#pragma once

// The builders of the tournament pieces' templates, registered with the
// world by name as every screen library does: the ranking list and its
// animation list with their rows and marker rows, the deck selection
// with its cards and the try-again popup. The parts carry the names
// below, so that tests and the screen factory find them. Frame-loop only.

#include "platform/engine/world.h"

namespace tournaments {

inline constexpr const char* kTournamentRankingListBuilder = "tournaments.TournamentRankingList";
inline constexpr const char* kTournamentRankingScrollUpListBuilder = "tournaments.TournamentRankingScrollUpList";
inline constexpr const char* kTournamentRankingRowBuilder = "tournaments.TournamentRankingRow";
inline constexpr const char* kTournamentQualificationZoneRowBuilder = "tournaments.TournamentQualificationZoneRow";
// The deck selection ("TournamentDeckSelectionView") and its card: the buttons "TournamentDeckClose" and
// "TournamentDeckOpenDeck", the badge "TournamentDeckCap", the list "TournamentDecks"; on each card the button
// "TournamentDeckCard", the texts "TournamentDeckNumber" and "TournamentDeckPower", the mark "TournamentDeckSelected"
// and the bars' holder "TournamentDeckAttributes".
inline constexpr const char* kTournamentDeckSelectionViewTemplate = "TournamentDeckSelectionView";
inline constexpr const char* kTournamentDeckSelectionViewBuilder = "tournaments.TournamentDeckSelectionView";
inline constexpr const char* kTournamentCharacterDeckCardBuilder = "tournaments.TournamentCharacterDeckCard";
// The try-again popup ("TournamentTryAgainView"): the price "TournamentTryAgainCost", a round card
// ("TournamentScorecard"), the buttons "TournamentTryAgainClose" and "TournamentTryAgainPlay".
// The matchmaking banner ("TournamentMatchView"): the logo "TournamentBannerLogo" (its text
// "TournamentBannerLogoText"), the counter "TournamentBannerCounter" in "TournamentBannerCount".
inline constexpr const char* kTournamentMatchViewTemplate = "TournamentMatchView";
inline constexpr const char* kTournamentMatchViewBuilder = "tournaments.TournamentMatchView";
inline constexpr const char* kTournamentTryAgainViewTemplate = "TournamentTryAgainView";
inline constexpr const char* kTournamentTryAgainViewBuilder = "tournaments.TournamentTryAgainView";

// A prize row ("TournamentPrizeCell"): the place "TournamentPrizePlace", the bag "TournamentPrizeBag", the counters
// "TournamentPrizeCoins", "TournamentPrizeGems", "TournamentPrizeTotal", "TournamentPrizeRare", "TournamentPrizeEpic",
// "TournamentPrizeUnique" (each an object with its text "<name>Amount"), the fixed items under "TournamentPrizeFixed"
// (each "TournamentPrizeFixedItem" with "TournamentPrizeFixedItemAmount"). The prize list "TournamentPrizes" of them.
inline constexpr const char* kTournamentPrizeCellBuilder = "tournaments.TournamentPrizeCell";
inline constexpr const char* kTournamentPrizeFixedItemBuilder = "tournaments.TournamentPrizeFixedItem";
inline constexpr const char* kTournamentPrizeListBuilder = "tournaments.TournamentPrizeList";
// The prize popup ("TournamentBagContentView"): the bag information popup's parts and the cards under
// "TournamentBagCards".
inline constexpr const char* kTournamentBagContentViewTemplate = "TournamentBagContentView";
inline constexpr const char* kTournamentBagContentViewBuilder = "tournaments.TournamentBagContentView";
// The event popup ("TournamentEventPopupView"): the logo "TournamentEventLogo" (its text "TournamentEventLogoText"),
// the description "TournamentEventDescription", the title "TournamentEventTitle", the cells under
// "TournamentEventCells" (the league cell "TournamentLeagueCell" with "TournamentLeagueCellName", then prize rows),
// the buttons "TournamentEventClose" and "TournamentEventLetsGo".
inline constexpr const char* kTournamentEventPopupViewTemplate = "TournamentEventPopupView";
inline constexpr const char* kTournamentEventPopupViewBuilder = "tournaments.TournamentEventPopupView";
inline constexpr const char* kTournamentLargeLeagueCellBuilder = "tournaments.TournamentLargeLeagueCell";
// A scorecard's round card ("TournamentScorecard"): the title "ScorecardTitle", the dates "ScorecardDates", the tags
// "ScorecardQualified", "ScorecardDisqualified", "ScorecardSoon", the fade "ScorecardFade", the rows
// "ScorecardRow" with the dividers "ScorecardDivider" under "ScorecardCenter"; each cell "ScorecardCell" (header,
// match, replaced, next, total) with "ScorecardCellTop", "ScorecardCellBottom" and the scores "ScorecardCellScores"
// ("ScorecardCellPlayer", "ScorecardCellOpponent").
inline constexpr const char* kTournamentScorecardBuilder = "tournaments.TournamentScorecard";
inline constexpr const char* kScorecardHeaderCellBuilder = "tournaments.ScorecardHeaderCell";
inline constexpr const char* kScorecardCellBuilder = "tournaments.ScorecardCell";
inline constexpr const char* kScorecardReplacedCellBuilder = "tournaments.ScorecardReplacedCell";
inline constexpr const char* kScorecardHighlightedCellBuilder = "tournaments.ScorecardHighlightedCell";
inline constexpr const char* kScorecardTotalCellBuilder = "tournaments.ScorecardTotalCell";
inline constexpr const char* kScorecardRowBuilder = "tournaments.ScorecardRow";
inline constexpr const char* kScorecardDividerBuilder = "tournaments.ScorecardDivider";
// The scorecard tab ("TournamentScorecardHolderView"): the round cards under "ScorecardCards" in a scroll area.
inline constexpr const char* kTournamentScorecardHolderViewTemplate = "TournamentScorecardHolderView";
inline constexpr const char* kTournamentScorecardHolderViewBuilder = "tournaments.TournamentScorecardHolderView";
// The tournament screen ("TournamentView"): the title "TournamentLeagueTitle", the timer "TournamentTimeLeft", the tab
// bar "TournamentTabs" (tabs "TournamentTab"), the pages "TournamentRankingPage" and "TournamentPrizesPage" (with the
// note "TournamentPrizesDisclaimer"), the panels "TournamentLoaded", "TournamentLoading", "TournamentWaitingToStart",
// "TournamentWaitingResults", "TournamentFinished", "TournamentDisqualified", the buttons "TournamentPlay",
// "TournamentTryAgain", "TournamentDeck", "TournamentRules", the texts "TournamentEntryFee", "TournamentMatch",
// "TournamentCapLevel", the header "TournamentHeader" (its mask "TournamentHeaderMask") and the shortcuts
// "TournamentScrollTop", "TournamentScrollPlayerTop", "TournamentScrollPlayerBottom".
inline constexpr const char* kTournamentViewTemplate = "TournamentView";
inline constexpr const char* kTournamentViewBuilder = "tournaments.TournamentView";
inline constexpr const char* kTournamentTabBuilder = "tournaments.TournamentTab";
// The player profile hub ("TournamentProfileView"): the texts "TournamentProfileName" and "TournamentProfileTrophies",
// the picture "TournamentProfilePicture", the holders "TournamentProfileLoading" and "TournamentProfileLoaded", the tab
// buttons under "TournamentProfileTabs" (each "TournamentProfileTabButton" with its label "...Label"), the tabs' views
// under "TournamentProfileContent" and the button "TournamentProfileClose".
// Its profile tab ("TournamentProfileTabView"): the texts "ProfileTabLeague", "ProfileTabCoins",
// "ProfileTabTotalEarned", one row "ProfileStat<n>" per statistic (its value "ProfileStat<n>Value"), the button
// "ProfileTabCopy", the tooltip "ProfileTabCopyTooltip" with its targets "ProfileTabCopyTo<i>" (one per deck of
// kProfileCopyTargets) over the touch catcher "ProfileTabCopyBlock", the confirmation "ProfileTabPasted" with its
// label "ProfileTabPastedLabel", the views "ProfileTabContent" and "ProfileTabLoading", and the deck view.
inline constexpr const char* kTournamentProfileViewTemplate = "TournamentProfileView";
inline constexpr const char* kTournamentProfileViewBuilder = "tournaments.TournamentProfileView";
inline constexpr const char* kTournamentProfileTabButtonBuilder = "tournaments.TournamentProfileTabButton";
inline constexpr const char* kTournamentProfileTabViewTemplate = "TournamentProfileTabView";
inline constexpr const char* kTournamentProfileTabViewBuilder = "tournaments.TournamentProfileTabView";
// Why 5: the decks a player starts with.
inline constexpr int kProfileCopyTargets = 5;
// The round-end sequence: its backdrop ("TournamentTransitionView", the image "TransitionBackground"), the round-end
// screen ("TournamentRoundEndView": the title "RoundEndTitle", the state objects "RoundEndQualified",
// "RoundEndDisqualified" and "RoundEndFinal", the ranking list, the button "RoundEndContinue") and the reward screen
// ("TournamentRewardView": the text "RewardRank", the images "RewardGlow" and "RewardBag", the button "RewardClaim").
inline constexpr const char* kTournamentTransitionViewTemplate = "TournamentTransitionView";
inline constexpr const char* kTournamentTransitionViewBuilder = "tournaments.TournamentTransitionView";
inline constexpr const char* kTournamentRoundEndViewTemplate = "TournamentRoundEndView";
inline constexpr const char* kTournamentRoundEndViewBuilder = "tournaments.TournamentRoundEndView";
inline constexpr const char* kTournamentRewardViewTemplate = "TournamentRewardView";
inline constexpr const char* kTournamentRewardViewBuilder = "tournaments.TournamentRewardView";

// Why these: the list's area on the reference resolution (1125 x 2436);
// ten rows of 120 show at once.
inline constexpr float kRankingListWidth = 1125.0f;
inline constexpr float kRankingListHeight = 1200.0f;

// The sign-up screen ("TournamentSignUpView"): the header "TournamentHeader" with its timeline, the league selector
// "SignUpLeagues" (cells "SignUpLeagueCell": the images "SignUpLeagueImage", "SignUpLeagueImageBlocked",
// "SignUpLeagueSelected", "SignUpLeagueDeselected", the name "SignUpLeagueName", the objects "SignUpLeagueActive",
// "SignUpLeagueBlocked"), the texts "SignUpEntryFee", "SignUpCapLevel", "SignUpMatchFee", "SignUpMatchReward",
// "SignUpTimeLeft", "SignUpFeeButtonText", "SignUpTimeToOpenText", the icons "SignUpEntryFeeCoin",
// "SignUpFeeButtonCoin", the blocker "SignUpBlocker", the panels "SignUpOpen", "SignUpTeaser", "SignUpClosed",
// "SignUpFinished", "SignUpTimeToOpen", the prize list, and the buttons "SignUpButton", "SignUpRules".
inline constexpr const char* kTournamentSignUpViewTemplate = "TournamentSignUpView";
inline constexpr const char* kTournamentSignUpViewBuilder = "tournaments.TournamentSignUpView";
inline constexpr const char* kTournamentLeagueCellBuilder = "tournaments.TournamentLeagueCell";
// The rules popup ("TournamentRulesView"): the text "RulesRounds", the columns "RulesNames" and "RulesValues" of
// table cells "RulesCell" (text "RulesCellText"), the rule "RulesQualification", the buttons "RulesFaq", "RulesClose".
inline constexpr const char* kTournamentRulesViewTemplate = "TournamentRulesView";
inline constexpr const char* kTournamentRulesViewBuilder = "tournaments.TournamentRulesView";
inline constexpr const char* kTournamentTableCellBuilder = "tournaments.TournamentTableCell";
// The loading screen ("TournamentLoadingView"): the teaser's texts.
inline constexpr const char* kTournamentLoadingViewTemplate = "TournamentLoadingView";
inline constexpr const char* kTournamentLoadingViewBuilder = "tournaments.TournamentLoadingView";

// Registers every builder above (a later registration replaces them).
void RegisterViewBuilders(engine::World& world);
// The prize, prize popup and event popup builders, and the scorecard's and the tournament screen's
// (RegisterViewBuilders registers them too).
void RegisterPrizeViewBuilders(engine::World& world);
void RegisterScreenViewBuilders(engine::World& world);
// The profile hub's builders and the round-end sequence's (RegisterViewBuilders registers them too).
void RegisterProfileViewBuilders(engine::World& world);
void RegisterRoundEndViewBuilders(engine::World& world);
// The sign-up screen's, the rules popup's and the loading screen's builders (RegisterViewBuilders registers them too).
void RegisterSignUpViewBuilders(engine::World& world);

class TournamentLogoView;
// The logo with all its parts under `parent`, named "<name>...": the background art ("<name>Background",
// "<name>Frame", "<name>BackgroundImage", the fillers "<name>LeftFiller" and "<name>RightFiller"), the generic
// background "<name>Generic" with its gradients, the overlay "<name>Overlay", the logo image "<name>Image" and the
// text "<name>Text" with its gradient.
TournamentLogoView* BuildTournamentLogo(engine::GameObject& parent, const std::string& name, engine::Vector2 position);

class TournamentHeaderView;
// The tournament header (character, logo, deactivated mask) with its timeline "TournamentTimeline" under `root`:
// a layout for three rounds and one for two, "TournamentTimeline<n>Rounds", each with its rounds
// "TournamentTimeline<n>RoundsRound<i>" ("...Name", "...Period", "...Active") and its flags.
TournamentHeaderView* BuildTournamentHeader(engine::GameObject& root);

}  // namespace tournaments
