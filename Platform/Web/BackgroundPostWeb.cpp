// Posts on the web: the browser's fetch, answered on the main thread when it is over.

#include "Platform/Host/BackgroundPost.h"

#include <emscripten.h>

#include <cstdint>
#include <map>
#include <utility>

namespace Platform {

namespace {

// What a post needs once Start has returned: the callback, and the reply to hand it when the post
// has no address.
struct InFlight {
    BackgroundPost::Answer answer;
    HttpPost::Reply local;
};

// Posts in flight by their number.
std::map<int, InFlight>& Pending() {
    static std::map<int, InFlight> pending;
    return pending;
}

// Raised before use, so the first post is number 1. This number, not a pointer, travels through
// the browser and finds the entry again.
int g_lastNumber = 0;

// Both ways of answering end here. The entry goes with its first answer, so a number that comes
// again, or was never given out, is ignored.
void Finish(int number, HttpPost::Reply reply) {
    const auto found = Pending().find(number);
    if (found == Pending().end()) {
        return;
    }
    // Taken out and erased before the call, so the callback may start another post without its own
    // finished entry still in the map.
    const BackgroundPost::Answer answer = std::move(found->second.answer);
    Pending().erase(found);
    answer(reply);
}

std::string FormEncoded(const HttpPost::Fields& fields) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string body;
    const auto add = [&body](const std::string& text) {
        // Read as unsigned: where char is signed, a byte from 0x80 up would turn negative and
        // index outside Hex.
        for (const unsigned char c : text) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '_' || c == '.' || c == '*') {
                body += static_cast<char>(c);
            } else if (c == ' ') {
                body += '+';
            } else {
                // Each other byte becomes two hex digits: '&' is 0x26, so Hex[2] and Hex[6] give
                // "%26". A character of several UTF-8 bytes gives one such group per byte.
                body += '%';
                body += Hex[c >> 4];
                body += Hex[c & 15];
            }
        }
    };
    for (const auto& [key, value] : fields) {
        // Every pair adds at least its '=', so the body is empty only before the first pair, even
        // when a key and value are both empty.
        if (!body.empty()) {
            body += '&';
        }
        add(key);
        body += '=';
        add(value);
    }
    return body;
}

void AnswerLocally(void* number) {
    const auto found = Pending().find(static_cast<int>(reinterpret_cast<std::intptr_t>(number)));
    if (found != Pending().end()) {
        // Finish takes its reply by value, so this copy outlives the entry that Finish erases.
        Finish(found->first, found->second.local);
    }
}

}  // namespace

}  // namespace Platform

extern "C" EMSCRIPTEN_KEEPALIVE void tessel_post_answered(int number, int status,
                                                          const char* body) {
    Platform::Finish(number, Platform::HttpPost::Reply{status, body});
}

// The whole post, the reply's body included, must be over within the time-out, and a reply
// longer than the cap fails, as on the desktop; no answer is status 0 with what went wrong.
// clang-format off
EM_JS(void, tessel_fetch_post, (int number, const char* url, const char* body, double timeoutMs,
                                double maxReplyBytes), {
    var controller = new AbortController();
    var timer = setTimeout(function() { controller.abort(); }, timeoutMs);
    fetch(UTF8ToString(url), {
        method: 'POST',
        headers: {'Content-Type': 'application/x-www-form-urlencoded'},
        body: UTF8ToString(body),
        signal: controller.signal,
        cache: 'no-store'
    }).then(function(response) {
        // Read piece by piece, so that a huge reply is refused before it is all in memory.
        var parts = [];
        var size = 0;
        var reader = response.body ? response.body.getReader() : null;
        function whole() {
            var bytes = new Uint8Array(size);
            var at = 0;
            parts.forEach(function(part) { bytes.set(part, at); at += part.length; });
            // Decoded only once joined, since a character's bytes may be split between two pieces.
            return [response.status, new TextDecoder().decode(bytes)];
        }
        function more() {
            // With no body to read, the answer is the status with an empty text.
            if (!reader) {
                return whole();
            }
            return reader.read().then(function(part) {
                if (part.done) {
                    return whole();
                }
                size += part.value.length;
                if (size > maxReplyBytes) {
                    controller.abort();
                    // Returned, not thrown: the catch below would find the signal aborted and
                    // report 'timed out' instead of this.
                    return [0, 'the reply is longer than ' + maxReplyBytes + ' bytes'];
                }
                parts.push(part.value);
                return more();
            });
        }
        return more();
    }).catch(function(error) {
        return [0, controller.signal.aborted ? 'timed out' : String(error)];
    }).then(function(reply) {
        // Reached after success and failure alike, and only when the body has been read, so the
        // timer covers the whole exchange.
        clearTimeout(timer);
        // lengthBytesUTF8 leaves out the closing zero, hence the extra byte.
        var size = lengthBytesUTF8(reply[1]) + 1;
        var copy = _malloc(size);
        stringToUTF8(reply[1], copy, size);
        _tessel_post_answered(number, reply[0], copy);
        _free(copy);
    });
});
// clang-format on

namespace Platform {

void BackgroundPost::Start(std::string url, HttpPost::Fields fields, const HttpPost::Limits& limits,
                           HttpPost::Reply local, Answer answer) {
    const int number = ++g_lastNumber;
    // Stored before either path starts, since the answer looks the post up by this number.
    Pending()[number] = InFlight{std::move(answer), std::move(local)};
    if (url.empty()) {
        // Even a local answer comes through the event loop, after Start has returned, so callers
        // see the same order as with a real post. The number itself is packed into the pointer
        // argument.
        emscripten_async_call(AnswerLocally, reinterpret_cast<void*>(std::intptr_t{number}), 0);
    } else {
        // The encoded body is a temporary that lives until this call ends; the script turns both
        // strings into its own before returning. A time-out of 1.5 seconds is passed as 1500.
        tessel_fetch_post(number, url.c_str(), FormEncoded(fields).c_str(),
                          limits.timeoutSeconds * 1000.0,
                          static_cast<double>(limits.maxReplyBytes));
    }
}

bool BackgroundPost::AnswersOnOtherThreads() {
    return false;
}

}  // namespace Platform
