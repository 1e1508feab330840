/*
 * Builds the lists of timed messages that the notifications module asks for through the two
 * callbacks registered in Initialize. A build first asks the tutorial cache whether onboarding is
 * running; if so, the list holds the onboarding reminders alone, otherwise a chain of Add methods
 * appends to one shared vector. Each of them reads its cache, turns a wait or a calendar date into
 * an instant through After or FromDate, and hands the finished texts to AddNotification, which
 * filters emoji and appends. Waits are added to the device's now, while calendar dates are used as
 * they stand. Nothing is carried between builds except the flag that the quest step sets in its
 * cache.
 */
#include "app/wrappers/notifications_wrapper.h"

#include <algorithm>
#include <cassert>

#include "assets/items/bag_assets_factory.h"
#include "core/date_time_extensions.h"
#include "core/string_formatter.h"
#include "metagame/models/metagame_utils.h"
#include "metagame/models/offer.h"
#include "metagame/models/player_tournament.h"
#include "metagame/models/tournament_round.h"
#include "platform/engine/world.h"
#include "services/device_info.h"

namespace services {

namespace {

using Instant = std::chrono::system_clock::time_point;

// Why 100 years: far beyond any game timer, and well inside the instant's range, so a wild number
// from the backend can neither overflow nor wrap a date into the past.
constexpr int64_t kMaxOffsetS = int64_t{100} * 365 * 24 * 3600;
constexpr int64_t kMinuteS = 60;
constexpr int64_t kHourS = 3600;
constexpr int64_t kDayS = 24 * kHourS;

// The offset is clamped, not the sum, so the result is at most 3,153,600,000 seconds away from
// `from`. Negative offsets are allowed and are used for warnings ahead of a deadline: After(end,
// -kHourS) is one hour before the end.
Instant After(Instant from, int64_t seconds) {
  return from + std::chrono::seconds(std::clamp(seconds, -kMaxOffsetS, kMaxOffsetS));
}

// A backend date as an instant, held inside the instant's range.
Instant FromDate(core::DateTime date) { return After(Instant{}, core::ToEpoch(date)); }

// AddTutorialNotifications takes these by index, 0 to 4, so the list needs at least five entries
// and their order decides which title gets which emoji.
const std::vector<std::string> kTutorialEmojis{"🏋", "👊", "🏆", "🎾", "💪"};
const std::vector<std::string> kVictoryEmojis{"🔥", "💰"};
const std::vector<std::string> kSponsorEmojis{"💸", "💰", "🏦", "💵"};
// Typed as localization arguments, unlike the lists above, because the whole list is passed to a
// text at once or appended by With. The order here is the order of the arguments in the text.
const LocalizationArguments kTrophyEmojis{"👑", "🥇", "🏆", "🎾"};
constexpr const char* kSeasonEmoji = "🦄";

// `first` is taken by value, so callers can pass a braced list and the shared constant in `rest`
// stays unchanged. With({name}, kTrophyEmojis) gives five arguments: the name, then the four
// emoji.
LocalizationArguments With(LocalizationArguments first, const LocalizationArguments& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// The first offer of `offers` that can still be bought, or null.
template <typename T>
const T* FirstPurchasable(const metagame::OfferSequence<T>& offers) {
  for (const T& offer : offers) {
    if (metagame::OfferExtensions::CanPurchase(offer)) return &offer;
  }
  return nullptr;
}

}  // namespace

// self_ is a small shared cell holding this object's address. The destructor writes null into it,
// which is how callbacks that outlive the wrapper find out that it is gone.
NotificationsWrapper::NotificationsWrapper(engine::World& world, Sources sources)
    : world_(world), sources_(std::move(sources)), self_(std::make_shared<NotificationsWrapper*>(this)) {
  // The member is checked rather than the parameter, which has already been moved from. The assert
  // compiles away under NDEBUG, so callers have to keep the no-null rule themselves.
  assert(sources_.bag_cache && sources_.player_cache && sources_.shop_cache && sources_.league_cache &&
         sources_.tutorial_cache && sources_.events_cache && sources_.season_cache && sources_.quests_cache &&
         sources_.tours_config && sources_.bag_assets_factory && sources_.clock && sources_.device_clock &&
         sources_.localization);
}

void NotificationsWrapper::Initialize() {
  // The callbacks get a weak pointer to the cell, not `this`, so they neither keep the wrapper's
  // state alive nor dangle. Both tests inside them are needed: lock() fails once the cell is
  // freed, and the inner pointer is null if the wrapper was destroyed while something still held
  // the cell.
  std::weak_ptr<NotificationsWrapper*> weak = self_;
  // Clearing has to come before the registration below, or it would drop the scheduler just added.
  // Starting comes last, when both callbacks are in place.
  Notifications::ClearRegisterLocalSchedulers(world_);
  Notifications::RegisterLocalScheduler(world_, std::make_shared<const Notifications::Scheduler>([weak] {
                                          const auto self = weak.lock();
                                          return self && *self ? (*self)->GetLocalNotifications()
                                                               : std::vector<GameNotification>{};
                                        }));
  Notifications::RegisterCustomRetentationMessages(world_, [weak] {
    const auto self = weak.lock();
    return self && *self ? (*self)->GetRetentionNotifications() : std::vector<GameNotification>{};
  });
  Notifications::StartManually(world_);
}

void NotificationsWrapper::Debug() {
  GetLocalNotifications();
  GetRetentionNotifications();
}

NotificationsWrapper::Instant NotificationsWrapper::Now() const {
  return Instant(std::chrono::milliseconds(sources_.device_clock->UtcMilliseconds()));
}

std::string NotificationsWrapper::Text(const std::string& key, const LocalizationArguments& arguments) {
  return sources_.localization->GetLocalizedString(key, arguments);
}

// The distribution includes both ends, hence size() - 1; an empty list would make that wrap, so
// `choices` must have at least one entry. The result refers into `choices`, which must outlive it;
// callers here pass namespace-level constants.
const std::string& NotificationsWrapper::Pick(std::mt19937& random, const std::vector<std::string>& choices) {
  return choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(random)];
}

// The Add methods all append through here, so the emoji filter is applied to each entry before it
// enters a list. The date is not checked: an instant in the past is appended like any other.
void NotificationsWrapper::AddNotification(std::vector<GameNotification>& list, std::string title, std::string message,
                                           Instant fire, std::string tag) {
  GameNotification notification;
  notification.Title = std::move(title);
  notification.Message = std::move(message);
  notification.FireUtcDate = fire;
  notification.AnalyticsId = std::move(tag);
  SanitizeNotification(notification);
  list.push_back(std::move(notification));
}

// Works on the finished texts, so emoji that came in through a localized string or the player's
// name go as well. The platform is tested first, so the SDK level is asked for on Android alone.
// Level 22 is stripped and level 23 is left as it is.
void NotificationsWrapper::SanitizeNotification(GameNotification& notification) {
  if (world_.GetApplication().Platform() != engine::RuntimePlatform::kAndroid) return;
  if (DeviceInfo::SystemSdkInt(world_) > kLastSdkWithoutEmoji) return;
  notification.Title = core::StringFormatter::WithoutEmojis(notification.Title);
  notification.Message = core::StringFormatter::WithoutEmojis(notification.Message);
}

std::vector<GameNotification> NotificationsWrapper::GetLocalNotifications() {
  std::vector<GameNotification> list;
  // During onboarding the other caches are not consulted for notifications, so neither bags nor
  // shop nor quests can add to the list, and the quest flag stays untouched.
  if (sources_.tutorial_cache->IsOnboardingTutorial()) {
    AddTutorialNotifications(list);
    return list;
  }
  AddBagNotifications(list);
  AddShopNotifications(list);
  AddLeagueNotification(list);
  AddTournamentNotifications(list);
  AddQuestNotifications(list);
  AddSeasonNotifications(list);
  return list;
}

// Uses the same bag and tutorial steps as the local list but skips the quest step, so building
// this list does not change the quests cache.
std::vector<GameNotification> NotificationsWrapper::GetRetentionNotifications() {
  std::vector<GameNotification> list;
  if (sources_.tutorial_cache->IsOnboardingTutorial()) {
    AddTutorialNotifications(list);
  } else {
    AddBagNotifications(list);
  }
  return list;
}

void NotificationsWrapper::AddTutorialNotifications(std::vector<GameNotification>& list) {
  std::mt19937 random{std::random_device{}()};
  const auto& e = kTutorialEmojis;
  // One title for each delay in the loop below. The loop removes a title per round, so adding a
  // delay without a title would leave the last draw with an empty list.
  std::vector<std::string> titles{Text("notification_tutorial_1", {e[0]}), Text("notification_tutorial_2", {e[1]}),
                                  Text("notification_tutorial_3", {e[2], e[3]}),
                                  Text("notification_tutorial_4", {e[4]})};
  const std::string message = Text("notification_play_now", {PlayerName()});
  const Instant now = Now();
  // Minutes, converted to seconds for After: 5 becomes 300 and 3600 becomes 216,000, which is 60
  // hours. The tag keeps the figure in minutes.
  for (const int64_t minutes : {5, 60, 120, 3600}) {
    const size_t index = std::uniform_int_distribution<size_t>(0, titles.size() - 1)(random);
    // The drawn title is moved out before its slot is erased, and the next draw covers only what
    // remains (4, 3, 2, then 1), so no title appears twice in one series.
    std::string title = std::move(titles[index]);
    titles.erase(titles.begin() + static_cast<std::ptrdiff_t>(index));
    AddNotification(list, std::move(title), message, After(now, minutes * kMinuteS),
                    "TUTORIAL_UNFINISHED_" + std::to_string(minutes));
  }
}

void NotificationsWrapper::AddBagNotifications(std::vector<GameNotification>& list) {
  std::mt19937 random{std::random_device{}()};
  const metagame::IBagCacheReadonly& bags = *sources_.bag_cache;
  const core::IClock& clock = *sources_.clock;
  const Instant now = Now();
  const std::string play_now = Text("notification_play_now", {PlayerName()});
  // Seconds left by the server clock, added below to the device's now. With the device 100 seconds
  // ahead of the server, a bag that opens in 600 server seconds still fires 600 seconds from now.
  // A bag already open gives a negative wait and so a past date.
  auto left = [&](int64_t unlock_at) { return metagame::MetagameUtils::SecondsToCollect(unlock_at, clock); };

  if (const metagame::VictoryBag* closest = bags.ClosestToOpenVictoryBag()) {
    // The emoji is drawn once, so the closest and the farthest bag share a title. If both queries
    // return the same bag, two notifications with equal dates and different tags are built.
    const std::string title = Text("notification_victory_bag", {Pick(random, kVictoryEmojis)});
    AddNotification(list, title, play_now, After(now, left(closest->UnlockAt())), "VICTORY_BAG_1");
    if (const metagame::VictoryBag* farthest = bags.FarthestToOpenVictoryBag()) {
      AddNotification(list, title, play_now, After(now, left(farthest->UnlockAt())), "VICTORY_BAG_2");
    }
  }
  if (const metagame::FreeBag* closest = bags.ClosestToOpenFreeBag()) {
    const std::string& emoji = Pick(random, kSponsorEmojis);
    const std::string title = Text("notification_sponsor_bag", {emoji, emoji});
    AddNotification(list, title, play_now, After(now, left(closest->UnlockAt())), "SPONSOR_BAG_1");
    if (const metagame::FreeBag* farthest = bags.FarthestToOpenFreeBag()) {
      AddNotification(list, title, play_now, After(now, left(farthest->UnlockAt())), "SPONSOR_BAG_2");
    }
  }
  // A free chest turns this reminder off and the next one on. With bags available, no free chest
  // and OpenMatchBags() true, both are built for the same instant, three minutes ahead.
  if (bags.AvailableMatchBags() && bags.AvailableFreeChests() < 1) {
    AddNotification(list, Text("notification_forgotten_bag"),
                    Text("notification_forgotten_bag_message", {PlayerName()}), After(now, 3 * kMinuteS),
                    "FORGOT_TO_UNLOCK_BAG");
  }
  if (bags.AvailableFreeChests() > 0 || bags.OpenMatchBags()) {
    AddNotification(list, Text("notification_forgotten_open_bag"),
                    Text("notification_forgotten_open_bag_message", {PlayerName()}), After(now, 3 * kMinuteS),
                    "FORGOT_TO_OPEN_BAG");
  }
  if (bags.IsAlreadyUnlocking()) {
    const std::string& emoji = Pick(random, kSponsorEmojis);
    // Stays empty if the cache reports an unlock but returns no bag; the notification is then
    // still built, with an empty name between the two emoji.
    std::string bag_name;
    if (const metagame::MatchBag* unlocking = bags.GetUnlockingMatchBag()) {
      const assets::BagAssetsPtr art = sources_.bag_assets_factory->GetBagAssetsByType(unlocking->Type());
      // A bag without art is named by its type rather than by an empty text.
      bag_name = art ? Text(art->nameKey) : unlocking->Type();
    }
    AddNotification(list, Text("notification_bag_unlocked", {emoji, bag_name, emoji}),
                    Text("notification_bag_unlocked_message", {PlayerName()}),
                    After(now, bags.SecondsToNextMatchBagUnlock()), "BAG_UNLOCKED");
  }
}

void NotificationsWrapper::AddShopNotifications(std::vector<GameNotification>& list) {
  const metagame::IShopCacheReadonly& shop = *sources_.shop_cache;
  const std::string title = Text("notification_shop_update_title");
  // Both shop messages carry the tag SHOP_UPDATE, so a player who has not seen the shop gets two
  // entries with that tag: one in five minutes and one when the shop expires.
  if (!shop.HasSeenShop()) {
    AddNotification(list, title, Text("notification_shop_update_message1"), After(Now(), 5 * kMinuteS), "SHOP_UPDATE");
  }
  AddNotification(list, title, Text("notification_shop_update_message2"), FromDate(shop.ExpirationDate()),
                  "SHOP_UPDATE");
  // Warns one hour before the offer ends; with less than an hour left the date lies in the past.
  // The three calls below use the pointer within the same expression that fetches the sequence, so
  // it holds even if the sequence is a temporary.
  auto add_offer = [&](const metagame::IOffer* offer) {
    if (!offer) return;
    AddNotification(list, Text("notification_offer_expiration_title", {offer->Title()}),
                    Text("notification_offer_expiration_message"), After(FromDate(offer->ExpirationDate()), -kHourS),
                    "OFFER_EXPIRATION");
  };
  add_offer(FirstPurchasable(shop.RemoteOffers()));
  add_offer(FirstPurchasable(shop.SpecialOffers()));
  add_offer(FirstPurchasable(shop.ArenaOffers()));
}

void NotificationsWrapper::AddLeagueNotification(std::vector<GameNotification>& list) {
  AddNotification(list, Text("notification_league_ended", kTrophyEmojis), Text("notification_play_now", {PlayerName()}),
                  After(Now(), sources_.league_cache->LeagueSecondsLeft()), "LEAGUE_ENDED");
}

void NotificationsWrapper::AddTournamentNotifications(std::vector<GameNotification>& list) {
  const std::optional<metagame::TourConfig> highest =
      sources_.player_cache->HighestUnlockedTour(*sources_.tours_config);
  // A player whose highest tour is Tour1 gets no tournament notifications. If no highest tour is
  // known, the checks below still run.
  if (highest && highest->TourId() == "Tour1") return;
  const metagame::ITournamentCacheReadonly& events = *sources_.events_cache;
  metagame::IMetagameLocalization& texts = *sources_.localization;

  // The enrolment warning and the round warnings exclude each other: this block needs no signed
  // tournament, and the rest of the method needs one. The deadline is the end of the first round,
  // less one day.
  if (events.HasAvailableTournament() && !events.HasSignedTournament()) {
    const std::shared_ptr<const metagame::Tournament> next = events.NextTournament();
    const metagame::TournamentRound* first = next ? next->FirstRound() : nullptr;
    if (first) {
      const std::string name = next->Name(texts);
      AddNotification(list, Text("notification_tournament_enroll_ending_title", With({name}, kTrophyEmojis)),
                      Text("notification_tournament_enroll_ending_message", {name}),
                      After(FromDate(first->EndDate()), -kDayS), "TOURNAMENT_ENROLL_ENDING");
    }
  }
  if (!events.HasSignedTournament()) return;
  const std::shared_ptr<const metagame::PlayerTournament> signed_up = events.SignedTournament();
  // Without brackets the tournament has no state to read.
  if (!signed_up || signed_up->Brackets().empty()) return;
  const metagame::PlayerTournamentState state = signed_up->State();
  using State = metagame::PlayerTournamentState;
  // Other states have no running round to warn about, so nothing is added for them.
  if (state != State::Qualify && state != State::Intermediate && state != State::Final) return;
  const metagame::TournamentRound& round = signed_up->LastBracket().Round();
  const metagame::TournamentRoundType type = round.RoundType();
  AddNotification(
      list,
      Text("notification_tournament_round_ending_title",
           With({metagame::TournamentRoundExtensions::GetRoundName(type, texts)}, kTrophyEmojis)),
      Text("notification_tournament_round_ending_message", {metagame::TournamentRoundExtensions::GetName(type, texts)}),
      After(FromDate(round.EndDate()), -kDayS), "TOURNAMENT_ROUND_ENDING");
  // The final gets a second notification on top of the round warning. It fires exactly at the
  // round's limit date, not a day before its end date.
  if (state == State::Final) {
    AddNotification(list, Text("notification_tournament_final_title", With({PlayerName()}, kTrophyEmojis)),
                    Text("notification_tournament_final_message"), FromDate(round.LimitDate()),
                    "TOURNAMENT_ROUND_RESULTS");
  }
}

void NotificationsWrapper::AddQuestNotifications(std::vector<GameNotification>& list) {
  metagame::IQuestsCacheReadonly& quests = *sources_.quests_cache;
  const std::string title = Text("game_name");
  // Read once, so that the reset date, the threshold test and the early warning all rest on the
  // same figure.
  const int64_t time_to_expire = quests.TimeToExpire();
  const Instant now = Now();
  AddNotification(list, title, Text("notification_quests_reset_notification"), After(now, time_to_expire),
                  TagQuestsResetNotification);
  // The comparison is strict because the warning fires that many seconds before the reset. With
  // 3601 seconds left it fires one second from now; with 3600 it would be due at once and is not
  // built.
  if (quests.HasAnyIncompleteQuest() && time_to_expire > QuestsRemainingTimeToTriggerNotification) {
    AddNotification(list, title, Text("notification_quests_uncompleted_quest_almost_resetting"),
                    After(now, time_to_expire - QuestsRemainingTimeToTriggerNotification),
                    TagQuestsUncompletedAndAlmostResetting);
  }
  if (quests.HasAnyAlmostCompletedQuest() && !quests.HasScheduledAlmostCompletedQuestNotification()) {
    // From here on the cache answers that the reminder is scheduled, so the next build leaves it
    // out. The flag is set by the build itself, even when the caller drops the list, as Debug
    // does.
    quests.SetScheduledAlmostCompletedQuestNotification(true);
    AddNotification(list, title, Text("notification_quests_almost_completing_quest"), After(now, kMinuteS),
                    TagQuestsAlmostCompleted);
  }
}

void NotificationsWrapper::AddSeasonNotifications(std::vector<GameNotification>& list) {
  const metagame::PlayerSeason* season = sources_.season_cache->CurrentSeason();
  if (!season) return;
  const Instant end = FromDate(season->Season().EndDate());
  const Instant now = Now();
  // The test is on the season's end, not on the fire date 1800 seconds later, so once the season
  // is over nothing is built for it, even within that half hour.
  if (end > now) {
    AddNotification(list, Text("season_started_notification_title"),
                    Text("season_started_notification", {kSeasonEmoji}), After(end, kNextSeasonStartNotificationDelay),
                    TagSeasonStarted);
  }
  // Despite its tag, the second message fires a day before the end. With 12 hours left this
  // instant has passed and just the season-start message is built; with two days left both are.
  const Instant day_before = After(end, -kDayS);
  if (day_before > now) {
    const std::string name = Text(season->Season().NameKey());
    AddNotification(list, Text("season_ended_notification_title", {name}),
                    Text("season_ended_notification", {kSeasonEmoji, name}), day_before, TagSeasonEnded);
  }
}

}  // namespace services
