// What the three settings editors share: a fixed-border modal form built
// from its control table (the small dialog font, pixel-placed controls,
// tab order, first focus), placed when shown, whose event handlers all run
// through the error box helper.
#pragma once

#include "dialogs/control_table.h"
#include "platform/qt/error_box.h"

#include <QDialog>

#include <stdexcept>
#include <string>

namespace vorn {

class EditorForm : public QDialog {
    Q_OBJECT

  public:
    // The form of table with all its controls, with no owner,
    // application-modal, not resizable, with no minimize or maximize box.
    explicit EditorForm(const FormSpec &table);

    // Places the form and runs it modally; returns when it has closed.
    void ShowModal();

  protected:
    // Enter presses the focused button, if any, and nothing else: no button
    // is the default. Esc is the dialog's own cancel.
    void keyPressEvent(QKeyEvent *event) override;

    // Connects signal to handler through platform::RunEventHandler, so a
    // failure shows the error box and the form stays open.
    template <typename Sender, typename Signal, typename Handler>
    void Bind(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [handler] { platform::RunEventHandler(handler); });
    }

    // The control the table names name, as the widget type it was made as.
    template <class Widget> Widget *Control(const char *name) const
    {
        auto *widget = findChild<Widget *>(QString::fromLatin1(name));
        if (widget == nullptr)
            throw std::logic_error(std::string("editor form has no control ") + name);
        return widget;
    }

  private:
    FormPlacement m_placement;
};

// True when the process has a widgets application on this thread to show
// the forms in.
bool EditorFormsCanShow();

// Creates Form with no owner, fills it from SceneSettings, runs it modally
// and destroys it. A failure escaping those steps is dropped, as is a call
// from a process that has no widgets application to show a form in.
template <class Form> void ShowEditor() noexcept
{
    try {
        if (!EditorFormsCanShow())
            return;
        Form form;
        form.FillFromSettings();
        form.ShowModal();
    } catch (...) {
    }
}

} // namespace vorn
