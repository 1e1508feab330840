/*
 * Builds a tour offer either from the store's JSON or from a match end message, and derives its
 * texts and its unique id. Both constructors end in SetUnquotedExpiry, so dates are read the same
 * way. The store path lets PurchasePackData parse the pack, while the message path fills the same
 * base through its setters.
 */
#include "metagame/models/arena_offer_pack_data.h"

#include <algorithm>

#include "metagame/models/json_reading.h"

namespace metagame {

ArenaOfferPackData::ArenaOfferPackData(const core::IClock& clock, const IToursConfig& tours_config,
                                       const core::Json& pack_info, std::string_view valid_until,
                                       IMetagameLocalization& texts)
    : PurchasePackData(pack_info), OneTimeOffer(clock, texts) {
  const core::Json& metadata = RequireObjectMember(pack_info, "metadata");
  TourId_ = core::Get<std::string>(metadata, "tour");
  Value_ = core::Get<int32_t>(metadata, "offerValue");
  // TourId_ has to be read from the metadata before this lookup.
  tour_ = tours_config.GetTourById(TourId_);
  SetUnquotedExpiry(valid_until);
}

ArenaOfferPackData::ArenaOfferPackData(const core::IClock& clock, const IToursConfig& tours_config,
                                       const networking::MatchEndArenaOfferMessage& message,
                                       IMetagameLocalization& texts)
    : OneTimeOffer(clock, texts), tour_(tours_config.GetTourById(message.TourID)), TourId_(message.TourID) {
  SetId(message.Id);
  SetNameKey(message.Name);
  Value_ = message.OfferValue;
  SetBuyInfo(metagame::BuyInfo(message.HardCurrencyCost, message.SoftCurrencyCost));
  PackReward reward;
  reward.SetSoftCurrency(message.SoftCurrencyReward);
  reward.SetHardCurrency(message.HardCurrencyReward);
  reward.SetChestsTourId(TourId_);
  // An empty chest type adds no entry, so the reward then holds currency only.
  if (!message.ChestRewardType.empty()) reward.Chests().emplace(message.ChestRewardType, 1);
  SetReward(std::move(reward));
  SetUnquotedExpiry(message.DateString);
}

void ArenaOfferPackData::SetUnquotedExpiry(std::string_view date_string) {
  std::string unquoted(date_string);
  // std::remove only shifts the kept characters forward; erase then cuts off the leftover tail.
  // Quotes inside the text go as well as those around it.
  unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
  SetExpiry(OfferExpiry::FromDateString(unquoted));
}

std::string ArenaOfferPackData::Title() const {
  return Texts().GetLocalizedString("shop_arena_offer_tour", {tour_.TourNumber()});
}

std::string ArenaOfferPackData::HomeTitle() const { return Texts().GetLocalizedString("tour_offer_section_title", {}); }

std::string ArenaOfferPackData::Description() const {
  return Texts().GetLocalizedString("shop_arena_offer_tour_title", {tour_.TourNumber()});
}

// The expiry is part of the id, so the same pack offered again with another expiry counts as a
// different offer: id "p" expiring at second 50 gives "p_50".
std::string ArenaOfferPackData::UniqueId() const { return Id() + "_" + std::to_string(ExpirationTime()); }

}  // namespace metagame
