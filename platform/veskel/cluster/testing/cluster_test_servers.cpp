/*
 * Runs real etcd and, on request, NATS servers as child processes on loopback ports, and collects
 * UDP datagrams in memory for tests. The constructor picks ports, spawns the servers and polls
 * until they answer, retrying with new ports and a new path prefix. The stop, start, freeze and
 * thaw calls then act on the stored pids, where -1 marks a server that is down, while ports and
 * prefix stay fixed so that a restarted server keeps its address and data. Polling goes through
 * WaitFor and shutdown through StopProcess. Destruction stops the servers and removes their
 * directory.
 */
#include "platform/veskel/cluster/testing/cluster_test_servers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/temp_folder.h"
#include "platform/veskel/cluster/etcd_gateway.h"

extern char** environ;

namespace veskel::cluster::testing {

namespace {

// Applies to each server's wait separately. The waits run one after the other, so an attempt with
// both servers can wait about 40 s, and three failing attempts about 120 s.
constexpr auto kStartTimeout = std::chrono::seconds(20);
constexpr int kStartAttempts = 3;
constexpr auto kStopTimeout = std::chrono::seconds(5);
constexpr auto kPollStep = std::chrono::milliseconds(10);

// The fixed order of directories decides which copy wins; PATH is not consulted.
std::string FindProgram(const std::string& name) {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/usr/sbin"}) {
    const std::string path = std::string(dir) + "/" + name;
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  throw std::runtime_error("program not found: " + name);
}

// True only while a child of this process is still running. Once the child has ended, this call
// also reaps it and discards its exit status.
bool Alive(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == 0; }

bool CanConnect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  // A frozen server would take its SIGTERM only once it runs again.
  kill(pid, SIGCONT);
  StopProcess(pid, SIGTERM);
}

}  // namespace

// The caller owns the returned pid and has to reap it, for example through StopProcess. Without a
// stdoutFile both output streams share logFile.
pid_t SpawnProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                   const std::string& logFile, const std::string& stdoutFile) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  constexpr int kWritten = O_WRONLY | O_CREAT | O_TRUNC;
  if (stdoutFile.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), kWritten, 0644);
    // File actions run in the order they were added, so stdout already points at the log when it
    // is duplicated onto stderr.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdoutFile.c_str(), kWritten, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), kWritten, 0644);
  }
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  // A variable given here replaces the inherited one: a program reads the first of two entries of one name.
  const auto given = [&environment](std::string_view entry) {
    const std::string_view name = entry.substr(0, entry.find('='));
    return std::any_of(environment.begin(), environment.end(), [name](const std::string& variable) {
      return std::string_view(variable).substr(0, variable.find('=')) == name;
    });
  };
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!given(*entry)) variables.emplace_back(*entry);
  }
  variables.insert(variables.end(), environment.begin(), environment.end());
  // Pointers are taken only after the list of variables is complete, because growing that vector
  // could move its strings and leave them dangling.
  std::vector<char*> env;
  for (auto& variable : variables) env.push_back(variable.data());
  env.push_back(nullptr);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv must be non-empty and start with a usable path. It
  // reports failure through its return value.
  const int rc = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0]);
  return pid;
}

// Yields an exit code only if the process exits by itself within kStopTimeout. Death by a signal,
// including the SIGTERM sent here, gives nullopt.
std::optional<int> StopProcess(pid_t pid, int signal) {
  kill(pid, signal);
  int status = 0;
  const bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, kStopTimeout);
  if (!ended) {
    kill(pid, SIGKILL);
    // This wait can block without a limit of its own because SIGKILL cannot be caught or ignored;
    // it leaves no zombie behind.
    waitpid(pid, nullptr, 0);
    return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

// The condition is tested before the clock, so it runs at least once even with a zero timeout. The
// timeout does not interrupt a condition that is itself slow.
bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
}

