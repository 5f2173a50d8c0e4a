/*
 * Pins down the conventions of the rotation helpers: x to the right, y up and z ahead, with
 * positive pitch looking down.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace brakkon {
namespace {

TEST(Math, SpaceIsLeftHanded) {
  EXPECT_LT(Distance(Yaw(90) * kForward, kRight), 1e-5f);
  EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, -kUp), 1e-5f);
  EXPECT_LT(Distance(LookRotation(kRight) * kRight, -kForward), 1e-5f);
}

TEST(Math, EulerAnglesAndLookRotationsRoundTrip) {
  for (Vec3 angles : {Vec3(10, 20, 30), Vec3(-60, 170, -100), Vec3(90, 45, 0), Vec3(-90, -30, 0)}) {
    const Quat rotation = Euler(angles);
    // Rotations are compared, not angles, since at a pitch of 90 several angles give the same one.
    // The absolute value is there because q and -q are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(Euler(EulerAngles(rotation)), rotation)), 1, 1e-4f);
    EXPECT_LT(Distance(LookRotation(rotation * kForward) * kForward, rotation * kForward), 1e-4f);
  }
}

TEST(Math, ZeroStaysZeroAndBlendsClamp) {
  EXPECT_EQ(Normalize(kZero), kZero);
  EXPECT_EQ(Lerp(kZero, kOne, 7), kOne);
  EXPECT_EQ(Lerp(kNoRotation, Yaw(90), -1), kNoRotation);
}

}  // namespace
}  // namespace brakkon
