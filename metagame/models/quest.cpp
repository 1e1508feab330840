/*
 * Turns a quest's JSON into a record and answers for it: points earned, main reward, time left and
 * display texts. The constructor reads the plain members first and then prices the parsed type and
 * difficulty through the two configs, which are needed only while it runs. The time methods ask
 * the stored clock at each call, and both text methods take the first parameter along the same
 * path.
 */
#include "metagame/models/quest.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "metagame/models/int_range.h"
#include "metagame/models/json_reading.h"
#include "metagame/models/metagame_utils.h"
#include "services/localization_format.h"

namespace metagame {
namespace {

// Unpriced classes and difficulties are ordinary on the wire (a "class" that
// names no value reads Null); they earn nothing rather than failing the quest.
template <typename Lookup>
int32_t PointsOrZero(Lookup&& lookup) {
  // Only out_of_range counts as unpriced; another exception passes through and fails the quest.
  try {
    return lookup();
  } catch (const std::out_of_range&) {
    return 0;
  }
}

// The length in bytes of the UTF-8 sequence led by `lead`; 1 for a stray byte.
size_t CodePointLength(unsigned char lead) {
  // 0xC3, the lead byte of "é", fails the first two tests and gives 2. Bytes from 0xF8 up are
  // caught by the second line and give 1, as do continuation bytes at the last.
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

QuestRewards::QuestRewards(const core::Json& data, int32_t quest_chest_points, int32_t reward_track_points)
    : QuestChestPoints(quest_chest_points), Reward(data), RewardTrackPoints(reward_track_points) {}

QuestRewardType QuestRewards::GetMainRewardType() const {
  // An amount must be above 0 to count, so a reward with 0 gems and 3 bags is one of bags.
  if (Reward.HardCurrency() > 0) return QuestRewardType::HardCurrency;
  if (Reward.SoftCurrency() > 0) return QuestRewardType::SoftCurrency;
  if (Reward.HasItems()) return QuestRewardType::Items;
  if (Reward.HasChests()) return QuestRewardType::Chests;
  return QuestRewardType::Null;
}

int32_t QuestRewards::GetMainRewardAmount() const {
  switch (GetMainRewardType()) {
    case QuestRewardType::SoftCurrency:
      return Reward.SoftCurrency();
    case QuestRewardType::HardCurrency:
      return Reward.HardCurrency();
    case QuestRewardType::Items:
      return Reward.ItemReward().second;
    case QuestRewardType::Chests:
      return Reward.ChestReward().second;
    case QuestRewardType::Null:
      break;
  }
  return 0;
}

Quest::Quest(const core::Json& data, const core::IClock& clock, const IQuestsConfig& quests_config,
             const IRewardTrackConfig& reward_track_config)
    : Claimed(core::Get<bool>(data, "claimed")),
      Difficulty(QuestUtils::StringToQuestDifficulty(core::Get<std::string>(data, "difficulty"))),
      Id(core::Get<std::string>(data, "id")),
      Parameters(core::ToDictionary<std::string>(RequireObjectMember(data, "parameters"))),
      Rerolled(core::Get<bool>(data, "rerolled")),
      Score(core::Get<int32_t>(data, "score")),
      TargetScore(core::Get<int32_t>(data, "targetScore")),
      TemplateId(core::Get<std::string>(data, "templateId")),
      Type(QuestUtils::StringToQuestType(core::Get<std::string>(data, "class"))),
      clock_(&clock) {
  // A separate copy: the display texts read this map, so a change to it leaves Parameters as it
  // came.
  LocalizedParameters = ParameterMap(Parameters);
  const core::DateTime expires_at = core::Get<core::DateTime>(data, "expiresAt");
  ExpiresAtUnixTimestamp = std::chrono::duration_cast<std::chrono::seconds>(expires_at - MetagameUtils::Epoch).count();
  // Type and Difficulty are already set by the initializer list. Each lookup is guarded on its
  // own, so a difficulty that only the track config lacks still earns its chest points.
  Rewards = QuestRewards(RequireObjectMember(data, "rewards"),
                         PointsOrZero([&] { return quests_config.GetQuestChestPoints(Type, Difficulty); }),
                         PointsOrZero([&] { return reward_track_config.GetQuestPoints(Difficulty); }));
}

int64_t Quest::RemainingTimeInSeconds() const {
  if (clock_ == nullptr) return 0;
  // Expiry dates reach year 9999 and "now" may be anything: no wrap.
  const int64_t now = clock_->Now();
  // Equality counts as expired, as in Expired(), so both give the same answer for the same time.
  if (now >= ExpiresAtUnixTimestamp) return 0;
  int64_t left = 0;
  return __builtin_sub_overflow(ExpiresAtUnixTimestamp, now, &left) ? std::numeric_limits<int64_t>::max() : left;
}

bool Quest::Expired() const { return clock_ == nullptr || clock_->Now() >= ExpiresAtUnixTimestamp; }

std::string Quest::FirstParameter(IMetagameLocalization& texts) const {
  if (LocalizedParameters.empty()) return "";
  return ParseParameter(LocalizedParameters.begin()->second, texts.SelectedCulture());
}

std::string Quest::GetLocalizedName(IMetagameLocalization& texts) const {
  // The argument list has one entry even when there is no parameter; the short description drops
  // an empty one instead.
  return texts.GetLocalizedString("quest_name_" + TemplateId, {FirstParameter(texts)});
}

std::string Quest::GetLocalizedShortDescription(IMetagameLocalization& texts) const {
  services::LocalizationArguments arguments;
  if (std::string first = FirstParameter(texts); !first.empty()) arguments.emplace_back(std::move(first));
  // The target is the second argument after a parameter but the first without one.
  arguments.emplace_back(TargetScore);
  return texts.GetLocalizedString("quest_short_description_" + TemplateId, arguments);
}

std::string Quest::ParseParameter(const std::optional<std::string>& parameter, const std::string& culture) {
  if (!parameter || parameter->empty()) return "";
  // A text cut inside a character, such as the lone byte 0xC3, announces 2 bytes but has 1.
  // Without the limit, substr(head) would start past the end and throw.
  const size_t head = std::min(CodePointLength(static_cast<unsigned char>((*parameter)[0])), parameter->size());
  return services::ApplyCaseRule(std::string_view(*parameter).substr(0, head),
                                 services::LocalizationPreprocess::AllUpperCase, culture) +
         parameter->substr(head);
}

// Subtracted in 64 bits, as two int32 scores can lie further apart than an int32 can hold.
int32_t QuestProgressInfo::DiffScore() const { return ClampToInt32(static_cast<int64_t>(NewScore()) - old_score_); }

}  // namespace metagame
