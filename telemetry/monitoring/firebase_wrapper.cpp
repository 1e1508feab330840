/*
 * Keeps one shared block per world, through which the frame loop, the readiness check's worker and
 * a failing thread pass actions to the crash SDK. A call becomes an action in Enqueue, which waits
 * in the queue or runs at once; the wrapper's own actions then go through Hand to the main-thread
 * dispatcher. OnChecked drains the queue and turns the status to Ready. Console records and
 * uncaught exceptions meet in HandleRecord, but a fatal report goes to the SDK directly, since the
 * frame loop may not run again. Callbacks hold the shared block weakly, so work that outlives the
 * world does nothing.
 */
#include "telemetry/monitoring/firebase_wrapper.h"

#include <atomic>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <utility>

#include "core/logging/logger.h"
#include "metagame/models/player.h"
#include "platform/engine/culture_info.h"
#include "platform/engine/event.h"
#include "platform/engine/stack_trace.h"
#include "platform/engine/world.h"
#include "platform/native/crash_reporting_sdk.h"
#include "services/dispatcher/main_thread_dispatcher.h"
#include "services/region.h"
#include "services/remote_config.h"
#include "telemetry/analytics_module/analytics_internal.h"
#include "telemetry/monitoring/crashlytics_analytics_logger.h"

namespace telemetry {
namespace {

using Clock = std::function<std::chrono::system_clock::time_point()>;

// What the frame loop, the readiness check's worker and a failing thread share.
struct Shared {
  // One waiting action; `breadcrumb` marks the entries that may be dropped when the bound is
  // reached.
  struct Queued {
    bool breadcrumb = false;
    std::function<void()> action;
  };

  // Fixed once made on the frame loop. Weak: the world's bridge owns the SDK, so it is never destroyed
  // on the worker thread it joins.
  std::weak_ptr<native::ICrashReportingSdk> sdk;
  std::shared_ptr<services::DispatchQueue> dispatch;

  // Set on the frame loop before a check begins; read by its worker.
  engine::CultureInfo culture;
  Clock clock;

  std::mutex mutex;
  // Under `mutex`.
  FirebaseStatus status = FirebaseStatus::Waiting;
  std::deque<Queued> queue;
  // Equals the number of entries in `queue` marked as breadcrumbs, so the bound is tested without
  // a scan. Each change to the queue must keep the two in step.
  size_t queued_breadcrumbs = 0;
  size_t max_queued_breadcrumbs = FirebaseWrapper::kDefaultMaxQueuedBreadcrumbs;
  size_t dropped_breadcrumbs = 0;

