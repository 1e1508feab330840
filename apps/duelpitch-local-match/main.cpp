// One online match end to end on this machine, for local runs: first the client's boot against its in-process fake
// backend, its telemetry to a collector on loopback, and a new player's onboarding run through; then nats-server and
// etcd on loopback, the test backend and the match server, the client playing a tour match from its main menu on that
// server through the test backend's session port, then a tournament match from its Events tab and a friendly match
// from a challenge it sends to a second client, logged in as the friend, that accepts it and plays the same match,
// each on that server with its wallet checked against the backend's end answer, then two
// headless clients that join the match the backend creates and play it with scripted input through the server's relay;
// prints each step, the clients' goals, the result the backend received, each stored replay played back to that result
// and, last, the telemetry the collector took.
//
//   duelpitch-local-match [--points N] [--logs DIR] [--cluster-rpc nats|grpc]

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "apps/duelpitch-local-match/command_line.h"
#include "platform/engine/temp_folder.h"
#include "testing/fixtures/session_backend.h"
#include "testing/fixtures/startup_backend.h"
#include "testing/local_match.h"
#include "testing/test_backend.h"

namespace {

constexpr int kExitUsage = 64;  // sysexits' EX_USAGE

// SIGTERM and SIGINT stop the run rather than the process, so that what it started is stopped with it.
void OnStopSignal(int signal) { testing_support::StopLocalMatch(signal); }

// Why files cannot be written in a folder: `made` when one could be made there but its bytes not written (a full
// disk still takes an empty file).
struct WriteFault {
  bool made = false;
  std::string why;  // "No space left on device"
};

// Why a file written and removed in `folder` could not be; none when it could. Rights say too little (a read-only
// mount, root): only bytes written show whether it can be written. The file gets a name of its own (mkstemp), never
// one a link may already stand on.
std::optional<WriteFault> WriteFaultIn(const std::filesystem::path& folder) {
  std::string probe = (folder / ".write-check-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return WriteFault{false, std::strerror(errno)};
  // A page's worth: the least a file system gives a file that holds anything.
  const std::string bytes(4096, 'x');
  const ssize_t written = ::write(fd, bytes.data(), bytes.size());
  // A short write without an error is a full disk too.
  int error = written < 0 ? errno : written < static_cast<ssize_t>(bytes.size()) ? ENOSPC : 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  ::unlink(probe.c_str());
  if (error == 0) return std::nullopt;
  return WriteFault{true, std::strerror(error)};
}

std::string CannotWriteLogs(const std::filesystem::path& folder, const WriteFault& fault) {
  return "cannot write the logs in " + folder.string() + ": " + fault.why;
}

// "cannot write the logs in DIR: <why>" when a file made in `folder` cannot be written (a disk that filled during
// the run); none when it can.
std::optional<std::string> LogsCannotBeWritten(const std::filesystem::path& folder) {
  const std::optional<WriteFault> fault = WriteFaultIn(folder);
  if (!fault || !fault->made) return std::nullopt;
  return CannotWriteLogs(folder, *fault);
}

// Why `folder` cannot keep the run's logs, made when missing; none when it can. Checked before anything starts, so
// that a run never plays through to fail at its first log file.
std::optional<std::string> UnusableLogFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return "--logs " + folder.string() + " is not a folder";
  }
  // A link to nothing cannot be made into a folder: making it says only that the name is taken.
  if (std::filesystem::is_symlink(folder, error) && !std::filesystem::exists(folder, error)) {
    return "--logs " + folder.string() + " is a symbolic link to " +
           std::filesystem::read_symlink(folder, error).string() + ", which does not exist";
  }
  if (!std::filesystem::create_directories(folder, error) && error) {
    return "--logs " + folder.string() + " cannot be made: " + error.message();
  }
  const std::optional<WriteFault> fault = WriteFaultIn(folder);
  if (!fault) return std::nullopt;
  if (!fault->made) return "--logs " + folder.string() + " cannot be written: " + fault->why;
  return CannotWriteLogs(folder, *fault);
}

