// The shared viewer form's rules about closing, painting, clicks and the
// menu, against a fake window and surface that record what the form asked of
// them: the same rules the Qt and Win32 windows run, without GL.
#include "viewer/viewer_form.h"

#include "platform/event_handler.h"
#include "platform/failure.h"
#include "scene/scene_settings.h"
#include "viewer/picture_output.h"
#include "viewer/viewer_menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace vorn;

// The test's own window: this target defines TfrmVornOpenGL and the surface
// in place of a front end's (whose objects it therefore never links), and
// records what the form asked of it.
namespace vorn {

// Runs the form's shared rules without GL or a window system. A call on this window goes through
// ViewerFormCore to the ViewerSurface functions defined below, which note it in a list or counter
// of the window for the test to read. Destruction is noted too and not carried out, so a form can
// still be examined after it was "destroyed". SceneSettings, g_errorBoxes and CurrentFakeWindow
// are global and outlive a single test, so tests that depend on them set or clear them.
class TfrmVornOpenGL final : public ViewerFormCore {
  public:
    // The base gets a reference to an object still being built: members such as calls do not exist
    // until its constructor has returned. The flag belongs to the test and must outlive the
    // window.
    explicit TfrmVornOpenGL(bool *destroyed) : ViewerFormCore(*this), m_destroyed(destroyed) {}

    using ViewerFormCore::ButtonPressed;
    using ViewerFormCore::ButtonReleased;
    using ViewerFormCore::CloseNowOrHoldBack;
    using ViewerFormCore::MousePressed;

    void PrinterSetup1Click() override { calls.push_back("PrinterSetup1Click"); }

    // Only sets the flag and keeps the name of the caller. The forms are local variables of the
    // tests, so deleting one here would destroy it twice.
    void Destroy(const char *how)
    {
        *m_destroyed = true;
        destroyedBy = how;
    }

    // Asked of a const window too, such as the client's size.
    mutable std::vector<std::string> calls;
    // The texts ShowText was given, in order; About and Help are recognised by them.
    std::vector<std::string> texts;
    int paintsPosted = 0;
    // Times the form told the surface its close was decided.
    int closesDecided = 0;
    // Stands for the check mark of the Lights item, which starts out set.
    bool lights = true;
    // Makes ShowPopupMenu throw, to play a menu that cannot be opened.
    bool popupFails = false;
    std::string destroyedBy; // the surface function that destroyed the window
    // The Save dialog: what it was asked with, and the name it answers
    // (none: cancelled).
    std::vector<std::string> proposedNames;
    // Replaced at each Save dialog, so it holds the filters of the last one, while proposedNames
    // grows by one each time.
    std::vector<SaveFilter> saveFilters;
    std::string saveAnswer;
    // The files written, by name.
    std::vector<std::pair<std::string, std::vector<uint8_t>>> written;

