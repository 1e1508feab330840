/*
 * Builds a one-time offer from a backend pack description. Most of its fields come from "packInfo"
 * or the "metadata" inside it, while the expiry date sits at the top level and is set once the
 * members exist.
 */
#include "metagame/models/special_offer_pack_data.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// Both nested objects are required: even the titles that have defaults fail to load if "metadata"
// itself is absent.
const core::Json& PackInfo(const core::Json& data) { return RequireObjectMember(data, "packInfo"); }
const core::Json& Metadata(const core::Json& data) { return RequireObjectMember(PackInfo(data), "metadata"); }

}  // namespace

SpecialOfferPackData::SpecialOfferPackData(const core::Json& data, const core::IClock& clock,
                                           IMetagameLocalization& texts)
    : OneTimeOffer(clock, texts),
      HomeTitleKey_(core::GetWithDefault<std::string>(Metadata(data), "homeTitleKey", kDefaultHomeTitleKey)),
      StoreTitleKey_(core::GetWithDefault<std::string>(Metadata(data), "storeTitleKey", kDefaultStoreTitleKey)),
      Value_(core::Get<int32_t>(Metadata(data), "offerValue")),
      CustomizationAsset_(ObjectMemberOrEmpty(Metadata(data), "customization"), kDefaultAssetName, "viewsassetbundle"),
      Id_(core::Get<std::string>(PackInfo(data), "packId")),
      NameKey_(core::GetWithDefault<std::string>(Metadata(data), "nameKey", kDefaultNameKey)),
      BuyInfo_(RequireObjectMember(PackInfo(data), "buyInfo")),
      Reward_(RequireObjectMember(PackInfo(data), "reward")) {
  SetExpiry(OfferExpiry::FromDateString(core::Get<std::string>(data, "validUntil")));
}

// Returns a reference, so the string is static; a local one would be destroyed on return and leave
// the caller with a dangling reference.
const std::string& SpecialOfferPackData::MinTour() const {
  static const std::string kNoTour;
  return kNoTour;
}

}  // namespace metagame
