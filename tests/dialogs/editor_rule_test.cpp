// The one rule of when an editor may open, where the GUI-thread check alone
// would say yes: a process with no application at all, and one whose
// application has no widgets (QGuiApplication). Creating a form there
// would end the process; the editors return and show nothing.
#include "dialogs/editors.h"
#include "dialogs/show_editor.h"
#include "platform/message_loop.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

void ShowEveryEditor()
{
    vorn::ShowCameraEditor();
    vorn::ShowLightEditor();
    vorn::ShowBackgroundEditor();
}

TEST(EditorRule, NoEditorOpensWithoutAWidgetsApplication)
{
    ASSERT_TRUE(vorn::platform::IsGuiThread());
    EXPECT_FALSE(vorn::EditorMayOpen());
    ShowEveryEditor();

    int argc = 1;
    char name[] = "editor_rule_test";
    char *argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    ASSERT_TRUE(vorn::platform::IsGuiThread());
    EXPECT_FALSE(vorn::EditorMayOpen());
    ShowEveryEditor();
}

} // namespace
