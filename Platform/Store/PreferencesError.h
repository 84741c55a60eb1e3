#pragma once

#include <stdexcept>

namespace Platform {

// The preferences store could not be opened, read or written; what() says which and why.
class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
