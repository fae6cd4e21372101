// The real toolbar window under Xvfb (no window manager, so the outer size
// is the window's own): its creation, its layout as it is resized, and the
// way every click reaches the action routine with the button's tag.
#include "framing_window_manager.h"
#include "min_width_window_manager.h"
#include "toolbar/qt/toolbar_window.h"
#include "toolbar/recorded_actions.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_buttons.h"

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vorn;

void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ", " << rect.y() << " " << rect.width() << " x " << rect.height();
}

namespace {

class ToolbarWindow : public ::testing::Test {
  protected:
    void SetUp() override
    {
        form = new TfrmAttrToolbar3();
        form->ShowModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    }
    void TearDown() override { delete form.data(); }

    std::vector<QPushButton *> ButtonsInComponentOrder() const
    {
        const auto found = form->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        return {found.begin(), found.end()};
    }

    // Resizes the way a drag of the frame does: through the window system.
    void UserResize(int width) { form->windowHandle()->resize(width, form->height()); }

    // Waits until the window has the outer size and keeps it.
    ::testing::AssertionResult SettlesAt(const QSize &outer)
    {
        const auto has = [&] { return form->frameGeometry().size() == outer; };
        if (QTest::qWaitFor(has)) {
            QTest::qWait(30);
            if (has())
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "outer size " << form->frameGeometry().width()
                                             << " x " << form->frameGeometry().height();
    }

    // Button i (component order) at 33-pixel steps, perRow to a row.
    void ExpectRows(int perRow)
    {
        const auto buttons = ButtonsInComponentOrder();
        ASSERT_EQ(buttons.size(), 10u);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(buttons[i]->pos(), QPoint(33 * (i % perRow), 33 * (i / perRow)))
                << buttons[i]->objectName().toStdString();
    }

    QPointer<TfrmAttrToolbar3> form;
};

} // namespace

TEST_F(ToolbarWindow, IsCreatedAsDesigned)
{
    EXPECT_EQ(form->objectName(), QStringLiteral("frmAttrToolbar3"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Nalvo Report Utilites"));
    EXPECT_EQ(form->windowType(), Qt::Tool);
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    const auto buttons = ButtonsInComponentOrder();
    ASSERT_EQ(buttons.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        QPushButton *button = buttons[i];
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->objectName(), QStringLiteral("BitBtn%1").arg(i + 1));
        EXPECT_EQ(button->property(TfrmAttrToolbar3::TagProperty).toInt(), i + 1);
        EXPECT_EQ(button->size(), QSize(33, 33));
        EXPECT_TRUE(button->text().isEmpty());
        EXPECT_TRUE(button->icon().isNull());
        EXPECT_TRUE(button->toolTip().isEmpty());
        // Tab order follows the component order.
        if (i + 1 < 10) {
            EXPECT_EQ(button->nextInFocusChain(), buttons[i + 1]);
        }
    }
}

TEST_F(ToolbarWindow, FirstLayoutIsOneRowOfTenButtons)
{
    EXPECT_TRUE(SettlesAt({338, 58}));
    ExpectRows(10);
}

TEST_F(ToolbarWindow, SettlesAtWholeButtonsWhenResized)
{
    struct Case {
        int userWidth;
        QSize outer;
        int perRow;
    };
    const Case cases[] = {
        {200, {206, 91}, 6},
        {200, {206, 91}, 6}, // the same drag again snaps again
        {50, {41, 355}, 1},
        {70, {74, 190}, 2},
        {100, {107, 157}, 3},
        {130, {140, 124}, 4},
        {160, {173, 91}, 5},
        {250, {239, 91}, 7},
        {300, {305, 91}, 9},
        {640, {668, 58}, 10},
        {1000, {668, 58}, 10},
        {340, {338, 58}, 10},
        {30, {41, 355}, 1}, // below the lower limit:
                            // 40 first, then 41
        {328, {338, 58}, 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.userWidth);
        UserResize(c.userWidth);
        EXPECT_TRUE(SettlesAt(c.outer));
        ExpectRows(c.perRow);
    }
}

// A width the window refuses: the layout keeps the width it really has.
TEST_F(ToolbarWindow, WorksWithTheWidthTheWindowReallyHas)
{
    // 320 asks for 10 x 33 + 8 = 338, which the window may not have; at
    // 320 only nine buttons fit in a row.
    form->setMaximumWidth(320);
    UserResize(320);
    EXPECT_TRUE(SettlesAt({320, 91}));
    ExpectRows(9);
}

TEST_F(ToolbarWindow, EveryClickReachesTheActionWithItsTag)
{
    test::ActionsRecorded actions;
    for (QPushButton *button : ButtonsInComponentOrder())
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(actions.tags(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The actions do nothing: the toolbar is as it was.
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(SettlesAt({338, 58}));
}

// A window manager that insists on a minimum width: the toolbar takes the
// width it gets, lays out for it, and does not keep asking for 41.
TEST_F(ToolbarWindow, TakesTheWidthAWindowManagerInsistsOn)
{
    ASSERT_TRUE(SettlesAt({338, 58}));
    MinWidthWindowManager manager(form->winId(), 60);
    if (!manager.managing())
        GTEST_SKIP() << "another window manager runs on this display";
    manager.Drag(60, form->height());
    EXPECT_TRUE(SettlesAt({60, 355}));
    ExpectRows(1);
    const int asked = manager.requestCount();
    EXPECT_GT(asked, 0);
    // Whatever the toolbar asks in answer to the last report has reached
    // the manager once the toolbar has settled.
    ASSERT_TRUE(manager.Settle(form->winId()));
    EXPECT_EQ(manager.requestCount(), asked) << "still asking for a width it was refused";
}

// A button's action that closes the toolbar must not pull the button out
// from under its own click.
TEST(ToolbarOne, ClosedFromInsideAButtonActionDiesWhenTheActionReturns)
{
    OpenToolbarOne();
    QPointer<TfrmAttrToolbar3> form = ToolbarOneWindow();
    ASSERT_FALSE(form.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    bool aliveAfterClose = false;
    test::ActionsRecorded actions;
    actions.Then([&](int16_t) {
        CloseToolbarOne();
        aliveAfterClose = !form.isNull();
    });
    QTest::mouseClick(form->BitBtn3, Qt::LeftButton);
    EXPECT_TRUE(aliveAfterClose);
    EXPECT_EQ(ToolbarOneForm, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
}

// Window managers that frame the toolbar: the layout that fits the window
// to its frame must leave the frame's corner where the toolbar was shown,
// whether the client area moved, stayed, or was reported elsewhere for a
// moment. Where the server really has the window is what counts.
class ToolbarFramed : public testing::TestWithParam<FramingWindowManager::Placement> {};

TEST_P(ToolbarFramed, StaysWhereItWasShownAndFitsTheFrame)
{
    const QMargins frame(1, 20, 1, 5);
    FramingWindowManager manager(frame, GetParam());
    if (!manager.managing())
        GTEST_SKIP() << "another window manager runs on this display";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred((screen.width() - 338) / 2, (screen.height() - 58) / 2);
    // The client area of the settled 338 x 58 outer size, its frame's
    // corner where the toolbar was shown.
    const auto client = [&](const QPoint &corner) {
        return QRect(corner + QPoint(frame.left(), frame.top()), QSize(336, 33));
    };

    {
        SCOPED_TRACE("modeless, centred");
        auto form = std::make_unique<TfrmAttrToolbar3>();
        form->ShowModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        // Looked at well after the framing.
        QTest::qWait(200);
        EXPECT_EQ(manager.Geometry(form->winId()), client(centred));
    }
    {
        SCOPED_TRACE("modal, top left");
        TfrmAttrToolbar3 form;
        QRect seen;
        int ticks = 0;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (form.windowHandle() == nullptr || !form.windowHandle()->isExposed())
                return;
            // Looked at well after the framing, then closed as the user does.
            if (++ticks < 10)
                return;
            seen = manager.Geometry(form.winId());
            look.stop();
            form.close();
        });
        look.start(20);
        QTimer::singleShot(20000, &form, [&] { form.close(); });
        form.ShowModal();
        EXPECT_EQ(seen, client(QPoint(0, 0)));
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, ToolbarFramed,
                         testing::Values(FramingWindowManager::Placement::FrameWhereAsked,
                                         FramingWindowManager::Placement::ClientStays),
                         [](const testing::TestParamInfo<FramingWindowManager::Placement> &info) {
                             return info.param == FramingWindowManager::Placement::ClientStays
                                        ? "ClientStays"
                                        : "FrameWhereAsked";
                         });
