#pragma once

// GDPRHelper is the data-protection consent module: a facade over the
// platform's consent library, which decides whether the player must be
// asked, keeps the answer and reports changes. AndroidGDPRHelperBinding is
// its link to the library: its object is named "AndroidGDPRHelperBinding",
// the object to which the library sends its two messages (one text argument
// each): "OnConsentResolved" (the status as decimal text) and
// "OnShouldAskForConsentUpdated" ("True" or "False"). A message whose text
// does not parse is written to the console as an error and reaches no
// callback. Where there is no consent library (a desktop) every query
// answers false or ConsentUnknown. Per world; frame-loop only.

#include <cstdint>
#include <functional>
#include <string>

#include "services/framework/singleton.h"

namespace services {

enum class GDPRConsentStatus : int32_t {
  ConsentUnknown = 0,
  ConsentNotApplicable = 1,
  ConsentGranted = 2,
  ConsentNotGranted = 3,
};

using ConsentResolvedCallback = std::function<void(GDPRConsentStatus)>;
using ShouldAskForConsentUpdatedCallback = std::function<void(bool)>;

class AndroidGDPRHelperBinding final : public AutoCreateManager<AndroidGDPRHelperBinding> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.AndroidGDPRHelperBinding";
  static constexpr const char* kObjectName = "AndroidGDPRHelperBinding";

  // Names its object for the library's messages and initializes the library.
  static void Initialize(engine::World& world);
  static bool ShouldAskForConsent(engine::World& world);
  static void GrantConsent(engine::World& world);
  static bool UserIsInGDPRCountry(engine::World& world);
  static GDPRConsentStatus GetCurrentConsentStatus(engine::World& world);

  // Set by GDPRHelper; may be empty.
  static ConsentResolvedCallback& OnConsentResolvedBindingAction(engine::World& world);
  static ShouldAskForConsentUpdatedCallback& OnShouldAskForConsentUpdatedBindingAction(engine::World& world);

  // The two messages of the library.
  void OnConsentResolved(const std::string& status_text);
  void OnShouldAskForConsentUpdated(const std::string& value_text);

 protected:
  void Awake() override;
};

class GDPRHelper final : public AutoCreateManager<GDPRHelper> {
 public:
  static constexpr const char* kFullTypeName = "Orvo.Modules.GDPRHelper";

  // Once per world: creates the helper, forwards the binding's callbacks to this module's, and
  // initializes the binding. Later calls return at once.
  static void Initialize(engine::World& world);
  static void InitializeOnLoadMethod(engine::World& world) { Initialize(world); }
  static bool Initialized(engine::World& world);

  static bool ShouldAskForConsent(engine::World& world) { return AndroidGDPRHelperBinding::ShouldAskForConsent(world); }
  static void GrantConsent(engine::World& world) { AndroidGDPRHelperBinding::GrantConsent(world); }
  static bool UserIsInGDPRCountry(engine::World& world) { return AndroidGDPRHelperBinding::UserIsInGDPRCountry(world); }
  static GDPRConsentStatus GetCurrentConsentStatus(engine::World& world) {
    return AndroidGDPRHelperBinding::GetCurrentConsentStatus(world);
  }

  static engine::Event<GDPRConsentStatus>& OnConsentResolvedAction(engine::World& world);
  static engine::Event<bool>& OnShouldAskForConsentUpdatedAction(engine::World& world);
};

}  // namespace services
