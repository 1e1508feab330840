/*
 * Carries consent news from the native library to subscribers in two hops: a message arrives at
 * the binding's object as text, is parsed there and handed to a callback, and that callback raises
 * the helper's event. Queries and the grant go the other way, straight to the library.
 * GDPRHelper::Initialize joins the two hops, so it must run before news can reach a subscriber.
 * The callbacks, the events and the initialized flag are kept per world.
 */
#include "services/framework/gdpr_helper.h"

#include <any>
#include <cstdint>
#include <optional>

#include "platform/native/consent_library.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

// Single slots: assigning a callback replaces the one before it, unlike the events in
// HelperStatics, which are subscribed to.
struct BindingStatics {
  ConsentResolvedCallback on_consent_resolved;
  ShouldAskForConsentUpdatedCallback on_should_ask_updated;
};

struct HelperStatics {
  bool initialized = false;
  engine::Event<GDPRConsentStatus> on_consent_resolved;
  engine::Event<bool> on_should_ask_updated;
};

}  // namespace

void AndroidGDPRHelperBinding::Awake() {
  AutoCreateManager<AndroidGDPRHelperBinding>::Awake();
  // Adapts a member function that takes text, so both messages share one check of the argument: a
  // message sent with a number instead of text is logged and does not reach its handler.
  const auto receive = [this](void (AndroidGDPRHelperBinding::*handler)(const std::string&), const char* name) {
    // The handler and the name are captured by value because the stored lambda outlives this call;
    // the name points to a string literal, so the pointer stays valid.
    SetMessageHandler(name, [this, handler, name](const std::any& argument) {
      if (std::optional<std::string> text = MessageText(argument)) {
        (this->*handler)(*text);
      } else {
        GetWorld().GetConsole().LogError(std::string("AndroidGDPRHelperBinding: ") + name + " without a text");
      }
    });
  };
  receive(&AndroidGDPRHelperBinding::OnConsentResolved, "OnConsentResolved");
  receive(&AndroidGDPRHelperBinding::OnShouldAskForConsentUpdated, "OnShouldAskForConsentUpdated");
}

void AndroidGDPRHelperBinding::Initialize(engine::World& world) {
  AndroidGDPRHelperBinding* binding = Instance(world);
  if (!binding) return;
  // The name is set before Init, so a message sent during initialization would already find its
  // object.
  binding->GetGameObject().SetName(kObjectName);
  native::ConsentLibraryOf(world).Init();
}

bool AndroidGDPRHelperBinding::ShouldAskForConsent(engine::World& world) {
  return native::ConsentLibraryOf(world).ShouldAskForConsent();
}

void AndroidGDPRHelperBinding::GrantConsent(engine::World& world) { native::ConsentLibraryOf(world).GrantConsent(); }

bool AndroidGDPRHelperBinding::UserIsInGDPRCountry(engine::World& world) {
  return native::ConsentLibraryOf(world).UserIsInGDPRCountry();
}

GDPRConsentStatus AndroidGDPRHelperBinding::GetCurrentConsentStatus(engine::World& world) {
  return static_cast<GDPRConsentStatus>(native::ConsentLibraryOf(world).GetCurrentConsentStatus());
}

ConsentResolvedCallback& AndroidGDPRHelperBinding::OnConsentResolvedBindingAction(engine::World& world) {
  return world.PerWorld<BindingStatics>().on_consent_resolved;
}

ShouldAskForConsentUpdatedCallback& AndroidGDPRHelperBinding::OnShouldAskForConsentUpdatedBindingAction(
    engine::World& world) {
  return world.PerWorld<BindingStatics>().on_should_ask_updated;
}

void AndroidGDPRHelperBinding::OnConsentResolved(const std::string& status_text) {
  const std::optional<int64_t> status = ParseIntegerText(status_text);
  // The enum is stored as int32_t, so the range is checked before the cast: 3000000000 fits the
  // parsed 64-bit value but is refused instead of being narrowed to another status.
  if (!status || *status < INT32_MIN || *status > INT32_MAX) {
    GetWorld().GetConsole().LogError("AndroidGDPRHelperBinding: consent status '" + status_text +
                                     "' is not an integer");
    return;
  }
  // An unset std::function tests false, so a status that arrives before GDPRHelper::Initialize is
  // dropped without an error.
  if (auto& callback = OnConsentResolvedBindingAction(GetWorld())) callback(static_cast<GDPRConsentStatus>(*status));
}

void AndroidGDPRHelperBinding::OnShouldAskForConsentUpdated(const std::string& value_text) {
  const std::optional<bool> value = ParseBooleanText(value_text);
  if (!value) {
    GetWorld().GetConsole().LogError("AndroidGDPRHelperBinding: '" + value_text + "' is not a boolean");
    return;
  }
  if (auto& callback = OnShouldAskForConsentUpdatedBindingAction(GetWorld())) callback(*value);
}

void GDPRHelper::Initialize(engine::World& world) {
  HelperStatics& statics = world.PerWorld<HelperStatics>();
  if (statics.initialized) return;
  Instance(world);
  // Both callbacks are set before the binding is initialized, so news sent during Init is not
  // lost. They hold the statics by reference, which relies on the per-world storage staying in
  // place while the callbacks can run.
  AndroidGDPRHelperBinding::OnConsentResolvedBindingAction(world) = [&statics](GDPRConsentStatus status) {
    statics.on_consent_resolved.Raise(status);
  };
  AndroidGDPRHelperBinding::OnShouldAskForConsentUpdatedBindingAction(world) = [&statics](bool value) {
    statics.on_should_ask_updated.Raise(value);
  };
  AndroidGDPRHelperBinding::Initialize(world);
  statics.initialized = true;
}

bool GDPRHelper::Initialized(engine::World& world) { return world.PerWorld<HelperStatics>().initialized; }

engine::Event<GDPRConsentStatus>& GDPRHelper::OnConsentResolvedAction(engine::World& world) {
  return world.PerWorld<HelperStatics>().on_consent_resolved;
}

engine::Event<bool>& GDPRHelper::OnShouldAskForConsentUpdatedAction(engine::World& world) {
  return world.PerWorld<HelperStatics>().on_should_ask_updated;
}

}  // namespace services
