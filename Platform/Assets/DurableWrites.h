#pragma once

#include <functional>

namespace Platform {

// Told of every write that must outlast the program (a record, a preference) once it is on the
// program's file system. Where that file system is not the disk itself (the web's data folder
// lives in the browser's storage) the listener carries the write there; elsewhere there is none.
class DurableWrites {
public:
    // Null for none. Called on the thread that wrote.
    static void SetListener(std::function<void()> listener);
    static void Written();
};

}  // namespace Platform