  private:
    bool *m_destroyed;
};

// There is no context here to make current, and the form is told so.
bool ViewerSurface::MakeContextCurrent(TfrmVornOpenGL &)
{
    return false;
}
SavedContext ViewerSurface::SaveContext(const TfrmVornOpenGL &)
{
    return {};
}
void ViewerSurface::RestoreContext(TfrmVornOpenGL &, const SavedContext &) {}
SurfaceSize ViewerSurface::OuterSize(const TfrmVornOpenGL &)
{
    // The outer size is 8 wider and 27 higher than the client area below, as for a window with a
    // frame.
    return {648, 507};
}
SurfaceSize ViewerSurface::ViewportSize(const TfrmVornOpenGL &)
{
    return {648, 507};
}
SurfaceSize ViewerSurface::ClientSize(const TfrmVornOpenGL &)
{
    return {640, 480};
}
void ViewerSurface::ShowFrame(TfrmVornOpenGL &window)
{
    window.calls.push_back("ShowFrame");
}
void ViewerSurface::PostPaint(TfrmVornOpenGL &window)
{
    // Only counts the request. No paint follows, so the count is the number of times the form
    // asked.
    ++window.paintsPosted;
}
void ViewerSurface::ProcessPendingMessages(TfrmVornOpenGL &) {}
void ViewerSurface::ShowPopupMenu(TfrmVornOpenGL &window, int x, int y)
{
    // Throws before anything is noted, so a failed menu leaves no entry in calls.
    if (window.popupFails)
        throw Failure(VORN_PLATFORM_ERROR, "no menu");
    window.calls.push_back("ShowPopupMenu " + std::to_string(x) + "," + std::to_string(y));
}
void ViewerSurface::ShowText(TfrmVornOpenGL &window, const std::string &text)
{
    window.texts.push_back(text);
}
bool ViewerSurface::LightsChecked(const TfrmVornOpenGL &window)
{
    return window.lights;
}
void ViewerSurface::SetLightsChecked(TfrmVornOpenGL &window, bool checked)
{
    window.lights = checked;
}
void ViewerSurface::CloseDecided(TfrmVornOpenGL &window)
{
    ++window.closesDecided;
}
void ViewerSurface::DestroyNow(TfrmVornOpenGL &window)
{
    window.Destroy("DestroyNow");
}
void ViewerSurface::DestroyHeldBack(TfrmVornOpenGL &window)
{
    window.Destroy("DestroyHeldBack");
}

// The error box of the default exception handler, recorded in place of the
// front end's.
std::vector<std::string> g_errorBoxes;

void platform::ShowErrorBox(const std::string &message)
{
    g_errorBoxes.push_back(message);
}

namespace {
// The window whose Save writes, for WritePictureFile, which is given none.
TfrmVornOpenGL *CurrentFakeWindow = nullptr;

// One red pixel.
class FakePicture final : public CapturedPicture {
  public:
    // The same red pixel in two forms: three colour bytes without a palette here, and below the
    // index 0 into a palette of one entry.
    platform::Picture Rgb() const override { return {1, 1, {255, 0, 0}, {}}; }
    platform::Picture Indexed() const override { return {1, 1, {0}, {0xff0000}}; }
};
} // namespace

std::unique_ptr<CapturedPicture> ViewerSurface::CaptureClientArea(TfrmVornOpenGL &window,
                                                                  bool frameDrawn)
{
    // The flag becomes part of the entry, so a test that expects the plain name also checks that
    // the flag was false.
    window.calls.push_back(frameDrawn ? "CaptureClientArea drawn" : "CaptureClientArea");
    return std::make_unique<FakePicture>();
}
bool ViewerSurface::AskSaveName(TfrmVornOpenGL &window, const std::vector<SaveFilter> &filters,
                                std::string &name)
{
    window.calls.push_back("AskSaveName");
    // The name comes in as the proposal and goes out as the answer, so it is noted before it is
    // overwritten.
    window.proposedNames.push_back(name);
    window.saveFilters = filters;
    // An empty answer plays the cancelled dialog: the name stays as it was and the form is told
    // false.
    if (window.saveAnswer.empty())
        return false;
    name = window.saveAnswer;
    return true;
}
int ViewerSurface::DisplayDepth(const TfrmVornOpenGL &)
{
    return 24;
}
void ViewerSurface::WritePictureFile(const std::string &utf8Name, const std::vector<uint8_t> &bytes)
{
    // A test whose Save is answered with a name must set CurrentFakeWindow first, as it is used
    // here without a check.
    CurrentFakeWindow->written.emplace_back(utf8Name, bytes);
}
void ViewerSurface::CopyToClipboard(TfrmVornOpenGL &window, const CapturedPicture &)
{
    window.calls.push_back("CopyToClipboard");
}
void ViewerSurface::PrintPicture(TfrmVornOpenGL &window, const CapturedPicture &)
{
    window.calls.push_back("PrintPicture");
}
SurfaceSize ViewerSurface::LogicalClientSize(const TfrmVornOpenGL &window)
{
    // The window is const here, which is why calls is mutable. Image Info is recognised by this
    // entry.
    window.calls.push_back("LogicalClientSize");
    return {640, 480};
}

} // namespace vorn

