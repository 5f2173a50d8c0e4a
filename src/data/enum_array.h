#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

namespace brakkon {

template <typename Enum>
requires std::is_enum_v<Enum>
constexpr int ToIndex(Enum value) { return static_cast<int>(value); }

// A table with one entry for each value of an enumeration. It takes that enumeration or a plain number as its index.
template <typename Enum, typename T, std::size_t Size = static_cast<std::size_t>(Enum::Count)>
struct EnumArray : std::array<T, Size> {
  using std::array<T, Size>::operator[];
  constexpr T& operator[](Enum index) { return this->at(static_cast<std::size_t>(index)); }
  constexpr const T& operator[](Enum index) const { return this->at(static_cast<std::size_t>(index)); }
};

}  // namespace brakkon
