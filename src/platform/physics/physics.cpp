/*
 * Finds and reports contacts in one phase and moves the bodies in another. For contacts, live
 * colliders are first listed by layer with their shapes, then pairs from touching layers are
 * compared, so a handler that moves an object changes no shape already gathered. The pairs found
 * are kept for one step, to tell a new contact from a continuing one.
 */
#include "platform/physics/physics.h"

#include "platform/physics/body.h"

namespace brakkon {
namespace {

void Tell(Collider& collider, void (Component::*handler)(Collider&), Collider& other) {
  const auto& components = collider.Owner().Components();
  // An index outlasts a handler that adds components, and IsLive is asked right before each call
  // because an earlier handler may have switched one off.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& component = *components[i];
    if (component.IsLive()) (component.*handler)(other);
  }
}

}  // namespace

void Physics::LetLayersTouch(int a, int b) {
  touches_.at(a) |= 1u << b;
  touches_.at(b) |= 1u << a;
}

void Physics::Step(Phase phase) {
  if (phase == Phase::Contacts) {
    GatherColliders();
    ReportContacts();
  } else if (phase == Phase::Bodies) {
    for (Body* body : Body::All()) {
      if (body->IsLive()) body->Move(Time::Delta());
    }
  }
}

void Physics::GatherColliders() {
  uint32_t occupied = 0;
  for (const Collider* collider : Collider::All()) {
    if (collider->IsLive()) occupied |= 1u << collider->layer;
  }
  for (std::vector<Entry>& layer : layers_) layer.clear();
  for (Collider* collider : Collider::All()) {
    // With no live collider on a layer that it touches, a collider is left out before its shape is
    // worked out.
    if (!collider->IsLive() || !(touches_[collider->layer] & occupied)) continue;
    layers_[collider->layer].push_back({collider, collider->visit_, collider->WorldShape()});
  }
}

void Physics::ReportContacts() {
  for (int first = 0; first < kLayerCount; ++first) {
    for (size_t i = 0; i < layers_[first].size(); ++i) {
      const Entry& a = layers_[first][i];
      // Starting at first meets each pair of layers once. The 64-bit shift matters when second
      // reaches 32, where a 32-bit one would be undefined.
      for (int second = first; uint64_t{touches_[first]} >> second != 0; ++second) {
        if (!(touches_[first] >> second & 1)) continue;
        for (size_t j = second == first ? i + 1 : 0; j < layers_[second].size(); ++j) {
          const Entry& b = layers_[second][j];
          if (Overlap(a.shape, b.shape)) Report(a, b);
        }
      }
    }
  }
  // The binary search in the next step needs them in order.
  std::ranges::sort(pairs_);
  lastPairs_.swap(pairs_);
  pairs_.clear();
}

void Physics::Report(const Entry& a, const Entry& b) {
  const PairKey key(a.visit, b.visit);
  pairs_.push_back(key);
  const auto exchange = [&](void (Component::*handler)(Collider&)) {
    if (!a.IsStillOn() || !b.IsStillOn()) return;
    // Both sides hear of a contact, even when the first one's answer is to switch itself off.
    Tell(*a.collider, handler, *b.collider);
    Tell(*b.collider, handler, *a.collider);
  };
  // A new contact gets Enter and Stay in the same step, unless an answer to Enter switches either
  // collider off.
  if (!std::ranges::binary_search(lastPairs_, key)) exchange(&Component::OnTriggerEnter);
  exchange(&Component::OnTriggerStay);
}

}  // namespace brakkon
