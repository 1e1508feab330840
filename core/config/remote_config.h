#pragma once

// RemoteConfig is the game's record of feature switches and tuning values
// that the backend sends in every login reply (member "remoteConfigs"). Every
// key has a built-in default; the key names are at once the accessor names
// and the JSON member names (case-sensitive). FromJson starts from all
// defaults and takes each member that is present with the right type, so a
// record is always complete and a key missing from a later reply is back at
// its default: records replace each other whole and are never merged. A
// member of the wrong type or out of its type's range keeps its default and
// logs a warning naming the key only. Texts of a record (ToString,
// ValuesToJson) never show a service token, password or secret. Values do not
// change once read; records are shared as RemoteConfigPtr.

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/json/json_object_extensions.h"

namespace core {

using TextList = std::vector<std::string>;
using OptionalText = std::optional<std::string>;
using OptionalTextList = std::optional<TextList>;
using IntList = std::vector<int32_t>;
using RealList = std::vector<float>;
using IntMap = OrderedMap<std::string, int32_t>;

namespace detail {
// Scalars are read by value, everything else by reference.
template <typename T>
using RemoteConfigRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
}  // namespace detail

// One key: a reader `Name()`, a writer `SetName(value)` and its field.
#define DP_REMOTE_CONFIG_FIELD(Type, Name, Default)               \
 public:                                                          \
  detail::RemoteConfigRead<Type> Name() const { return Name##_; } \
  void Set##Name(Type value) { Name##_ = std::move(value); }      \
                                                                  \
 private:                                                         \
  Type Name##_ = Default;

// ---- sections, each read from a JSON object member of its key's name

#define DP_PIGGY_BANK_KEYS(X)     \
  X(int32_t, DefaultMaxResets, 1) \
  X(bool, Enabled, true)          \
  X(IntMap, MaxResetsPerLevel, {})
class PiggyBankRemoteConfiguration {
  DP_PIGGY_BANK_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const PiggyBankRemoteConfiguration&) const = default;
};

#define DP_BAGS_SPEED_UP_KEYS(X) \
  X(int32_t, ChestAdsLimit, 0)   \
  X(int32_t, DailyAdsLimit, 0)   \
  X(bool, Enable, false)         \
  X(int32_t, SpeedUpInMinutes, 0)
class BagsSpeedUpRemoteConfiguration {
  DP_BAGS_SPEED_UP_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const BagsSpeedUpRemoteConfiguration&) const = default;
};

// A one-time announcement popup.
#define DP_INBOX_POPUP_KEYS(X)                                 \
  X(OptionalText, MessageId, std::nullopt)                     \
  X(OptionalText, Starts, std::nullopt)                        \
  X(OptionalText, Ends, std::nullopt)                          \
  X(OptionalText, MinTourId, std::nullopt)                     \
  X(std::string, TitleKey, "inbox_popup_new_update")           \
  X(std::string, MessageKey, "build_popup_update_description") \
  X(std::string, ButtonKey, "button_got_it")                   \
  X(bool, TriggerNews, true)
class InboxPopupRemoteConfiguration {
  DP_INBOX_POPUP_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const InboxPopupRemoteConfiguration&) const = default;

  // MessageId is present and not empty.
  bool HasMessage() const { return MessageId_.has_value() && !MessageId_->empty(); }
  // Starts parsed as "yyyy-MM-ddTHH:mm:ss" with an optional zone ("Z",
  // "+hh:mm" or "-hh:mm"; none means UTC), as a UTC instant; the earliest
  // instant when Starts is absent or empty. None when the text does not match
  // the pattern (the announcement is then faulty). Dates beyond the instant
  // range are clamped to it.
  std::optional<DateTime> StartDate() const;
  // As StartDate for Ends; the latest instant when absent or empty.
  std::optional<DateTime> EndDate() const;
  // `now` is neither before StartDate nor after EndDate; false when either
  // date is faulty. (Whether the message id was seen is the caller's test.)
  bool IsWithinWindow(DateTime now) const;
};

#define DP_PREMIUM_KEYS(X) \
  X(bool, Enabled, false)  \
  X(std::string, Group, "")
