/*
 * Keeps one process-wide current activity behind a mutex, so it can be read and replaced from
 * different threads. Readers get their own shared_ptr, which keeps an activity alive after it has
 * been replaced.
 */
#include "Games/Tessel/Scripts/Host/HostActivity.h"

#include <mutex>
#include <stdexcept>

namespace TesselGame {
namespace {

std::mutex g_currentMutex;
std::shared_ptr<HostActivity> g_current;

}  // namespace

std::shared_ptr<HostActivity> HostActivity::currentActivity() {
    std::lock_guard<std::mutex> guard(g_currentMutex);
    return g_current;
}

void HostActivity::SetClipboardText(const std::string& text) {
    throw std::runtime_error("this host has no clipboard");
}

void HostActivity::SetCurrentActivity(std::shared_ptr<HostActivity> activity) {
    std::lock_guard<std::mutex> guard(g_currentMutex);
    g_current = std::move(activity);
}

}  // namespace TesselGame
