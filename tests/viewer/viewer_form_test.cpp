// The viewer form inside a window manager's frame, where the outer size and
// the client area differ: the form is 648 x 507 outside and centred by that
// size; Image Info, Copy and Save give the client size; the menu opens at
// the frame's corner plus the client point; the print keeps the outer
// proportions. Also the form's title, cursor and sizeable frame.
#include "support/qt/test_window_manager.h"
#include "viewer_fixture.h"

#include "platform/qt/printer.h"
#include "scene/scene_settings.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <GL/gl.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

using namespace viewertest;
using vorn::MenuId;

namespace {

// A reparenting window manager that reads a requested position the way
// ICCCM's window gravity says: with north-west gravity (what Qt asks for
// when it places a window by its frame) the frame's corner goes there, with
// static gravity the client's. Sizes are always the client's.
class GravityWindowManager : public TestWindowManager {
  public:
    explicit GravityWindowManager(const QMargins &frame) : m_frame(frame) {}

  private:
    void Handle(const XEvent &event) override
    {
        if (event.type == MapRequest)
            Frame(event.xmaprequest.window);
        else if (event.type == ConfigureRequest)
            Configure(event.xconfigurerequest);
    }

    bool FramePlaced(unsigned long client) const
    {
        XSizeHints hints{};
        long supplied = 0;
        if (XGetWMNormalHints(m_display, client, &hints, &supplied) == 0 ||
            (hints.flags & PWinGravity) == 0)
            return true; // ICCCM's default gravity is north-west
        return hints.win_gravity != StaticGravity;
    }

