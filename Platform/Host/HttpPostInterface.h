#pragma once

// What the program and its HTTP module agree on. The module (HTTP, TLS and everything they pull
// in) is loaded on the first post rather than at start, so a game that never posts never maps
// it; a plain C surface keeps the two sides free of each other's C++ types.

#include <stddef.h>

extern "C" {

// Raised whenever a structure below changes; a module of another version is refused.
#define TESSEL_HTTP_POST_VERSION 1

struct TesselHttpField {
    const char* key;
    size_t keySize;
    const char* value;
    size_t valueSize;
};

struct TesselHttpRequest {
    int version;
    // "scheme://host[:port]", terminated by a zero.
    const char* origin;
    // "/..." , terminated by a zero.
    const char* path;
    const TesselHttpField* fields;
    size_t fieldCount;
    double timeoutSeconds;
};

// Receives the reply's body, or what went wrong when no answer came, in one or more pieces.
typedef void (*TesselHttpSink)(void* context, const char* bytes, size_t size);

// Posts the fields form-encoded. Answers the server's status code, 0 when no answer came
// (refused, timed out, unreadable, a request of another version). Never throws.
typedef int (*TesselHttpPostFunction)(const TesselHttpRequest* request, TesselHttpSink sink,
                                      void* context);
#define TESSEL_HTTP_POST_ENTRY "tessel_http_post"
}
