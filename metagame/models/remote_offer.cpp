/*
 * Builds a store offer and its pack from JSON, with defaults for most absent members, and looks up
 * display texts on request. RemoteOffer passes its "packInfo" on to RemoteOfferPackData, which
 * takes most presentation settings from the nested "metadata". The clock and the localization are
 * held as plain pointers, so both must outlive the objects built here.
 */
#include "metagame/models/remote_offer.h"

#include "metagame/models/json_reading.h"

namespace metagame {

namespace {

// Without metadata this gives an empty object, so each field read through it falls back to its own
// default.
const core::Json& Metadata(const core::Json& pack_info) { return ObjectMemberOrEmpty(pack_info, "metadata"); }

std::string Text(const core::Json& object, std::string_view key, const char* fallback) {
  return core::GetWithDefault<std::string>(object, key, fallback);
}

OfferSegmentation ReadSegmentation(const core::Json& metadata) {
  OfferSegmentation segmentation;
  // Segment values are copied as raw JSON; nothing here interprets them.
  for (const auto& [name, value] : ObjectMemberOrEmpty(metadata, "segment").items())
    segmentation.emplace(name, core::Json(value));
  return segmentation;
}

std::vector<Hook> ReadHooks(const core::Json& metadata) {
  // Absent and empty differ: without "hooks" the offer gets all three default hooks, while an
  // empty array gives none, and FindHook then returns null for every type.
  if (FindOptional(metadata, "hooks") == nullptr) {
    return {Hook(HookType::Home), Hook(HookType::Store), Hook(HookType::Automatic)};
  }
  std::vector<Hook> hooks;
  for (const core::Json& hook : RequireArray(metadata, "hooks"))
    hooks.emplace_back(RequireObjectElement(hook, "hooks"));
  return hooks;
}

}  // namespace

// The id, purchase limit, buy info and reward come from the pack object itself, the other settings
// from its metadata. A pack that states no limit can be bought once.
RemoteOfferPackData::RemoteOfferPackData(const core::Json& pack_info, IMetagameLocalization& texts)
    : texts_(&texts),
      Value_(core::GetWithDefault<int32_t>(Metadata(pack_info), "offerValue", 0)),
      PurchaseLimit_(core::GetWithDefault<int32_t>(pack_info, "purchaseCountLimit", 1)),
      CustomizationAsset_(ObjectMemberOrEmpty(Metadata(pack_info), "customization"), "", kDefaultBundle),
      Priority_(core::GetWithDefault<int32_t>(Metadata(pack_info), "priority", 0)),
      HomeTitleKey_(Text(Metadata(pack_info), "homeTitleKey", kDefaultHomeTitleKey)),
      StoreTitleKey_(Text(Metadata(pack_info), "storeTitleKey", kDefaultStoreTitleKey)),
      FootnoteKey_(Text(Metadata(pack_info), "footnoteKey", "")),
      Kind_(Text(Metadata(pack_info), "kind", kDefaultKind)),
      Group_(Text(Metadata(pack_info), "group", "")),
      Segmentation_(ReadSegmentation(Metadata(pack_info))),
      Hooks_(ReadHooks(Metadata(pack_info))),
      Id_(core::Get<std::string>(pack_info, "packId")),
      BuyInfo_(ObjectMemberOrEmpty(pack_info, "buyInfo")),
      Reward_(ObjectMemberOrEmpty(pack_info, "reward")),
      NameKey_(Text(Metadata(pack_info), "nameKey", kDefaultNameKey)) {}

// The same empty text for every pack. It is static because the method returns a reference, which
// must stay valid after the call.
const std::string& RemoteOfferPackData::MinTour() const {
  static const std::string kNoTour;
  return kNoTour;
}

// The pack stores keys, not texts, so each call asks the localization again and callers get a
// string of their own.
std::string RemoteOfferPackData::Name() const { return texts_->GetLocalizedString(NameKey_, {}); }
std::string RemoteOfferPackData::HomeTitle() const { return texts_->GetLocalizedString(HomeTitleKey_, {}); }
std::string RemoteOfferPackData::StoreTitle() const { return texts_->GetLocalizedString(StoreTitleKey_, {}); }
std::string RemoteOfferPackData::Footnote() const {
  // An empty key means there is no footnote, so the localization is not asked.
  return FootnoteKey_.empty() ? "" : texts_->GetLocalizedString(FootnoteKey_, {});
}

// With several hooks of one type the first in file order wins. The pointer refers into Hooks_, so
// it must not be used after the pack is gone.
const Hook* RemoteOfferPackData::FindHook(HookType type) const {
  for (const Hook& hook : Hooks_) {
    if (hook.Type() == type) return &hook;
  }
  return nullptr;
}

// The expiry is parsed from the "validUntil" text, which has no default here, unlike the purchase
// count and the id. A missing "packInfo" gives a pack built from an empty object.
RemoteOffer::RemoteOffer(const core::Json& data, const core::IClock& clock, IMetagameLocalization& texts)
    : clock_(&clock),
      Pack_(ObjectMemberOrEmpty(data, "packInfo"), texts),
      Expiry_(OfferExpiry::FromDateString(core::Get<std::string>(data, "validUntil"))),
      PurchaseCount_(core::GetWithDefault<int32_t>(data, "purchaseCount", 0)),
      Id_(core::GetWithDefault<std::string>(data, "id", "")) {}

}  // namespace metagame