    // Places the frame of client for a requested position and client size.
    void Place(unsigned long client, unsigned long frame, int x, int y, int width, int height)
    {
        if (!FramePlaced(client)) {
            x -= m_frame.left();
            y -= m_frame.top();
        }
        XMoveResizeWindow(m_display, frame, x, y,
                          static_cast<unsigned>(width + m_frame.left() + m_frame.right()),
                          static_cast<unsigned>(height + m_frame.top() + m_frame.bottom()));
        XResizeWindow(m_display, client, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
        Report(client, x + m_frame.left(), y + m_frame.top(), width, height);
    }

    void Frame(unsigned long client)
    {
        XWindowAttributes asked;
        XGetWindowAttributes(m_display, client, &asked);
        const Window frame =
            XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(m_display, frame, SubstructureRedirectMask);
        XAddToSaveSet(m_display, client);
        XReparentWindow(m_display, client, frame, m_frame.left(), m_frame.top());
        m_frames[client] = frame;
        Place(client, frame, asked.x, asked.y, asked.width, asked.height);
        XMapWindow(m_display, client);
        XMapWindow(m_display, frame);
    }

    void Configure(const XConfigureRequestEvent &request)
    {
        const auto framed = m_frames.find(request.window);
        if (framed == m_frames.end()) {
            XWindowChanges changes{};
            changes.x = request.x;
            changes.y = request.y;
            changes.width = request.width;
            changes.height = request.height;
            XConfigureWindow(m_display, request.window,
                             static_cast<unsigned>(request.value_mask) &
                                 (CWX | CWY | CWWidth | CWHeight),
                             &changes);
            return;
        }
        // What the request leaves out stays as it is.
        const QRect client = Geometry(request.window);
        const bool framePlaced = FramePlaced(request.window);
        const auto field = [&](unsigned long bit, int asked, int now) {
            return (request.value_mask & bit) != 0 ? asked : now;
        };
        const int x = field(CWX, request.x, framePlaced ? client.x() - m_frame.left() : client.x());
        const int y = field(CWY, request.y, framePlaced ? client.y() - m_frame.top() : client.y());
        const int width = field(CWWidth, request.width, client.width());
        const int height = field(CWHeight, request.height, client.height());
        Place(request.window, framed->second, x, y, width, height);
    }

    QMargins m_frame;
    std::map<unsigned long, unsigned long> m_frames; // client window to its frame
};

// Left, top (caption and border), right, bottom.
const QMargins Frame(3, 22, 3, 4);
constexpr int OuterWidth = 648, OuterHeight = 507;
constexpr int ClientWidth = OuterWidth - 6, ClientHeight = OuterHeight - 26;

uint32_t U32(const QByteArray &b, int at)
{
    const auto *p = reinterpret_cast<const uchar *>(b.constData() + at);
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

// The back buffer's pixel at client point (x, y): the framebuffer is the
// client area, whatever the viewport.
Rgb ClientPixel(int x, int y)
{
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, ClientHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return {rgba[0], rgba[1], rgba[2]};
}

class FramedViewer : public ::testing::Test {
  protected:
    void SetUp() override
    {
        manager = std::make_unique<GravityWindowManager>(Frame);
        if (!manager->managing())
            GTEST_SKIP() << "another window manager runs on this display";
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        vorn::OpenViewer();
        form = vorn::CurrentViewerWindow();
        ASSERT_NE(form, nullptr);
        // Framed, fitted to its outer size, and painted at the client size.
        ASSERT_TRUE(PumpUntil([this] {
            return form->isExposed() && form->frameMargins() == Frame &&
                   form->width() == ClientWidth && form->height() == ClientHeight;
        })) << form->width()
            << "x" << form->height();
        vorn::SceneSettings.BackgroundColor[0] = 250;
        vorn::SceneSettings.BackgroundColor[1] = 0;
        vorn::SceneSettings.BackgroundColor[2] = 125;
        form->Invalidate();
        ASSERT_TRUE(PumpUntil([] { return Near(ClientPixel(5, 5), {255, 0, 128}); }));
    }

    void TearDown() override
    {
        if (vorn::SceneSettings.ViewerForm != nullptr)
            vorn::CloseViewer();
        PumpFor(20);
        manager.reset();
        PumpFor(20);
    }

    std::unique_ptr<GravityWindowManager> manager;
    vorn::TfrmVornOpenGL *form = nullptr;
    QTemporaryDir folder;
};

} // namespace

TEST(ViewerForm, IsASizeableTitledWindowWithACrossHairCursor)
{
    vorn::OpenViewer();
    vorn::TfrmVornOpenGL *form = vorn::CurrentViewerWindow();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
    EXPECT_EQ(form->title(), "VORN OpenGL Viewer");
    EXPECT_EQ(form->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(form->flags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_FALSE(form->flags() & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint));
    EXPECT_NE(form->minimumSize(), form->maximumSize()) << "the user can resize it";
    EXPECT_EQ(form->modality(), Qt::NonModal);
    EXPECT_EQ(form->transientParent(), nullptr);
    vorn::CloseViewer();
}

TEST_F(FramedViewer, IsCentredAtItsOuterSize)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint corner((screen.width() - OuterWidth) / 2, (screen.height() - OuterHeight) / 2);
    const QRect outer(corner, QSize(OuterWidth, OuterHeight));
    // As Qt believes, once the window manager's last word has arrived.
    EXPECT_TRUE(PumpUntil([&] { return form->frameGeometry() == outer; }))
        << form->frameGeometry().x() << "," << form->frameGeometry().y();
    // As the server has it. Qt reports a requested geometry before the
    // window manager, which runs in this process and is served by the same
    // loop, has carried it out; under load that takes a few dispatches.
    const QRect client(corner + QPoint(Frame.left(), Frame.top()),
                       QSize(ClientWidth, ClientHeight));
    EXPECT_TRUE(PumpUntil([&] { return manager->Geometry(form->winId()) == client; }));
    EXPECT_EQ(manager->Geometry(form->winId()), client);
    // And the projection, built by the resize that the window manager's
    // answer brings.
    GLint viewport[4] = {0, 0, 0, 0};
    PumpUntil(
        [&] {
            glGetIntegerv(GL_VIEWPORT, viewport);
            return viewport[2] == OuterWidth && viewport[3] == OuterHeight;
        },
        2000);
    EXPECT_EQ(viewport[2], OuterWidth);
    EXPECT_EQ(viewport[3], OuterHeight);
}

TEST_F(FramedViewer, TheMenuOpensAtTheFramesCornerPlusTheClientPoint)
{
    const QPoint corner = form->framePosition();
    QTest::mousePress(form, Qt::RightButton, {}, QPoint(40, 30));
    ASSERT_TRUE(PumpUntil([&] { return form->PopupMenu1->isVisible(); }));
    const QRect menu = form->PopupMenu1->geometry();
    // Up and left of the pointer by the frame and caption.
    EXPECT_EQ(menu.top(), corner.y() + 30);
    EXPECT_LE(std::abs(menu.left() + menu.width() / 2 - (corner.x() + 40)), 1) << menu.left();
    QTest::keyClick(form->PopupMenu1, Qt::Key_Escape);
    EXPECT_TRUE(PumpUntil([&] { return !form->PopupMenu1->isVisible(); }));
}

TEST_F(FramedViewer, ImageInfoCopyAndSaveGiveTheClientSize)
{
    QString info;
    {
        ModalScript script({[&](QWidget *box) {
            info = MessageText(box);
            ClickButton(box, "OK");
        }});
        form->Action(MenuId::ImageInfo1)->trigger();
    }
    const QStringList lines = info.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], QStringLiteral("Width: %1").arg(ClientWidth));
    EXPECT_EQ(lines[2], QStringLiteral("Height: %1").arg(ClientHeight));

