#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace TesselGame::Testing {

// A web server on the loopback interface, on a port of its own, standing in for the maker's
// server. Each request name ("/adstatus") has its answer: a status and a body, a hang until the
// server stops, one that comes late, or a body sent a byte at a time, one every few tenths of a
// second, until the server stops. It notes the form fields of every post it gets.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool hang = false;
        bool trickle = false;
        // How long the server thinks before it answers.
        std::chrono::milliseconds delay{0};
    };
    static constexpr auto TrickleInterval = std::chrono::milliseconds(200);
    struct Received {
        std::string path;
        // Form-encoded: "adstype=1&adsIndex=csj&...".
        std::string body;
    };

    LoopbackServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        server_.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& reply) {
            Answer answer;
            {
                std::unique_lock lock(mutex_);
                received_.push_back({request.path, request.body});
                const auto found = answers_.find(request.path);
                answer = found != answers_.end() ? found->second : Answer{404, "no such page"};
                if (answer.hang) {
                    released_.wait(lock, [this] { return stopping_; });
                }
                released_.wait_for(lock, answer.delay, [this] { return stopping_; });
            }
            reply.status = answer.status;
            if (answer.trickle) {
                // Each byte comes well within any read time-out, so only a time-out of the
                // whole post ends it.
                reply.set_chunked_content_provider(
                    "application/json", [this](std::size_t, httplib::DataSink& sink) {
                        std::unique_lock lock(mutex_);
                        if (released_.wait_for(lock, TrickleInterval,
                                               [this] { return stopping_; })) {
                            sink.done();
                            return true;
                        }
                        lock.unlock();
                        return sink.write(" ", 1);
                    });
                return;
            }
            reply.set_content(answer.body, "application/json");
        });
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void SetAnswer(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    std::vector<Received> Posts() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    // The fields of a form-encoded body, each once.
    static std::map<std::string, std::string> Fields(const std::string& body) {
        std::map<std::string, std::string> fields;
        std::istringstream pairs(body);
        for (std::string pair; std::getline(pairs, pair, '&');) {
            const std::size_t equals = pair.find('=');
            fields[httplib::detail::decode_url(pair.substr(0, equals), true)] =
                equals == std::string::npos
                    ? ""
                    : httplib::detail::decode_url(pair.substr(equals + 1), true);
        }
        return fields;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, Answer> answers_;
    std::vector<Received> received_;
};

}  // namespace TesselGame::Testing
