/*
 * Holds the tuning numbers of the boss fights as compile-time constants, grouped by a prefix in
 * most names. Being inline, they can be included by many sources without clashing definitions, but
 * a changed value takes effect only once those sources are rebuilt.
 */
#pragma once

// How the bosses behave. Times are seconds; a name ending in "HpPer" is a share of the boss's hit points.
namespace brakkon::BossConfig {

// Shares are fractions of 1: for a boss with 1000 hit points this is 180.
inline constexpr float chase_childSummonHpPer = 0.18f;

inline constexpr float dash_dashTime = 4.0f;
inline constexpr float dash_noticeTime = 1.5f;
inline constexpr float dash_collisionTime = 1.8f;

inline constexpr float shoot_shootTime = 3.0f;
inline constexpr float shoot_num = 4.0f;
inline constexpr float shoot_attackSpeed = 0.5f;

inline constexpr float absorb_childSummonTime = 8.0f;
inline constexpr float absorb_childSummonHpPer = 0.05f;
inline constexpr float absorb_hpSummonPer = 0.15f;
inline constexpr float absorb_speed = 0.0f;

inline constexpr float meteorCoolTime = 8.0f;
// The division needs the float literal, as 1 / 3 in integers would be 0.
inline constexpr float meteor_childHpPer = 1.0f / 3;
inline constexpr float meteor_childSpeed = 0.0f;
inline constexpr float meteor_childDecreaseHpPer = 0.02f;

inline constexpr float snake_maxSpeed = 12.0f;
inline constexpr int snake_maxChildNum = 15;

inline constexpr int tiny_increasePer = 1;
inline constexpr float tiny_originScale = 3.5f;
inline constexpr float tiny_maxScale = 12.0f;
inline constexpr float tiny_decreaseSpeed = 0.08f;
inline constexpr float tiny_defaultSpeed = 10.0f;
inline constexpr float tiny_minSpeed = 5.0f;
inline constexpr float tiny_summonChildHpPer = 0.18f;

}  // namespace brakkon::BossConfig
