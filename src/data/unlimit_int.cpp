/*
 * Does arithmetic on amounts held as a float mantissa and a power of 1000. Newly computed results
 * pass through the value constructor, whose call to Calculate restores the normal form that
 * comparison and text output rely on.
 */
#include "data/unlimit_int.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/utility.h"

namespace brakkon {
namespace {

constexpr float kStep = 1000;
constexpr float kInverseStep = 0.001f;

// The mantissa that `value` has at a larger exponent.
float MantissaAt(UnlimitInt value, int exponent) {
  float mantissa = value.number;
  // Stops early once the mantissa has shrunk to 0. For example, 5 at exponent 0 becomes 0.000005
  // at exponent 2.
  for (int i = value.shortScaleIndex; i < exponent && mantissa != 0; ++i) mantissa *= kInverseStep;
  return mantissa;
}

}  // namespace

UnlimitInt::UnlimitInt(float value, int exponent) : number(value), shortScaleIndex(exponent) { Calculate(); }

void UnlimitInt::Calculate() {
  // Infinity would never fall below 1000, so the loop below would not end.
  if (!std::isfinite(number)) return;
  // Below exponent 0, as only a damaged record holds, each step stands for a thousandth; an amount too small to be
  // told from 0 is 0.
  for (; shortScaleIndex < 0 && number != 0; ++shortScaleIndex) number *= kInverseStep;
  if (shortScaleIndex < 0) shortScaleIndex = 0;
  // 2500 at exponent 0 becomes 2.5 at 1, and 0.5 at exponent 1 becomes 500 at 0. Zero sinks to
  // exponent 0, so all zeros compare equal.
  if (std::abs(number) >= kStep) {
    for (; std::abs(number) >= kStep; ++shortScaleIndex) number *= kInverseStep;
  } else {
    for (; std::abs(number) < 1 && shortScaleIndex > 0; --shortScaleIndex) number *= kStep;
  }
}

UnlimitInt UnlimitInt::operator+(UnlimitInt other) const {
  const int exponent = std::max(shortScaleIndex, other.shortScaleIndex);
  return UnlimitInt(MantissaAt(*this, exponent) + MantissaAt(other, exponent), exponent);
}

UnlimitInt UnlimitInt::operator-(UnlimitInt other) const {
  if (other.shortScaleIndex > shortScaleIndex) return Zero;
  return UnlimitInt(number - MantissaAt(other, shortScaleIndex), shortScaleIndex);
}

bool UnlimitInt::operator<(UnlimitInt other) const {
  if (shortScaleIndex != other.shortScaleIndex) return shortScaleIndex < other.shortScaleIndex;
  return number < other.number;
}

UnlimitInt UnlimitInt::Lerp(UnlimitInt start, UnlimitInt end, float t) { return start + (end - start) * t; }

UnlimitInt UnlimitInt::Round(UnlimitInt value) {
  if (value.shortScaleIndex > 0) return value;
  // 25 gives 20 and 35 gives 40; 996 gives 1000, which the constructor turns into 1 k.
  return UnlimitInt(std::nearbyint(value.number * 0.1f) * 10);
}

std::string UnlimitInt::ShortScaleText(int exponent) {
  static constexpr std::array kNamed = {"", " k", " m", " b", " t", " q"};
  constexpr int kLetters = 26;
  // Exponent 6 gives " aa" and 31 " zz"; at 32 the letters start over, one longer, with " aaa".
  const int beyondNamed = exponent - static_cast<int>(kNamed.size());
  if (beyondNamed < 0) return kNamed.at(exponent);
  return ' ' + std::string(2 + beyondNamed / kLetters, static_cast<char>('a' + beyondNamed % kLetters));
}

std::string UnlimitInt::StrValue() const {
  if (shortScaleIndex == 0) return std::to_string(std::lrint(number));
  return Utility::GetFixed1String(std::floor(number * 10) * 0.1f) + ShortScaleText(shortScaleIndex);
}

}  // namespace brakkon
