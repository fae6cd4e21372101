// The Win32 viewer window through the DLL under Wine: its class, style and
// pixel format, the defaults it writes, one paint per invalidation, the
// closes by the user, by the host and from inside its own handlers, and no
// GL at all while a display list is open.
#include "host_support.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <thread>

using namespace hosttest;

namespace {

const wchar_t *const kClass = L"TfrmVornOpenGL";
const char *const kTitle = "VORN OpenGL Viewer";

// The window of the viewer whose context is current: the newest one.
HWND CurrentViewer()
{
    return WindowFromDC(wglGetCurrentDC());
}

// Watches a window's messages through a subclass of its procedure, counting
// them and letting a test act just before the viewer handles one.
class MessageWatch {
  public:
    explicit MessageWatch(HWND window) : m_window(window)
    {
        Watches()[window] = this;
        m_original = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MessageWatch::Procedure)));
    }
    ~MessageWatch()
    {
        if (IsWindow(m_window))
            SetWindowLongPtrW(m_window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_original));
        Watches().erase(m_window);
    }
    MessageWatch(const MessageWatch &) = delete;
    MessageWatch &operator=(const MessageWatch &) = delete;

    int Count(UINT message) const
    {
        const auto it = m_counts.find(message);
        return it == m_counts.end() ? 0 : it->second;
    }
    // Runs before the viewer's own handling of the next such message.
    std::function<void()> beforePaint;

  private:
    static std::map<HWND, MessageWatch *> &Watches()
    {
        static std::map<HWND, MessageWatch *> watches;
        return watches;
    }
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        MessageWatch *watch = Watches().at(window);
        ++watch->m_counts[message];
        if (message == WM_PAINT && watch->beforePaint) {
            auto act = std::move(watch->beforePaint);
            watch->beforePaint = nullptr;
            act();
        }
        const WNDPROC original = watch->m_original;
        if (message == WM_NCDESTROY)
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        return CallWindowProcW(original, window, message, wParam, lParam);
    }

    HWND m_window;
    WNDPROC m_original = nullptr;
    std::map<UINT, int> m_counts;
};

// Counts the frames the viewer shows: its calls of SwapBuffers, through its
// entry in VornViewer.dll's import table, which points here meanwhile.
class FrameCounter {
  public:
    FrameCounter() : m_slot(ImportSlot("gdi32.dll", "SwapBuffers"))
    {
        Frames() = 0;
        if (m_slot == nullptr)
            return;
        Original() = reinterpret_cast<SwapFunction>(*m_slot);
        Write(reinterpret_cast<void *>(&FrameCounter::CountingSwap));
    }
    ~FrameCounter()
    {
        if (m_slot != nullptr)
            Write(reinterpret_cast<void *>(Original()));
    }
    FrameCounter(const FrameCounter &) = delete;
    FrameCounter &operator=(const FrameCounter &) = delete;

    bool Installed() const { return m_slot != nullptr; }
    int Count() const { return Frames(); }

  private:
    using SwapFunction = BOOL(WINAPI *)(HDC);

    static int &Frames()
    {
        static int frames = 0;
        return frames;
    }
    static SwapFunction &Original()
    {
        static SwapFunction original = nullptr;
        return original;
    }
    static BOOL WINAPI CountingSwap(HDC dc)
    {
        ++Frames();
        return Original()(dc);
    }

    void Write(void *function)
    {
        DWORD protection = 0;
        VirtualProtect(m_slot, sizeof(void *), PAGE_READWRITE, &protection);
        *m_slot = function;
        VirtualProtect(m_slot, sizeof(void *), protection, &protection);
    }

    // The import address table entry of function from dll in the library.
    static void **ImportSlot(const char *dll, const char *function)
    {
        auto *base = reinterpret_cast<unsigned char *>(GetModuleHandleW(L"VornViewer.dll"));
        if (base == nullptr)
            return nullptr;
        const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
        const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
        const IMAGE_DATA_DIRECTORY &imports =
            nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
        for (auto *d =
                 reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
             d->Name != 0; ++d) {
            if (lstrcmpiA(reinterpret_cast<const char *>(base + d->Name), dll) != 0)
                continue;
            auto *names = reinterpret_cast<const IMAGE_THUNK_DATA *>(base + d->OriginalFirstThunk);
            auto *slots = reinterpret_cast<IMAGE_THUNK_DATA *>(base + d->FirstThunk);
            for (; names->u1.AddressOfData != 0; ++names, ++slots) {
                if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
                    continue;
                const auto *byName =
                    reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + names->u1.AddressOfData);
                if (lstrcmpA(reinterpret_cast<const char *>(byName->Name), function) == 0)
                    return reinterpret_cast<void **>(&slots->u1.Function);
            }
        }
        return nullptr;
    }

    void **m_slot;
};

