// The one catch of the library's Qt windows: a failure escaping a window's
// handler reaches the failure sink with its code and text, never Qt's
// event loop, and the window goes on taking events.
#include "platform/failure.h"
#include "platform/failure_sink.h"
#include "platform/qt/window_event.h"
#include "vornviewer.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> g_sunk;

void Record(int code, const std::string &text)
{
    g_sunk.emplace_back(code, text);
}

// A window that fails in its press handler as the library's would: a
// Failure on the left button, anything else on the right.
class FailingWindow : public QWidget {
  public:
    int presses = 0;

  protected:
    bool event(QEvent *event) override
    {
        return vorn::platform::RunWindowEvent([&] { return QWidget::event(event); });
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        if (event->button() == Qt::LeftButton)
            throw vorn::Failure(VORN_PLATFORM_ERROR, "The window could not be drawn");
        throw 7;
    }
};

TEST(WindowEvent, AFailureEscapingAHandlerReachesTheSinkAndTheWindowLivesOn)
{
    g_sunk.clear();
    const vorn::platform::FailureSink previous = vorn::platform::SetFailureSink(&Record);
    FailingWindow window;
    window.resize(100, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&window, Qt::RightButton, {}, QPoint(20, 20));
    vorn::platform::SetFailureSink(previous);

    EXPECT_EQ(window.presses, 2);
    EXPECT_EQ(g_sunk, (std::vector<std::pair<int, std::string>>{
                          {VORN_PLATFORM_ERROR, "The window could not be drawn"},
                          {VORN_PLATFORM_ERROR, "Unknown failure"}}));
}

TEST(WindowEvent, TheHandlersAnswerIsPassedOn)
{
    EXPECT_TRUE(vorn::platform::RunWindowEvent([] { return true; }));
    EXPECT_FALSE(vorn::platform::RunWindowEvent([] { return false; }));
}

} // namespace
