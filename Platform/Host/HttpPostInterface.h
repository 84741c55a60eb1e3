#pragma once

// What the program and its HTTP module agree on. The module (HTTP, TLS and everything they pull
// in) is loaded on the first post rather than at start, so a game that never posts never maps
// it; a plain C surface keeps the two sides free of each other's C++ types.

#include <stddef.h>

extern "C" {

// Raised whenever a structure below changes; a module of another version is refused.
#define TESSEL_HTTP_POST_VERSION 2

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
    // The whole post, from the connection to the reply's last byte, however slowly the server
    // sends it.
    double timeoutSeconds;
    // A reply body longer than this fails the post; the rest is never read.
    size_t maxReplyBytes;
    // Asked a few times a second while the post waits: non-zero ends it as a failure at once
    // (the program is closing). Null for never.
    int (*abandoned)(void* context);
    void* abandonedContext;
};

// Receives the reply's body, or what went wrong when no answer came, in one or more pieces.
typedef void (*TesselHttpSink)(void* context, const char* bytes, size_t size);

// Posts the fields form-encoded. Answers the server's status code, 0 when no answer came
// (refused, timed out, a reply too long, abandoned, unreadable, a request of another version).
// Never throws.
typedef int (*TesselHttpPostFunction)(const TesselHttpRequest* request, TesselHttpSink sink,
                                      void* context);
#define TESSEL_HTTP_POST_ENTRY "tessel_http_post"
}
