#pragma once

#include <string>
#include <thread>

#include <httplib.h>

namespace talvoran {

/// A real HTTP server on a free port of this machine. Add its handlers, then `Start`.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    void Start() {
        port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    int port = 0;
    std::thread thread;
};

}  // namespace talvoran
