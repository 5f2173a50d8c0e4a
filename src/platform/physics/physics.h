#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/physics/collider.h"

namespace brakkon {

// Reports trigger contacts in each fixed step and moves the bodies in each frame.
class Physics : public System {
 public:
  static constexpr int kLayerCount = 32;

  // No two layers touch until they are told to.
  void LetLayersTouch(int a, int b);

  void Step(Phase phase) override;

 private:
  friend class Collider;

  struct Entry {
    Collider* collider;
    uint64_t visit;
    Volume shape;

    bool IsStillOn() const { return collider->IsLive() && collider->visit_ == visit; }
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  uint64_t NextVisit() { return ++lastVisit_; }
  void GatherColliders();
  void ReportContacts();
  void Report(const Entry& a, const Entry& b);

  std::array<uint32_t, kLayerCount> touches_{};
  std::array<std::vector<Entry>, kLayerCount> layers_;
  std::vector<PairKey> pairs_;
  std::vector<PairKey> lastPairs_;
  uint64_t lastVisit_ = 0;
};

}  // namespace brakkon