// A host's own window whose procedure runs an action when a message
// reaches it, as a host handler dispatched by the viewer's frame does.
class HostWindow {
  public:
    static constexpr UINT Act = WM_APP + 1;

    HostWindow()
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = &HostWindow::Procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VornTestHost";
        RegisterClassExW(&wc);
        m_window = CreateWindowExW(0, L"VornTestHost", L"host", WS_OVERLAPPED, 0, 0, 50, 50,
                                   nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~HostWindow() { DestroyWindow(m_window); }
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    void Post() { PostMessageW(m_window, Act, 0, 0); }
    // Runs the action once from a timer message, which a modal loop of the
    // library dispatches too.
    void PostLater() { SetTimer(m_window, 1, 100, nullptr); }
    std::function<void()> action;
    int ran = 0;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto *host = reinterpret_cast<HostWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_TIMER)
            KillTimer(window, wParam);
        if ((message == Act || message == WM_TIMER) && host != nullptr) {
            ++host->ran;
            if (host->action)
                host->action();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
};

class ViewerWindow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TakeErrors();
        OpenViewerAndWait();
        viewer = CurrentViewer();
        ASSERT_NE(viewer, nullptr);
        PumpFor(50);
        TakeErrors();
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        TakeErrors();
    }

    HWND viewer = nullptr;
};

// The host's close finds no viewer any more.
void ExpectNothingOpen()
{
    CloseGLViewPort();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN);
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::array<double, 16> Matrix(GLenum which)
{
    std::array<double, 16> m{};
    glGetDoublev(which, m.data());
    return m;
}

} // namespace

TEST_F(ViewerWindow, HasTheFormsClassTitleStyleAndCursor)
{
    EXPECT_EQ(ClassOf(viewer), kClass);
    wchar_t title[64] = {};
    GetWindowTextW(viewer, title, 64);
    EXPECT_STREQ(title, L"VORN OpenGL Viewer");
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_EQ(GetWindow(viewer, GW_OWNER), nullptr) << "no owner";
    EXPECT_EQ(GetAncestor(viewer, GA_PARENT), GetDesktopWindow()) << "a top-level window";
    const LONG style = GetWindowLongW(viewer, GWL_STYLE);
    EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW)
        << "sizeable, with caption, system menu, minimise and maximise";
    // Its own device context, kept with its pixel format for its life.
    EXPECT_NE(GetClassLongPtrW(viewer, GCL_STYLE) & CS_OWNDC, 0u);
    EXPECT_EQ(reinterpret_cast<HCURSOR>(GetClassLongPtrW(viewer, GCLP_HCURSOR)),
              LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS)));
    EXPECT_EQ(FindWindowW(kClass, L"VORN OpenGL Viewer"), viewer)
        << "tools that look for the form by class find it";
}

TEST_F(ViewerWindow, ItsPixelFormatIsDoubleBufferedRgbaWithColourAndDepth)
{
    HDC dc = GetDC(viewer);
    EXPECT_EQ(dc, wglGetCurrentDC()) << "the context is current on the window's own DC";
    const int format = GetPixelFormat(dc);
    ASSERT_NE(format, 0);
    PIXELFORMATDESCRIPTOR pfd{};
    ASSERT_NE(DescribePixelFormat(dc, format, sizeof(pfd), &pfd), 0);
    ReleaseDC(viewer, dc);
    EXPECT_NE(pfd.dwFlags & PFD_DOUBLEBUFFER, 0u);
    EXPECT_NE(pfd.dwFlags & PFD_SUPPORT_OPENGL, 0u);
    EXPECT_NE(pfd.dwFlags & PFD_DRAW_TO_WINDOW, 0u);
    EXPECT_EQ(pfd.iPixelType, PFD_TYPE_RGBA);
    EXPECT_GE(pfd.cColorBits, 24);
    EXPECT_EQ(pfd.cDepthBits, 32);
    EXPECT_EQ(pfd.dwFlags & PFD_NEED_PALETTE, 0u) << "a true-colour screen needs no palette";
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 32);
    GLboolean doubleBuffer = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffer);
    EXPECT_EQ(doubleBuffer, GL_TRUE);
}

