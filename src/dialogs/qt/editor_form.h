// What the three settings editors share: a fixed-border modal form built
// from its control table (the small dialog font, pixel-placed controls,
// tab order, first focus), placed when shown, whose controls run the
// shared handlers of its behaviour, each through the error box helper.
#pragma once

#include "dialogs/control_table.h"
#include "dialogs/editor_controls.h"

#include <QDialog>

#include <stdexcept>
#include <string>

namespace vorn {

class EditorForm : public QDialog, public EditorControls {
    Q_OBJECT

  public:
    // The form of table with all its controls, with no owner,
    // application-modal, not resizable, with no minimize or maximize box;
    // each control of behaviour's bindings runs its handler.
    EditorForm(const FormDesign &table, const EditorBehaviour &behaviour);

    // The opening: the controls filled from SceneSettings.
    void FillFromSettings() { m_behaviour.fillFromSettings(*this); }

    // Places the form and runs it modally; returns when it has closed.
    void ShowModal();

    // QLineEdit and QScrollBar raise their change signals only when the
    // text or the value really changes, as the handlers rely on.
    std::string Text(const char *edit) const override;
    void SetText(const char *edit, const std::string &text) override;
    int Position(const char *bar) const override;
    void SetPosition(const char *bar, int position) override;
    void Close() override { reject(); }

  protected:
    // Every event through the library windows' one catch.
    bool event(QEvent *event) override;
    // Enter presses the focused button, if any, and nothing else: no button
    // is the default. Esc is the dialog's own cancel.
    void keyPressEvent(QKeyEvent *event) override;

    // The control the table names name, as the widget type it was made as.
    template <class Widget> Widget *Control(const char *name) const
    {
        auto *widget = findChild<Widget *>(QString::fromLatin1(name));
        if (widget == nullptr)
            throw std::logic_error(std::string("editor form has no control ") + name);
        return widget;
    }

  private:
    void Bind(const EventBinding &binding);

    FormPlacement m_placement;
    const EditorBehaviour &m_behaviour;
};

} // namespace vorn