class PremiumRemoteConfiguration {
  DP_PREMIUM_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const PremiumRemoteConfiguration&) const = default;
};

#define DP_RATING_KEYS(X)           \
  X(int32_t, FirstRatingMinWins, 2) \
  X(int32_t, MaxRequests, 6)        \
  X(int32_t, RatingWinMultiplier, 10)
class RatingRemoteConfiguration {
  DP_RATING_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const RatingRemoteConfiguration&) const = default;
};

#define DP_CHAMPION_BADGE_KEYS(X) \
  X(bool, Enabled, false)         \
  X(std::string, Group, "")
class ChampionBadgeRemoteConfiguration {
  DP_CHAMPION_BADGE_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const ChampionBadgeRemoteConfiguration&) const = default;
};

// Input-gesture constants of the match.
#define DP_GAMEPLAY_INPUT_KEYS(X) \
  X(float, LengthInMin, 0.4f)     \
  X(float, LengthInMax, 1.5f)     \
  X(float, DurationInMax, 0.8f)   \
  X(float, KT, 3.0f)              \
  X(float, KL, 40.0f)
class GameplayInputConfiguration {
  DP_GAMEPLAY_INPUT_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const GameplayInputConfiguration&) const = default;
};

#define DP_ONBOARDING_KEYS(X)                     \
  X(bool, EnableLearnToShootTargetTutorial, true) \
  X(bool, ReducedArenaSize, false)
class OnboardingConfiguration {
  DP_ONBOARDING_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const OnboardingConfiguration&) const = default;
};

// Each list holds the candidates a match draws one element from.
#define DP_REMOTE_VECTOR3_KEYS(X)  \
  X(RealList, x, (RealList{0.0f})) \
  X(RealList, y, (RealList{0.0f})) \
  X(RealList, z, (RealList{0.0f}))
class RemoteVector3 {
  DP_REMOTE_VECTOR3_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const RemoteVector3&) const = default;
};

// One spawned barrier.
#define DP_BARRIER_KEYS(X)                                 \
  X(std::optional<RemoteVector3>, Placement, std::nullopt) \
  X(IntList, Quantity, (IntList{0}))                       \
  X(RealList, Rotation, (RealList{0.0f}))                  \
  X(RealList, Reflection, (RealList{0.0f}))
class BarrierConfiguration {
  DP_BARRIER_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const BarrierConfiguration&) const = default;
};

#define DP_BARRIERS_KEYS(X)      \
  X(bool, UseBarriers, false)    \
  X(bool, Mirrored, false)       \
  X(RemoteVector3, UnitSize, {}) \
  X(std::vector<BarrierConfiguration>, Instances, {})
class BarriersConfiguration {
  DP_BARRIERS_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  using Barrier = BarrierConfiguration;
  bool operator==(const BarriersConfiguration&) const = default;
};

#define DP_POWER_UPS_KEYS(X) X(bool, Enabled, false)
class PowerUpsConfiguration {
  DP_POWER_UPS_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const PowerUpsConfiguration&) const = default;
};

#define DP_CHARACTER_STATS_KEYS(X) X(float, BaseAgility, 0.114f)
class CharacterStatsConfiguration {
  DP_CHARACTER_STATS_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const CharacterStatsConfiguration&) const = default;
};

#define DP_GAMEPLAY_KEYS(X)                             \
  X(bool, UseJoystick, false)                           \
  X(GameplayInputConfiguration, InputConfiguration, {}) \
  X(OnboardingConfiguration, Onboarding, {})            \
  X(BarriersConfiguration, Barriers, {})                \
  X(PowerUpsConfiguration, PowerUps, {})                \
  X(CharacterStatsConfiguration, CharacterStats, {})
class GameplayRemoteConfiguration {
  DP_GAMEPLAY_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  using Input = GameplayInputConfiguration;
  bool operator==(const GameplayRemoteConfiguration&) const = default;
};

#define DP_MAIN_HUB_KEYS(X) X(std::string, MenuArenaOverrideId, "")
class MainHubConfiguration {
  DP_MAIN_HUB_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const MainHubConfiguration&) const = default;
};

#define DP_QUALITY_KEYS(X)                \
  X(IntList, DisableArenaObjectsList, {}) \
  X(int32_t, EnableArenaVideoQualityRequirement, 2)