TEST_F(ViewerWindow, TheFirstFrameShowsEveryDefaultOfTheScene)
{
    // Background 127 x 0.004 each.
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(clear[i], static_cast<float>(127 * 0.004)) << i;
    // Light 0 at LightVector (1, 1, 1, 0) in eye coordinates, ambient white.
    GLfloat position[4], ambient[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, position);
    glGetLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(position[i], i < 3 ? 1.0f : 0.0f) << i;
        EXPECT_FLOAT_EQ(ambient[i], 1.0f) << i;
    }
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0)) << "Lights checked: the first set-up";
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    // The camera at (2500, 2500, 1000) looking at the origin, +Z up.
    const auto modelview = Matrix(GL_MODELVIEW_MATRIX);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(2500, 2500, 1000, 0, 0, 0, 0, 0, 1);
    const auto expected = Matrix(GL_MODELVIEW_MATRIX);
    glPopMatrix();
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(modelview[i], expected[i], 1e-9) << i;
    // 60 degrees, the outer aspect 648 / 507, near 1 and far 10000; GL
    // keeps the matrix in single precision.
    const auto projection = Matrix(GL_PROJECTION_MATRIX);
    const double cot30 = std::sqrt(3.0);
    const double n = 1.0, f = 10000.0;
    EXPECT_NEAR(projection[5], cot30, 1e-6);
    EXPECT_NEAR(projection[0], cot30 * 507.0 / 648.0, 1e-6);
    EXPECT_NEAR(projection[10], (f + n) / (n - f), 1e-6);
    EXPECT_NEAR(projection[14], 2 * f * n / (n - f), 1e-6);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 648) << "the outer width";
    EXPECT_EQ(viewport[3], 507) << "the outer height";
}

TEST_F(ViewerWindow, SeveralRefreshViewsBeforeTheLoopRunsGiveOnePaint)
{
    MessageWatch watch(viewer);
    FrameCounter frames;
    ASSERT_TRUE(frames.Installed());
    for (int i = 0; i < 5; ++i)
        RefreshView();
    EXPECT_EQ(watch.Count(WM_PAINT), 0) << "RefreshView only invalidates";
    EXPECT_TRUE(PumpUntil([&] { return frames.Count() >= 1; }));
    // A second paint would come in the round that handles the sentinel.
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(watch.Count(WM_PAINT), 1);
    EXPECT_EQ(frames.Count(), 1);
}

// A resize smaller and one larger than the designed size, with or without
// GL run since the last frame was swapped (here a pixel read back). After
// GL, Mesa's software path draws the first frame into buffers of the old
// size; the viewer then swaps once more and draws again.
struct ResizeCase {
    const char *name;
    int width, height;
    bool glSinceTheSwap;
};

const ResizeCase ResizeCases[] = {
    {"Smaller", 500, 400, false},
    {"Larger", 900, 700, false},
    {"SmallerAfterGl", 500, 400, true},
    {"LargerAfterGl", 900, 700, true},
};

