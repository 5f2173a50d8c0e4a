#pragma once

#include <memory>

#include "platform/online/http.h"

namespace brakkon {

class AnswerQueue;

// The web client, on libcurl. Certificates are verified, sizes and times are bounded. Requests run on a thread that
// the first of them starts; those still running when the client is destroyed are dropped.
class CurlHttp : public Http {
 public:
  explicit CurlHttp(AnswerQueue& answers);
  ~CurlHttp() override;

  void Send(HttpRequest request, Completion completion) override;
  HttpResponse SendAndWait(const HttpRequest& request) override;

 private:
  class Worker;

  AnswerQueue& answers_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace brakkon
