// The one window procedure binding of the library's Win32 forms (viewer,
// toolbar, editors, text box): the form is the creation parameter given to
// CreateWindowExW, kept in GWLP_USERDATA from WM_NCCREATE on; each message
// runs the form's handler inside the one catch of the window road, which
// hands a failure to the failure sink (failure_sink.h). Nothing unwinds
// through the system's frames. Each message runs with the library's
// floating-point masks, the host's state back on return: it may come
// straight from the host's own message loop.
// Limits: a message that comes before WM_NCCREATE, or after the form has
// cleared GWLP_USERDATA, goes to DefWindowProcW. A failed message returns
// 0. System DLLs: user32.
#pragma once

#include "platform/failure_sink.h"
#include "platform/floating_point_state.h"

#include <windows.h>

namespace vorn::platform {

// The body of a form's window procedure: handler(Form &, HWND, UINT,
// WPARAM, LPARAM) answers every message once the form is bound.
template <class Form, class Handler>
LRESULT RunWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           Handler handler) noexcept
{
    const LibraryFloatingPoint floatingPoint;
    try {
        if (message == WM_NCCREATE) {
            const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto *form = reinterpret_cast<Form *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (form == nullptr)
            return DefWindowProcW(window, message, wParam, lParam);
        return handler(*form, window, message, wParam, lParam);
    } catch (...) {
        HandCaughtFailureToSink();
    }
    return 0;
}

// The body for a form that keeps its window in the member Handle from
// WM_NCCREATE on and answers every message with its member Handler.
template <class Form, HWND Form::*Handle, LRESULT (Form::*Handler)(UINT, WPARAM, LPARAM)>
LRESULT RunBoundFormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return RunWindowProcedure<Form>(
        window, message, wParam, lParam,
        [](Form &form, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
            if (message == WM_NCCREATE)
                form.*Handle = window;
            return (form.*Handler)(message, wParam, lParam);
        });
}

} // namespace vorn::platform
