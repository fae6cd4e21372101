// The sink of failures caught inside the library's windows.
#include "platform/failure_sink.h"

#include "platform/failure.h"
#include "vornviewer.h"

#include <atomic>
#include <exception>
#include <utility>

namespace vorn::platform {
namespace {

std::atomic<FailureSink> g_sink{nullptr};

} // namespace

FailureSink SetFailureSink(FailureSink sink) noexcept
{
    return g_sink.exchange(sink);
}

namespace {

struct CaughtFailure {
    int code = VORN_PLATFORM_ERROR;
    std::string text = "Unknown failure";
};

// Inside a catch block: the code and text of the failure being handled.
CaughtFailure Caught()
{
    CaughtFailure caught;
    try {
        throw;
    } catch (const Failure &failure) {
        caught.code = failure.code();
        caught.text = failure.what();
    } catch (const std::exception &failure) {
        caught.text = failure.what();
    } catch (...) {
    }
    return caught;
}

} // namespace

std::string HandCaughtFailureToSink() noexcept
{
    try {
        CaughtFailure caught = Caught();
        if (const FailureSink sink = g_sink.load())
            sink(caught.code, caught.text);
        return std::move(caught.text);
    } catch (...) {
        // Out of memory for the text, or a sink that threw: the failure
        // still goes no further than the window that caught it.
        return {};
    }
}

std::string CaughtFailureText() noexcept
{
    try {
        return Caught().text;
    } catch (...) {
        return {};
    }
}

} // namespace vorn::platform
