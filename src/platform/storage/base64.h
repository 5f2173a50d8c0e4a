#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/bytes.h"

namespace brakkon {

// The standard alphabet, padded, on one line.
std::string EncodeBase64(const Bytes& bytes);

// Skips white space; gives nothing for any other text that is not padded Base64.
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace brakkon
