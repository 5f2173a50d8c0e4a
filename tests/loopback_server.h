#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace brakkon {

// A real web server on a free port of this machine. Add its routes, then start it.
class LoopbackServer : public httplib::Server {
 public:
  ~LoopbackServer() override {
    stop();
    if (thread_.joinable()) thread_.join();
  }

  // Gives the host, written with its scheme and port.
  std::string Start() {
    const int port = bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { listen_after_bind(); });
    while (!is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }

 private:
  std::thread thread_;
};

}  // namespace brakkon
