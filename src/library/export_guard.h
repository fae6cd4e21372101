// The boundary every export goes through: the library's floating-point
// masks for the call (the host's state back on return), the GUI-thread
// check, and the catch that turns any failure into a reported error.
// Nothing is thrown across the C interface.
#pragma once

#include "library/errors.h"
#include "platform/failure.h"
#include "platform/floating_point_state.h"
#include "platform/message_loop.h"
#include "vornviewer.h"

#include <cstdint>
#include <exception>
#include <utility>

namespace vorn {

// Only the low 16 bits of a 16-bit slot count, taken as signed.
inline int16_t Low16(int32_t slot)
{
    return static_cast<int16_t>(static_cast<uint16_t>(slot));
}
// Only the low 8 bits of an 8-bit slot count.
inline uint8_t Low8(uint32_t slot)
{
    return static_cast<uint8_t>(slot);
}

template <typename Result, typename Body>
Result GuardedExport(Result fallback, Body &&body) noexcept
{
    const platform::LibraryFloatingPoint floatingPoint;
    try {
        if (!platform::IsGuiThread()) {
            ReportError(VORN_WRONG_THREAD, "called from a thread other than the GUI thread");
            return fallback;
        }
        return std::forward<Body>(body)();
    } catch (const Failure &failure) {
        ReportError(failure.code(), failure.what());
    } catch (const std::exception &failure) {
        ReportError(VORN_PLATFORM_ERROR, failure.what());
    } catch (...) {
        ReportError(VORN_PLATFORM_ERROR, "unknown failure");
    }
    return fallback;
}

template <typename Body> void GuardedExport(Body &&body) noexcept
{
    GuardedExport(0, [&] {
        std::forward<Body>(body)();
        return 0;
    });
}

} // namespace vorn
