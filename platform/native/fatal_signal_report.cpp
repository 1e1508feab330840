/*
 * Writes a small JSON report from inside a signal handler when the process hits a fatal signal.
 * The folder path, alternate stack and snapshot buffers sit in static storage, filled in advance
 * by normal code and published through lock-free atomics. The handler then needs only stack
 * buffers and plain system calls, since allocating or locking there could deadlock on whatever the
 * signal interrupted.
 */
#include "platform/native/fatal_signal_report.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>

namespace native {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE};
// Why 64 KiB: the handler's own frames plus the kernel's signal frame, far below any thread stack.
constexpr size_t kAltStackBytes = 64 * 1024;

// Two snapshot buffers: the handler reads the current one while the other is filled.
char g_snapshots[2][kMaxFatalSnapshotBytes];
std::atomic<size_t> g_snapshot_sizes[2];
// -1 means no snapshot has been set; the report then carries null.
std::atomic<int> g_current_snapshot{-1};
int g_next_snapshot = 0;

char g_folder[kMaxFatalReportPathBytes];
std::atomic<bool> g_folder_set{false};
std::atomic<bool> g_report_written{false};
std::atomic_flag g_in_handler = ATOMIC_FLAG_INIT;
alignas(16) char g_alt_stack[kAltStackBytes];
std::once_flag g_installed;

static_assert(std::atomic<size_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
                  std::atomic<bool>::is_always_lock_free,
              "the handler reads these atomics");

const char* SignalName(int signal_number) {
  switch (signal_number) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGABRT:
      return "SIGABRT";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    default:
      return "SIGNAL";
  }
}

// Appends `text` to buffer at *length, never beyond `capacity` - 1 (the rest is cut).
void Append(char* buffer, size_t capacity, size_t* length, const char* text, size_t text_length) {
  // One byte is kept for the terminator: capacity 8 and length 5 leave room for 2. *length must
  // stay below capacity or the subtraction wraps.
  const size_t room = capacity - 1 - *length;
  const size_t n = text_length < room ? text_length : room;
  std::memcpy(buffer + *length, text, n);
  *length += n;
  buffer[*length] = '\0';
}
void Append(char* buffer, size_t capacity, size_t* length, const char* text) {
  Append(buffer, capacity, length, text, std::strlen(text));
}
// Digits come out last first, so 407 is collected as 7, 0, 4 and then reversed. The do-while makes
// 0 print as "0"; value must not be negative.
void AppendNumber(char* buffer, size_t capacity, size_t* length, long value) {
  char digits[24];
  size_t n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && n < sizeof digits);
  char reversed[24];
  for (size_t i = 0; i < n; ++i) reversed[i] = digits[n - 1 - i];
  Append(buffer, capacity, length, reversed, n);
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    // write may take only part of the data, so the loop advances by what was accepted and retries
    // when interrupted.
    const ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

void WriteReport(int signal_number) {
  if (!g_folder_set.load() || g_report_written.load()) return;
  // The extra 64 bytes hold "/signal-", the process id and ".json", so the longest accepted folder
  // is not cut.
  char final_path[kMaxFatalReportPathBytes + 64];
  size_t final_length = 0;
  Append(final_path, sizeof final_path, &final_length, g_folder);
  Append(final_path, sizeof final_path, &final_length, "/signal-");
  AppendNumber(final_path, sizeof final_path, &final_length, static_cast<long>(getpid()));
  Append(final_path, sizeof final_path, &final_length, ".json");
  char temp_path[sizeof final_path + 8];
  size_t temp_length = 0;
  Append(temp_path, sizeof temp_path, &temp_length, final_path);
  Append(temp_path, sizeof temp_path, &temp_length, ".tmp");

  const int fd = open(temp_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  char head[128];
  size_t head_length = 0;
  Append(head, sizeof head, &head_length, R"({"type":"Signal","message":")");
  Append(head, sizeof head, &head_length, SignalName(signal_number));
  Append(head, sizeof head, &head_length, R"(","stackTrace":"","snapshot":)");
  const int current = g_current_snapshot.load();
  bool ok = WriteAll(fd, head, head_length);
  if (current >= 0) {
    // The snapshot is pasted in unquoted and unescaped, so it must itself be one complete JSON
    // value.
    ok = ok && WriteAll(fd, g_snapshots[current], g_snapshot_sizes[current].load());
  } else {
    ok = ok && WriteAll(fd, "null", 4);
  }
  ok = ok && WriteAll(fd, "}", 1);
  ok = ok && fsync(fd) == 0;
  close(fd);
  if (ok) {
    // The report is written and synced under a temporary name first, so the .json name appears
    // only for a complete report.
    rename(temp_path, final_path);
  } else {
    unlink(temp_path);
  }
}

void OnFatalSignal(int signal_number) {
  // A second fault inside the handler ends the process with the default action (SA_RESETHAND).
  if (!g_in_handler.test_and_set()) {
    const int saved_errno = errno;
    WriteReport(signal_number);
    errno = saved_errno;
  }
  // The handler was reset to the default on entry: the signal now ends the process as it would have.
  raise(signal_number);
}

void InstallHandlers() {
  stack_t stack{};
  stack.ss_sp = g_alt_stack;
  stack.ss_size = sizeof g_alt_stack;
  // Gives the installing thread a separate stack, so the handler can still run after that thread
  // has overflowed its own.
  sigaltstack(&stack, nullptr);
  for (const int signal_number : kSignals) {
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER leaves the signal unblocked in its own handler, so the closing raise takes effect
    // at once instead of staying pending.
    action.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

bool InstallFatalSignalReport(const std::filesystem::path& reports_folder) {
  const std::string folder = reports_folder.string();
  std::error_code error;
  std::filesystem::create_directories(reports_folder, error);
  if (folder.empty() || folder.size() >= kMaxFatalReportPathBytes || error) {
    g_folder_set.store(false);
    return false;
  }
  // The flag stays down while the path is copied, so a signal that interrupts the copy writes no
  // report rather than using half a path.
  g_folder_set.store(false);
  std::memcpy(g_folder, folder.c_str(), folder.size() + 1);
  g_report_written.store(false);
  g_folder_set.store(true);
  // Handlers are installed once per process; later calls only change the folder and allow a report
  // again.
  std::call_once(g_installed, InstallHandlers);
  return true;
}

bool SetFatalSignalSnapshot(std::string_view json) {
  // An oversized snapshot is refused whole, since cut JSON would spoil the report; the previous
  // one stays current.
  if (json.size() > kMaxFatalSnapshotBytes) return false;
  const int target = g_next_snapshot;
  // Fills the buffer that is not current, then stores its size, then its index. A signal that
  // interrupts this before the last store still finds the previous snapshot intact. The target
  // alternates 0, 1, 0 through a plain int, so calls must not overlap.
  std::memcpy(g_snapshots[target], json.data(), json.size());
  g_snapshot_sizes[target].store(json.size());
  g_current_snapshot.store(target);
  g_next_snapshot = 1 - target;
  return true;
}

// Makes WriteReport return early until InstallFatalSignalReport next succeeds.
void MarkFatalReportWritten() { g_report_written.store(true); }

}  // namespace native