namespace {

using FakeForm = TfrmVornOpenGL;

// Clears the global pointers to a test's form when the test ends, also when an assertion returns
// early. Declared before the form, it is destroyed after it.
struct SettingsReset {
    ~SettingsReset()
    {
        SceneSettings.ViewerForm = nullptr;
        SceneSettings.ViewerWindowHandle = nullptr;
    }
};

TEST(ViewerFormCore, CloseAndDestroyWaitsForTheOutermostHandler)
{
    SettingsReset reset;
    bool destroyed = false;
    FakeForm form(&destroyed);
    // Both globals are set by hand, so that the test can see CloseAndDestroy clear them.
    SceneSettings.ViewerForm = &form;
    SceneSettings.ViewerWindowHandle = &form;
    {
        // Two nested scopes play a handler that runs inside another one.
        ViewerFormCore::HandlerScope outer(form);
        {
            ViewerFormCore::HandlerScope inner(form);
            // The viewer is withdrawn from the globals and marked as closing at once; only the
            // destruction waits.
            form.CloseAndDestroy();
            EXPECT_EQ(SceneSettings.ViewerForm, nullptr) << "no export reaches a closing viewer";
            EXPECT_EQ(SceneSettings.ViewerWindowHandle, nullptr);
            EXPECT_TRUE(form.closing());
        }
        EXPECT_FALSE(destroyed) << "an outer handler still runs";
        EXPECT_GE(form.closesDecided, 1) << "loops entered from the handler stop waiting for it";
    }
    // The end of the outer scope, and not of the inner one, carried it out.
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(form.destroyedBy, "DestroyHeldBack");
}

TEST(ViewerFormCore, CloseAndDestroyOutsideAHandlerDestroysAtOnce)
{
    SettingsReset reset;
    bool destroyed = false;
    FakeForm form(&destroyed);
    // With no handler scope open there is nothing to wait for, so the window is destroyed within
    // the call, by the other surface function.
    form.CloseAndDestroy();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(form.destroyedBy, "DestroyNow");
}

TEST(ViewerFormCore, AUserCloseDuringAHandlerIsHeldBackAndMarkedClosingWhenAsked)
{
    for (bool markClosing : {false, true}) {
        bool destroyed = false;
        FakeForm form(&destroyed);
        {
            ViewerFormCore::HandlerScope scope(form);
            // False means held back: the caller must not go on with the close, as the end of the
            // scope will do it.
            EXPECT_FALSE(form.CloseNowOrHoldBack(markClosing));
            EXPECT_EQ(form.closing(), markClosing);
            EXPECT_GE(form.closesDecided, 1) << "held back, yet decided";
        }
        // The window goes in both rounds; the argument decides only whether the form counts as
        // closing in the meantime.
        EXPECT_TRUE(destroyed) << markClosing;
        EXPECT_EQ(form.destroyedBy, "DestroyHeldBack");
        bool idleDestroyed = false;
        FakeForm idle(&idleDestroyed);
        // Unlike CloseAndDestroy, this destroys nothing when idle. True hands the close back to
        // the caller.
        EXPECT_TRUE(idle.CloseNowOrHoldBack(markClosing)) << "no handler runs: the close goes on";
        EXPECT_FALSE(idleDestroyed) << "the caller carries it out";
    }
}

TEST(ViewerFormCore, AClosingFormAsksForNoPaint)
{
    SettingsReset reset;
    bool destroyed = false;
    FakeForm form(&destroyed);
    form.Invalidate();
    EXPECT_EQ(form.paintsPosted, 1);
    // With no close and no paint held back, this must not ask for one: the count stays at the 1
    // from Invalidate.
    form.ListClosed();
    EXPECT_EQ(form.paintsPosted, 1) << "nothing was held back";
    {
        // The open scope holds the destruction back, so the calls below meet a form that is
        // closing but not yet destroyed.
        ViewerFormCore::HandlerScope scope(form);
        form.CloseAndDestroy();
        // Three ways to ask for a paint, by a direct call, the menu command and a resize, all of
        // which must be ignored by now.
        form.Invalidate();
        form.Redraw1Click();
        form.FormResize();
    }
    EXPECT_EQ(form.paintsPosted, 1);
}

TEST(ViewerFormCore, OnlyALeftPressAndReleaseIsAClick)
{
    SettingsReset reset;
    const struct {
        FormButton press, release;
        bool click;
    } cases[] = {
        {FormButton::Left, FormButton::Left, true},
        {FormButton::Right, FormButton::Left, false},
        {FormButton::Left, FormButton::Right, false},
        {FormButton::Middle, FormButton::Middle, false},
    };
    for (const auto &c : cases) {
        bool destroyed = false;
        FakeForm form(&destroyed);
        // A click makes the form the current viewer by storing it in this handle, so the handle is
        // cleared first and read afterwards.
        SceneSettings.ViewerWindowHandle = nullptr;
        form.ButtonPressed(c.press);
        form.ButtonReleased(c.release);
        // Checks both directions: the handle is set for a click and stays null otherwise.
        EXPECT_EQ(SceneSettings.ViewerWindowHandle == &form, c.click);
        // A release without a press of its own is no click.
        SceneSettings.ViewerWindowHandle = nullptr;
        // The first release has used up the press, so even a left release must not count after a
        // left press and release.
        form.ButtonReleased(FormButton::Left);
        EXPECT_EQ(SceneSettings.ViewerWindowHandle, nullptr);
    }
}

TEST(ViewerFormCore, OnlyTheRightButtonOpensTheMenuAtThePress)
{
    bool destroyed = false;
    FakeForm form(&destroyed);
    form.FormMouseDown(FormButton::Left, 1, 2);
    form.FormMouseDown(FormButton::Middle, 3, 4);
    form.FormMouseDown(FormButton::Right, 30, 40);
    // The whole list is compared, so the left and middle presses must have left no entry. The
    // point is passed on unchanged: 30,40.
    EXPECT_EQ(form.calls, std::vector<std::string>{"ShowPopupMenu 30,40"});
}

TEST(ViewerFormCore, AFailedMousePressGoesToTheErrorBoxAndTheFormStays)
{
    SettingsReset reset;
    // The list is global and keeps its entries from test to test, so it is emptied before
    // counting.
    g_errorBoxes.clear();
    bool destroyed = false;
    FakeForm form(&destroyed);
    form.popupFails = true;
    // The menu throws inside this call. The exception must end in an error box and not come out to
    // the test.
    form.MousePressed(FormButton::Right, 5, 6);
    ASSERT_EQ(g_errorBoxes.size(), 1u) << "shown to the user, as a menu command's failure is";
    // Looks for the message within the text, so the box may add words of its own.
    EXPECT_NE(g_errorBoxes[0].find("no menu"), std::string::npos) << g_errorBoxes[0];
    EXPECT_FALSE(destroyed);
    EXPECT_FALSE(form.closing());
    // The press was noted before the failure: its release is still a click.
    form.ButtonReleased(FormButton::Right);
    // An ordinary click must still work after the failure, and without a second error box.
    form.MousePressed(FormButton::Left, 1, 1);
    form.ButtonReleased(FormButton::Left);
    EXPECT_EQ(SceneSettings.ViewerWindowHandle, &form);
    EXPECT_EQ(g_errorBoxes.size(), 1u);
}

TEST(ViewerMenu, EveryItemRunsItsHandlerThroughItsId)
{
    SettingsReset reset;
    // The commands that can be told by the calls they make. Save stops after the question because
    // the fake's answer is empty, so nothing is written and CurrentFakeWindow is not needed.
    const struct {
        MenuId id;
        std::vector<std::string> calls; // what the fake records of the command
    } items[] = {
        {MenuId::Save1, {"CaptureClientArea", "AskSaveName"}},
        {MenuId::ImageInfo1, {"LogicalClientSize"}},
        {MenuId::Print1, {"CaptureClientArea", "PrintPicture"}},
        {MenuId::PrinterSetup1, {"PrinterSetup1Click"}},
        {MenuId::Copy1, {"CaptureClientArea", "CopyToClipboard"}},
    };
    for (const auto &item : items) {
        bool destroyed = false;
        FakeForm form(&destroyed);
        // Handlers are pointers to member functions looked up by id, which is why each one is
        // called on a form.
        const MenuHandler handler = HandlerOf(static_cast<unsigned>(item.id));
        ASSERT_NE(handler, nullptr) << item.calls.front();
        (form.*handler)();
        // A new form for each item, so the list holds this command's calls alone and their order
        // counts.
        EXPECT_EQ(form.calls, item.calls);
    }
    bool destroyed = false;
    FakeForm form(&destroyed);
    (form.*HandlerOf(static_cast<unsigned>(MenuId::Lights1)))();
    // Lights adds nothing to calls. It shows in the state instead: the mark goes from true to
    // false, and one paint is asked for.
    EXPECT_FALSE(form.lights) << "Lights flips its own check mark";
    EXPECT_EQ(form.paintsPosted, 1);
    (form.*HandlerOf(static_cast<unsigned>(MenuId::About1)))();
    (form.*HandlerOf(static_cast<unsigned>(MenuId::Help1)))();
    ASSERT_EQ(form.texts.size(), 2u);
    EXPECT_NE(form.texts[0].find("VornViewer"), std::string::npos);
    EXPECT_NE(form.texts[1].find("right mouse button"), std::string::npos);
    // Setup only opens its sub-menu, and 0 and 99 are no menu items, so none of the three has a
    // handler.
    for (unsigned id : {0u, static_cast<unsigned>(MenuId::Setup1), 99u})
        EXPECT_EQ(HandlerOf(id), nullptr) << id;
}

TEST(ViewerMenu, TheRowsMakeTheMenuTheHelpDescribes)
{
    std::vector<std::string> top, setup;
    std::set<unsigned> ids;
    bool setupSeen = false;
    for (const MenuRow &row : ViewerMenu()) {
        // insert reports false for an id that is already in the set, so two rows with the same id
        // fail here.
        EXPECT_TRUE(ids.insert(static_cast<unsigned>(row.id)).second) << row.name;
        if (row.parent == MenuId::Setup1) {
            // The order of the rows matters: a sub-menu must be there before an item can be put
            // into it.
            EXPECT_TRUE(setupSeen) << "the sub-menu's row comes before its items";
            setup.push_back(row.caption);
        } else {
            top.push_back(row.caption);
        }
        if (row.id == MenuId::Setup1)
            setupSeen = true;
        // Checks both directions: Lights is the only row that may carry a check mark.
        EXPECT_EQ(row.checkable, row.id == MenuId::Lights1) << row.name;
    }
    EXPECT_EQ(top, (std::vector<std::string>{"Redraw", "Lights", "Save", "Image Info", "Setup",
                                             "Printer Setup", "Print", "Copy", "About", "Help"}));
    EXPECT_EQ(setup, (std::vector<std::string>{"&Camera", "&Background", "&Light"}));
}

} // namespace

