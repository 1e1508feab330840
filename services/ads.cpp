/*
 * Carries calls from the game to the native ads library and the library's messages back to the
 * game. Outgoing calls pass from Ads through its binding to the world's library. Incoming messages
 * reach AdsCallbackReceiver, which takes the placement from the argument, finds the Ads method in
 * kReceiverMessages and calls it; that method logs a line and raises one event. Two per-world
 * blocks hold the shared state: AdsStatics owns the instance and the events, and ReceiverStatics
 * tells the receiver which instance to call.
 */
#include "services/ads.h"

#include <optional>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/weak.h"
#include "platform/engine/world.h"
#include "platform/native/ads_library.h"
#include "services/framework/text_parsing.h"

namespace services {

namespace {

// The events sit beside the instance and not inside it, so the accessors work before Initialize
// and keep returning the same objects after it.
struct AdsStatics {
  std::unique_ptr<Ads> instance;
  engine::Event<> rewarded_displayed;
  engine::Event<> rewarded_started;
  engine::Event<> rewarded_not_displayed;
  engine::Event<> rewarded_clicked;
  engine::Event<> interstitial_displayed;
  engine::Event<> interstitial_not_displayed;
  engine::Event<> interstitial_clicked;
};

// Neither member owns anything: the object is held weakly, and the instance belongs to AdsStatics.
struct ReceiverStatics {
  engine::Weak<engine::GameObject> object;
  Ads* instance = nullptr;
};

AdsStatics& StaticsOf(engine::World& world) { return world.PerWorld<AdsStatics>(); }

// The receiver's messages: name, log line ({0} the label, {1} the placement) and the entry called.
struct ReceiverMessage {
  const char* name;
  const char* verb;
  // A member pointer lets one handler body serve all rows. A further message needs a row here and
  // an Ads method with this signature.
  void (Ads::*entry)(const std::string&);
};
// clang-format off
constexpr ReceiverMessage kReceiverMessages[] = {
    {"CompletedRewardedDisplay", "Completed video display", &Ads::CompletedRewardedDisplay},
    {"StartedRewardedDisplay", "Started video display", &Ads::StartedRewardedDisplay},
    {"ClickedRewarded", "Clicked video", &Ads::ClickedRewarded},
    {"FailedRewardedDisplay", "Failed video display", &Ads::FailedRewardedDisplay},
    {"CompletedInterstitialDisplay", "Completed interstitial display", &Ads::CompletedInterstitialDisplay},
    {"ClickedInterstitial", "Clicked interstitial", &Ads::ClickedInterstitial},
    {"FailedInterstitialDisplay", "Failed interstitial display", &Ads::FailedInterstitialDisplay},
};
// clang-format on

}  // namespace

// Takes the finished instance because the binding is built before the Ads that will own it, so the
// application id cannot be read any earlier.
void AdsAndroidBinding::Initialize(Ads& instance) {
  instance_ = &instance;
  native::AdsLibraryOf(world_).Start(instance.ApplicationId());
}

void AdsAndroidBinding::ShowVideo(const std::string& location) { native::AdsLibraryOf(world_).ShowVideo(location); }

// Asks the library on each call and keeps no answer, since readiness can change between calls.
bool AdsAndroidBinding::IsRewardedVideoReadyToShow(const std::string& location) {
  return native::AdsLibraryOf(world_).IsRewardedVideoReadyToShow(location);
}

// Stores its parts and starts nothing; the static Initialize starts the binding once the instance
// is in its per-world place.
Ads::Ads(engine::World& world, std::string application_id, std::unique_ptr<IAdsBinding> binding)
    : world_(world), application_id_(std::move(application_id)), binding_(std::move(binding)) {}

void Ads::Initialize(engine::World& world, const std::string& application_id) {
  AdsStatics& statics = StaticsOf(world);
  // Runs ahead of the check for an existing instance. Moved below that early return, a repeated
  // Initialize would leave the old subscribers in place.
  for (engine::Event<>* event :
       {&statics.rewarded_displayed, &statics.rewarded_started, &statics.rewarded_not_displayed,
        &statics.rewarded_clicked, &statics.interstitial_displayed, &statics.interstitial_not_displayed,
        &statics.interstitial_clicked}) {
    event->Clear();
  }
  // The application id of a repeated call is dropped here, and the library is not started again.
  if (statics.instance) {
    world.GetConsole().LogWarning("Ads SDK already initialized");
    return;
  }
  world.GetConsole().Log("Initializing Ads SDK");
  statics.instance = std::make_unique<Ads>(world, application_id, std::make_unique<AdsAndroidBinding>(world));
  // The order matters: the instance is stored first, then the receiver is made, and the library
  // starts last. A message sent while the library starts thus finds both its object and an
  // instance to call.
  AdsCallbackReceiver::Create(world, *statics.instance);
  statics.instance->binding_->Initialize(*statics.instance);
}

// The pointer is borrowed, as the per-world block keeps ownership. Each call before Initialize
// logs the error again, so this is no quiet way to test for an instance.
Ads* Ads::SharedInstance(engine::World& world) {
  Ads* instance = StaticsOf(world).instance.get();
  if (!instance) world.GetConsole().LogError("You should call Ads.Initialize first");
  return instance;
}

// Like the accessors below, this works before Initialize, but a subscription made that early is
// lost when Initialize clears the events.
engine::Event<>& Ads::RewardedDisplayedEvent(engine::World& world) { return StaticsOf(world).rewarded_displayed; }
engine::Event<>& Ads::RewardedStartedEvent(engine::World& world) { return StaticsOf(world).rewarded_started; }
engine::Event<>& Ads::RewardedNotDisplayedEvent(engine::World& world) {
  return StaticsOf(world).rewarded_not_displayed;
}
engine::Event<>& Ads::RewardedClickedEvent(engine::World& world) { return StaticsOf(world).rewarded_clicked; }
engine::Event<>& Ads::InterstitialDisplayedEvent(engine::World& world) {
  return StaticsOf(world).interstitial_displayed;
}
engine::Event<>& Ads::InterstitialNotDisplayedEvent(engine::World& world) {
  return StaticsOf(world).interstitial_not_displayed;
}
engine::Event<>& Ads::InterstitialClickedEvent(engine::World& world) { return StaticsOf(world).interstitial_clicked; }

// Does not check readiness first and returns nothing; the outcome arrives as one of the receiver's
// messages.
void Ads::ShowVideo(const std::string& location) {
  Log("Show video location=" + location);
  binding_->ShowVideo(location);
}

// Writes a console line on each call, also when a caller polls it every frame.
bool Ads::IsRewardedVideoReadyToShow(const std::string& location) {
  Log("IsRewardedVideoReadyToShow location=" + location);
  return binding_->IsRewardedVideoReadyToShow(location);
}

void Ads::Log(const std::string& message) { world_.GetConsole().Log(message); }

// Logs before raising and also when nobody has subscribed. The events have no argument, so the
// line is where the placement stays visible.
void Ads::Raise(engine::Event<>& event, const std::string& line) {
  Log(line);
  if (!event.Empty()) event.Raise();
}

void Ads::CompletedRewardedDisplay(const std::string& location) {
  Raise(StaticsOf(world_).rewarded_displayed, "[Ads] Video displayed at location " + location);
}
void Ads::StartedRewardedDisplay(const std::string& location) {
  Raise(StaticsOf(world_).rewarded_started, "[Ads] Started video at location " + location);
}
void Ads::ClickedRewarded(const std::string& location) {
  Raise(StaticsOf(world_).rewarded_clicked, "[Ads] Clicked video at location " + location);
}
// The message says "Failed" while the event says "not displayed". For placement P this logs "[Ads]
// Video not displayed at location P" and raises rewarded_not_displayed.
void Ads::FailedRewardedDisplay(const std::string& location) {
  Raise(StaticsOf(world_).rewarded_not_displayed, "[Ads] Video not displayed at location " + location);
}
// Ads has no method that shows an interstitial; this entry and the two below just relay what the
// library reports.
void Ads::CompletedInterstitialDisplay(const std::string& location) {
  Raise(StaticsOf(world_).interstitial_displayed, "[Ads] Interstitial displayed at location " + location);
}
void Ads::ClickedInterstitial(const std::string& location) {
  Raise(StaticsOf(world_).interstitial_clicked, "[Ads] Clicked interstitial at location " + location);
}
void Ads::FailedInterstitialDisplay(const std::string& location) {
  Raise(StaticsOf(world_).interstitial_not_displayed, "[Ads] Interstitial not displayed at location " + location);
}

void AdsCallbackReceiver::Create(engine::World& world, Ads& instance) {
  ReceiverStatics& statics = world.PerWorld<ReceiverStatics>();
  // Set before the check for an existing object, so that a reused receiver also calls the given
  // instance.
  statics.instance = &instance;
  if (statics.object.Get()) {
    world.GetConsole().Log(std::string("[") + kLabel + "] Receiver object already exists");
    return;
  }
  // The object must bear this name, because the library addresses its messages to it.
  engine::GameObject* object = world.CreateGameObject(native::IAdsLibrary::kCallbackReceiverName);
  object->AddComponent<AdsCallbackReceiver>();
  // Without this a scene change would remove the object and the library's messages would have no
  // receiver.
  world.DontDestroyOnLoad(object);
  statics.object = object;
}

void AdsCallbackReceiver::Awake() {
  for (const ReceiverMessage& message : kReceiverMessages) {
    // Copies the table row into the handler, which outlives the loop; its name and verb point to
    // literals, so the copy stays valid.
    SetMessageHandler(message.name, [this, message](const std::any& argument) {
      engine::Console& console = GetWorld().GetConsole();
      const std::optional<std::string> location = MessageText(argument);
      // An argument that is not text, such as the number 42, gives no location; the message ends
      // here and no event is raised.
      if (!location) {
        console.LogError(std::string("[") + kLabel + "] " + message.name + " without a location");
        return;
      }
      console.Log(std::string("[") + kLabel + "] " + message.verb + " at location " + *location);
      // The instance is looked up when the message arrives, not when the handler is registered, so
      // Create can change it later. While it is null, the message is logged and goes no further.
      if (Ads* instance = GetWorld().PerWorld<ReceiverStatics>().instance) (instance->*message.entry)(*location);
    });
  }
}

}  // namespace services