class QualityConfiguration {
  DP_QUALITY_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const QualityConfiguration&) const = default;
};

// One rule's switch of the remote-actions engine.
#define DP_RC_RULES_KEYS(X) X(bool, enabled, false)
class RCRules {
  DP_RC_RULES_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const RCRules&) const = default;
};
using RCRulesMap = OrderedMap<std::string, RCRules>;

// The remote-actions engine's settings. apiToken is a service token: the
// texts of a record never show it.
#define DP_RC_CONFIG_KEYS(X)              \
  X(bool, audienceFeatureEnabled, false)  \
  X(bool, enabled, false)                 \
  X(OptionalText, apiToken, std::nullopt) \
  X(std::optional<RCRulesMap>, rules, std::nullopt)
class RCConfig {
  DP_RC_CONFIG_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  bool operator==(const RCConfig&) const = default;
  // True unless the rules hold an entry for `rule_id` whose enabled is false.
  bool IsRuleEnabled(std::string_view rule_id) const;
};

// ---- the record's keys, in their declared order

#define DP_REMOTE_CONFIG_KEYS(X)                                                           \
  X(bool, EnableRemoteBundles, false)                                                      \
  X(bool, EnableEvents, false)                                                             \
  X(bool, EnableSocial, false)                                                             \
  X(bool, EnableTournaments, false)                                                        \
  X(bool, EnableSkins, false)                                                              \
  X(bool, EnableConsumables, false)                                                        \
  X(bool, EnableOffers, true)                                                              \
  X(bool, EnableDeals, true)                                                               \
  X(bool, EnableShopBags, true)                                                            \
  X(bool, EnableShopCoins, true)                                                           \
  X(bool, EnableShopGems, true)                                                            \
  X(bool, EnableGemsPromotion, true)                                                       \
  X(bool, EnableMaxedOutCards, false)                                                      \
  X(bool, EnableAds, false)                                                                \
  X(bool, EnableFreeStringsVideoReward, true)                                              \
  X(bool, EnableFreeCoinsVideoReward, true)                                                \
  X(bool, EnableRestartOnErrors, true)                                                     \
  X(bool, EnableRestartOnForceDisconnect, true)                                            \
  X(bool, EnableStrokeTypeIndicator, false)                                                \
  X(bool, EnableTournamentRankUpAnimation, false)                                          \
  X(bool, EnableCustomRegions, false)                                                      \
  X(bool, EnableCustomerSupport, false)                                                    \
  X(bool, EnableInboxNews, true)                                                           \
  X(bool, EnableInboxClaims, true)                                                         \
  X(bool, EnableInbox, false)                                                              \
  X(bool, EnableReplay, false)                                                             \
  X(bool, EnableDeckCharacter, false)                                                      \
  X(bool, EnableFullBagsPopup, true)                                                       \
  X(bool, EnableGooglePlaySync, false)                                                     \
  X(bool, EnableAppleIdSync, false)                                                        \
  X(bool, EnableGameCenterSync, false)                                                     \
  X(bool, EnableFacebookSync, true)                                                        \
  X(bool, EnableHints, false)                                                              \
  X(bool, EnableRedeem, false)                                                             \
  X(bool, EnableLocalization, true)                                                        \
  X(TextList, EnableLanguages, (TextList{"pt-BR", "en-US"}))                               \
  X(std::string, FallbackLanguage, "en-US")                                                \
  X(int32_t, MinimumMatchesToUnlockShop, 1)                                                \
  X(int32_t, MinimumMatchesToShowRemoteOffers, 1)                                          \
  X(int32_t, MinimumMatchesToShowAds, 1)                                                   \
  X(int32_t, MinimumMatchesToShowAutomaticPopupOffers, 0)                                  \
  X(int32_t, DisableDefaultStrokeTypeIndicatorAtTour, std::numeric_limits<int32_t>::max()) \
  X(int32_t, TournamentEventPopupMinTour, 3)                                               \
  X(std::string, TournamentFaqSectionId, "265")                                            \
  X(int32_t, NylonStringsThreshold, 10)                                                    \
  X(int32_t, TotalStringsThreshold, 10)                                                    \
  X(float, TimeToAllowCancelMatchmaking, 3.0f)                                             \
  X(int32_t, VibrateOnMatchFoundAfterElapsedTime, 5)                                       \
  X(int32_t, GameplayLatencySamplingPeriod, 1000)                                          \
  X(OptionalTextList, MailboxInboxMailTypes, std::nullopt)                                 \
  X(float, PingTTL, 1200.0f)                                                               \
  X(float, PingBackOffDelay, 2.0f)                                                         \
  X(float, PingBackOffMaxDelay, 12.0f)                                                     \
  X(int32_t, VeskelConnectionTimeout, 10)                                                  \
  X(int32_t, VeskelConnectionRetries, 0)                                                   \
  X(float, MaxMetagameLagToleranceForWifiPopup, 1.5f)                                      \
  X(float, MetagameHealthcheckPeriod, 10.0f)                                               \
  X(bool, MetagameHealthcheckEnabled, true)                                                \
  X(bool, MetagameForceDisconnectOnBackground, false)                                      \
  X(int32_t, MetagameForceDisconnectionThreshold, 60)                                      \
  X(int32_t, MetagameHealthcheckThreshold, 5)                                              \
  X(PiggyBankRemoteConfiguration, PiggyBank, {})                                           \
  X(BagsSpeedUpRemoteConfiguration, BagsSpeedUp, {})                                       \
  X(InboxPopupRemoteConfiguration, InboxPopup, {})                                         \
  X(PremiumRemoteConfiguration, Premium, {})                                               \
  X(RatingRemoteConfiguration, Rating, {})                                                 \
  X(ChampionBadgeRemoteConfiguration, ChampionBadge, {})                                   \
  X(GameplayRemoteConfiguration, Gameplay, {})                                             \
  X(bool, EnableNativeRatingPopup, false)                                                  \
  X(bool, EnableNativeSoftRatingPopup, false)                                              \
  X(bool, EnableCustomRatingPopup, false)                                                  \
  X(bool, EnableCustomSoftRatingPopup, true)                                               \
  X(MainHubConfiguration, MainHub, {})                                                     \
  X(QualityConfiguration, QualitySettings, {})                                             \
  X(float, LoadingForceCompletionTime, 0.5f)                                               \
  X(bool, DisableGoogleMapping, false)                                                     \
  X(bool, EnableFriendlyMatchTourSelection, true)                                          \
  X(RCConfig, OrvoRemoteActions, {})