// The address keeps port 0, which makes the kernel choose a free port on bind; getsockname then
// writes that port back. Closing the socket releases the port, so nothing is reserved for the
// caller.
int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    throw std::runtime_error("no free loopback port");
  }
  close(fd);
  return ntohs(address.sin_port);
}

ClusterTestServers::ClusterTestServers(bool withNats) : with_nats_(withNats) {
  // mkdtemp overwrites the six X characters in place, hence the mutable string.
  std::string pattern = (engine::TempFolder() / "dp-cluster-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory in " + engine::TempFolder().string() + ": " +
                             std::strerror(errno));
  }
  directory_ = pattern;
  std::string error;
  // Another process may take a port between our probe and the server's bind; new ports then.
  for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
    if (TryStart(attempt, &error)) return;
  }
  std::error_code ignored;
  // A constructor that throws never gets its destructor run, so the directory is removed here. The
  // error code keeps a failed removal from replacing the start error.
  std::filesystem::remove_all(directory_, ignored);
  throw std::runtime_error(error);
}

bool ClusterTestServers::TryStart(int attempt, std::string* error) {
  // Attempt 0 uses names such as "0-etcd" and attempt 1 "1-etcd", so a retry never opens data left
  // by a failed attempt.
  const std::string run = directory_ + "/" + std::to_string(attempt);
  run_ = run;
  if (with_nats_) {
    nats_port_ = FreeLoopbackPort();
    nats_pid_ = SpawnNats();
  }
  etcd_port_ = FreeLoopbackPort();
  etcd_peer_port_ = FreeLoopbackPort();
  etcd_pid_ = SpawnEtcd();
  // The wait also ends when the server dies, which avoids sitting out the full timeout. The Alive
  // check afterwards tells the two outcomes apart, and a connection accepted by some other process
  // on that port does not count as success.
  const bool nats_up =
      !with_nats_ ||
      (WaitFor([this] { return !Alive(nats_pid_) || CanConnect(nats_port_); }, kStartTimeout) && Alive(nats_pid_));
  const bool etcd_up = nats_up && EtcdAnswers();
  if (nats_up && etcd_up) return true;
  *error = (nats_up ? "etcd did not start; see " + run + "-etcd.log"
                    : "nats-server did not start; see " + run + "-nats.log");
  Stop(nats_pid_);
  Stop(etcd_pid_);
  nats_pid_ = etcd_pid_ = -1;
  return false;
}

pid_t ClusterTestServers::SpawnNats() const {
  return SpawnProcess(
      {FindProgram("nats-server"), "-a", "127.0.0.1", "-p", std::to_string(nats_port_), "-sd", run_ + "-nats"}, {},
      run_ + "-nats.log");
}

// The shell opens the log in append mode and then execs etcd, which takes over the shell's pid, so
// signals sent to that pid reach etcd itself. The argument after the script becomes $0, the
// program to run.
pid_t ClusterTestServers::SpawnEtcd() const {
  const std::string client = EtcdAddress();
  const std::string peer = "http://127.0.0.1:" + std::to_string(etcd_peer_port_);
  // The log is appended to: a restart keeps what the first run said.
  return SpawnProcess(
      {"/bin/sh", "-c", "exec \"$0\" \"$@\" >>\"" + run_ + "-etcd.log\" 2>&1", FindProgram("etcd"), "--name", "test",
       "--data-dir", run_ + "-etcd", "--listen-client-urls", client, "--advertise-client-urls", client,
       "--listen-peer-urls", peer, "--initial-advertise-peer-urls", peer, "--initial-cluster", "test=" + peer},
      {}, "/dev/null");
}

// Readiness means a completed range request, not just an open port.
bool ClusterTestServers::EtcdAnswers() const {
  const EtcdGateway gateway(EtcdAddress(), 1000);
  return WaitFor(
             [&] {
               if (!Alive(etcd_pid_)) return true;
               std::vector<EtcdGateway::KeyValue> kvs;
               int64_t revision = 0;
               return gateway.Range("probe", &kvs, &revision, nullptr);
             },
             kStartTimeout) &&
         Alive(etcd_pid_);
}

