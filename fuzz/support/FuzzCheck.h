#pragma once

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

// A broken promise of a parser: printed and aborted, which libFuzzer reports as a crash and the
// replay programs as a failed test.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

namespace Fuzz {

// For parsers that document a plain std::runtime_error: a class derived from it is a different
// failure (a std::range_error from a conversion, say) that the documented error hides.
template <class Documented>
void ExpectExactly(const Documented& error) {
    if (typeid(error) != typeid(Documented)) {
        std::fprintf(stderr, "unexpected exception %s: %s\n", typeid(error).name(), error.what());
        std::abort();
    }
}

}  // namespace Fuzz