    form->Action(MenuId::Copy1)->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(ClientWidth, ClientHeight));
    // The client area as displayed: its top-left and bottom-right corners.
    EXPECT_EQ(copied.pixel(0, 0), qRgb(255, 0, 128));
    EXPECT_EQ(copied.pixel(ClientWidth - 1, ClientHeight - 1), qRgb(255, 0, 128));

    const QString path = folder.filePath("framed.bmp");
    {
        ModalScript script({SaveAs(path)});
        form->Action(MenuId::Save1)->trigger();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bmp = file.readAll();
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(U32(bmp, 18), uint32_t(ClientWidth));
    EXPECT_EQ(U32(bmp, 22), uint32_t(ClientHeight));
}

// The printed picture is the client area's pixels stretched across the
// printable width to the outer frame's proportions: its vertical
// resolution on the page differs from its horizontal one by exactly the
// ratio of the two aspect ratios.
TEST_F(FramedViewer, ThePrintKeepsTheOuterProportions)
{
    QPrinter &printer = vorn::platform::Printer();
    const QString path = folder.filePath("framed.pdf");
    printer.setOutputFileName(path);
    {
        ModalScript script({[](QWidget *dialog) { ClickButton(dialog, "Print"); }});
        form->Action(MenuId::Print1)->trigger();
    }
    ASSERT_TRUE(QFile::exists(path));
    QProcess pdfimages;
    pdfimages.start("pdfimages", {"-list", path});
    ASSERT_TRUE(pdfimages.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n');
    std::vector<QStringList> images;
    for (const QString &line : lines.mid(2))
        if (line.split(' ', Qt::SkipEmptyParts).size() >= 14)
            images.push_back(line.split(' ', Qt::SkipEmptyParts));
    ASSERT_EQ(images.size(), 1u);
    const QStringList &f = images[0];
    EXPECT_EQ(f[3].toInt(), ClientWidth);
    EXPECT_EQ(f[4].toInt(), ClientHeight);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const double xPpi = ClientWidth * 72.0 / printable.width();
    const double heightPoints = printable.width() / OuterWidth * OuterHeight;
    const double yPpi = ClientHeight * 72.0 / heightPoints;
    // pdfimages rounds to whole pixels per inch; the client's own
    // proportions would be about 4 ppi off.
    EXPECT_NEAR(f[12].toInt(), xPpi, 0.5);
    EXPECT_NEAR(f[13].toInt(), yPpi, 0.5);
    EXPECT_GT(std::abs(xPpi - yPpi), 2.0);
}
