// The viewer on the desktops hosts run on: X11, a Wayland session with and
// without XWayland, a scaled screen. One program, run by CTest once per
// session (the application, and with it the platform, is made once per
// process); the environment of each run says what to expect:
//   VORN_EXPECT_PLATFORM  the Qt platform the library must have chosen
//   VORN_EXPECT_FRAMED    1 where the platform draws a frame (Qt's own
//                         decorations on Wayland), 0 where none is drawn
#include "host_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMargins>
#include <QMenu>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTimer>
#include <QWindow>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// Xlib last: its macros (None, Bool, Status...) would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#undef None
#undef Bool
#undef Status

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

const Rgb kFill{200, 0, 0};
const Rgb kWhite{255, 255, 255};

std::string Expected(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr ? value : "";
}

QWindow *ViewerWindow()
{
    for (QWindow *window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && window->title() == QStringLiteral("VORN OpenGL Viewer"))
            return window;
    return nullptr;
}

// The client area's pixels as the viewer shows them, top row first, in
// device pixels; the viewer's context is current after any export that
// issues GL.
// The client area's native size: the logical size times the ratio, except
// where Qt's own decorations take the frame into a framebuffer object of
// its own (Wayland), whose size may be a pixel less where the native size
// does not divide by the scale.
QSize DeviceSize(const QWindow &window)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (context != nullptr && context->defaultFramebufferObject() != 0) {
        GLint texture = 0, width = 0, height = 0;
        context->functions()->glGetFramebufferAttachmentParameteriv(
            GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME, &texture);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        glBindTexture(GL_TEXTURE_2D, 0);
        return {width, height};
    }
    const qreal ratio = window.devicePixelRatio();
    return {qRound(window.width() * ratio), qRound(window.height() * ratio)};
}

QImage ClientPixels(const QWindow &window)
{
    GetObjectUsed(0);
    const QSize size = DeviceSize(window);
    const int width = size.width(), height = size.height();
    QImage image(width, height, QImage::Format_RGBA8888);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

Rgb At(const QImage &image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return {c.red(), c.green(), c.blue()};
}

// A scene that covers the whole viewport (kFill, over every pixel the
// viewport reaches) with a small white ball at its centre, unlit.
void FillAndBall()
{
    StartObject(1);
    FillViewport(kFill[0], kFill[1], kFill[2]);
    glColor3ub(255, 255, 255);
    DrawSphere(0, 0, 0, 0, 0, 0, 1, 60, 24, 24, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
    EndObject();
}

// The centre of the white pixels, or none when there are none.
std::optional<QPointF> BallCentre(const QImage &image)
{
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(At(image, x, y), kWhite, 8)) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    if (n == 0)
        return std::nullopt;
    return QPointF(sx / n, sy / n);
}

// Repaints the viewer and waits for the new frame, told apart from the
// last by its background: it alternates between two greys, read at the
// client area's top-left pixel (where FrameWaiter's read-back, which
// takes the viewport for the client area, misses it under a frame).
bool ShowFrame(const QWindow &window)
{
    static bool flip = false;
    flip = !flip;
    const uint32_t grey = flip ? 40 : 60;
    SetBackground(grey, grey, grey);
    const Rgb background = flip ? Rgb{41, 41, 41} : Rgb{61, 61, 61};
    RefreshView();
    return PumpUntil([&] { return Near(At(ClientPixels(window), 0, 0), background); }, 20000);
}

// Repaints the viewer and waits until its client area shows kFill at
// every corner.
bool ShowFilled(const QWindow &window)
{
    RefreshView();
    return PumpUntil(
        [&] {
            const QImage shown = ClientPixels(window);
            const int right = shown.width() - 1, bottom = shown.height() - 1;
            return Near(At(shown, 0, 0), kFill, 3) && Near(At(shown, right, 0), kFill, 3) &&
                   Near(At(shown, 0, bottom), kFill, 3) && Near(At(shown, right, bottom), kFill, 3);
        },
        20000);
}

// Under a compositor the window's size settles over a few configures after
// it is shown; waits until it has stayed the same for a while.
void WaitForSteadySize(const QWindow &window)
{
    QSize last;
    int steady = 0;
    PumpUntil(
        [&] {
            steady = window.size() == last ? steady + 1 : 0;
            last = window.size();
            PumpFor(20);
            return steady >= 10;
        },
        20000);
}

class DesktopSession : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TakeErrors();
        folder = fs::temp_directory_path() / ("vorn-desktop-session-" + std::to_string(getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        fs::remove_all(folder);
    }
    // Opens a viewer, checks the platform it runs on, and returns its window.
    QWindow *Open()
    {
        OpenGLViewport(0);
        EXPECT_TRUE(TakeErrors().empty());
        EXPECT_EQ(QGuiApplication::platformName().toStdString(), Expected("VORN_EXPECT_PLATFORM"));
        QWindow *window = nullptr;
        PumpUntil([&] { return (window = ViewerWindow()) != nullptr && window->isExposed(); },
                  20000);
        if (window == nullptr)
            return nullptr;
        WaitForSteadySize(*window);
        EXPECT_TRUE(ShowFrame(*window));
        return window;
    }
    QImage Saved(const char *name)
    {
        const fs::path file = folder / name;
        VornSaveFrame(file.c_str());
        EXPECT_TRUE(TakeErrors().empty());
        return QImage(QString::fromStdString(file.string()));
    }
    fs::path folder;
};

} // namespace

