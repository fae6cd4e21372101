// A small bounded queue of errors, oldest first, plus the host's callback.
// Guarded by a mutex: a call from a wrong thread reports from that thread.
#include "library/errors.h"

#include "platform/failure_sink.h"
#include "platform/floating_point_state.h"
#include "vornviewer.h"

#include <deque>
#include <mutex>
#include <utility>

namespace vorn {
namespace {

constexpr std::size_t kQueueLimit = 32;

struct ErrorQueue {
    std::mutex mutex;
    std::deque<std::pair<int, std::string>> entries;
    std::string lastRead;
    VornErrorCallback callback = nullptr;
};

ErrorQueue &Queue()
{
    static ErrorQueue queue;
    return queue;
}

// True on a thread while the host's callback runs there: a failure of an
// export the callback calls is queued but not passed to the callback again,
// or a callback that repeats its own failing call would recurse without end.
thread_local bool t_inCallback = false;

// A failure caught inside one of the library's windows takes the same road
// as a failed call: installed when the library is loaded, before any window
// can exist.
[[maybe_unused]] const bool g_windowFailuresReported =
    (platform::SetFailureSink(&ReportError), true);

} // namespace

void ReportError(int code, const std::string &description)
{
    ErrorQueue &q = Queue();
    VornErrorCallback callback;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        // When full, the newest errors are dropped: the oldest explain the rest.
        if (q.entries.size() < kQueueLimit)
            q.entries.emplace_back(code, description);
        callback = q.callback;
    }
    if (callback == nullptr || t_inCallback)
        return;
    t_inCallback = true;
    struct Leave {
        ~Leave() { t_inCallback = false; }
    } leave;
    // The host's code runs in the host's floating-point state.
    const platform::HostFloatingPoint floatingPoint;
    callback(code, description.c_str());
}

} // namespace vorn

extern "C" VORN_API int VORN_CALL VornGetError(const char **description)
{
    vorn::ErrorQueue &q = vorn::Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    int code = VORN_NO_ERROR;
    q.lastRead.clear();
    if (!q.entries.empty()) {
        code = q.entries.front().first;
        q.lastRead = std::move(q.entries.front().second);
        q.entries.pop_front();
    }
    if (description != nullptr)
        *description = q.lastRead.c_str();
    return code;
}

extern "C" VORN_API VornErrorCallback VORN_CALL VornSetErrorCallback(VornErrorCallback callback)
{
    vorn::ErrorQueue &q = vorn::Queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    VornErrorCallback previous = q.callback;
    q.callback = callback;
    return previous;
}
