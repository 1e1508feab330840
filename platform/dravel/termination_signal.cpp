#include "platform/dravel/termination_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

namespace dravel {
namespace {

// The pipe the handler writes to; -1 while no watcher exists. Lock-free, so the handler may read it.
std::atomic<int> g_write_fd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr char kSignalled = 'T';
constexpr char kStop = 'Q';

extern "C" void OnTerminationSignal(int) {
  const int saved_errno = errno;
  const int fd = g_write_fd.load();
  if (fd >= 0) {
    const char byte = kSignalled;
    // A full pipe already holds a wake-up, so a lost byte loses nothing.
    [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

TerminationSignal::TerminationSignal(std::function<void()> action) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("TerminationSignal: no pipe");
  int expected = -1;
  if (!g_write_fd.compare_exchange_strong(expected, fds[1])) {
    close(fds[0]);
    close(fds[1]);
    throw std::logic_error("TerminationSignal: only one may exist at a time");
  }
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  fcntl(write_fd_, F_SETFL, fcntl(write_fd_, F_GETFL) | O_NONBLOCK);
  thread_ = std::thread([fd = read_fd_, action = std::move(action)] {
    char byte = 0;
    for (;;) {
      const ssize_t got = read(fd, &byte, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got != 1 || byte == kStop) return;
      if (action) action();
    }
  });
  struct sigaction handler {};
  handler.sa_handler = &OnTerminationSignal;
  sigemptyset(&handler.sa_mask);
  handler.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &handler, &previous_);
}

TerminationSignal::~TerminationSignal() {
  sigaction(SIGTERM, &previous_, nullptr);
  g_write_fd.store(-1);
  // The stop byte must arrive even when the non-blocking end is full.
  fcntl(write_fd_, F_SETFL, fcntl(write_fd_, F_GETFL) & ~O_NONBLOCK);
  const char byte = kStop;
  [[maybe_unused]] const ssize_t written = write(write_fd_, &byte, 1);
  thread_.join();
  close(read_fd_);
  close(write_fd_);
}

}  // namespace dravel