// Open, RefreshView, a resize, VornSaveFrame, close and a second viewer, as
// the C hosts do them, in a window framed as the platform frames it.
TEST_F(DesktopSession, TheHostsPathsRunOnThePlatformChosen)
{
    QWindow *window = Open();
    ASSERT_NE(window, nullptr);
    const bool framed = !window->frameMargins().isNull();
    EXPECT_EQ(framed, Expected("VORN_EXPECT_FRAMED") == "1");
    EXPECT_EQ(window->frameGeometry().size(), QSize(648, 507));

    ASSERT_TRUE(ShowFrame(*window));
    ASSERT_TRUE(ShowFrame(*window));
    EXPECT_EQ(Saved("first.png").size(), window->size());
    // The BMP file in the display's depth: its bit count at byte 28.
    const fs::path bmp = folder / "first.bmp";
    VornSaveFrame(bmp.c_str());
    EXPECT_TRUE(TakeErrors().empty());
    std::ifstream in(bmp, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 30u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[28]) | (static_cast<uint8_t>(bytes[29]) << 8),
              std::atoi(Expected("VORN_EXPECT_BMP_BITS").c_str()));

    // The window system's resize, as a user's drag ends in one.
    window->resize(800, 600);
    ASSERT_TRUE(PumpUntil([&] { return window->size() == QSize(800, 600); }));
    FillAndBall();
    EXPECT_TRUE(ShowFilled(*window));
    const QImage resized = Saved("resized.png");
    EXPECT_EQ(resized.size(), QSize(800, 600));

    CloseGLViewPort();
    EXPECT_TRUE(TakeErrors().empty());
    ASSERT_TRUE(PumpUntil([] { return ViewerWindow() == nullptr; }));

    QWindow *second = Open();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ShowFrame(*second));
    EXPECT_EQ(Saved("second.png").size(), second->size());
}

// On a scaled screen (QT_SCALE_FACTOR) the scene fills the client area at
// the device's resolution: the same picture as at scale 1, only sharper;
// what VornSaveFrame writes keeps the logical size.
TEST_F(DesktopSession, OnAScaledScreenTheSceneFillsTheClientArea)
{
    QWindow *window = Open();
    ASSERT_NE(window, nullptr);
    const double scale = std::atof(Expected("QT_SCALE_FACTOR").c_str());
    ASSERT_GT(scale, 1.0);
    ASSERT_EQ(window->devicePixelRatio(), scale);
    FillAndBall();
    EXPECT_TRUE(ShowFilled(*window)) << "a background band: the scene does not reach every corner";
    const QImage shown = ClientPixels(*window);
    EXPECT_NEAR(shown.width(), window->width() * scale, 1.0);
    EXPECT_NEAR(shown.height(), window->height() * scale, 1.0);

    // Where the scene's centre falls at scale 1, times the scale: the
    // viewport's centre, the viewport being the outer size anchored at the
    // client area's lower-left corner.
    const QSize outer = window->frameGeometry().size();
    const QPointF expected(scale * outer.width() / 2.0,
                           scale * (window->height() - outer.height() / 2.0));
    const std::optional<QPointF> centre = BallCentre(shown);
    ASSERT_TRUE(centre.has_value());
    EXPECT_NEAR(centre->x(), expected.x(), 1.5);
    EXPECT_NEAR(centre->y(), expected.y(), 1.5);

    const QImage saved = Saved("scaled.png");
    ASSERT_EQ(saved.size(), window->size());
    const QPoint savedCentre = (expected / scale).toPoint();
    EXPECT_TRUE(
        Near(At(saved.convertToFormat(QImage::Format_RGB888), savedCentre.x(), savedCentre.y()),
             kWhite, 8));
    EXPECT_TRUE(Near(At(saved, saved.width() - 1, 0), kFill, 3));
}