class ViewerResizes : public ViewerWindow, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ViewerResizes, GiveOneFrameWithTheNewProjectionOverTheWholeClientArea)
{
    const ResizeCase &c = GetParam();
    SetBackground(250, 0, 0);
    FrameCounter frames;
    ASSERT_TRUE(frames.Installed());
    RefreshView();
    ASSERT_TRUE(PumpUntil([&] { return frames.Count() >= 1; }));
    ASSERT_TRUE(PumpThroughPosted());
    ASSERT_EQ(frames.Count(), 1);
    if (c.glSinceTheSwap)
        PixelAt(5, 5);
    ResizeWindow(kTitle, c.width, c.height);
    EXPECT_TRUE(PumpUntil([&] {
        GLint size[4];
        glGetIntegerv(GL_VIEWPORT, size);
        return frames.Count() >= 2 && size[2] == c.width && size[3] == c.height;
    }));
    ASSERT_TRUE(PumpThroughPosted());
    if (c.glSinceTheSwap)
        EXPECT_LE(frames.Count(), 3) << "one frame, or two with the driver's resize";
    else
        EXPECT_EQ(frames.Count(), 2) << "exactly one frame for the resize";
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], c.width);
    EXPECT_EQ(viewport[3], c.height);
    const auto projection = Matrix(GL_PROJECTION_MATRIX);
    EXPECT_NEAR(projection[0], projection[5] * c.height / c.width, 1e-6);
    // The frame covers the client area to its far corner, on the screen.
    RECT client{};
    GetClientRect(viewer, &client);
    for (POINT p : {POINT{2, 2}, POINT{client.right - 3, client.bottom - 3}})
        EXPECT_TRUE(PumpUntil([&] {
            return Near(WindowPixel(kTitle, p.x, p.y), {255, 0, 0});
        })) << p.x
            << ", " << p.y;
}

TEST_F(ViewerWindow, TheReplayDrawsTheObjectsWhateverListBaseTheHostLeft)
{
    StartObject(5);
    FillViewport(0, 255, 0);
    EndObject();
    glListBase(1000);
    RefreshView();
    EXPECT_TRUE(PumpUntil([] { return Near(PixelAt(5, 5), {0, 255, 0}); }));
    GLint base = 0;
    glGetIntegerv(GL_LIST_BASE, &base);
    EXPECT_EQ(base, 1000) << "the host's list base is left as it was";
}

TEST_F(ViewerWindow, MinimisingKeepsTheProjectionAndRestoringShowsTheFrame)
{
    SetBackground(0, 250, 0);
    ShowWindow(viewer, SW_MINIMIZE);
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(viewer) != FALSE; }));
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_TRUE(IsIconic(viewer));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 648) << "the iconic size is no size of the frame";
    EXPECT_EQ(viewport[3], 507);
    ShowWindow(viewer, SW_RESTORE);
    EXPECT_TRUE(PumpUntil([] { return Near(WindowPixel(kTitle, 5, 5), {0, 255, 0}); }));
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 648);
    EXPECT_EQ(viewport[3], 507);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ViewerWindow, WithoutAPaletteThePaletteMessagesRealiseNothing)
{
    FrameCounter frames;
    ASSERT_TRUE(frames.Installed());
    EXPECT_EQ(SendMessageW(viewer, WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_EQ(SendMessageW(viewer, WM_PALETTECHANGED, 0, 0), 0);
    // A repaint asked for would come in the round that handles the sentinel.
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(frames.Count(), 0) << "nothing was realised, so nothing repaints";
}

TEST(ViewerOpening, ShowsOneFrameOnceTheWindowIsShown)
{
    // The library is loaded with the program, so the counter can go in
    // before the first viewer exists.
    FrameCounter frames;
    ASSERT_TRUE(frames.Installed());
    OpenGLViewport(0);
    ASSERT_NE(CurrentViewer(), nullptr);
    EXPECT_EQ(frames.Count(), 0) << "nothing is drawn before the loop runs";
    EXPECT_TRUE(PumpUntil([&] { return frames.Count() >= 1; }));
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_EQ(frames.Count(), 1);
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130}));
    CloseViewerQuietly();
}

TEST(ViewerThreads, FromAnotherThreadTheViewerCallsReportWrongThreadAndDoNothing)
{
    OpenViewerAndWait();
    HWND viewer = CurrentViewer();
    TakeErrors();
    std::thread other([] {
        OpenGLViewport(0);
        RefreshView();
        CloseGLViewPort();
    });
    other.join();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 3u);
    for (const auto &e : errors)
        EXPECT_EQ(e.code, VORN_WRONG_THREAD) << e.description;
    EXPECT_TRUE(IsWindow(viewer)) << "the viewer is still open";
    EXPECT_EQ(CurrentViewer(), viewer) << "and still the current one";
    CloseViewerQuietly();
    EXPECT_FALSE(IsWindow(viewer));
}

