// The HTTP module: cpp-httplib with its TLS behind the one C entry point the program loads.

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "Platform/Host/HttpPostInterface.h"

namespace {

using Clock = std::chrono::steady_clock;

// How often a waiting post asks whether it is abandoned.
constexpr auto AbandonedPoll = std::chrono::milliseconds(50);

// Gives the reason as the body and answers 0, the status that stands for no answer.
int Fail(TesselHttpSink sink, void* context, const std::string& reason) {
    sink(context, reason.data(), reason.size());
    return 0;
}

std::string Seconds(double seconds) {
    std::string text = std::to_string(seconds);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// httplib's time-outs bound each read and write, so a server that sends a byte now and then
// would hold a post for ever: this stops the client once the post's time is up, or once the
// program abandons it. Stopping shuts the socket, which ends a read under way at once.
class Watch {
public:
    Watch(httplib::Client& client, const TesselHttpRequest& request)
        : client_(client), request_(request) {
        const auto timeout = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(request.timeoutSeconds));
        deadline_ = Clock::now() + timeout;
        thread_ = std::thread([this] { Run(); });
    }
    ~Watch() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Why the client was stopped; empty while it was not.
    std::string Reason() {
        std::lock_guard lock(mutex_);
        return reason_;
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (!finished_) {
            if (request_.abandoned != nullptr && request_.abandoned(request_.abandonedContext)) {
                reason_ = "the post was abandoned";
            } else if (Clock::now() >= deadline_) {
                reason_ = "no whole reply within " + Seconds(request_.timeoutSeconds) + " s";
            }
            if (!reason_.empty()) {
                lock.unlock();
                client_.stop();
                return;
            }
            wake_.wait_until(lock, std::min(deadline_, Clock::now() + AbandonedPoll));
        }
    }

    httplib::Client& client_;
    const TesselHttpRequest& request_;
    Clock::time_point deadline_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool finished_ = false;
    std::string reason_;
    std::thread thread_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) int tessel_http_post(
    const TesselHttpRequest* request, TesselHttpSink sink, void* context) {
    if (request == nullptr || request->version != TESSEL_HTTP_POST_VERSION) {
        return Fail(sink, context, "the HTTP module was asked in another version");
    }
    try {
        httplib::Client client(request->origin);
        const auto timeout = std::chrono::duration<double>(request->timeoutSeconds);
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        httplib::Params params;
        for (size_t i = 0; i < request->fieldCount; ++i) {
            const TesselHttpField& field = request->fields[i];
            params.emplace(std::string(field.key, field.keySize),
                           std::string(field.value, field.valueSize));
        }
        httplib::Request post;
        post.method = "POST";
        post.path = request->path;
        post.headers.emplace("Content-Type", "application/x-www-form-urlencoded");
        post.body = httplib::detail::params_to_query_str(params);
        // The body is read a piece at a time and never past the limit.
        std::string body;
        bool tooLong = false;
        post.content_receiver = [&](const char* bytes, size_t size, uint64_t, uint64_t) {
            if (body.size() + size > request->maxReplyBytes) {
                tooLong = true;
                return false;
            }
            body.append(bytes, size);
            return true;
        };
        std::string stopped;
        httplib::Result result = [&] {
            Watch watch(client, *request);
            httplib::Result sent = client.send(post);
            stopped = watch.Reason();
            return sent;
        }();
        if (tooLong) {
            return Fail(
                sink, context,
                "the reply is longer than " + std::to_string(request->maxReplyBytes) + " bytes");
        }
        if (!result) {
            return Fail(sink, context,
                        !stopped.empty() ? stopped : httplib::to_string(result.error()));
        }
        sink(context, body.data(), body.size());
        return result->status;
    } catch (const std::exception& error) {
        return Fail(sink, context, error.what());
    } catch (...) {
        return Fail(sink, context, "the HTTP module failed");
    }
}
