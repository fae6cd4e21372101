// The shared toolbar form over a stand-in window, for what no real window
// can be made to do: a show that fails, and destructions asked for from
// handlers nested in handlers. Each window must go exactly once, after the
// outermost handler of it returns, and a failure must leave no window and
// no ToolbarOneForm behind. (The layout, the clicks and the closes by the
// user and by the exports run through the real Qt and Win32 windows in the
// window and export tests.)
#include "platform/event_handler.h"
#include "platform/failure.h"
#include "platform/message_loop.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_form.h"
#include "toolbar/toolbar_surface.h"
#include "vornviewer.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vorn {

// A window that only records: its size never changes, and its destruction
// deletes it, as the real ones do.
class TfrmAttrToolbar3 : public ToolbarFormCore {
  public:
    TfrmAttrToolbar3() : ToolbarFormCore(*this) {}
    bool failShow = false;
    std::function<void()> duringModal; // what the user does while it is modal
};

} // namespace vorn

using namespace vorn;

namespace {

struct Record {
    std::set<TfrmAttrToolbar3 *> alive;
    std::vector<std::string> events;     // destructions, by kind
    std::vector<std::string> errorBoxes; // what the error box showed
    bool failNextShow = false;
    std::function<void()> duringNextModal;
};

Record &Log()
{
    static Record record;
    return record;
}

void Destroy(TfrmAttrToolbar3 &window, const char *how)
{
    // Looked up before the window is touched: a second destruction is a
    // fault of its own, not a crash.
    if (Log().alive.erase(&window) == 0) {
        Log().events.push_back(std::string(how) + " of a window already gone");
        return;
    }
    Log().events.push_back(how);
    delete &window;
}

} // namespace

namespace vorn {

ToolbarSize ToolbarSurface::OuterSize(const TfrmAttrToolbar3 &)
{
    return {338, 58};
}
void ToolbarSurface::SetOuterWidth(TfrmAttrToolbar3 &, int) {}
void ToolbarSurface::SetOuterHeight(TfrmAttrToolbar3 &, int) {}
void ToolbarSurface::MoveButton(TfrmAttrToolbar3 &, std::size_t, int, int) {}
void ToolbarSurface::SetCaption(TfrmAttrToolbar3 &, const char *) {}
void ToolbarSurface::SetButtonFace(TfrmAttrToolbar3 &, std::size_t, int16_t, const char *,
                                   const char *)
{
}
ToolbarRect ToolbarSurface::PrimaryScreen()
{
    return {0, 0, 1024, 768};
}
void ToolbarSurface::ShowAt(TfrmAttrToolbar3 &window, int, int)
{
    if (window.failShow)
        throw Failure(VORN_PLATFORM_ERROR, "no show");
}
void ToolbarSurface::ShowModalAt(TfrmAttrToolbar3 &window, int, int)
{
    if (window.failShow)
        throw Failure(VORN_PLATFORM_ERROR, "no show");
    if (window.duringModal)
        window.duringModal();
}
void ToolbarSurface::CloseDecided(TfrmAttrToolbar3 &) {}
void ToolbarSurface::Hide(TfrmAttrToolbar3 &) {}
void ToolbarSurface::ReleaseThroughLoop(TfrmAttrToolbar3 &) {}
void ToolbarSurface::DestroyNow(TfrmAttrToolbar3 &window)
{
    Destroy(window, "destroyed at once");
}
void ToolbarSurface::DestroyAfterEvent(TfrmAttrToolbar3 &window)
{
    Destroy(window, "destroyed after the event");
}
ToolbarFormCore &ToolbarSurface::NewWindow()
{
    auto *window = new TfrmAttrToolbar3();
    window->failShow = std::exchange(Log().failNextShow, false);
    window->duringModal = std::exchange(Log().duringNextModal, {});
    Log().alive.insert(window);
    return *window;
}
// A user can close the stand-in.
bool platform::NoUserCanClose()
{
    return false;
}

// The error box's road, as the stand-in's record.
void platform::RunEventHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        Log().errorBoxes.push_back(error.what());
    }
}

} // namespace vorn

namespace {

class ToolbarFormTest : public ::testing::Test {
  protected:
    void TearDown() override
    {
        while (ToolbarOneForm != nullptr)
            CloseToolbarOne();
        // Whatever a case left open is closed as the user does.
        const std::set<TfrmAttrToolbar3 *> left = Log().alive;
        for (TfrmAttrToolbar3 *window : left) {
            ToolbarFormCore &form = *window;
            form.Close();
            form.DestroyAfterClose();
        }
        EXPECT_TRUE(Log().alive.empty());
        Log() = Record{};
    }

