/*
 * Packs bytes into Base64 digits and back, 6 bits to a digit, with no state between calls.
 */
#include "platform/storage/base64.h"

#include <algorithm>

namespace brakkon {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kPadding = '=';

}  // namespace

std::string EncodeBase64(const Bytes& bytes) {
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - start);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0);
    // A group of count bytes fills count + 1 digits and the rest is padding: the single byte 0x4D
    // gives "TQ==".
    for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 63] : kPadding;
  }
  return text;
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
  Bytes bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  std::size_t digits = 0;
  std::size_t padding = 0;
  for (const char symbol : text) {
    if (kWhiteSpace.find(symbol) != std::string_view::npos) continue;
    if (symbol == kPadding) {
      ++padding;
      continue;
    }
    const std::size_t value = kAlphabet.find(symbol);
    if (value == std::string_view::npos || padding > 0) return std::nullopt;
    ++digits;
    // Bits already used are not cleared: they shift out at the top, and the cast to a byte cuts
    // off those that remain.
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
  }
  // "TQ==" has 2 + 2 symbols and passes, "TQ=" fails; "A===" also adds up to 4, hence the limit on
  // padding.
  if (padding > 2 || (digits + padding) % 4 != 0) return std::nullopt;
  return bytes;
}

}  // namespace brakkon
