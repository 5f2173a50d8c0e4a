/*
 * Sends web requests through libcurl, either on a worker thread or on the caller's own. A Transfer
 * wraps one curl handle, gathers headers and body through callbacks and turns the result into a
 * response. Send queues a job for the Worker, which runs transfers side by side and passes each
 * response with its completion to the answer queue. SendAndWait performs a Transfer directly and
 * blocks until it ends.
 */
#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/online/answer_queue.h"

namespace brakkon {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr const char* kNoAddress = "There is no such service";
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

std::string EncodeForm(const HttpRequest& request) {
  std::string body;
  for (const auto& [name, value] : request.form) {
    if (!body.empty()) body += '&';
    body += PercentEncode(name) + "=" + PercentEncode(value);
  }
  return body;
}

// One request on its way.
class Transfer {
 public:
  explicit Transfer(HttpRequest request) : request_(std::move(request)), handle_(curl_easy_init()) {
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that began on https may not be redirected to plain http.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : kProtocols);
    // When only the headers are wanted, a redirect is itself the answer.
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, request_.headersOnly ? 0L : 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    // To libcurl a time-out of 0 means none, so 0.0004 seconds, which would be cut to 0, becomes 1
    // millisecond.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeoutSeconds * 1000)));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Without this, a name lookup that hangs holds up both the time-out and quitting.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, "Brakkon");
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    // libcurl keeps this address, so a Transfer must stay where it is; hence no copies, and a
    // unique_ptr in each Job.
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
    // The encoded form is a temporary, so libcurl has to copy it. Setting it also makes the
    // request a POST; without a form it is a GET.
    if (!request_.form.empty()) curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, EncodeForm(request_).c_str());
  }
  ~Transfer() { curl_easy_cleanup(handle_); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* Handle() const { return handle_; }

  // Call it once, after the transfer has ended: it moves the response out.
  HttpResponse Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // The callbacks stop a transfer by returning 0, which libcurl reports as a write error. That
    // is a failure when a limit was passed, but not when the body was refused on purpose.
    if (result == CURLE_WRITE_ERROR) {
      if (!hasHungUp_) response_.error = "The answer is too large";
    } else if (result != CURLE_OK) {
      response_.error = curl_easy_strerror(result);
    }
    if (response_.Succeeded() && status >= kFirstErrorStatus) response_.error = "HTTP " + std::to_string(status);
    return std::move(response_);
  }

 private:
  static constexpr std::size_t kMaxHeadersSize = 256 << 10;

  static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    transfer.hasHungUp_ = transfer.request_.headersOnly;
    // Checked before appending, so the body never grows beyond the limit; one of exactly that size
    // still passes.
    if (transfer.hasHungUp_ || transfer.response_.body.size() + size > transfer.request_.maxBodySize) return 0;
    transfer.response_.body.append(data, size);
    return size;
  }

  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // Adds up over all answers in a chain of redirects, not just the last.
    transfer.headersSize_ += size;
    if (transfer.headersSize_ > kMaxHeadersSize) return 0;
    transfer.AddHeader({data, size});
    return size;
  }

  void AddHeader(std::string_view line) {
    // Only the last answer of a chain of redirects counts.
    if (line.starts_with("HTTP/")) response_.headers.clear();
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;

    std::string name(line.substr(0, colon));
    // Header names ignore case, so they are stored in lower case and must be looked up that way.
    // Of repeated headers the last one stays.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    std::string value(line.substr(colon + 1));
    // For a blank value nothing is found, npos + 1 wraps to 0 and the whole value is erased.
    value.erase(value.find_last_not_of(" \t\r\n") + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    response_.headers[name] = value;
  }

  HttpRequest request_;
  HttpResponse response_;
  CURL* handle_;
  std::size_t headersSize_ = 0;
  bool hasHungUp_ = false;
};

}  // namespace

// Runs a few transfers at a time, and sleeps when there are none.
class CurlHttp::Worker {
 public:
  explicit Worker(AnswerQueue& answers) : answers_(answers), thread_([this](std::stop_token stop) { Run(stop); }) {}

  void Add(HttpRequest request, Completion completion) {
    // The lock guards only the waiting jobs. The running ones belong to the worker thread alone.
    const std::lock_guard lock(mutex_);
    waiting_.push_back({std::move(request), std::move(completion)});
    wake_.notify_one();
  }

 private:
  static constexpr std::size_t kMaxRunning = 6;
  // A new job or a stop does not interrupt the poll, so this bounds how long either goes unnoticed
  // while transfers run.
  static constexpr int kPollMilliseconds = 20;

  struct Job {
    HttpRequest request;
    Completion completion;
    std::unique_ptr<Transfer> transfer = nullptr;
  };

  void Run(const std::stop_token& stop) {
    CURLM* multi = curl_multi_init();
    while (StartWaitingJobs(multi, stop)) {
      int count = 0;
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
      curl_multi_perform(multi, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        // The result is passed by value because the message does not outlive the removal of its
        // handle in Finish.
        if (message->msg == CURLMSG_DONE) Finish(multi, message->easy_handle, message->data.result);
      }
    }
    // Handles must leave the multi handle before they are cleaned up, and it goes last. The
    // completions of these jobs are not called.
    for (const auto& [handle, job] : running_) curl_multi_remove_handle(multi, handle);
    running_.clear();
    curl_multi_cleanup(multi);
  }

  // False once the worker is to stop.
  bool StartWaitingJobs(CURLM* multi, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Sleeps only when nothing waits or runs; with transfers under way it returns at once, so that
    // polling goes on.
    wake_.wait(lock, stop, [this] { return !waiting_.empty() || !running_.empty(); });
    for (; !waiting_.empty() && running_.size() < kMaxRunning; waiting_.pop_front()) {
      Job& job = waiting_.front();
      job.transfer = std::make_unique<Transfer>(job.request);
      CURL* handle = job.transfer->Handle();
      curl_multi_add_handle(multi, handle);
      running_.emplace(handle, std::move(job));
    }
    return !stop.stop_requested();
  }

  void Finish(CURLM* multi, CURL* handle, CURLcode result) {
    curl_multi_remove_handle(multi, handle);
    // Taking the job out of the map makes room for a waiting one.
    Job job = std::move(running_.extract(handle).mapped());
    answers_.Reply(std::move(job.completion), job.transfer->Finish(result));
  }

  AnswerQueue& answers_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> waiting_;
  std::map<CURL*, Job> running_;
  // Last, so that the thread starts when the other members are ready, and is stopped and joined
  // before they go.
  std::jthread thread_;
};

CurlHttp::CurlHttp(AnswerQueue& answers) : answers_(answers) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Completion completion) {
  // Even this failure goes through the answer queue, and it starts no thread.
  if (request.url.empty()) return answers_.Reply(std::move(completion), HttpResponse{.error = kNoAddress});
  if (!worker_) worker_ = std::make_unique<Worker>(answers_);
  worker_->Add(std::move(request), std::move(completion));
}

HttpResponse CurlHttp::SendAndWait(const HttpRequest& request) {
  if (request.url.empty()) return {.error = kNoAddress};
  Transfer transfer(request);
  return transfer.Finish(curl_easy_perform(transfer.Handle()));
}

}  // namespace brakkon
