/*
 * Looks up match message ids in one constant table of id and name pairs, which both Names and
 * GetMsgName read. CarriesAccessToken doesn't use the table, so a new id that carries a token has
 * to be added there separately.
 */
#include "match/networking/gameplay_msg.h"

#include <array>
#include <stdexcept>
#include <string>

namespace networking {
namespace {

// The size is spelled out: an extra row fails to compile, while a missing one would leave an entry
// with id 0 and an empty name.
constexpr std::array<std::pair<int16_t, std::string_view>, 19> kNames{{
    {GameplayMsg::JoinMatch, "JoinMatch"},
    {GameplayMsg::PreparingMatch, "PreparingMatch"},
    {GameplayMsg::ReadyForMatch, "ReadyForMatch"},
    {GameplayMsg::JoinMatchError, "JoinMatchError"},
    {GameplayMsg::Equipped, "Equipped"},
    {GameplayMsg::Input, "Input"},
    {GameplayMsg::Emoji, "Emoji"},
    {GameplayMsg::PrepareMatch, "PrepareMatch"},
    {GameplayMsg::StartMatch, "StartMatch"},
    {GameplayMsg::EndMatch, "EndMatch"},
    {GameplayMsg::EndReplayMatch, "EndReplayMatch"},
    {GameplayMsg::CancelMatch, "CancelMatch"},
    {GameplayMsg::JoinedMatch, "JoinedMatch"},
    {GameplayMsg::LeftMatch, "LeftMatch"},
    {GameplayMsg::GameplayFeaturesCheat, "GameplayFeaturesCheat"},
    {GameplayMsg::Healthcheck, "Healthcheck"},
    {GameplayMsg::LatencyLevel, "LatencyLevel"},
    {GameplayMsg::RequestTransmission, "RequestTransmission"},
    {GameplayMsg::Transmission, "Transmission"},
}};

}  // namespace

std::span<const std::pair<int16_t, std::string_view>> GameplayMsg::Names() { return kNames; }

std::string_view GameplayMsg::GetMsgName(int32_t value) {
  // Keeps the low 16 bits, so 66536 finds JoinMatch (1000); the error below also reports the cut
  // id.
  const auto id = static_cast<int16_t>(value);
  for (const auto& [known, name] : kNames) {
    if (known == id) return name;
  }
  throw std::out_of_range("no match message with id " + std::to_string(id));
}

bool GameplayMsg::CarriesAccessToken(int16_t id) {
  return id == JoinMatch || id == Equipped || id == EndMatch || id == GameplayFeaturesCheat;
}

}  // namespace networking
