/*
 * Holds a single worker inside one job while three more wait, then drops those and checks what
 * their futures report, at both priorities.
 */
#include "platform/core/workers.h"

#include <gmock/gmock.h>

#include <future>
#include <vector>

namespace brakkon {
namespace {

TEST(WorkersTest, DroppingTheWaitingJobsLeavesTheOneInHandAndBreaksThePromiseOfTheRest) {
  for (const Workers::Priority priority : {Workers::Priority::Frame, Workers::Priority::Background}) {
    std::promise<void> begun;
    std::promise<void> gate;
    Workers workers(1, priority);
    std::future<int> first = workers.Start([&, opened = gate.get_future()] {
      begun.set_value();
      opened.wait();
      return 1;
    });
    std::vector<std::future<int>> rest;
    for (int i = 0; i < 3; ++i) rest.push_back(workers.Start([] { return 2; }));
    // Until the worker has taken the first job, that one may count as waiting too, which would
    // make four.
    begun.get_future().wait();
    EXPECT_EQ(workers.Waiting(), 3u);

    workers.DropWaiting();
    EXPECT_EQ(workers.Waiting(), 0u);
    // A dropped job never sets its result, so its future throws instead of blocking forever.
    for (std::future<int>& dropped : rest) EXPECT_THROW(dropped.get(), std::future_error);
    gate.set_value();
    EXPECT_EQ(first.get(), 1);
    EXPECT_EQ(workers.Start([] { return 3; }).get(), 3) << "the workers go on after a drop";
  }
}

}  // namespace
}  // namespace brakkon