namespace {

extern "C" char **environ;

std::vector<std::string> Environment()
{
    std::vector<std::string> entries;
    for (char **entry = environ; *entry != nullptr; ++entry)
        entries.emplace_back(*entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

// The library chooses its platform by the arguments of the application it
// makes: the host's environment, which its other threads read and its child
// processes inherit, stays as the host made it. The one exception is a
// QT_WIDGETS_RHI the host set, which Qt reads from the environment only and
// which would take the viewer's context away from it.
TEST_F(DesktopSession, TheHostsEnvironmentStaysAsTheHostMadeIt)
{
    std::vector<std::string> before = Environment();
    const bool rhiSet = std::getenv("QT_WIDGETS_RHI") != nullptr;
    before.erase(
        std::remove_if(before.begin(), before.end(),
                       [](const std::string &e) { return e.rfind("QT_WIDGETS_RHI=", 0) == 0; }),
        before.end());
    Open();
    ASSERT_NE(ViewerWindow(), nullptr);
    PumpFor(50);
    EXPECT_EQ(Environment(), before);
    if (rhiSet) {
        EXPECT_EQ(std::getenv("QT_WIDGETS_RHI"), nullptr);
    }
}

namespace {

// The X display the compositor's x11 backend runs on, which
// scripts/weston-session names in the compositor's runtime folder.
std::string CompositorsXDisplay()
{
    std::ifstream in(Expected("XDG_RUNTIME_DIR") + "/x11-display");
    std::string name;
    std::getline(in, name);
    return name;
}

// Input as a user gives it: XTest on the compositor's X display, which
// weston hands to its clients.
class XInput {
  public:
    XInput()
        : m_display(CompositorsXDisplay().empty() ? nullptr
                                                  : XOpenDisplay(CompositorsXDisplay().c_str()))
    {
    }
    ~XInput()
    {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    XInput(const XInput &) = delete;
    XInput &operator=(const XInput &) = delete;
    bool Usable()
    {
        int event = 0, error = 0, major = 0, minor = 0;
        return m_display != nullptr &&
               XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    // The bounding box, on the X screen, of the pixels of colour rgb.
    std::optional<QRect> Find(const Rgb &rgb)
    {
        const Window root = DefaultRootWindow(m_display);
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, root, &attributes);
        XImage *image = XGetImage(m_display, root, 0, 0, attributes.width, attributes.height,
                                  AllPlanes, ZPixmap);
        if (image == nullptr)
            return std::nullopt;
        const unsigned long wanted = (static_cast<unsigned long>(rgb[0]) << 16) |
                                     (static_cast<unsigned long>(rgb[1]) << 8) |
                                     static_cast<unsigned long>(rgb[2]);
        QRect box;
        for (int y = 0; y < attributes.height; ++y)
            for (int x = 0; x < attributes.width; ++x)
                if ((XGetPixel(image, x, y) & 0xFFFFFF) == wanted)
                    box |= QRect(x, y, 1, 1);
        XDestroyImage(image);
        if (box.isEmpty())
            return std::nullopt;
        return box;
    }
    void MoveTo(QPoint at)
    {
        XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
        XFlush(m_display);
    }
    void Button(unsigned button, bool press)
    {
        XTestFakeButtonEvent(m_display, button, press ? True : False, CurrentTime);
        XFlush(m_display);
    }
    void Key(KeySym symbol)
    {
        const KeyCode code = XKeysymToKeycode(m_display, symbol);
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
    }

  private:
    Display *m_display;
};

// Whether the pointer has reached a window.
class PointerSeen : public QObject {
  public:
    bool moved = false;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        moved |= event->type() == QEvent::MouseMove || event->type() == QEvent::Enter;
        return false;
    }
};

// A user's gesture, repeated until done() holds, a few times at most: a
// compositor busy mapping a new window or popup can miss the first.
bool Repeat(const std::function<void()> &gesture, const std::function<bool()> &done)
{
    for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
        gesture();
        PumpUntil(done, 3000);
    }
    return done();
}

QWidget *ModalTitled(const char *title)
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal != nullptr && modal->windowTitle() == QLatin1String(title) ? modal : nullptr;
}

} // namespace

// The context menu by a right click, its Setup > Camera by the keyboard,
// and the Camera Editor's first edit by typing, all through the compositor.
TEST_F(DesktopSession, TheMenuAndAnEditorTakeTheCompositorsInput)
{
    XInput input;
    if (!input.Usable())
        GTEST_SKIP() << "no X display with XTest under the compositor";
    QWindow *window = Open();
    ASSERT_NE(window, nullptr);
    const Rgb magenta{255, 0, 255};
    SetBackground(255, 0, 255);
    RefreshView();
    std::optional<QRect> client;
    ASSERT_TRUE(PumpUntil([&] { return (client = input.Find(magenta)).has_value(); }, 20000));

    // The compositor gives the pointer to the window it is over on its
    // motion; the press follows once the viewer has seen it arrive.
    // From outside the compositor's window (the X screen is larger), so
    // that it sees the pointer enter; the press once the viewer has seen
    // the pointer arrive.
    PointerSeen seen;
    window->installEventFilter(&seen);
    const auto menuOpen = [] {
        return qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr;
    };
    const bool opened = Repeat(
        [&] {
            input.MoveTo(QPoint(1270, 1010));
            PumpFor(50);
            seen.moved = false;
            input.MoveTo(client->center() + QPoint(5, 5));
            input.MoveTo(client->center());
            PumpUntil([&] { return seen.moved; }, 3000);
            input.Button(Button3, true);
            input.Button(Button3, false);
        },
        menuOpen);
    window->removeEventFilter(&seen);
    ASSERT_TRUE(opened) << "the right click did not open the menu";
    // A menu's rows where the compositor shows them: Qt places the popup
    // relative to the viewer, whose client area is where its colour is.
    const auto rowOnScreen = [&](QMenu *menu, const char *text) -> std::optional<QPoint> {
        for (QAction *action : menu->actions())
            if (action->text().remove(QLatin1Char('&')) == QLatin1String(text))
                return client->topLeft() + menu->geometry().topLeft() -
                       window->geometry().topLeft() + menu->actionGeometry(action).center();
        return std::nullopt;
    };
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const std::optional<QPoint> setup = rowOnScreen(menu, "Setup");
    ASSERT_TRUE(setup.has_value());
    QMenu *submenu = nullptr;
    const auto submenuOpen = [&] {
        submenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        return submenu != nullptr && submenu != menu && submenu->isVisible();
    };
    // A click on a menu's row (on Setup it opens the submenu at once, a
    // hover only after a delay), once the menu has seen the pointer arrive:
    // a click before the compositor shows the popup lands outside it and
    // dismisses it.
    const auto clickAt = [&input](QWidget *menu, QPoint at) {
        return [&input, menu, at] {
            PointerSeen seen;
            menu->installEventFilter(&seen);
            Repeat(
                [&] {
                    input.MoveTo(at + QPoint(-3, 0));
                    PumpFor(50);
                    input.MoveTo(at);
                },
                [&] { return seen.moved; });
            menu->removeEventFilter(&seen);
            if (!seen.moved)
                return;
            input.Button(Button1, true);
            input.Button(Button1, false);
        };
    };
    ASSERT_TRUE(Repeat(clickAt(menu, *setup), submenuOpen))
        << "Setup did not open its submenu; menu at " << menu->geometry().x() << ","
        << menu->geometry().y() << " viewer at " << window->geometry().x() << ","
        << window->geometry().y() << " client on screen " << client->x() << "," << client->y()
        << " Setup at " << setup->x() << "," << setup->y();
    PumpFor(100);
    const std::optional<QPoint> camera = rowOnScreen(submenu, "Camera");
    ASSERT_TRUE(camera.has_value());

    // The editor runs its own loop inside the menu's handler: it is driven
    // from there, by typing into its first edit and closing it with Escape.
    std::string typed;
    bool editorSeen = false;
    QTimer driver;
    int step = 0;
    std::string modalSeen;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != nullptr)
            modalSeen = QApplication::activeModalWidget()->windowTitle().toStdString();
        QWidget *editor = ModalTitled("Camera Editor");
        if (editor == nullptr)
            return;
        editorSeen = true;
        auto *edit = editor->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        if (edit == nullptr)
            return;
        if (step == 0 && edit->hasFocus()) {
            edit->selectAll();
            input.Key(XK_7);
            step = 1;
        } else if (step == 0) {
            edit->setFocus();
        } else if (step == 1 && edit->text() == QLatin1String("7")) {
            typed = "7";
            input.Key(XK_Escape);
            step = 2;
        }
    });
    driver.start(20);
    // Camera's click returns once the editor has closed again.
    const auto editorDone = [&] { return step == 2 && ModalTitled("Camera Editor") == nullptr; };
    Repeat(clickAt(submenu, *camera), [&] { return editorSeen; });
    EXPECT_TRUE(PumpUntil(editorDone, 20000))
        << "editor seen: " << editorSeen << ", step " << step << ", modal: " << modalSeen
        << ", Camera at " << camera->x() << "," << camera->y() << ", submenu at "
        << submenu->geometry().x() << "," << submenu->geometry().y() << " menu at "
        << menu->geometry().x() << "," << menu->geometry().y();
    driver.stop();
    EXPECT_EQ(typed, "7");
    EXPECT_TRUE(TakeErrors().empty());
}