  // The last EnableQuitOnNonFatal read on the frame loop, for a failing thread.
  std::atomic<bool> quit_on_non_fatal{true};
};

struct WrapperState {
  std::shared_ptr<Shared> shared;
  engine::Subscription console_hook;
  bool hooked = false;
};

// The process's terminate hook: the world that initialised last receives uncaught exceptions.
struct TerminateHook {
  std::mutex mutex;
  std::weak_ptr<Shared> target;
  std::terminate_handler previous = nullptr;
};
// A function-local static is built on first use, and its initialisation is thread-safe.
TerminateHook& Hook() {
  static TerminateHook hook;
  return hook;
}

// Per thread, so a record raised on another thread in the meantime is still handled.
thread_local bool t_handling_record = false;

// The structured logger reads braces as holes; doubled they are the text itself.
std::string Literal(const std::string& text) {
  // For example "a{0}" becomes "a{{0}}", which the logger prints as "a{0}" instead of looking for
  // an argument.
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    out += c;
    if (c == '{' || c == '}') out += c;
  }
  return out;
}

// The SDK is looked up when the dispatched call runs, not here; if it is gone by then, the call is
// dropped.
void Hand(Shared& shared, std::function<void(native::ICrashReportingSdk&)> call) {
  shared.dispatch->Dispatch([weak = shared.sdk, call = std::move(call)] {
    if (const auto sdk = weak.lock()) call(*sdk);
  });
}

// Keeps one throwing action from stopping those behind it. On the worker an escaping exception
// would end the process. An empty function is skipped.
void RunGuarded(const std::function<void()>& action) {
  try {
    if (action) action();
  } catch (const std::exception& error) {
    core::Logger::LogError("[FirebaseWrapper] Queued action failed: " + Literal(error.what()));
  } catch (...) {
    core::Logger::LogError("[FirebaseWrapper] Queued action failed");
  }
}

void Enqueue(Shared& shared, bool breadcrumb, std::function<void()> action) {
  std::unique_lock<std::mutex> lock(shared.mutex);
  // The status is read under the lock that also guards the push, so an action cannot slip into the
  // queue after the worker has found it empty and turned Ready. The lock is released before the
  // action runs, because the action may call Enqueue again and the mutex is not recursive.
  if (shared.status == FirebaseStatus::Ready) {
    lock.unlock();
    RunGuarded(action);
    return;
  }
  if (breadcrumb) {
    // A bound of 0 needs its own branch: the eviction below would find no breadcrumb to erase and
    // would take the unsigned count below zero.
    if (shared.max_queued_breadcrumbs == 0) {
      ++shared.dropped_breadcrumbs;
      return;
    }
    // With a bound of 2 and "a", "k", "b" waiting, where "k" is a key, a new "c" erases "a" and
    // leaves "k", "b", "c". The count goes 2, 1, 2 and one drop is recorded.
    if (shared.queued_breadcrumbs >= shared.max_queued_breadcrumbs) {
      for (auto it = shared.queue.begin(); it != shared.queue.end(); ++it) {
        if (it->breadcrumb) {
          shared.queue.erase(it);
          break;
        }
      }
      --shared.queued_breadcrumbs;
      ++shared.dropped_breadcrumbs;
    }
    ++shared.queued_breadcrumbs;
  }
  shared.queue.push_back({breadcrumb, std::move(action)});
}

void Breadcrumb(const std::shared_ptr<Shared>& shared, const std::string& message) {
  // The action is stored in the queue of the same Shared it needs. A strong pointer here would
  // make a cycle and keep the block alive while the action waits.
  Enqueue(*shared, true, [weak = std::weak_ptr<Shared>(shared), message] {
    if (auto s = weak.lock()) Hand(*s, [message](native::ICrashReportingSdk& sdk) { sdk.Log(message); });
  });
}

void Keyed(const std::shared_ptr<Shared>& shared, std::function<void(native::ICrashReportingSdk&)> call) {
  Enqueue(*shared, false, [weak = std::weak_ptr<Shared>(shared), call = std::move(call)] {
    if (auto s = weak.lock()) Hand(*s, call);
  });
}

void HandleRecord(const std::shared_ptr<Shared>& shared, const std::string& message, const std::string& stack_trace,
                  engine::LogType type) {
  if (type != engine::LogType::kError && type != engine::LogType::kAssert && type != engine::LogType::kException)
    return;
  if (t_handling_record) return;
  // Clears the flag on every way out of the scope, including an exception from the logger;
  // otherwise this thread would ignore its later records.
  struct Handling {
    Handling() { t_handling_record = true; }
    ~Handling() { t_handling_record = false; }
  } handling;
  const std::string name = engine::LogTypeName(type);
  // The message is part of the template, so its braces are doubled. The breadcrumb below carries
  // the plain text, as it does not pass through the logger.
  core::Logger::LogFatal(Literal("[Crashlytics] " + name + ": " + message));
  if (type == engine::LogType::kException)
    core::Logger::LogFatal(Literal("[Crashlytics] Exception tack trace: " + stack_trace));
  Breadcrumb(shared, name + ": " + message + "\n" + stack_trace);
}

// Records the exception and writes its report; true when the app is to quit.
bool HandleUncaught(const std::shared_ptr<Shared>& shared, const std::string& message, const std::string& stack_trace) {
  HandleRecord(shared, message, stack_trace, engine::LogType::kException);
  const bool quit = shared->quit_on_non_fatal.load();
  // The queue may never reach the SDK now: the report carries these itself.
  std::vector<std::string> last{"Exception: " + message + "\n" + stack_trace};
  if (quit) {
    Breadcrumb(shared, FirebaseWrapper::kQuitNotice);
    last.emplace_back(FirebaseWrapper::kQuitNotice);
  }
  // Called on the failing thread without the dispatcher, so it can reach the SDK before the
  // breadcrumbs just queued. That is why `last` repeats their text.
  if (const auto sdk = shared->sdk.lock()) sdk->RecordFatalException(message, stack_trace, last);
  return quit;
}

[[noreturn]] void OnTerminate() {
  std::shared_ptr<Shared> shared;
  std::terminate_handler previous = nullptr;
  {
    // The target is copied and the lock released before any handling, so logging and reporting run
    // without the hook's mutex.
    std::lock_guard<std::mutex> lock(Hook().mutex);
    shared = Hook().target.lock();
    previous = Hook().previous;
  }
  if (shared) {
    std::string message = "terminate called without an active exception";
    // Null when terminate was called with no exception in flight; the default message then stands.
    if (const std::exception_ptr error = std::current_exception()) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        message = e.what();
      } catch (...) {
        message = "unknown exception";
      }
    }
    // _Exit ends the process without running static destructors or atexit handlers, which could
    // touch state that other threads still use.
    if (HandleUncaught(shared, message, engine::CurrentStackTrace())) std::_Exit(EXIT_FAILURE);
  }
  // Reached when no world is left or the quit switch is off. The abort covers a missing handler
  // and one that returns.
  if (previous) previous();
  std::abort();
}

