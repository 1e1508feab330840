#pragma once

// FirebaseWrapper is the client's front to the crash-reporting SDK
// (native::ICrashReportingSdk): it starts the SDK's readiness check, hooks
// the process's uncaught exceptions and the engine console's records, and
// hands the SDK the user id, custom keys and breadcrumbs. Its state is per
// world; the terminate handler it installs belongs to the process and
// reports to the world that initialised last.
//
// Everything that needs the SDK goes through RunWhenInitialized: each action
// runs exactly once, in call order, whether it arrives before, during or
// after the queue is drained. Waiting actions are kept in a queue under one
// lock with the status; the readiness check's worker thread takes the whole
// queue under the lock, runs it outside it, and repeats until the queue is
// empty, then writes "StartSessionDate" and "StartSessionTime", and only then
// turns Ready. Once Ready an action runs at once on the calling thread. The
// wrapper's own actions never call the SDK from the worker: they hand each
// call to the world's main-thread dispatcher, so the SDK sees them on the
// frame loop, in order. While not ready, at most MaxQueuedBreadcrumbs
// breadcrumbs wait: beyond it the oldest waiting breadcrumb is dropped and
// counted; keys, user ids and other actions are never dropped.
//
// Lifecycle: Waiting -> Initializing (InitializeFirebase) -> Ready (the check
// answers available; final) or back to Waiting (any other answer; the queue
// is kept and a later InitializeFirebase starts over). The hooks are
// attached once, at the first InitializeFirebase, and stay.
//
// Records: the console's Warning and Log records are ignored; an Error,
// Assert or Exception record writes one Fatal line "[Crashlytics] <type>:
// <message>" to the structured logger and one breadcrumb "<type>: <message>\n
// <stack>"; an Exception record writes a second Fatal line "[Crashlytics]
// Exception tack trace: <stack>". A record raised while a record is handled
// on the same thread is not handled again. An uncaught exception is handled
// as an Exception record, then its report (keys, user id, last breadcrumbs)
// is written at once, and while EnableQuitOnNonFatal is on the breadcrumb
// "Forcing app to be closed on non fatal." goes and the app quits.
//
// Threads: InitializeFirebase, Config, Log and the world-taking operations
// belong to the frame loop; RunWhenInitialized may also be called from the
// thread of an uncaught exception.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/json/json_object_extensions.h"
#include "platform/engine/console.h"

namespace engine {
class World;
}
namespace metagame {
class Player;
}

namespace telemetry {

enum class FirebaseStatus { Waiting = 0, Initializing = 1, Ready = 2 };

struct FirebaseWrapperConfigs {
  bool EnableLogs = true;
  bool EnableQuitOnNonFatal = true;

  // The members present in `member` over `fallback`; throws core::JsonError for a member of the wrong type.
  static FirebaseWrapperConfigs FromJson(const core::Json& member, const FirebaseWrapperConfigs& fallback);
};

class FirebaseWrapper {
 public:
  static constexpr const char* kConfigSection = "FirebaseWrapper";
  static constexpr const char* kQuitNotice = "Forcing app to be closed on non fatal.";
  // Why 1000: a start-up writes a few dozen before the SDK is ready; a device where it never becomes ready
  // must not grow without end.
  static constexpr size_t kDefaultMaxQueuedBreadcrumbs = 1000;

  // Starts the wrapper when Waiting (hooks attached once, the readiness check begun); otherwise nothing.
  static void InitializeFirebase(engine::World& world);
  static FirebaseStatus Status(engine::World& world);
  static void RunWhenInitialized(engine::World& world, std::function<void()> action);

  // When ready: both user ids, "PlayerId" and "Region" (the device region read now).
  static void SetPlayer(engine::World& world, const metagame::Player& player);
  // When ready: the custom key.
  static void SetCrashlyticsKeyValue(engine::World& world, const std::string& key, const std::string& value);
  // When ready: a breadcrumb, whatever EnableLogs says.
  static void SafeLog(engine::World& world, const std::string& message);
  // SafeLog while Config's EnableLogs is on; otherwise nothing.
  static void Log(engine::World& world, const std::string& message);

  // The console's record hook.
  static void HandleLog(engine::World& world, const std::string& message, const std::string& stack_trace,
                        engine::LogType type);
  // An exception nobody caught, on the frame loop: recorded, reported, and the world quits while
  // EnableQuitOnNonFatal is on. (The process's terminate handler does the same and then ends the process.)
  static void HandleException(engine::World& world, const std::string& message, const std::string& stack_trace);

  // The remote section "FirebaseWrapper" over the defaults when the remote-configuration module exists;
  // the defaults otherwise. Read at every use.
  static FirebaseWrapperConfigs Config(engine::World& world);

  // Settings, before InitializeFirebase.
  static void SetMaxQueuedBreadcrumbs(engine::World& world, size_t max);
  // The wall clock of the session keys (the system clock unless set).
  static void SetClock(engine::World& world, std::function<std::chrono::system_clock::time_point()> clock);

  // Test hooks.
  static size_t DroppedBreadcrumbs(engine::World& world);
  static size_t QueuedActions(engine::World& world);
};

}  // namespace telemetry
