/*
 * Builds web addresses from their parts and escapes text for use inside them, without any state.
 */
#include "platform/online/http.h"

#include <fmt/core.h>

namespace brakkon {

std::string MakeUrl(std::string_view scheme, std::string_view host, std::string_view path, int port) {
  if (host.empty()) return {};
  if (host.find("://") != std::string_view::npos) return fmt::format("{}{}", host, path);
  if (port == 0) return fmt::format("{}://{}{}", scheme, host, path);
  return fmt::format("{}://{}:{}{}", scheme, host, port, path);
}

std::string PercentEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char symbol : text) {
    if (kUnreserved.find(symbol) != std::string_view::npos) {
      encoded += symbol;
    } else {
      // A char may be signed, so the cast keeps bytes above 127 positive: the two UTF-8 bytes of
      // "é" become %C3%A9, and a space %20.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(symbol));
    }
  }
  return encoded;
}

}  // namespace brakkon
