// The editors' control tables, which both front ends build from: the order
// Tab walks, positions on the form, scroll ranges, and that every control
// lies inside its parent.
#include "dialogs/control_table.h"
#include "dialogs/editor_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vorn::ControlDesign;
using vorn::ControlKind;
using vorn::FormDesign;

// Copies the table's C strings into std::string, so that comparing two sequences compares
// characters; vectors of const char * would compare addresses.
std::vector<std::string> Names(const std::vector<const char *> &names)
{
    return std::vector<std::string>(names.begin(), names.end());
}

// TabSequence gives the names Tab stops at, while InTabOrder gives the rows themselves, labels and
// group boxes too. The literal sequences are written out here so that a changed tabOrder in a
// table shows as a difference.
TEST(ControlTable, TabWalksEachParentByTabOrderAndAGroupBoxsContentsAfterIt)
{
    const struct {
        const FormDesign *form;
        std::vector<std::string> sequence;
    } cases[] = {
        {&vorn::CameraEditorTable,
         {"cmdOK", "cmdCancel", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
          "Edit8", "Edit9", "ScrollBar1"}},
        {&vorn::LightEditorTable,
         {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6", "cmdOK", "cmdCancel",
          "Edit1", "Edit2", "Edit3", "cmdWhite", "cmdBlack", "cmdGray"}},
        {&vorn::BackgroundEditorTable,
         {"ScrollBar1", "ScrollBar2", "ScrollBar3", "Edit4", "Edit5", "Edit6", "cmdOK", "cmdCancel",
          "cmdWhite", "cmdBlack", "cmdGray"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form->className);
        EXPECT_EQ(Names(vorn::TabSequence(*c.form)), c.sequence);
        // The first control Tab reaches is the one focused at the start.
        EXPECT_EQ(c.sequence.front(), c.form->firstFocus);
        const std::vector<const ControlDesign *> all = vorn::InTabOrder(*c.form);
        // Dropping a row or listing one twice changes this count.
        EXPECT_EQ(all.size(), c.form->controlCount);
        // Every parent comes before the controls it holds.
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A null parent marks a control that sits directly on the form.
            if (all[i]->parent == nullptr)
                continue;
            bool parentBefore = false;
            // The scan stops short of i, so a parent listed after its child is not found and the
            // check fails. Parents are given by name, hence the comparison as strings.
            for (std::size_t j = 0; j < i; ++j)
                parentBefore |= std::string(all[j]->name) == all[i]->parent;
            EXPECT_TRUE(parentBefore) << all[i]->name;
        }
    }
}

TEST(ControlTable, ControlsLieInsideTheirParentAndTheFormsClientArea)
{
    for (const FormDesign *form :
         {&vorn::CameraEditorTable, &vorn::LightEditorTable, &vorn::BackgroundEditorTable}) {
        for (const ControlDesign &control : *form) {
            SCOPED_TRACE(std::string(form->className) + "." + control.name);
            // A row's left and top count from its parent's corner, so the limits start as the
            // form's client size and become the group box's size for a control inside one.
            int parentWidth = form->clientWidth, parentHeight = form->clientHeight;
            if (control.parent != nullptr) {
                const ControlDesign &box = vorn::Control(*form, control.parent);
                EXPECT_EQ(box.kind, ControlKind::GroupBox);
                parentWidth = box.width;
                parentHeight = box.height;
            }
            EXPECT_GE(control.left, 0);
            EXPECT_GE(control.top, 0);
            // The far edges may touch the parent's edge but not pass it: left 0 with the parent's
            // full width still fits.
            EXPECT_LE(control.left + control.width, parentWidth);
            EXPECT_LE(control.top + control.height, parentHeight);
            // Comparing the two conditions tests both directions: a label must have NoTabOrder,
            // and no other kind may, group boxes included.
            EXPECT_EQ(control.tabOrder == vorn::NoTabOrder, control.kind == ControlKind::Label);
        }
        // Control throws for a name the table lacks, so a cancelButton that names no row fails
        // here too.
        EXPECT_EQ(vorn::Control(*form, form->cancelButton).kind, ControlKind::PushButton);
        EXPECT_STREQ(form->font.family, "MS Sans Serif");
        EXPECT_EQ(form->font.pixelHeight, 11);
    }
}

TEST(ControlTable, PositionOnTheFormAddsTheGroupBoxOffset)
{
    // The sums keep the group box's place and the control's place inside it apart: Edit5 of the
    // camera table is expected at 168 + 32 = 200 across and 8 + 40 = 48 down. A control directly
    // on the form, such as cmdCancel, has its own left and top unchanged.
    const struct {
        const FormDesign *form;
        const char *name;
        int left, top;
    } cases[] = {
        {&vorn::CameraEditorTable, "cmdCancel", 168, 216},
        {&vorn::CameraEditorTable, "Edit5", 168 + 32, 8 + 40},
        {&vorn::CameraEditorTable, "ScrollBar1", 8 + 160, 112 + 16},
        {&vorn::CameraEditorTable, "Label8", 8 + 168, 160 + 16},
        {&vorn::LightEditorTable, "Edit3", 8 + 32, 8 + 64},
        {&vorn::BackgroundEditorTable, "cmdBlack", 128, 134},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const vorn::FormPoint point = vorn::PositionOnForm(*c.form, vorn::Control(*c.form, c.name));
        EXPECT_EQ(point.left, c.left);
        EXPECT_EQ(point.top, c.top);
    }
}

TEST(ControlTable, ScrollBarsHaveTheirRangesAndNoPage)
{
    const struct {
        const FormDesign *form;
        const char *name;
        ControlKind kind;
        int min, max;
    } cases[] = {
        {&vorn::CameraEditorTable, "ScrollBar1", ControlKind::HorizontalScrollBar, 1, 100},
        {&vorn::LightEditorTable, "ScrollBar2", ControlKind::VerticalScrollBar, 0, 255},
        {&vorn::BackgroundEditorTable, "ScrollBar3", ControlKind::VerticalScrollBar, 0, 255},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ControlDesign &bar = vorn::Control(*c.form, c.name);
        EXPECT_EQ(bar.kind, c.kind);
        EXPECT_EQ(bar.range.min, c.min);
        EXPECT_EQ(bar.range.max, c.max);
        // On Win32 the thumb stops at max - (page - 1) when a page is set, so a page of 10 would
        // end a 1 to 100 bar at 91. With 0 it reaches max.
        EXPECT_EQ(bar.range.pageSize, 0);
        EXPECT_EQ(bar.range.lineStep, 1);
        EXPECT_EQ(bar.range.troughStep, 1);
    }
}

TEST(ControlTable, AnUnknownNameIsAnError)
{
    // The camera table's edits in the Tab order end at Edit9. The lookup returns a reference, so
    // it has no null to give for a missing name and throws instead.
    EXPECT_THROW(vorn::Control(vorn::CameraEditorTable, "Edit10"), std::out_of_range);
}

} // namespace
