// The raw oracle of the Windows host_frame_bench: a plain Win32 + WGL
// program that draws the viewer's frame in a window of its own, as a
// minimal program doing the same job would: dispatch the pending messages,
// draw, swap, again. Its commands are raw_oracle.h's; after the viewport,
// "window" carries the viewer's pixel format number and window handle: it
// sets that same format and puts its client area over the viewer's with the
// same size. "capture RED PATH" compares the picture the host wrote to PATH
// (its last frame, win32/frame_pixels.h) with its own.
// System DLLs: user32, gdi32, opengl32.
#include "raw_oracle.h"
#include "settled_allocator.h"
#include "win32/frame_pixels.h"
#include "win32/wgl_window.h"

#include <windows.h>

#include <GL/gl.h>

namespace {

class WglOracle : public bench::RawOracle {
  public:
    ~WglOracle() override
    {
        if (m_window.Context != nullptr) {
            wglMakeCurrent(nullptr, nullptr);
            wglDeleteContext(m_window.Context);
        }
        if (m_window.Window != nullptr)
            DestroyWindow(m_window.Window);
    }

    std::string OpenWindow(const int *, std::istringstream &rest) override
    {
        int format = 0;
        unsigned long long handle = 0;
        rest >> format >> handle;
        const HWND viewer = reinterpret_cast<HWND>(handle);
        RECT client{};
        POINT origin{0, 0};
        if (format <= 0 || !IsWindow(viewer) || !GetClientRect(viewer, &client) ||
            !ClientToScreen(viewer, &origin))
            return "error window wants the viewer's pixel format and window";
        m_width = client.right;
        m_height = client.bottom;
        const std::string failed = bench::OpenWglWindow(
            L"raw WGL oracle", bench::OuterForClient(origin.x, origin.y, m_width, m_height),
            SW_SHOWNOACTIVATE, format, m_window);
        if (!failed.empty())
            return "error " + failed;
        Raise(false);
        RECT own{};
        GetClientRect(m_window.Window, &own);
        return "ok " + std::to_string(own.right) + " " + std::to_string(own.bottom);
    }

    bool HasContext() const override { return m_window.Context != nullptr; }

    void Raise(bool top) override
    {
        SetWindowPos(m_window.Window, top ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        bench::DispatchPending();
    }

    void DrainEvents() override { bench::DispatchPending(); }

    void Swap() override { SwapBuffers(m_window.Dc); }

    std::vector<unsigned long> ViewerPixels(std::istringstream &rest) override
    {
        std::string path;
        std::getline(rest >> std::ws, path);
        return bench::TakePixels(path);
    }

    std::vector<unsigned long> OwnPixels() override
    {
        glFinish();
        return bench::FramePixels(m_width, m_height);
    }

  private:
    bench::WglWindow m_window;
    int m_width = 0, m_height = 0;
};

} // namespace

int main()
{
    bench::SettleAllocator();
    WglOracle oracle;
    return oracle.Serve();
}