    static std::vector<std::string> TakeEvents() { return std::exchange(Log().events, {}); }
};

const std::vector<std::string> kAtOnce{"destroyed at once"};
const std::vector<std::string> kAfterEvent{"destroyed after the event"};

} // namespace

TEST_F(ToolbarFormTest, AShowThatFailsLeavesNoWindowAndTheFailurePassesOn)
{
    OpenToolbarOne();
    ToolbarFormCore *shown = ToolbarOneForm;
    ASSERT_NE(shown, nullptr);

    struct Case {
        const char *name;
        void (*call)();
    };
    const Case cases[] = {
        {"VornToolbarOne", [] { OpenToolbarOne(); }},
        {"VornDialog", [] { RunToolbarDialog(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Log().failNextShow = true;
        try {
            c.call();
            ADD_FAILURE() << "the failure did not pass on";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.code(), VORN_PLATFORM_ERROR);
        }
        EXPECT_EQ(TakeEvents(), kAtOnce);
        // The toolbar open before is still the one VornCloseToolbarOne closes.
        EXPECT_EQ(ToolbarOneForm, shown);
        EXPECT_EQ(Log().alive.size(), 1u);
    }
}

// Destructions asked for from inside handlers, one or two deep (a handler
// whose error box runs a loop that dispatches another): the window goes
// once, when the outermost handler returns, never inside it.
TEST_F(ToolbarFormTest, ADestructionFromInsideHandlersWaitsForTheOutermost)
{
    struct Case {
        const char *name;
        int depth;
        void (*destroy)(ToolbarFormCore &form);
    };
    const Case cases[] = {
        {"VornCloseToolbarOne", 1, [](ToolbarFormCore &) { CloseToolbarOne(); }},
        {"VornCloseToolbarOne, two deep", 2, [](ToolbarFormCore &) { CloseToolbarOne(); }},
        {"a user's close, then its release", 1,
         [](ToolbarFormCore &form) {
             form.Close();
             form.DestroyAfterClose();
         }},
        {"a user's close, then VornCloseToolbarOne", 2,
         [](ToolbarFormCore &form) {
             form.Close();
             EXPECT_THROW(CloseToolbarOne(), Failure);
             form.DestroyAfterClose();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        OpenToolbarOne();
        ToolbarFormCore &form = *ToolbarOneForm;
        std::vector<std::string> inside;
        std::function<void(int)> run = [&](int depth) {
            form.RunHandler([&] {
                if (depth > 1)
                    run(depth - 1);
                else
                    c.destroy(form);
                inside = Log().events;
            });
        };
        run(c.depth);
        EXPECT_TRUE(inside.empty()) << "destroyed inside a handler";
        EXPECT_EQ(TakeEvents(), kAfterEvent);
        EXPECT_EQ(ToolbarOneForm, nullptr);
        EXPECT_TRUE(Log().alive.empty());
    }
}

// A handler that fails is shown in the error box; the form counts it as
// returned, so a later close destroys the window at once.
TEST_F(ToolbarFormTest, AFailedHandlerLeavesTheFormOutsideAnyHandler)
{
    OpenToolbarOne();
    ToolbarOneForm->RunHandler([] { throw std::runtime_error("failed"); });
    EXPECT_EQ(Log().errorBoxes, std::vector<std::string>{"failed"});
    CloseToolbarOne();
    EXPECT_EQ(TakeEvents(), kAtOnce);
    EXPECT_TRUE(Log().alive.empty());
}

// The user closes the modal toolbar; VornDialog then destroys it, once,
// after its loop, and it never was the toolbar VornCloseToolbarOne closes.
TEST_F(ToolbarFormTest, TheDialogIsDestroyedOnceAfterTheUserClosesIt)
{
    bool modalWasToolbarOne = true;
    Log().duringNextModal = [&] {
        ToolbarFormCore &form = *(*Log().alive.begin());
        modalWasToolbarOne = ToolbarOneForm == &form;
        form.Close();
        EXPECT_TRUE(form.Closed());
        EXPECT_TRUE(Log().events.empty());
    };
    RunToolbarDialog();
    EXPECT_FALSE(modalWasToolbarOne);
    EXPECT_EQ(TakeEvents(), kAtOnce);
    EXPECT_TRUE(Log().alive.empty());
}
