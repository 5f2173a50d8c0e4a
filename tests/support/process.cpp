/*
 * Runs another program as a child process and gathers what it prints in a file inside a temporary
 * folder. The constructor forks, and the child points both of its output streams at that file
 * before it becomes the program. `HasEnded` polls the child and records its status once; the waits
 * and `Terminate` go through `WaitUntil`, which polls again before each look at its condition.
 */
#include "support/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/storage/read_file.h"

namespace brakkon {
namespace {

constexpr std::chrono::minutes kPatience(10);
constexpr std::chrono::milliseconds kPollInterval(20);
constexpr int kCannotRun = 127;
constexpr int kEndedBySignal = 128;

}  // namespace

Process::Process(std::vector<std::string> command) {
  // Built before the fork, so that the child has no memory to allocate between fork and exec. The
  // pointers lead into `command`, and `execvp` needs the null at the end.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const std::string outputPath = OutputPath();

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("Cannot start " + command.front());
  if (id_ > 0) return;
  // Linux sends this signal to the child when the thread that forked it ends, and the setting
  // survives the exec.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // O_CLOEXEC closes this descriptor at the exec, while the two copies made by `dup2` stay open.
  const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
  dup2(output, STDOUT_FILENO);
  dup2(output, STDERR_FILENO);
  execvp(arguments.front(), arguments.data());
  // Reached only when `execvp` fails. `_exit` skips the exit handlers and the unwritten stdio
  // buffers that the child copied from its parent.
  _exit(kCannotRun);
}

Process::~Process() {
  // A child that has been waited for no longer owns its id, so no signal may be sent to it.
  if (HasEnded()) return;
  kill(id_, SIGKILL);
  waitpid(id_, nullptr, 0);
}

std::string Process::Output() const { return ReadFile(OutputPath()).value_or(""); }

bool Process::HasEnded() {
  // Once a status is known, `waitpid` is not called again. An exit with 3 gives 3, and an end by
  // SIGKILL (9) gives 128 + 9 = 137.
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
  }
  return status_.has_value();
}

void Process::WaitUntil(std::string_view what, const std::function<bool()>& isDone) {
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  for (;; std::this_thread::sleep_for(kPollInterval)) {
    // Asked before `isDone`, so that the last look at the output comes after the end. A program
    // that prints and ends between the two calls gets one more round instead of an error.
    const bool hadEnded = HasEnded();
    if (isDone()) return;
    if (!hadEnded && std::chrono::steady_clock::now() < limit) continue;
    const std::string state = hadEnded ? fmt::format("ended with status {}", *status_) : "still runs";
    throw std::runtime_error(
        fmt::format("Waited in vain for {}. The program {} and printed:\n{}", what, state, Output()));
  }
}

void Process::WaitForOutput(std::string_view text) {
  WaitUntil(text, [&] { return Printed(text); });
}

int Process::WaitForExit() {
  // `WaitUntil` calls `HasEnded` first, so the status is set when this condition is checked, and
  // the end of the program is no error here.
  WaitUntil("the exit", [this] { return status_.has_value(); });
  return *status_;
}

int Process::Terminate() {
  // A program that does not handle SIGTERM (15) gives 143; one that handles it gives the status it
  // exits with.
  if (!HasEnded()) kill(id_, SIGTERM);
  return WaitForExit();
}

}  // namespace brakkon
