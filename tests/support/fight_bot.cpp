/*
 * Plays the game with human limits: it acts on what it saw a reaction time ago, misjudges speeds
 * and aims unsteadily. Think queues a glance from Look at fixed intervals and, once the oldest is
 * old enough, lets Predict carry it forward to the present. Steer and Aim turn that prediction
 * into the two thumbs, which stay as they are until the next decision. Predict puts the nearest
 * enemy first, and Target relies on that order.
 */
#include "support/fight_bot.h"

#include <limits>

#include "arsenal/tank_controller.h"
#include "arsenal/tank_motor.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "battle/in_game_manager.h"
#include "scenes/layers.h"

namespace brakkon {
namespace {

// With a glance every 0.125 s, the one taken at 0 s is acted on at 0.25 s, the next at 0.375 s,
// and so on.
constexpr double kReactionTime = 0.25;
constexpr double kGlanceInterval = 0.125;
constexpr size_t kEnemiesFollowed = 6;
// While nothing is nearer than this, it shoots at the boss.
constexpr float kThreateningGap = 3;
constexpr float kSpeedMisjudgement = 0.25f;
constexpr float kAimWobbleDegrees = 7;
// The share of a moving target's travel by which it aims ahead, for each unit of distance.
constexpr float kLeadPerUnit = 0.025f;

constexpr int kThumbHeadings = 12;
constexpr int kKeyHeadings = 8;
constexpr std::array kLookAheads{0.2f, 0.45f, 0.75f};
constexpr float kComfortableGap = 2.2f;
constexpr float kFightingDistance = 6;

// Zero until a wall is within 3 units, then rising as it gets closer; in a corner both walls add
// up. Gaps of 1 and 10 give 2 + 0 = 2.
float WallDiscomfort(Vec3 place) {
  const float gapX = InGameManager::kMapWidth - std::abs(place.x);
  const float gapZ = InGameManager::kMapHeight - std::abs(place.z);
  return std::max(0.0f, 3 - gapX) + std::max(0.0f, 3 - gapZ);
}

// Snaps to multiples of 45 degrees, measured from forward: 70 / 45 rounds to 2, which gives 90.
Vec3 NearestKeyHeading(Vec3 direction) {
  constexpr float kStep = 360.0f / kKeyHeadings;
  return Yaw(std::round(glm::degrees(std::atan2(direction.x, direction.z)) / kStep) * kStep) * kForward;
}

}  // namespace

// Afterwards the thumbs rest until a new glance has aged by the reaction time.
void FightBot::Forget() {
  glances.clear();
  thumbs = {};
}

Thumbs FightBot::Think() {
  // The tolerance keeps a frame that falls a rounding error short of an interval from waiting for
  // another frame.
  const double now = Time::Elapsed() + Time::kTolerance;
  if (glances.empty() || now - glances.back().time >= kGlanceInterval) glances.push_back(Look());
  if (now - glances.front().time < kReactionTime) return thumbs;

  const Vec3 tank = TankController::Instance->CurrentPosition;
  const std::vector<Sighting> enemies = Predict(glances.front(), tank);
  // Both values are computed before `thumbs` is replaced, so Steer still compares with the
  // previous heading.
  thumbs = {.move = Steer(enemies, glances.front().beams, tank), .aim = Aim(enemies, tank)};
  glances.pop_front();
  return thumbs;
}

FightBot::Glance FightBot::Look() {
  Glance glance{.time = Time::Elapsed()};
  for (const EnemyController* enemy : EnemyManager::Instance->EnemyList) {
    Sighting& seen = glance.enemies.emplace_back(enemy, Horizontal(enemy->Owner().Position()), kZero, enemy->EnemySize);
    seen.isBoss = std::ranges::count(EnemyManager::Instance->enemyBoss, enemy) > 0;
    // The first glance has nothing to compare with, so its velocities stay zero.
    if (glances.empty()) continue;
    const Glance& last = glances.back();
    const auto before = std::ranges::find(last.enemies, seen.who, &Sighting::who);
    if (before == last.enemies.end()) continue;
    const Vec3 travel = seen.position - before->position;
    // Farther than anything moves: a pooled cube has come back as another.
    if (Length(travel) < 3) seen.velocity = travel / static_cast<float>(glance.time - last.time);
  }
  // A beam is seen from its warning line on, before it hurts.
  for (const Collider* collider : Collider::All()) {
    if (collider->layer != Layer::BossAttack || !collider->Owner().IsActive()) continue;
    if (const Volume beam = collider->WorldShape(); beam.radius > 0) glance.beams.push_back(beam);
  }
  return glance;
}

std::vector<FightBot::Sighting> FightBot::Predict(const Glance& glance, Vec3 tank) {
  std::vector<Sighting> enemies = glance.enemies;
  std::ranges::stable_sort(enemies, {},
                           [&](const Sighting& enemy) { return Distance(enemy.position, tank) - enemy.size; });
  // Keeps the six nearest by the gap to their edge, plus bosses at whatever distance. The removal
  // preserves the order.
  const auto farther = enemies.begin() + std::min(enemies.size(), kEnemiesFollowed);
  enemies.erase(std::remove_if(farther, enemies.end(), std::not_fn(&Sighting::isBoss)), enemies.end());
  for (Sighting& enemy : enemies) {
    // The horizontal part of a unit vector is at most 1 long, so a speed of 4 is misjudged by at
    // most 1.
    enemy.velocity += Horizontal(random.OnUnitSphere()) * Length(enemy.velocity) * kSpeedMisjudgement;
    enemy.position += enemy.velocity * static_cast<float>(kReactionTime);
  }
  return enemies;
}

// Needs at least one enemy, nearest first, and returns a reference into the caller's vector.
const FightBot::Sighting& FightBot::Target(const std::vector<Sighting>& enemies, Vec3 tank) {
  const Sighting& nearest = enemies.front();
  const auto boss = std::ranges::find_if(enemies, &Sighting::isBoss);
  const bool isThreatened = Distance(nearest.position, tank) - nearest.size < kThreateningGap;
  return isThreatened || boss == enemies.end() ? nearest : *boss;
}

Vec3 FightBot::Aim(const std::vector<Sighting>& enemies, Vec3 tank) {
  if (enemies.empty()) return kZero;
  const Sighting& target = Target(enemies, tank);
  // Most of the last error carries over, so the aim drifts instead of jumping. Starting from zero
  // it stays within 7 / (1 - 0.6) = 17.5 degrees.
  aimError = aimError * 0.6f + random.Range(-kAimWobbleDegrees, kAimWobbleDegrees);
  // At a distance of 8 it leads by 8 * 0.025 = 0.2 seconds of travel.
  const Vec3 ahead = target.position + target.velocity * (Distance(target.position, tank) * kLeadPerUnit);
  const Vec3 aim = Yaw(aimError) * Normalize(ahead - tank);
  return usesKeys ? NearestKeyHeading(aim) : aim;
}

// Scores standing still and every allowed heading by expected discomfort, and returns the lowest.
Vec3 FightBot::Steer(const std::vector<Sighting>& enemies, const std::vector<Volume>& beams, Vec3 tank) const {
  const float speed = TankController::Instance->TankMotor->MoveSpeed;
  const InGameGiftController& gift = *InGameGiftController::Instance;

  const auto discomfort = [&](Vec3 heading) {
    // A small charge for changing course, at most 0.3 for a full reversal, which keeps the bot
    // from dithering.
    float total = Distance(heading, thumbs.move) * 0.15f;
    for (const float time : kLookAheads) {
      const Vec3 place = tank + heading * (speed * time);
      float danger = WallDiscomfort(place) * 0.4f;
      for (const Sighting& enemy : enemies) {
        // Measures the gap to a square, by the larger of the two axes. A gap of 1.2 costs 1, a gap
        // of 0.2 costs 4.
        const Vec3 offset = glm::abs(enemy.position + enemy.velocity * time - place);
        const float closeness = std::max(0.0f, kComfortableGap - (std::max(offset.x, offset.z) - enemy.size - 0.5f));
        danger += closeness * closeness;
      }
      for (const Volume& beam : beams) {
        // The place is lifted to the beam's height, so only the horizontal distance decides.
        if (Overlap(beam, {.center = {place.x, beam.center.y, place.z}, .radius = 1.3f})) danger += 5;
      }
      // Near moments weigh more: 1.0, 0.75 and 0.45 for the three look-aheads.
      total += danger * (1.2f - time);
    }
    const Vec3 place = tank + heading * (speed * kLookAheads.front());
    // An active gift replaces the pull towards a target; danger still counts.
    if (gift.GetIsActive()) return total + Length(Horizontal(gift.Owner().Position() - place)) * 0.6f;
    if (enemies.empty()) return total + Length(heading);
    const Sighting& target = Target(enemies, tank);
    // Draws the bot closer only while the target's edge is more than 6 units away.
    return total + std::max(0.0f, Distance(target.position, place) - target.size - kFightingDistance) * 0.25f;
  };

  Vec3 best = kZero;
  float least = discomfort(best);
  const int headings = usesKeys ? kKeyHeadings : kThumbHeadings;
  for (int i = 0; i < headings; ++i) {
    const Vec3 heading = Yaw(360.0f * i / headings) * kForward;
    // Strictly less, so on a tie the earlier choice stays, and standing still comes first.
    if (const float value = discomfort(heading); value < least) {
      least = value;
      best = heading;
    }
  }
  return best;
}

}  // namespace brakkon
