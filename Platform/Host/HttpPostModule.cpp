// The HTTP module: cpp-httplib with its TLS behind the one C entry point the program loads.

#include <httplib.h>

#include <chrono>
#include <exception>
#include <string>

#include "Platform/Host/HttpPostInterface.h"

namespace {

// Gives the reason as the body and answers 0, the status that stands for no answer.
int Fail(TesselHttpSink sink, void* context, const std::string& reason) {
    sink(context, reason.data(), reason.size());
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int tessel_http_post(
    const TesselHttpRequest* request, TesselHttpSink sink, void* context) {
    // The version is checked before the other fields are read, since their layout depends on it.
    if (request == nullptr || request->version != TESSEL_HTTP_POST_VERSION) {
        return Fail(sink, context, "the HTTP module was asked in another version");
    }
    try {
        httplib::Client client(request->origin);
        const auto timeout = std::chrono::duration<double>(request->timeoutSeconds);
        // Connecting, reading and writing each get the full time-out: with 5 seconds, a post may
        // take 4 to connect and then still wait 4 for the reply.
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        httplib::Params params;
        for (size_t i = 0; i < request->fieldCount; ++i) {
            const TesselHttpField& field = request->fields[i];
            // Params is a multimap, so a repeated key is kept, and the sizes let a value hold zero
            // bytes.
            params.emplace(std::string(field.key, field.keySize),
                           std::string(field.value, field.valueSize));
        }
        const httplib::Result result = client.Post(request->path, params);
        // Only a missing reply lands here; a 404 is a result and goes back with its body.
        if (!result) {
            return Fail(sink, context, httplib::to_string(result.error()));
        }
        sink(context, result->body.data(), result->body.size());
        return result->status;
    } catch (const std::exception& error) {
        return Fail(sink, context, error.what());
    } catch (...) {
        return Fail(sink, context, "the HTTP module failed");
    }
}
