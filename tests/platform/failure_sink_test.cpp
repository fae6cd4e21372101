// The one sink of failures caught inside the library's windows, as both
// front ends use it: each kind of failure arrives with its public code and
// its text, and nothing leaves the catch, not even a sink's own failure.
#include "platform/failure.h"
#include "platform/failure_sink.h"
#include "vornviewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorn::platform::HandCaughtFailureToSink;
using vorn::platform::SetFailureSink;

struct Seen {
    int code;
    std::string text;
    bool operator==(const Seen &other) const { return code == other.code && text == other.text; }
};

std::vector<Seen> g_seen;

void Record(int code, const std::string &text)
{
    g_seen.push_back({code, text});
}

void Throw(int, const std::string &)
{
    throw std::runtime_error("the sink failed");
}

std::string Caught(const std::function<void()> &raise)
{
    try {
        raise();
    } catch (...) {
        return HandCaughtFailureToSink();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

class FailureSink : public ::testing::Test {
  protected:
    void SetUp() override
    {
        g_seen.clear();
        m_previous = SetFailureSink(&Record);
    }
    void TearDown() override { SetFailureSink(m_previous); }

  private:
    vorn::platform::FailureSink m_previous = nullptr;
};

TEST_F(FailureSink, EachFailureArrivesWithItsCodeAndText)
{
    struct Case {
        std::function<void()> raise;
        Seen expected;
    } cases[] = {
        {[] { throw vorn::Failure(VORN_FILE_ERROR, "Cannot create file \"x.bmp\". Disk full"); },
         {VORN_FILE_ERROR, "Cannot create file \"x.bmp\". Disk full"}},
        {[] { throw vorn::Failure(VORN_NOTHING_OPEN, ""); }, {VORN_NOTHING_OPEN, ""}},
        {[] { throw std::invalid_argument("'a' is not a valid integer value"); },
         {VORN_PLATFORM_ERROR, "'a' is not a valid integer value"}},
        {[] { throw 42; }, {VORN_PLATFORM_ERROR, "Unknown failure"}},
    };
    std::vector<Seen> expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected.text);
        EXPECT_EQ(Caught(c.raise), c.expected.text);
        expected.push_back(c.expected);
    }
    EXPECT_EQ(g_seen, expected);
}

TEST_F(FailureSink, NothingLeavesTheCatchWithASinkThatFailsOrWithNone)
{
    for (vorn::platform::FailureSink sink :
         {&Throw, static_cast<vorn::platform::FailureSink>(nullptr)}) {
        SetFailureSink(sink);
        EXPECT_NO_THROW(Caught([] { throw vorn::Failure(VORN_PLATFORM_ERROR, "lost"); }));
    }
    // Without a sink the text still comes back, for the box to show.
    EXPECT_EQ(Caught([] { throw std::runtime_error("shown only"); }), "shown only");
    EXPECT_TRUE(g_seen.empty());
    EXPECT_EQ(SetFailureSink(&Record), nullptr);
}

} // namespace