class RemoteConfig;
using RemoteConfigPtr = std::shared_ptr<const RemoteConfig>;

class RemoteConfig {
  DP_REMOTE_CONFIG_KEYS(DP_REMOTE_CONFIG_FIELD)
 public:
  // Every key at its default; RawPayload() is null.
  RemoteConfig() = default;

  // A record of every default overlaid with the members of `payload` that
  // name a key (unknown members are ignored but stay in the payload), with
  // RawPayload() the very object given, not a copy. Null when `payload` is
  // null or not a JSON object.
  static std::shared_ptr<RemoteConfig> FromJson(std::shared_ptr<Json> payload);
  // As above over a copy of `payload`.
  static std::shared_ptr<RemoteConfig> FromJson(const Json& payload);

  // The object the record was read from; null for a record of defaults. The
  // debug overrides merge into this object in place.
  const std::shared_ptr<Json>& RawPayload() const { return raw_payload_; }

  // The JSON text of RawPayload() with secrets masked; "" when there is none.
  std::string ToString() const;
  // Every key with its value, in declared order, secrets masked: the form in
  // which a record is logged.
  Json ValuesToJson() const;

  // The value of the key named `key` (the field's own type, e.g. bool,
  // OptionalText, PiggyBankRemoteConfiguration); empty for an unknown name.
  std::any ValueOf(std::string_view key) const;
  // The key names in declared order.
  static const std::vector<std::string_view>& KeyNames();

  // Same values; the payloads are not compared.
  bool operator==(const RemoteConfig& other) const;

 private:
  std::shared_ptr<Json> raw_payload_;
};

// `json` with the value of every member whose name holds "token", "secret"
// or "password" (any case), at any depth, replaced by "***".
Json MaskSecrets(Json json);

}  // namespace core
