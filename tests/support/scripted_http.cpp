#include "support/scripted_http.h"

#include <fmt/chrono.h>

#include "platform/core/clock.h"
#include "platform/desktop/curl_http.h"
#include "platform/online/answer_queue.h"
#include "platform/storage/settings.h"

namespace brakkon {

void ScriptedHttp::Send(HttpRequest request, Completion completion) {
  // The response is made now and delivered after the delay, so the time server's date is that of
  // the request.
  timeline_.After(scripts_.webDelay, [completion, response = SendAndWait(request)] {
    if (completion) completion(response);
  });
}

HttpResponse ScriptedHttp::SendAndWait(const HttpRequest& request) {
  requests.push_back(request);
  if (const auto found = scripts_.web.find(request.url); found != scripts_.web.end()) return found->second;
  if (request.url.starts_with("http://127.0.0.1:")) {
    AnswerQueue unused;
    return CurlHttp(unused).SendAndWait(request);
  }

  const std::string& timeServer = settings_.timeServerHost;
  // An empty host has to be ruled out, since `find` would match it in every address.
  if (scripts_.timeServerAnswers && !timeServer.empty() && request.url.find(timeServer) != std::string::npos) {
    // An HTTP date is in GMT, such as "Thu, 01 Jan 1970 00:00:00 GMT".
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(clock_.Now()));
    return {.status = 200, .headers = {{"date", fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", now)}}};
  }
  return {.error = "No connection"};
}

}  // namespace brakkon