// Names each case of a table by its name field.
struct CaseName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// How a close arrives: the user's close box (SC_CLOSE), a plain WM_CLOSE
// (Alt+F4 and other programs), or the host's CloseGLViewPort.
struct CloseCase {
    const char *name;
    std::function<void(HWND)> close;
};

const CloseCase CloseCases[] = {
    {"SC_CLOSE", [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
    {"WM_CLOSE", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
    {"CloseGLViewPort", [](HWND) { CloseGLViewPort(); }},
};

class ViewerCloses : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ViewerCloses, DestroyTheWindowOnceAndReleaseItsContext)
{
    OpenViewerAndWait();
    HWND viewer = CurrentViewer();
    HGLRC context = wglGetCurrentContext();
    StartObject(5);
    EndObject();
    TakeErrors();
    {
        MessageWatch watch(viewer);
        GetParam().close(viewer);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(viewer); }));
        ASSERT_TRUE(PumpThroughPosted());
        EXPECT_EQ(watch.Count(WM_DESTROY), 1);
        EXPECT_EQ(watch.Count(WM_NCDESTROY), 1);
    }
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(wglGetCurrentContext(), nullptr) << "no context is left current";
    EXPECT_FALSE(wglDeleteContext(context)) << "the context was deleted with the viewer";
    EXPECT_EQ(GetObjectUsed(5), 0) << "objects die with the context";
    RefreshView();
    ExpectNothingOpen();
}

INSTANTIATE_TEST_SUITE_P(Table, ViewerCloses, testing::ValuesIn(CloseCases), CaseName());

// A close that arrives while the viewer paints: the frame's first step
// dispatches pending messages, so a host handler (or a posted WM_CLOSE)
// runs inside the paint handler.
class ViewerClosesDuringAPaint : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ViewerClosesDuringAPaint, WaitUntilThePaintHasReturned)
{
    OpenViewerAndWait();
    HWND viewer = CurrentViewer();
    TakeErrors();
    HostWindow host;
    bool aliveAfterClose = false;
    host.action = [&] {
        GetParam().close(viewer);
        // Let a posted close reach the viewer here, inside its frame.
        MSG msg;
        while (PeekMessageW(&msg, viewer, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        aliveAfterClose = IsWindow(viewer) != FALSE;
    };
    {
        MessageWatch watch(viewer);
        watch.beforePaint = [&] { host.Post(); };
        RefreshView();
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(viewer); }));
        ASSERT_TRUE(PumpThroughPosted());
        EXPECT_EQ(host.ran, 1) << "the host's handler ran inside the frame";
        EXPECT_TRUE(aliveAfterClose) << "the paint handler was still running";
        EXPECT_EQ(watch.Count(WM_DESTROY), 1);
    }
    EXPECT_TRUE(TakeErrors().empty());
    ExpectNothingOpen();
}

INSTANTIATE_TEST_SUITE_P(Table, ViewerClosesDuringAPaint, testing::ValuesIn(CloseCases),
                         CaseName());

