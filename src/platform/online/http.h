#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brakkon {

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> form = {};  // With fields the request is a POST, else a GET.
  float timeoutSeconds = 15;
  std::size_t maxBodySize = 4 << 20;
  bool headersOnly = false;  // Hangs up once the headers are in, and follows no redirect.
};

struct HttpResponse {
  std::string error = {};  // Empty on success. A status from 400 on is an error too.
  int status = 0;
  std::map<std::string, std::string> headers = {};  // By lower-case name.
  std::string body = {};

  bool Succeeded() const { return error.empty(); }
};

// The web client. It speaks HTTP and HTTPS only; any other address, and an empty one, fails.
class Http {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  // The completion runs on the main thread between frames, never inside this call. Its sender may be gone by then.
  virtual void Send(HttpRequest request, Completion completion) = 0;

  virtual HttpResponse SendAndWait(const HttpRequest& request) = 0;
};

// "scheme://host:port/path", or the empty text for an empty host. A host that is written with a scheme of its own
// ("http://127.0.0.1:8080") stands for scheme, host and port. Port 0 is the scheme's usual one.
std::string MakeUrl(std::string_view scheme, std::string_view host, std::string_view path, int port = 0);

std::string PercentEncode(std::string_view text);

}  // namespace brakkon
