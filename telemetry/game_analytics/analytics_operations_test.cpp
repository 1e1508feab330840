/*
 * Checks the analytics sources as text: the tests read headers and .cpp files from disk, pull
 * operation names out with regular expressions and compare them with the lists written here. Read
 * loads a file, ClassBody cuts one class out of it and Names lists the captured names in textual
 * order. The first test compares each interface with its list, order included. The second ignores
 * order but counts overloads, and uses WrapperDefinitions to find the service's definitions and
 * tell which have an empty body. The matching depends on layout, so the spacing, line breaks and
 * file names of the scanned sources matter to the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// The analytics family against the catalogue's operation lists: every interface declares its operations in slot
// order, NullAnalytics and AnalyticsWrapper implement each of them, and no operation of the service is left with
// an empty body. Read from the sources, since C++ has no reflection to list a class's members.

namespace telemetry {
namespace {

namespace fs = std::filesystem;

// clang-format off
const std::vector<std::string> kAnalyticsOperations = {
    "UpdateLoadingState", "SetMatchMemory", "SetTournamentMatchMemory", "StartMatchEvent", "CurrencyReSyncEvent",
    "StartTournamentMatchEvent", "WonMatch", "LostMatch", "WonTournamentMatch", "LostTournamentMatch",
    "RefreshedTournament", "PressedPlayOnMainMenu", "PressedEnterTour", "PressedEnterTournamentMatch",
    "EnteredMatchmaking", "EnteredTournamentMatchmaking", "PressedCancelMatchmaking",
    "PressedCancelTournamentMatchmaking", "MinimizedMatchmaking", "MinimizedTournamentMatchmaking", "FoundMatch",
    "FoundMatchOnTournamentMatchmaking", "EnteredMatchFromMatchmaking", "EnteredMatchFromTournamentMatchmaking",
    "MatchmakingError", "TournamentMatchmakingError", "UserMinimizedMatch", "UserReconnectedToMatch",
    "UserDisconnectedFromMatch", "MatchCancelled", "ResetMatchMemory", "ShowRatingPopUp", "ClickedRatingPopUp",
    "AskedToUpdate", "RemoteConfigDownloaded", "TourUnlocked", "TourLocked", "TrophiesVariation", "CoinsVariation",
    "GemsVariation", "OpenVictoryBag", "OpenFreeBag", "IncrementVictoryBag", "BuyOpenBagNow", "CancelBuyOpenBagNow",
    "NewBag", "StartOpeningBag", "IncrementOpenedMatchBagCount", "OpenBag", "BagSpeedUp", "BagSpeedUpNoVideo",
    "ShowSpeedUpButton", "BagSlotsAreFull", "UpgradeCard", "CancelUpgradeCard", "StartSession", "AllPlayerCards",
    "ClickedDeck", "ClickedInbox", "ClickedSocial", "ClickedNews", "ClickedClaim", "ClickedEvents", "ClickedHome",
    "ClickedTournamentRules", "ClickedTournamentDeck", "ClickedTournamentReward", "ClickedTournamentLeague",
    "ClickedTournamentPrizes", "ClickedTournamentRanking", "ClickedTournamentPlayer", "ClickedTryAgain",
    "ShowCompareCardInfo", "ShowCardInfo", "EquippedNewCard", "EquippedNewSkin", "ClickedSkinExtraButton",
    "TrainingCampEnter", "TrainingCampInterruptedOnApplicationPause", "TrainingCampInterruptedOnExit",
    "TrainingCampEnd", "TrainingCampHitBall", "SetPracticeMemory", "ResetPracticeMemory",
    "DoubleDefeatOfferBannerShow", "DoubleDefeatOfferBannerClick", "DoubleDefeatOfferPopUpShow",
    "DoubleDefeatOfferPopUpClickSuccess", "DoubleDefeatOfferPopUpClickFail", "ClickedEnterBattleLog",
    "ClickedCloseBattleLog", "ClickedGetFreeCoins", "ClickedGetFreeStrings", "SendCardVar", "ClickedRematch",
    "SetOnboardMemory", "TutorialWinScreen", "TutorialOpenBag", "TutorialUpgradeCard", "TutorialStartMatch",
    "TutorialNewBag", "TutorialChangeName", "TutorialWonMatch", "TutorialLostMatch", "TutorialBuyOpenBagNow",
    "TutorialEquippedCard", "TutorialCompleted", "SetOnboardingStartMemory", "OnboardingStartTutorial",
    "OnboardingDismissCoachIntroduction", "OnboardingGameplayDismissCoachPopup", "OnboardingGameplayStrongShotStart",
    "OnboardingGameplayCoachDifficultShotsPopup", "OnboardingGameplayDifficultShotsStart",
    "OnboardingGameplayCoachMovementPopup", "OnboardingGameplayMovementTutorialStart",
    "OnboardingGameplayCoachTwoPointsPopup", "OnboardingGameplayTwoPointsStart", "OnboardingGameplayTwoPointsEnd",
    "OnboardingMetagameBagCoachPopup", "OnboardingMetagameBagStartOpen", "OnboardingMetagameBagForceOpen",
    "OnboardingMetagameItemTabClick", "OnboardingMetagameItemMenuClick", "OnboardingMetagameItemClick",
    "OnboardingMatchCoachPopup", "OnboardingMatchStart", "OnboardingMetagameDismissFinalCoachPopup",
    "OnboardingMetagameNameRegistration", "SyncWithFacebook", "ReplaySaw", "ReplayShared",
    "ShowLeagueStandingWithPrize", "ShowLeagueStandingWithoutPrize", "RankingChangeAfterMatch", "SendEmoji",
    "SendDeckCopy", "ShownOffer", "ShownOfferButton", "ClickedOffer", "ClickedOfferButton", "ClosedOffer",
    "PurchasedOfferWithCurrency", "ContextualOfferCreated", "OpenOfferBagRewards", "OpenPendingBag", "RouteError",
    "RouteUnrecoverableError", "ClickedEnterTournament", "CancelEnterTournament", "CollectedTournamentRewards",
    "SeenTournamentRoundResult", "ConsumedItem", "GameplayLatency", "ReceivePositionWaitTime", "GameplayFramerate",
    "FramerateHistogram", "OpenViewDuration", "MissedStroke", "DisconnectedFromMetagame", "FailedToConnectToMetagame",
    "KickedFromMetagame", "FailedToLoadAssetBundle", "MaintenanceBreak", "Banned", "Unauthorized",
    "ConnectedToMetagame", "AttemptToConnectToMetagame", "PingsByRegion", "FailedToPingRooms", "EnteredTournament",
    "SelectedInitialCharacter", "SendNoStringsPopUpShow", "SendNoStringsPopUpClick", "SendNoStringsPopUpClose",
    "SendFreeStringsBannerShow", "SendFreeStringsBannerClick", "SendNylonStringsThreshold",
    "SendTotalStringsThreshold", "SendPlayerHasNoStrings", "ServerError", "SendBackButtonQuit",
    "TournamentEventPopupSeen", "TournamentEventPopupLetsGo", "TournamentEventPopupClosed", "ConvertedGemsToCoins",
    "AssetBundleDownloaded", "AssetBundleDownloadError", "PiggyBankShow", "PiggyBankClickSuccess", "PiggyBankClick",
    "PiggyBankBuy", "IncrementPiggyBank", "OpenPiggyBank", "QuestsShow", "QuestsProgress", "QuestCompletion",
    "QuestsClaimReward", "ShowQuests", "BattlePassProgress", "EnteredBattlePassScreen", "ClickedBattlePassTab",
    "BattlePassClaimPrize", "ClickedDialogs", "SubscriptionUseFreeEntryPerk", "SubscriptionUseBagRerollPerk",
    "SubscriptionUseQuestRerollPerk", "SubscriptionUsePremiumQuestPerk", "ChampionBadgeReceived",
    "ChampionBadgeGemsReceived", "ChampionBadgeHalfMilestoneReached", "ChampionBadgeFilled",
    "ChampionBadgePopupOpened", "ChampionBadgeClaimedFree", "ChampionBadgeLastChanceSeen",
    "ChampionBadgeLastChanceLost", "EnteredInboxPopup", "AccountProviderLoginSuccess", "AccountProviderLoginFailed",
    "AccountProviderLogout", "AccountProviderGetPlayerSuccess", "AccountProviderGetPlayerConflict",
    "AccountProviderGetPlayerMultipleAccounts", "AccountProviderGetPlayerFailed", "AccountProviderNewLink",
    "LoginSucceeded", "LoginFailed", "LoginRequestDataSucceeded", "LoginRequestDataFailed", "HitBall",
    "SwipeToMoveBlock", "TapToMove", "WonPoint", "LostPoint", "GameplayTutorialStepFinished", "TutorialStart",
    "MatchResynced", "GameStopped",
};
// Position counts as much as spelling, because the first test compares the whole vector with the
// declarations. A new operation goes at the same place here as in the interface, and an overloaded
// one is listed once.
const std::vector<std::string> kShopOperations = {
    "BuyUpgrade", "BuyCard", "BuyConsumable", "BuyBag", "BuyBagForcedOpen", "BuyCoins", "ClaimFreeGift",
    "GiftCardVar", "CancelBuyUpgrade", "CancelBuyCard", "CancelBuyConsumable", "CancelBuyBag",
    "CancelBuyBagForcedOpen", "CancelBuyCoins", "StoreContents", "EnteredStore",
};
const std::vector<std::string> kDeviceOperations = {
    "LogDeviceBattery", "LogDeviceSettings", "LogGameplayStartDeviceMemory", "LogDeviceMemory",
};
const std::vector<std::string> kFriendsOperations = {
    "SetFriendMatchMemory", "StartFriendMatchEvent", "EnteredFriendMatchCreatePopup", "FriendMatchInvitationSent",
    "FriendMatchInvitationReceived", "FriendMatchInvitationAccepted", "FriendMatchInvitationRejected",
    "FriendMatchInvitationCancelled", "FriendMatchInvitationMute", "EnteredMatchFromFriendlyMatchRequest",
    "FriendMatchmakingError", "EnteredFriendsTab", "GeneratedFriendInviteLink", "EnteredFriendRequestsPopup",
    "AcceptFriendRequest", "AcceptAllFriendRequests", "RejectFriendRequest", "RejectAllFriendRequests",
    "FriendRequestSentThroughMatchLog",
};
// One name here can be the beginning of another, as with MaxedCardTradeOpenConfirmationPopupTrade
// and MaxedCardTradeOpenConfirmationPopupTradeClicked. They stay distinct because the patterns
// capture the whole word up to its opening parenthesis.
const std::vector<std::string> kMaxedCardsTradeOperations = {
    "MaxedCardTradeAvailablePopupSeen", "MaxedCardTradeAvailablePopupClosed",
    "MaxedCardTradeAvailablePopupGoToStoreClicked", "MaxedCardTradeOpenConfirmationPopupSeen",
    "MaxedCardTradeOpenConfirmationPopupClosed", "MaxedCardTradeOpenConfirmationPopupTrade",
    "MaxedCardTradeOpenConfirmationPopupTradeClicked", "MaxedCardTradeInfoPopupSeen",
    "RefreshMaxedCardTradePopupSeen", "RefreshMaxedCardTradeClicked", "MaxedCardTradeConfirmation",
};
const std::vector<std::string> kToolsOperations = {
    "DownloadLanguageTimeoutError", "DownloadLanguageUnexpectedError",
};
// Named by the screens only, after the catalogue's slots.
const std::vector<std::string> kScreenOperations = {
    "SubscriptionPopupShow", "SubscriptionPopupClick", "SubscriptionPopupClose", "CurrencyOfferPopUpShow",
};
// clang-format on

std::string Read(const fs::path& path) {
  // A file that cannot be opened gives an empty string and no error, so a wrong path shows up
  // later as missing names in a comparison.
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path SourceDir() { return DP_GAME_ANALYTICS_SOURCE_DIR; }
// The family itself lives in the header-only library below the metagame clients.
fs::path FamilyDir() { return DP_ANALYTICS_INTERFACE_DIR; }

// The body of `class <name> ...` up to its closing "};" at the start of a line.
std::string ClassBody(const std::string& header, const std::string& name) {
  // The space after the name keeps a forward declaration such as "class IAnalytics;" from
  // matching, and the "class " in front keeps IAnalytics from being found inside IShopAnalytics.
  // The class line must therefore have a space, not a line break or a colon, straight after the
  // name.
  const size_t start = header.find("class " + name + " ");
  if (start == std::string::npos) return "";
  // Only a brace in the first column ends the class, so the indented "};" of a nested type does
  // not cut the body short. With no such line, the subtraction still leaves a huge length and
  // substr returns everything from the class to the end of the text.
  const size_t end = header.find("\n};", start);
  return header.substr(start, end - start);
}

// The names matched by the first group of `pattern`, in order.
std::vector<std::string> Names(const std::string& text, const std::string& pattern) {
  std::vector<std::string> names;
  // The expression needs a name of its own because the iterator keeps a pointer to it for the
  // whole loop. The default-constructed iterator in the loop condition is the end marker.
  const std::regex expression(pattern);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1].str());
  }
  return names;
}

// Overloads sit side by side; the catalogue names them once.
std::vector<std::string> WithoutRepeats(std::vector<std::string> names) {
  // std::unique drops only neighbouring duplicates, which keeps the slot order intact: A, A, B
  // becomes A, B, while A, B, A stays as it is. An overload declared away from its siblings
  // therefore appears twice and fails the order test.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
  // Sorting works on the by-value copy and keeps duplicates, so two sorted lists are equal exactly
  // when each name occurs equally often in both.
  std::sort(names.begin(), names.end());
  return names;
}

// Every "void AnalyticsWrapper::Name(...) ... {" of the service's sources, with whether its body is empty.
std::multimap<std::string, bool> WrapperDefinitions() {
  // A multimap, because overloads share a name and each definition needs its own emptiness flag.
  std::multimap<std::string, bool> definitions;
  // Looks at this directory only, not at subdirectories, and throws if it does not exist. The
  // order of entries is unspecified, which does no harm since the results are keyed by name.
  for (const fs::directory_entry& entry : fs::directory_iterator(SourceDir())) {
    const std::string file = entry.path().filename().string();
    // rfind with position 0 can match only at the start, so this is a prefix test. A source that
    // defines operations but whose name does not begin with analytics_wrapper is not read, and its
    // operations would be reported as undefined.
    if (file.rfind("analytics_wrapper", 0) != 0 || entry.path().extension() != ".cpp") continue;
    if (file.find("_test") != std::string::npos) continue;
    const std::string text = Read(entry.path());
    // Only definitions returning void, written with the return type and the qualified name on one
    // line, are found. Private void helpers such as SetMatchMemoryFor are collected too and are
    // filtered out by the second test.
    const std::string marker = "void AnalyticsWrapper::";
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
      const size_t name_start = at + marker.size();
      size_t open = text.find('(', name_start);
      const std::string name = text.substr(name_start, open - name_start);
      // Walks to the parenthesis that closes the parameter list, counting nested ones. For
      // "(std::function<void(int)> f)" the depth goes 1, 2, 1, 0 and the loop stops at the last
      // character, not at the one after int.
      int depth = 0;
      size_t i = open;
      for (; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) break;
      }
      // The search starts after the parameter list, so braces inside the parameters are not taken
      // for the body.
      const size_t body = text.find('{', i);
      size_t next = body + 1;
      while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next]))) ++next;
      // A body counts as empty when nothing but whitespace stands between its braces. "{ }" gives
      // true; a body holding just a comment gives false, since its first other character is a
      // slash.
      definitions.emplace(name, next < text.size() && text[next] == '}');
    }
  }
  return definitions;
}

// Pairs an interface with its expected operations. The name must be spelled exactly as in the
// header because ClassBody searches for it, and the list is borrowed from the constants above.
struct Family {
  const char* interface_name;
  const std::vector<std::string>* operations;
};

// IAnalytics is not in this table because its expected order is two lists joined together, which
// the first test builds itself.
const Family kFamily[] = {
    {"IShopAnalytics", &kShopOperations},       {"IDeviceAnalytics", &kDeviceOperations},
    {"IFriendsAnalytics", &kFriendsOperations}, {"IMaxedCardsTradeAnalytics", &kMaxedCardsTradeOperations},
    {"IToolsAnalytics", &kToolsOperations},
};

// Compares names in declaration order, with neighbouring overloads folded into one. A missing
// class yields no names and so fails against its non-empty list.
TEST(AnalyticsOperations, EveryInterfaceDeclaresTheCataloguesOperationsInSlotOrder) {
  const std::string header = Read(FamilyDir() / "i_analytics.h");
  for (const Family& family : kFamily) {
    EXPECT_EQ(WithoutRepeats(Names(ClassBody(header, family.interface_name), R"(virtual void (\w+)\()")),
              *family.operations)
        << family.interface_name;
  }
  // The screen operations must follow the last catalogue operation, so SubscriptionPopupShow is
  // expected straight after GameStopped. The joining is done on a copy because both lists are
  // constant.
  std::vector<std::string> analytics = kAnalyticsOperations;
  analytics.insert(analytics.end(), kScreenOperations.begin(), kScreenOperations.end());
  EXPECT_EQ(WithoutRepeats(Names(ClassBody(header, "IAnalytics"), R"(virtual void (\w+)\()")), analytics);
}

// Here overloads are kept apart, so implementing one overload of a name does not hide that another
// is absent.
TEST(AnalyticsOperations, NullAnalyticsAndTheServiceImplementEveryOverloadAndLeaveNoneEmpty) {
  const std::string header = Read(FamilyDir() / "i_analytics.h");
  // Holds one entry per declaration, repeats included; both the null class and the service are
  // measured against it.
  std::vector<std::string> declared;
  for (const char* name : {"IShopAnalytics", "IDeviceAnalytics", "IFriendsAnalytics", "IMaxedCardsTradeAnalytics",
                           "IToolsAnalytics", "IAnalytics"}) {
    const std::vector<std::string> names = Names(ClassBody(header, name), R"(virtual void (\w+)\()");
    declared.insert(declared.end(), names.begin(), names.end());
  }
  // Stops the test when nothing was read. Otherwise two unreadable headers would give two empty
  // lists that compare equal, and the loops below would have nothing to check.
  ASSERT_FALSE(declared.empty());

  const std::string null_body = ClassBody(Read(FamilyDir() / "null_analytics.h"), "NullAnalytics");
  // The parameter part may span several lines but may not contain a semicolon or an opening brace,
  // so a match cannot run from one function into the next one's override. Both sides are sorted
  // since the null class may define its operations in a different order.
  EXPECT_EQ(Sorted(Names(null_body, R"(\bvoid (\w+)\([^;{]*\)\s*override)")), Sorted(declared));

  const std::multimap<std::string, bool> definitions = WrapperDefinitions();
  std::map<std::string, size_t> overloads;
  // Counts declarations per name: ShowCardInfo, with its two overloads, gets 2 and needs exactly
  // two definitions below. A surplus definition fails as well as a missing one.
  for (const std::string& name : declared) ++overloads[name];
  for (const auto& [name, count] : overloads) {
    EXPECT_EQ(definitions.count(name), count) << name << " is not defined once per overload";
  }
  for (const auto& [name, empty] : definitions) {
    // Skips helpers that no interface declares, so an empty helper would not fail the test. The
    // checks do not abort, and one run lists all the empty operations.
    if (overloads.count(name)) {
      EXPECT_FALSE(empty) << name << " is left empty";
    }
  }
}

}  // namespace
}  // namespace telemetry
