/*
 * Runs CurlHttp against a small server in the same process. SetUp registers the pages and then
 * starts the server, whose host goes into every address. SendAndWait gives its response straight
 * back, while Send leaves the answer in the AnswerQueue until Deliver runs the callback on the
 * thread that calls it.
 */
#include "platform/desktop/curl_http.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "loopback_server.h"
#include "platform/online/answer_queue.h"

namespace brakkon {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public testing::Test {
 protected:
  void SetUp() override {
    using httplib::Request;
    using httplib::Response;
    server.Get("/page", [](const Request&, Response& response) {
      response.set_header("Date", "Mon, 02 Mar 2026 12:00:00 GMT");
      response.set_content(std::string(1000, 'x'), "text/plain");
    });
    server.Post("/form", [](const Request& request, Response& response) {
      response.set_content(request.get_param_value("a") + "|" + request.get_param_value("b"), "text/plain");
    });
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/page"); });
    server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    // Holds the request open until TearDown, so the client sees a server that accepts and never
    // answers in time.
    server.Get("/silent", [this](const Request&, Response&) { isOver.wait(false); });
    host = server.Start();
  }

  void TearDown() override {
    // The store has to come before the notification: a waiter that wakes and still reads false
    // goes back to waiting.
    isOver = true;
    isOver.notify_all();
  }

  std::string Url(std::string_view path) const { return MakeUrl("https", host, path); }

  // Declared before the server and so destroyed after it, because the handler of the silent page
  // reads it.
  std::atomic<bool> isOver = false;
  LoopbackServer server;
  std::string host;
  AnswerQueue answers;
  CurlHttp http{answers};
};

TEST_F(CurlHttpTest, GetsPagesAndHeadersAndPostsForms) {
  EXPECT_EQ(http.SendAndWait({.url = Url("/moved")}).body.size(), 1000u);
  // The first value holds the form's own separators, a space, a plus and a letter outside ASCII.
  // Unescaped, its b=2 would arrive as a separate field.
  EXPECT_EQ(http.SendAndWait({.url = Url("/form"), .form = {{"a", "1&b=2 +é"}, {"b", "3"}}}).body, "1&b=2 +é|3");

  HttpResponse response = http.SendAndWait({.url = Url("/page"), .headersOnly = true});
  EXPECT_TRUE(response.Succeeded());
  // The server sends the name as Date, so finding it in lower case shows that the case of header
  // names does not matter here.
  EXPECT_EQ(response.headers["date"], "Mon, 02 Mar 2026 12:00:00 GMT");
}

TEST_F(CurlHttpTest, FailsWhatIsMissingTooLargeTooSlowOrNotTheWeb) {
  const HttpRequest kRequests[] = {
      {.url = MakeUrl("https", "", "/page")},
      {.url = Url("/missing")},
      {.url = Url("/page"), .maxBodySize = 999},
      {.url = Url("/silent"), .timeoutSeconds = 0.05f},
      {.url = "file:///dev/null"},
      {.url = Url("/to-file")},
  };
  for (const HttpRequest& request : kRequests) EXPECT_FALSE(http.SendAndWait(request).Succeeded()) << request.url;
}

TEST_F(CurlHttpTest, CompletesOnTheMainThreadAndDropsWhatIsStillRunning) {
  constexpr int kCount = 20;
  // Its page stays silent and the time limit is an hour, so it is still running when the loop
  // below ends, and its callback must not run after that.
  http.Send({.url = Url("/silent"), .timeoutSeconds = 3600}, [](const HttpResponse&) { ADD_FAILURE(); });
  int completed = 0;
  for (int i = 0; i < kCount; ++i) {
    // Odd numbers fetch the page and even ones fail on an empty address, so both outcomes take the
    // same way back.
    http.Send({.url = i % 2 ? Url("/page") : ""},
              [&, i, main = std::this_thread::get_id()](const HttpResponse& answer) {
                EXPECT_EQ(std::this_thread::get_id(), main);
                EXPECT_EQ(answer.Succeeded(), i % 2 == 1);
                ++completed;
              });
  }
  // Even requests that fail at once may not call back before Deliver.
  EXPECT_EQ(completed, 0);
  for (; completed < kCount; std::this_thread::sleep_for(1ms)) answers.Deliver();
}

}  // namespace
}  // namespace brakkon
