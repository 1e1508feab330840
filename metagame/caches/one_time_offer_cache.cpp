/*
 * Keeps at most one offer with its arrival time and judges validity by the clock at each query, so
 * an expired offer stays readable until it is dropped or replaced.
 */
#include "metagame/caches/one_time_offer_cache.h"

#include <stdexcept>

namespace metagame {

void OneTimeOfferCache::UpdateCache(const core::Json&) {
  if (!HasValidOffer()) _offer.reset();
}

void OneTimeOfferCache::AddOneTimeOffer(const std::string& tour_id, const networking::MatchEndOfferMessage* data) {
  HeldOffer offer;
  offer.TourId = data != nullptr && !data->TourID.empty() ? data->TourID : tour_id;
  if (data != nullptr) offer.Data = *data;
  offer.ReceivedAt = clock_.Now();
  _offer = std::move(offer);
}

bool OneTimeOfferCache::HasValidOffer() const {
  // The bound is exclusive: the offer is gone at exactly 600 seconds.
  return _offer && clock_.Now() - _offer->ReceivedAt < kOfferLifetimeSeconds;
}

const OneTimeOfferCache::HeldOffer& OneTimeOfferCache::Held() const {
  if (!_offer) throw std::logic_error("No one-time offer is held");
  return *_offer;
}

}  // namespace metagame
