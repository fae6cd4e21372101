// Lookups over a control table and the order Tab walks its controls.
#include "dialogs/control_table.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vorn {
namespace {

// Answers questions about a form's rows: which one bears a name, in what order Tab reaches them,
// where one lies on the form. Names are compared by content, and two null pointers match, because
// a null parent stands for the form itself. InTabOrder starts AppendChildren at the form, which
// recurses into each group box, and TabSequence filters that list with TakesFocus. The results
// point into the table, so the table must outlive them.
bool SameName(const char *a, const char *b)
{
    if (a == nullptr || b == nullptr)
        return a == b;
    return std::strcmp(a, b) == 0;
}

// Appends the controls of parent (nullptr: the form) in tab order, each
// group box followed by its own.
void AppendChildren(const FormDesign &form, const char *parent,
                    std::vector<const ControlDesign *> &out)
{
    std::vector<const ControlDesign *> children;
    for (const ControlDesign &control : form)
        if (SameName(control.parent, parent))
            children.push_back(&control);
    // Stable, so rows of equal rank keep the table's order; the ranks put
    // the controls without a tab order last.
    std::stable_sort(children.begin(), children.end(),
                     [](const ControlDesign *a, const ControlDesign *b) {
                         // NoTabOrder is -1 and would sort first by number alone, so the rank is
                         // compared before it. In the camera form's GroupBox1 the edits at 0, 1
                         // and 2 come first, then Label1 to Label3.
                         const auto rank = [](const ControlDesign *c) {
                             return c->tabOrder == NoTabOrder ? 1 : 0;
                         };
                         if (rank(a) != rank(b))
                             return rank(a) < rank(b);
                         return a->tabOrder < b->tabOrder;
                     });
    for (const ControlDesign *child : children) {
        out.push_back(child);
        if (child->kind == ControlKind::GroupBox)
            AppendChildren(form, child->name, out);
    }
}

} // namespace

const ControlDesign &Control(const FormDesign &form, const char *name)
{
    for (const ControlDesign &control : form)
        if (SameName(control.name, name))
            return control;
    throw std::out_of_range(std::string(form.className) + " has no control " + name);
}

bool TakesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::Edit:
    case ControlKind::HorizontalScrollBar:
    case ControlKind::VerticalScrollBar:
        return true;
    case ControlKind::GroupBox:
    case ControlKind::Label:
        break;
    }
    return false;
}

std::vector<const ControlDesign *> InTabOrder(const FormDesign &form)
{
    std::vector<const ControlDesign *> order;
    order.reserve(form.controlCount);
    AppendChildren(form, nullptr, order);
    return order;
}

std::vector<const char *> TabSequence(const FormDesign &form)
{
    std::vector<const char *> names;
    for (const ControlDesign *control : InTabOrder(form))
        if (TakesFocus(control->kind))
            names.push_back(control->name);
    return names;
}

FormPoint PositionOnForm(const FormDesign &form, const ControlDesign &control)
{
    FormPoint point{control.left, control.top};
    // Climbs until a parent is nullptr. Edit7 of the camera form starts at 40, 16; GroupBox3 adds
    // 8, 160, which gives 48, 176.
    for (const char *parent = control.parent; parent != nullptr;) {
        const ControlDesign &box = Control(form, parent);
        point.left += box.left;
        point.top += box.top;
        parent = box.parent;
    }
    return point;
}

} // namespace vorn