void AttachTerminateHook(const std::shared_ptr<Shared>& shared) {
  std::lock_guard<std::mutex> lock(Hook().mutex);
  Hook().target = shared;
  // Removed, then added: attached once however often this runs.
  const std::terminate_handler current = std::set_terminate(OnTerminate);
  // On a second attach the current handler is OnTerminate itself. Storing it as `previous` would
  // make the handler call itself without end.
  if (current != OnTerminate) Hook().previous = current;
}

void WriteSessionKeys(Shared& shared) {
  // The time is taken and formatted here, on the worker; the dispatched call carries finished
  // strings, so a late frame does not shift the session start.
  const auto now = shared.clock();
  const std::string date = shared.culture.Format(now, shared.culture.long_date_pattern);
  const std::string time = shared.culture.Format(now, shared.culture.long_time_pattern);
  Hand(shared, [date, time](native::ICrashReportingSdk& sdk) {
    sdk.SetCustomKey("StartSessionDate", date);
    sdk.SetCustomKey("StartSessionTime", time);
  });
}

// On the readiness check's worker thread.
void OnChecked(const std::shared_ptr<Shared>& shared, native::DependencyStatus status) {
  if (status != native::DependencyStatus::kAvailable) {
    // Logged before the lock is taken: a log sink that writes an error to the console can lead
    // back to Enqueue, which locks the same mutex.
    core::Logger::LogError("[FirebaseWrapper] Dependency error: {0}", native::DependencyStatusName(status));
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->status = FirebaseStatus::Waiting;
    return;
  }
  // Handed over before the first batch, so the dispatcher holds collection set-up ahead of the
  // queued calls.
  Hand(*shared, [](native::ICrashReportingSdk& sdk) {
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.SetCrashlyticsCollectionEnabled(true);
    sdk.ObtainDefaultInstance();
  });
  bool session_keys_written = false;
  // With A and B waiting, pass 1 runs both, pass 2 finds nothing and writes the session keys, and
  // pass 3 finds nothing and turns Ready. If C arrives while the keys are written, pass 3 runs C
  // and pass 4 turns Ready, so C follows the keys.
  for (;;) {
    std::deque<Shared::Queued> batch;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      if (!shared->queue.empty()) {
        batch.swap(shared->queue);
        shared->queued_breadcrumbs = 0;
      } else if (session_keys_written) {
        // Set in the same locked section that saw the queue empty. With a gap between the two, an
        // action could be queued there and never be taken.
        shared->status = FirebaseStatus::Ready;
        return;
      }
    }
    if (batch.empty()) {
      WriteSessionKeys(*shared);
      session_keys_written = true;
      continue;
    }
    // Run without the lock, since an action may queue another; that one is picked up by a later
    // pass.
    for (const Shared::Queued& queued : batch) RunGuarded(queued.action);
  }
}

WrapperState& StateOf(engine::World& world) {
  WrapperState& state = world.PerWorld<WrapperState>();
  // Whichever operation comes first for a world builds the state, so actions can be queued before
  // InitializeFirebase. The SDK is looked up in this step and not again, so it must be installed
  // in the world beforehand.
  if (!state.shared) {
    state.shared = std::make_shared<Shared>();
    state.shared->sdk = native::SharedCrashReportingSdkOf(world);
    state.shared->dispatch = services::MainThreadDispatcher::Create(world).Queue();
    state.shared->clock = [] { return std::chrono::system_clock::now(); };
    AnalyticsLoggerRegistry::Register(world, CrashlyticsAnalyticsLogger::kTypeName,
                                      [](engine::World& w) { return std::make_shared<CrashlyticsAnalyticsLogger>(w); });
  }
  return state;
}

}  // namespace

FirebaseWrapperConfigs FirebaseWrapperConfigs::FromJson(const core::Json& member,
                                                        const FirebaseWrapperConfigs& fallback) {
  FirebaseWrapperConfigs configs;
  configs.EnableLogs = core::GetWithDefault<bool>(member, "EnableLogs", fallback.EnableLogs);
  configs.EnableQuitOnNonFatal =
      core::GetWithDefault<bool>(member, "EnableQuitOnNonFatal", fallback.EnableQuitOnNonFatal);
  return configs;
}

