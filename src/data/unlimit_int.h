#pragma once

#include <string>

namespace brakkon {

// An amount of gold: number x 1000^shortScaleIndex. Every operation leaves the mantissa below 1000, and at 1 or more
// unless the exponent is 0.
struct UnlimitInt {
  static const UnlimitInt Zero;

  constexpr UnlimitInt() = default;
  // Normalised, from any exponent: below 0 each step is a thousandth.
  explicit UnlimitInt(float value, int exponent = 0);

  // `t` is not clamped.
  static UnlimitInt Lerp(UnlimitInt start, UnlimitInt end, float t);
  // To tens, ties to even; amounts from 1000 on stay as they are.
  static UnlimitInt Round(UnlimitInt value);
  // "", " k", " m", " b", " t", " q", " aa", " bb" and so on.
  static std::string ShortScaleText(int exponent);

  // "950", "1.2 k": cut to one decimal, so that a player never sees more than they own.
  std::string StrValue() const;

  UnlimitInt operator+(UnlimitInt other) const;
  // Zero when `other` has the larger exponent.
  UnlimitInt operator-(UnlimitInt other) const;
  UnlimitInt operator*(float factor) const { return UnlimitInt(number * factor, shortScaleIndex); }
  UnlimitInt operator+(int amount) const { return *this + UnlimitInt(static_cast<float>(amount)); }
  UnlimitInt operator-(int amount) const { return *this - UnlimitInt(static_cast<float>(amount)); }
  UnlimitInt operator*(int factor) const { return *this * static_cast<float>(factor); }
  UnlimitInt& operator+=(UnlimitInt other) { return *this = *this + other; }
  UnlimitInt& operator-=(UnlimitInt other) { return *this = *this - other; }
  UnlimitInt& operator+=(int amount) { return *this = *this + amount; }

  // The exponent decides first, so the order holds for amounts that are not negative.
  bool operator<(UnlimitInt other) const;
  bool operator>(UnlimitInt other) const { return other < *this; }
  bool operator<=(UnlimitInt other) const { return !(*this > other); }
  bool operator>=(UnlimitInt other) const { return !(*this < other); }
  bool operator==(const UnlimitInt&) const = default;

  float number = 0;
  int shortScaleIndex = 0;

 private:
  void Calculate();
};

inline constexpr UnlimitInt UnlimitInt::Zero{};

}  // namespace brakkon