// A close that arrives while a modal editor opened from the menu runs its
// own loop inside the viewer's command handler. The close box does nothing
// then: the editor has disabled the viewer, as modality does.
const CloseCase ModalCloseCases[] = {
    {"WM_CLOSE", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
    {"CloseGLViewPort", [](HWND) { CloseGLViewPort(); }},
};

class ViewerClosesDuringAModalEditor : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ViewerClosesDuringAModalEditor, WaitUntilTheEditorHasClosed)
{
    // The command id of the menu's Setup > Camera item.
    constexpr WPARAM CameraCommand = 5;
    OpenViewerAndWait();
    HWND viewer = CurrentViewer();
    TakeErrors();
    HostWindow host;
    bool editorWasOpen = false;
    bool viewerAliveAfterClose = false;
    host.action = [&] {
        HWND editor = FindWindowW(L"TfrmCameraEditor", nullptr);
        editorWasOpen = editor != nullptr;
        GetParam().close(viewer);
        MSG msg;
        while (PeekMessageW(&msg, viewer, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        viewerAliveAfterClose = IsWindow(viewer) != FALSE;
        // Closed without storing, as its close box does.
        PostMessageW(editor, WM_CLOSE, 0, 0);
    };
    {
        MessageWatch watch(viewer);
        host.PostLater();
        PostMessageW(viewer, WM_COMMAND, CameraCommand, 0);
        ASSERT_TRUE(PumpUntil([&] { return !IsWindow(viewer); }));
        ASSERT_TRUE(PumpThroughPosted());
        EXPECT_TRUE(editorWasOpen);
        EXPECT_TRUE(viewerAliveAfterClose) << "the editor's handler was still running";
        EXPECT_EQ(watch.Count(WM_DESTROY), 1);
    }
    EXPECT_EQ(FindWindowW(L"TfrmCameraEditor", nullptr), nullptr);
    EXPECT_TRUE(TakeErrors().empty());
    ExpectNothingOpen();
}

INSTANTIATE_TEST_SUITE_P(Table, ViewerClosesDuringAModalEditor, testing::ValuesIn(ModalCloseCases),
                         CaseName());

// Who opens the list: StartObject, or the host's own glNewList. Either way
// a paint or a resize during it must issue no GL, and both come with the
// next paint once the list is closed.
struct OpenListCase {
    const char *name;
    GLenum mode;
    bool hostList;
};

const OpenListCase OpenListCases[] = {
    {"StartObjectCompile", GL_COMPILE, false},
    {"StartObjectCompileAndExecute", GL_COMPILE_AND_EXECUTE, false},
    {"HostGlNewListCompile", GL_COMPILE, true},
    {"HostGlNewListCompileAndExecute", GL_COMPILE_AND_EXECUTE, true},
};

class ViewerWithAnOpenList : public ViewerWindow,
                             public ::testing::WithParamInterface<OpenListCase> {};

TEST_P(ViewerWithAnOpenList, NeitherPaintsNorResizesIntoItAndCatchesUpAfterwards)
{
    const OpenListCase &c = GetParam();
    SetBackground(0, 0, 250);
    SetDrawMode(c.mode);
    MessageWatch watch(viewer);
    FrameCounter frames;
    ASSERT_TRUE(frames.Installed());
    if (c.hostList)
        glNewList(5, c.mode);
    else
        StartObject(5);
    GLint open = 0;
    glGetIntegerv(GL_LIST_INDEX, &open);
    ASSERT_EQ(open, 5);

    RefreshView();
    ResizeWindow(kTitle, 500, 400);
    EXPECT_TRUE(PumpUntil([&] { return watch.Count(WM_PAINT) >= 1; }));
    ASSERT_TRUE(PumpThroughPosted());
    EXPECT_GE(watch.Count(WM_PAINT), 1);
    EXPECT_LE(watch.Count(WM_PAINT), 2) << "validated, though nothing was drawn";
    EXPECT_EQ(frames.Count(), 0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 648) << "the resize's GL waits";
    EXPECT_TRUE(Near(PixelAt(5, 5), {130, 130, 130})) << "no frame while the list is open";

    // EndObject asks again for what was held back; after its own list the
    // host asks with RefreshView.
    if (c.hostList) {
        glEndList();
        RefreshView();
    } else {
        EndObject();
    }

    // The list holds nothing of the frame or of the projection.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glMatrixMode(GL_MODELVIEW);
    glCallList(5);
    GLfloat clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.25f) << "no glClearColor was recorded";
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_MODELVIEW) << "no projection calls were recorded";

    // The held paint and resize come once the list is closed.
    // Read from the screen: after a resize Wine's swap leaves the back
    // buffer undefined.
    ASSERT_TRUE(PumpUntil([] { return Near(WindowPixel(kTitle, 5, 5), {0, 0, 255}); }));
    ASSERT_TRUE(PumpThroughPosted());
    // GL ran during the recording, so the resize's first frame may be drawn
    // twice (see ViewerResizes).
    EXPECT_GE(frames.Count(), 1) << "the held frame, once the list is closed";
    EXPECT_LE(frames.Count(), 2);
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 500);
    EXPECT_EQ(viewport[3], 400);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewerResizes, testing::ValuesIn(ResizeCases), CaseName());

INSTANTIATE_TEST_SUITE_P(Table, ViewerWithAnOpenList, testing::ValuesIn(OpenListCases), CaseName());
