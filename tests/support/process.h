#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.h"

namespace brakkon {

// Another program, with what it prints. It is ended with this object, and with the test's own process.
// The waits are for conditions; their limit only turns a hang into an error, which quotes the output.
class Process {
 public:
  explicit Process(std::vector<std::string> command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // Both stdout and stderr, so far.
  std::string Output() const;
  bool Printed(std::string_view text) const { return Output().find(text) != std::string::npos; }

  // Throws when the program ends first.
  void WaitUntil(std::string_view what, const std::function<bool()>& isDone);
  void WaitForOutput(std::string_view text);

  // These give the exit status as a shell reports it.
  int WaitForExit();
  int Terminate();

 private:
  std::string OutputPath() const { return folder_.Path() + "/output"; }
  bool HasEnded();

  TemporaryFolder folder_;
  pid_t id_ = -1;
  std::optional<int> status_;
};

}  // namespace brakkon