// "logs in <folder>", or that they could not be kept when the run never made its folder.
void PrintWhereTheLogsAre(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "logs in %s\n", folder.string().c_str());
  } else {
    std::fprintf(stderr, "the logs could not be kept: %s was not made\n", folder.string().c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing_support::LocalMatchOptions options;
  options.matchServerProgram = DP_MATCH_SERVER_PROGRAM;
  options.clientProgram = DP_CLIENT_PROGRAM;
  options.bootClient = true;
  options.newPlayer = true;
  options.watchReplay = true;
  const auto parsed = local_match_app::ParseCommandLine(argc, argv);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n", error->c_str());
    return kExitUsage;
  }
  const auto& command_line = std::get<local_match_app::CommandLine>(parsed);
  if (command_line.help) {
    std::printf(
        "usage: %s [--points N] [--logs DIR] [--cluster-rpc nats|grpc]\n\n"
        "Online matches end to end on this machine: nats-server and etcd on loopback, the test backend and the\n"
        "match server; the client plays a tour match from its main menu there through the test backend's session\n"
        "port, a tournament match from its Events tab and a friendly match from a challenge it sends to a\n"
        "second client logged in as the friend, which accepts it and plays the same match, each wallet checked\n"
        "against the backend's end answer, then two headless clients play the match the\n"
        "backend creates; prints each step, the\n"
        "clients' goals and the result the backend received, then plays each stored replay back (kept in\n"
        "DIR/replays/<report id>.vrp) and checks it ends as reported, on standard error.\n\n"
        "  --points N   goals that win the two headless clients' match, 1 to 99 (default 3); the client's tour,\n"
        "               tournament and friendly matches go to the game's own 5\n"
        "  --logs DIR   keep the programs' logs in DIR (default: a temporary folder, removed unless a step failed)\n"
        "  --cluster-rpc nats|grpc\n"
        "               the cluster's calls between the test backend and the match server over NATS (default) or\n"
        "               gRPC (the server with useGRPC set, both serving on loopback ports the system chooses)\n"
        "  -h, --help   this text\n\n"
        "Exit codes: 0 the match was played, reported and each replay played back as reported; 1 a step failed,\n"
        "with a line saying which; %d a bad option or a --logs folder that is not one or cannot be made or\n"
        "written (nothing is started then); %d a TMPDIR that is not a folder or cannot be written (\"TMPDIR=DIR\n"
        "is not a folder\", \"cannot write the logs in DIR: No space left on device\"; an empty one is /tmp;\n"
        "nothing is started then); 143 or 130 stopped by SIGTERM or\n"
        "SIGINT, once what it started is stopped and its temporary files removed.\n",
        argv[0], kExitUsage, engine::kExitUnusableTempFolder);
    return 0;
  }
  if (command_line.points) options.points = *command_line.points;
  options.clusterOverGrpc = command_line.clusterOverGrpc;
  options.sessionMatches = [points = options.points](testing_support::TestBackend& backend, int) {
    // The fixture's cup is open, so that the client can play every match mode there.
    testing_support::SessionBackendOptions session_options;
    session_options.answers = testing_support::TournamentProgramAnswers();
    auto session = std::make_shared<testing_support::SessionBackend>(std::move(session_options));
    // The players are sent where the match server's record says it listens.
    testing_support::HostSessionMatches(*session, backend, std::nullopt, points);
    session->Start();
    return testing_support::SessionMatches{session, session->Port(), [session] { return session->TakeLines(); }};
  };
  const bool keep_logs = command_line.logFolder.has_value();
  // The clients and the match server keep their scratch files in the temporary folder too, whatever --logs says.
  if (const std::optional<std::string> unusable = engine::UnusableTempFolder()) {
    std::fprintf(stderr, "%s%s\n", unusable->c_str(), keep_logs ? "" : ": the run's logs could not be kept there");
    return engine::kExitUnusableTempFolder;
  }
  if (keep_logs) {
    options.logFolder = *command_line.logFolder;
    if (const std::optional<std::string> why = UnusableLogFolder(options.logFolder)) {
      std::fprintf(stderr, "%s\n", why->c_str());
      return kExitUsage;
    }
  }
  if (!keep_logs) {
    options.logFolder = engine::TempFolder() / ("duelpitch-local-match-" + std::to_string(getpid()));
    // TMPDIR took an empty file: a full disk shows only once bytes are written.
    std::error_code ignored;
    std::filesystem::create_directories(options.logFolder, ignored);
    if (const std::optional<WriteFault> fault = WriteFaultIn(options.logFolder)) {
      std::fprintf(stderr, "%s\n", CannotWriteLogs(options.logFolder, *fault).c_str());
      std::filesystem::remove_all(options.logFolder, ignored);
      return engine::kExitUnusableTempFolder;
    }
  }
  options.print = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
  std::string error;
  std::optional<testing_support::TelemetryArrivals> telemetry;
  try {
    const auto outcome = testing_support::PlayLocalMatch(options);
    error = outcome.error;
    telemetry = outcome.telemetry;
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  if (const int signal = testing_support::LocalMatchStopSignal(); signal != 0) {
    // Stopped, not failed: the logs stay only where the caller asked for them.
    std::fprintf(stderr, "stopped by %s: what the run started is stopped\n", signal == SIGINT ? "SIGINT" : "SIGTERM");
    std::error_code ignored;
    if (keep_logs) {
      PrintWhereTheLogsAre(options.logFolder);
    } else {
      std::filesystem::remove_all(options.logFolder, ignored);
    }
    return 128 + signal;
  }
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    // A step's log may be short or empty because the disk filled: said, or its "see" points at nothing.
    if (const std::optional<std::string> full = LogsCannotBeWritten(options.logFolder)) {
      std::fprintf(stderr, "%s\n", full->c_str());
    }
    PrintWhereTheLogsAre(options.logFolder);
    return 1;
  }
  if (keep_logs) {
    PrintWhereTheLogsAre(options.logFolder);
  } else {
    std::error_code ignored;
    std::filesystem::remove_all(options.logFolder, ignored);
  }
  // Last, so that a user sees what the boot's telemetry line said left arrive.
  if (telemetry) std::fprintf(stderr, "%s\n", testing_support::DescribeTelemetry(*telemetry).c_str());
  return 0;
}
