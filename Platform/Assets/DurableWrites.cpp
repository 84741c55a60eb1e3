/*
 * Keeps one listener for the whole process and calls it on each reported write.
 */
#include "Platform/Assets/DurableWrites.h"

#include <mutex>
#include <utility>

namespace Platform {
namespace {

std::mutex g_mutex;
std::function<void()> g_listener;

}  // namespace

void DurableWrites::SetListener(std::function<void()> listener) {
    std::lock_guard lock(g_mutex);
    g_listener = std::move(listener);
}

void DurableWrites::Written() {
    std::function<void()> listener;
    {
        std::lock_guard lock(g_mutex);
        // Copied so that it runs outside the lock and may itself call SetListener.
        listener = g_listener;
    }
    if (listener) {
        listener();
    }
}

}  // namespace Platform