TEST(ViewerFormCore, SaveProposesItsFiltersAndTheNameChosenLast)
{
    SettingsReset reset;
    bool destroyed = false;
    FakeForm form(&destroyed);
    // Must be set before the Save that gets an answer, because WritePictureFile is given no
    // window.
    CurrentFakeWindow = &form;
    form.Save1Click(); // cancelled: nothing remembered
    form.saveAnswer = "picture.png";
    form.Save1Click();
    form.saveAnswer.clear();
    form.Save1Click();
    // The first Save is cancelled, so the second again proposes "*.bmp". The second is answered
    // with "picture.png", which the third then proposes.
    EXPECT_EQ(form.proposedNames, (std::vector<std::string>{"*.bmp", "*.bmp", "picture.png"}));
    ASSERT_EQ(form.saveFilters.size(), 2u);
    EXPECT_EQ(form.saveFilters[0].description, "Bitmaps (*.bmp)");
    EXPECT_EQ(form.saveFilters[0].extension, "bmp");
    EXPECT_EQ(form.saveFilters[1].description, "PNG images (*.png)");
    EXPECT_EQ(form.saveFilters[1].extension, "png");
    // Written once, as the name asks: a PNG file.
    ASSERT_EQ(form.written.size(), 1u);
    EXPECT_EQ(form.written[0].first, "picture.png");
    // A PNG file starts with a signature of 8 bytes whose second is 'P', while a bitmap has 'M' in
    // that place. The extension of the name has therefore decided the format.
    ASSERT_GE(form.written[0].second.size(), 8u);
    EXPECT_EQ(form.written[0].second[1], 'P');
    // The form is about to go out of scope, so the global must not keep its address.
    CurrentFakeWindow = nullptr;
}
