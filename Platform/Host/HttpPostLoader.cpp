/*
 * Finds the HTTP module on disk, loads it once and passes posts through its C entry point. The
 * program-wide loader works out its candidate files when it is first asked for, and the first post
 * tries them in order under a lock. Success or failure is then remembered, so later posts go
 * straight to the entry or come back with status 0 and the stored reason.
 */
#include "Platform/Host/HttpPostLoader.h"

#include <SDL.h>
#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <utility>

#include "Platform/Base/Log.h"

namespace Platform {
namespace {

// Post hands this over only with a flag that is not null, so the pointer is not checked here.
int IsAbandoned(void* flag) {
    return static_cast<const std::atomic<bool>*>(flag)->load() ? 1 : 0;
}

}  // namespace

HttpPostLoader::HttpPostLoader(std::vector<std::string> candidates)
    : candidates_(std::move(candidates)) {}

HttpPostLoader& HttpPostLoader::Program() {
    static HttpPostLoader loader([] {
        std::filesystem::path folder;
        // SDL gives null when it cannot tell the folder. The folder then stays empty, there are no
        // candidates, and posts fail with a reason instead of searching the working directory.
        if (char* base = SDL_GetBasePath()) {
            folder = base;
            SDL_free(base);
        }
        return ProgramCandidates(folder);
    }());
    return loader;
}

std::vector<std::string> HttpPostLoader::ProgramCandidates(
    const std::filesystem::path& programFolder) {
    std::vector<std::string> candidates;
    if (programFolder.empty()) {
        return candidates;
    }
    candidates.push_back((programFolder / TESSEL_HTTP_MODULE_NAME).string());
    candidates.push_back(
        (programFolder / TESSEL_HTTP_MODULE_INSTALLED).lexically_normal().string());
    const std::filesystem::path built(TESSEL_HTTP_MODULE_BUILT);
    // With the module built in /b/bin, a program in /b/bin/tests gives "tests" and gets the
    // candidate; one in /usr/games gives "../../usr/games" and does not. The paths are compared as
    // text, so links are not followed.
    const std::filesystem::path inBuild =
        programFolder.lexically_normal().lexically_relative(built.parent_path());
    if (!inBuild.empty() && *inBuild.begin() != "..") {
        candidates.push_back(built.string());
    }
    return candidates;
}

TesselHttpPostFunction HttpPostLoader::Entry() {
    std::lock_guard lock(mutex_);
    if (tried_) {
        return entry_;
    }
    // Set before the search, so a failure is final too: a module put in place later is not picked
    // up until the program restarts.
    tried_ = true;
    std::string reasons;
    for (const std::string& file : candidates_) {
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            continue;
        }
        // The module stays loaded for the program's life: a post's thread may still be in it.
        void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        // RTLD_NOW makes a missing symbol fail here, where the next candidate can still be tried,
        // and not in the middle of a post.
        if (module == nullptr) {
            reasons += std::string(reasons.empty() ? "" : "; ") + dlerror();
            continue;
        }
        if (void* entry = dlsym(module, TESSEL_HTTP_POST_ENTRY)) {
            entry_ = reinterpret_cast<TesselHttpPostFunction>(entry);
            return entry_;
        }
        reasons +=
            std::string(reasons.empty() ? "" : "; ") + file + " has no " + TESSEL_HTTP_POST_ENTRY;
        // Closing is possible here because this module's entry was never handed out, so no post
        // can be running in it.
        dlclose(module);
    }
    if (reasons.empty()) {
        reasons = "no module at ";
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            reasons += (i == 0 ? "" : ", ") + candidates_[i];
        }
    }
    problem_ = "the HTTP module cannot be loaded (" + reasons + ")";
    Log::Error(problem_ + "; every post to a server fails");
    return nullptr;
}

HttpPost::Reply HttpPostLoader::Post(const std::string& origin, const std::string& path,
                                     const HttpPost::Fields& fields,
                                     const HttpPost::Limits& limits) {
    const TesselHttpPostFunction post = Entry();
    if (post == nullptr) {
        // Reading without the lock works because problem_ is written only during the first Entry
        // call, before that call releases the mutex.
        return {0, problem_};
    }
    std::vector<TesselHttpField> passed;
    passed.reserve(fields.size());
    for (const auto& [key, value] : fields) {
        // The module gets pointers into the caller's strings, not copies, so fields must stay
        // unchanged until post returns. Sizes travel along, so a value may hold zero bytes.
        passed.push_back({key.data(), key.size(), value.data(), value.size()});
    }
    const TesselHttpRequest request{TESSEL_HTTP_POST_VERSION,
                                    origin.c_str(),
                                    path.c_str(),
                                    passed.data(),
                                    passed.size(),
                                    limits.timeoutSeconds,
                                    limits.maxReplyBytes,
                                    limits.abandoned != nullptr ? IsAbandoned : nullptr,
                                    const_cast<std::atomic<bool>*>(limits.abandoned)};
    HttpPost::Reply reply;
    reply.status = post(
        &request,
        [](void* context, const char* bytes, std::size_t size) {
            static_cast<std::string*>(context)->append(bytes, size);
        },
        &reply.body);
    return reply;
}

}  // namespace Platform
