#pragma once

#include "platform/online/http.h"
#include "support/service_scripts.h"
#include "support/timeline.h"

namespace brakkon {

class Clock;
struct Settings;

// A web client that never leaves the machine: it answers from the scripts and plays the time server. An address on
// 127.0.0.1 goes through the real client.
class ScriptedHttp : public Http {
 public:
  std::vector<HttpRequest> requests;

  ScriptedHttp(const ServiceScripts& scripts, Timeline& timeline, const Clock& clock, const Settings& settings)
      : scripts_(scripts), timeline_(timeline), clock_(clock), settings_(settings) {}

  void Send(HttpRequest request, Completion completion) override;
  HttpResponse SendAndWait(const HttpRequest& request) override;

 private:
  const ServiceScripts& scripts_;
  Timeline& timeline_;
  const Clock& clock_;
  const Settings& settings_;
};

}  // namespace brakkon
