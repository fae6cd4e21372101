// The toolbar exports seen from a host: opening, closing by the library and
// by the user, and the modal instance. The toolbars are found as the Qt
// application's top-level widgets; Qt is shared, so this is the library's
// own application.
#include "host_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace hosttest;

namespace {

std::vector<QWidget *> OpenToolbars()
{
    std::vector<QWidget *> found;
    if (QApplication::instance() == nullptr)
        return found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("frmAttrToolbar3") && widget->isVisible())
            found.push_back(widget);
    return found;
}

// Opens a toolbar with VornToolbarOne and returns the new window.
QPointer<QWidget> OpenToolbarOne()
{
    const std::vector<QWidget *> before = OpenToolbars();
    VornToolbarOne(0);
    for (QWidget *widget : OpenToolbars())
        if (std::find(before.begin(), before.end(), widget) == before.end())
            return widget;
    return nullptr;
}

bool ReportsNothingOpen()
{
    const std::vector<Error> errors = TakeErrors();
    return errors.size() == 1 && errors[0].code == VORN_NOTHING_OPEN;
}

// Closes as the close box does, through the window system's close request.
void UserClose(QWidget *toolbar)
{
    toolbar->windowHandle()->close();
}

class ToolbarExports : public ::testing::Test {
  protected:
    void SetUp() override { TakeErrors(); }
    void TearDown() override
    {
        for (QWidget *toolbar : OpenToolbars())
            UserClose(toolbar);
        PumpFor(20);
        TakeErrors();
    }
};

} // namespace

TEST_F(ToolbarExports, OpensCentredOnThePrimaryScreenAtItsSettledSize)
{
    QPointer<QWidget> toolbar = OpenToolbarOne();
    ASSERT_FALSE(toolbar.isNull());
    EXPECT_TRUE(TakeErrors().empty());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect centred((screen.width() - 338) / 2, (screen.height() - 58) / 2, 338, 58);
    PumpUntil([&] { return toolbar->frameGeometry() == centred; });
    EXPECT_EQ(toolbar->windowTitle(), QStringLiteral("Nalvo Report Utilites"));
    EXPECT_EQ(toolbar->frameGeometry(), centred);
}

TEST_F(ToolbarExports, CloseClosesTheLastOpenedAndLeavesEarlierOnes)
{
    QPointer<QWidget> first = OpenToolbarOne();
    QPointer<QWidget> second = OpenToolbarOne();
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);

    VornCloseToolbarOne();
    EXPECT_TRUE(TakeErrors().empty());
    // Destroyed at once, without the message loop.
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(first.isNull());
    PumpFor(20);
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());

    VornCloseToolbarOne();
    EXPECT_TRUE(ReportsNothingOpen());
    EXPECT_FALSE(first.isNull());
}

TEST_F(ToolbarExports, AUserCloseDestroysItThroughTheMessageLoop)
{
    QPointer<QWidget> toolbar = OpenToolbarOne();
    ASSERT_FALSE(toolbar.isNull());
    PumpFor(20);
    UserClose(toolbar);
    // Not inside the close: the destruction is queued.
    ASSERT_FALSE(toolbar.isNull());
    EXPECT_FALSE(toolbar->isVisible());
    // A closed toolbar is no longer there to close, even before it dies.
    VornCloseToolbarOne();
    EXPECT_TRUE(ReportsNothingOpen());
    EXPECT_FALSE(toolbar.isNull());

    EXPECT_TRUE(PumpUntil([&] { return toolbar.isNull(); }));
    VornCloseToolbarOne();
    EXPECT_TRUE(ReportsNothingOpen());
}

TEST_F(ToolbarExports, DialogIsModalAtTheTopLeftAndLeavesTheModelessToolbarAlone)
{
    QPointer<QWidget> modeless = OpenToolbarOne();
    ASSERT_FALSE(modeless.isNull());
    PumpFor(20);

    QPointer<QWidget> modal;
    QRect modalFrame;
    bool modelessVisibleMeanwhile = false;
    bool closedByUs = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *active = QApplication::activeModalWidget();
        if (active == nullptr || active->objectName() != QLatin1String("frmAttrToolbar3") ||
            !active->windowHandle()->isExposed())
            return;
        poll.stop();
        modal = active;
        modalFrame = active->frameGeometry();
        modelessVisibleMeanwhile = !modeless.isNull() && modeless->isVisible();
        closedByUs = true;
        UserClose(active);
    });
    poll.start();
    // Should the dialog never show, its loop still ends instead of hanging.
    QTimer::singleShot(20000, [&] {
        if (!closedByUs)
            QCoreApplication::exit(1);
    });

    VornDialog();
    poll.stop();
    ASSERT_TRUE(closedByUs) << "the modal toolbar never showed";
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_NE(modal, modeless);
    EXPECT_EQ(modalFrame, QRect(0, 0, 338, 58));
    EXPECT_TRUE(modelessVisibleMeanwhile);
    // Destroyed before the call returned.
    EXPECT_TRUE(modal.isNull());

    // The modeless toolbar is still the one VornCloseToolbarOne closes.
    ASSERT_FALSE(modeless.isNull());
    VornCloseToolbarOne();
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(modeless.isNull());
}
