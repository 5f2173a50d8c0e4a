#pragma once

#include <map>
#include <string>

#include "platform/storage/files.h"

namespace brakkon {

// Which of the player's progress files could not be saved at their latest try, and why, so that the game can tell the
// player once for each run of failures. A run lasts until every one of them has been saved again.
class SaveFailures {
 public:
  void Note(const std::string& name, WriteError error);

  // The reason of the file that has failed longest; None while every save has gone through.
  WriteError Reason() const;
  // Rises as each run begins.
  int RunCount() const { return runCount_; }

 private:
  struct Failure {
    WriteError error;
    int order;
  };

  std::map<std::string, Failure> failing_;
  int noteCount_ = 0;
  int runCount_ = 0;
};

}  // namespace brakkon