void FirebaseWrapper::InitializeFirebase(engine::World& world) {
  WrapperState& state = StateOf(world);
  const std::shared_ptr<Shared> shared = state.shared;
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    // Test and change share one lock, so a repeated call cannot begin a second check.
    if (shared->status != FirebaseStatus::Waiting) return;
    shared->status = FirebaseStatus::Initializing;
    shared->culture = engine::CultureInfo::Current(world);
  }
  // Called for its side effect: it stores the quit switch in the shared block before the terminate
  // handler can read it.
  Config(world);
  if (!state.hooked) {
    state.hooked = true;
    AttachTerminateHook(shared);
    state.console_hook = world.GetConsole().MessageLogged.Subscribe(
        [weak = std::weak_ptr<Shared>(shared)](engine::LogType type, const std::string& message,
                                               const std::string& stack_trace) {
          if (auto s = weak.lock()) HandleRecord(s, message, stack_trace, type);
        });
  }
  // Begun after the hooks are attached, so errors logged during the check are already queued as
  // breadcrumbs.
  native::CrashReportingSdkOf(world).CheckAndFixDependenciesAsync(
      [weak = std::weak_ptr<Shared>(shared)](native::DependencyStatus status) {
        if (auto s = weak.lock()) OnChecked(s, status);
      });
}

FirebaseStatus FirebaseWrapper::Status(engine::World& world) {
  Shared& shared = *StateOf(world).shared;
  std::lock_guard<std::mutex> lock(shared.mutex);
  return shared.status;
}

void FirebaseWrapper::RunWhenInitialized(engine::World& world, std::function<void()> action) {
  Enqueue(*StateOf(world).shared, false, std::move(action));
}

void FirebaseWrapper::SetPlayer(engine::World& world, const metagame::Player& player) {
  // The id and region are copied out now, because the action may run after `player` is gone.
  const std::string id = player.Id();
  const std::string region = services::Region::Id(world);
  Keyed(StateOf(world).shared, [id, region](native::ICrashReportingSdk& sdk) {
    sdk.SetUserId(id);
    sdk.SetAnalyticsUserId(id);
    sdk.SetCustomKey("PlayerId", id);
    sdk.SetCustomKey("Region", region);
  });
}

void FirebaseWrapper::SetCrashlyticsKeyValue(engine::World& world, const std::string& key, const std::string& value) {
  Keyed(StateOf(world).shared, [key, value](native::ICrashReportingSdk& sdk) { sdk.SetCustomKey(key, value); });
}

void FirebaseWrapper::SafeLog(engine::World& world, const std::string& message) {
  Breadcrumb(StateOf(world).shared, message);
}

void FirebaseWrapper::Log(engine::World& world, const std::string& message) {
  if (Config(world).EnableLogs) SafeLog(world, message);
}

void FirebaseWrapper::HandleLog(engine::World& world, const std::string& message, const std::string& stack_trace,
                                engine::LogType type) {
  HandleRecord(StateOf(world).shared, message, stack_trace, type);
}

void FirebaseWrapper::HandleException(engine::World& world, const std::string& message,
                                      const std::string& stack_trace) {
  // Refreshes the stored quit switch, so that HandleUncaught decides on the current remote value.
  Config(world);
  if (HandleUncaught(StateOf(world).shared, message, stack_trace)) world.Quit();
}

FirebaseWrapperConfigs FirebaseWrapper::Config(engine::World& world) {
  static const FirebaseWrapperConfigs defaultConfigs;
  const FirebaseWrapperConfigs configs =
      services::RemoteConfig::IsValid(world)
          ? services::RemoteConfig::Get<FirebaseWrapperConfigs>(world, kConfigSection, defaultConfigs)
          : defaultConfigs;
  // OnTerminate has no world to read the configuration from, so it relies on this atomic copy of
  // the last value.
  StateOf(world).shared->quit_on_non_fatal.store(configs.EnableQuitOnNonFatal);
  return configs;
}

void FirebaseWrapper::SetMaxQueuedBreadcrumbs(engine::World& world, size_t max) {
  Shared& shared = *StateOf(world).shared;
  std::lock_guard<std::mutex> lock(shared.mutex);
  shared.max_queued_breadcrumbs = max;
}

void FirebaseWrapper::SetClock(engine::World& world, std::function<std::chrono::system_clock::time_point()> clock) {
  Shared& shared = *StateOf(world).shared;
  std::lock_guard<std::mutex> lock(shared.mutex);
  // The function must be callable, as WriteSessionKeys calls it without a check.
  shared.clock = std::move(clock);
}

size_t FirebaseWrapper::DroppedBreadcrumbs(engine::World& world) {
  Shared& shared = *StateOf(world).shared;
  std::lock_guard<std::mutex> lock(shared.mutex);
  return shared.dropped_breadcrumbs;
}

size_t FirebaseWrapper::QueuedActions(engine::World& world) {
  Shared& shared = *StateOf(world).shared;
  std::lock_guard<std::mutex> lock(shared.mutex);
  // Counts breadcrumbs and other actions still waiting. A batch the worker has already taken is
  // not included, so 0 does not mean that everything has run.
  return shared.queue.size();
}

}  // namespace telemetry
