// The sink of failures caught inside the library's windows.
#include "platform/failure_sink.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <atomic>
#include <exception>

namespace vorn::platform {
namespace {

std::atomic<FailureSink> g_sink{nullptr};

} // namespace

FailureSink SetFailureSink(FailureSink sink) noexcept
{
    return g_sink.exchange(sink);
}

std::string HandCaughtFailureToSink() noexcept
{
    try {
        int code = VORN_PLATFORM_ERROR;
        std::string text = "Unknown failure";
        try {
            throw;
        } catch (const Failure &failure) {
            code = failure.code();
            text = failure.what();
        } catch (const std::exception &failure) {
            text = failure.what();
        } catch (...) {
        }
        if (const FailureSink sink = g_sink.load())
            sink(code, text);
        return text;
    } catch (...) {
        // Out of memory for the text, or a sink that threw: the failure
        // still goes no further than the window that caught it.
        return {};
    }
}

} // namespace vorn::platform