void ClusterTestServers::StopEtcd() {
  Stop(etcd_pid_);
  etcd_pid_ = -1;
}

// Does nothing while etcd is running. The unchanged run_ and ports bring it back with the same
// data directory and address.
void ClusterTestServers::StartEtcd() {
  if (etcd_pid_ > 0) return;
  etcd_pid_ = SpawnEtcd();
  if (!EtcdAnswers()) throw std::runtime_error("etcd did not start again; see " + run_ + "-etcd.log");
}

void ClusterTestServers::StopNats() {
  Stop(nats_pid_);
  nats_pid_ = -1;
}

void ClusterTestServers::StartNats() {
  if (nats_pid_ > 0 || !with_nats_) return;
  nats_pid_ = SpawnNats();
  if (!WaitFor([this] { return !Alive(nats_pid_) || CanConnect(nats_port_); }, kStartTimeout) || !Alive(nats_pid_)) {
    throw std::runtime_error("nats-server did not start again; see " + run_ + "-nats.log");
  }
}

void ClusterTestServers::Freeze() {
  for (const pid_t pid : {nats_pid_, etcd_pid_}) {
    // The guard matters: kill with -1 would signal every process this user may signal. A stopped
    // server keeps its sockets open, so clients meet silence rather than a refused connection.
    if (pid > 0) kill(pid, SIGSTOP);
  }
}

void ClusterTestServers::Thaw() {
  for (const pid_t pid : {nats_pid_, etcd_pid_}) {
    if (pid > 0) kill(pid, SIGCONT);
  }
}

ClusterTestServers::~ClusterTestServers() {
  Stop(nats_pid_);
  Stop(etcd_pid_);
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

std::string ClusterTestServers::NatsAddress() const {
  return with_nats_ ? "nats://127.0.0.1:" + std::to_string(nats_port_) : std::string();
}

std::string ClusterTestServers::EtcdAddress() const { return "http://127.0.0.1:" + std::to_string(etcd_port_); }

// The arguments pass through a shell, so the caller must quote special characters. Success without
// output gives an empty string, whereas a failing command gives nullopt.
std::optional<std::string> ClusterTestServers::Etcdctl(const std::string& arguments) const {
  const std::string command =
      "ETCDCTL_API=3 " + FindProgram("etcdctl") + " --endpoints=" + EtcdAddress() + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string out;
  std::array<char, 4096> buffer;
  while (const size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  if (pclose(pipe) != 0) return std::nullopt;
  return out;
}

StatsdCatcher::StatsdCatcher() {
  socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    if (socket_ >= 0) close(socket_);
    throw std::runtime_error("cannot bind a UDP socket on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

StatsdCatcher::~StatsdCatcher() { close(socket_); }

// Drains what has arrived and appends it to everything received earlier. The returned reference is
// to the member itself, so later calls change what it shows.
const std::vector<std::string>& StatsdCatcher::Received() {
  // Larger than the biggest UDP payload over IPv4, 65507 bytes, so no datagram is cut short.
  std::array<char, 65536> buffer;
  while (true) {
    const ssize_t n = recv(socket_, buffer.data(), buffer.size(), 0);
    // The socket is non-blocking, so an empty queue returns -1 and ends the loop. An empty
    // datagram returns 0 and is stored as an empty string.
    if (n < 0) break;
    received_.emplace_back(buffer.data(), size_t(n));
  }
  return received_;
}

// Datagrams from before the call count too, and the match is by substring: "hits:1" is also found
// in "hits:12|c".
bool StatsdCatcher::WaitForDatagram(const std::string& text, std::chrono::milliseconds timeout) {
  return WaitFor(
      [&] {
        for (const auto& datagram : Received()) {
          if (datagram.find(text) != std::string::npos) return true;
        }
        return false;
      },
      timeout);
}

}  // namespace veskel::cluster::testing
