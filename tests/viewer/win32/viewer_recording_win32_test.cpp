// Copy, Save and Print chosen from the menu while the host records an
// object: the picture cannot be rendered without compiling the frame into
// the host's object, and the window shows an older frame, so each command
// shows the error box before any dialog, and the clipboard, the files and
// the open object stay as the host left them.
#include "viewer_host_fixture.h"

#include "vornviewer.h"

#include <GL/gl.h>

#include <cstring>
#include <string>

namespace vorn::test {
namespace {

using RecordingViewer = ViewerHost;

void PutTextOnClipboard(const std::wstring &text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

} // namespace

TEST_F(RecordingViewer, CopySaveAndPrintShowTheErrorBoxAndLeaveTheObjectOpen)
{
    for (const MenuIndex item : {CopyItem, SaveItem, PrintItem}) {
        SCOPED_TRACE(item == CopyItem ? "Copy" : item == SaveItem ? "Save" : "Print");
        PutTextOnClipboard(L"the host's text");
        StartObject(7);
        DrawMaterial(500, 0, 0);
        MessageBoxText box;
        RunWhilePumping([&] {
            PressInMenuFor(item);
            box = CloseMessageBoxWithEnter();
        });
        GLint open = 0;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EndObject();
        EXPECT_EQ(box.title, OwnProgramName()) << "a dialog came before the error box";
        EXPECT_EQ(box.message, L"The picture cannot be taken while an object is being recorded.");
        EXPECT_EQ(open, 7) << "the host's object is no longer the one open";
        EXPECT_EQ(ClipboardText(), L"the host's text");
        EXPECT_TRUE(IsWindowEnabled(viewer));
        EXPECT_EQ(FindOwnWindow(L"#32770"), nullptr) << "a dialog stayed open";
    }
    // Once the object is closed the same command takes the picture.
    RunWhilePumping([&] { PressInMenuFor(CopyItem); });
    EXPECT_TRUE(PumpUntil([] { return ClipboardText() != L"the host's text"; }));
}

} // namespace vorn::test
