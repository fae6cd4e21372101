// What the three settings editors share: a fixed-border modal form with the
// small dialog font, placed when shown, whose controls are laid out in
// pixels and whose event handlers all run through the error box helper.
#pragma once

#include "platform/qt/error_box.h"

#include <QDialog>

#include <array>
#include <initializer_list>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vorn {

class EditorForm : public QDialog {
    Q_OBJECT

  public:
    enum class Placement {
        ScreenCentre,  // centred on the primary screen
        DesktopCentre, // centred on the union of all screens
    };

    // A form with no owner, application-modal, not resizable, with no
    // minimize or maximize box; clientSize in pixels.
    EditorForm(const char *objectName, const QString &caption, QSize clientSize,
               Placement placement);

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

    // Controls at a pixel rectangle of parent (left, top, width, height);
    // a label widens to its caption where the font needs more room.
    static QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption,
                                   const QRect &geometry);
    static QLineEdit *MakeEdit(QWidget *parent, const char *name, const QRect &geometry,
                               const QString &text);
    static QLabel *MakeLabel(QWidget *parent, const char *name, const QString &caption,
                             const QRect &geometry);
    static QGroupBox *MakeGroupBox(QWidget *parent, const char *name, const QString &caption,
                                   const QRect &geometry);
    // Range min..max, steps of 1 for arrows and trough clicks, at min.
    static QScrollBar *MakeScrollBar(QWidget *parent, const char *name, Qt::Orientation orientation,
                                     const QRect &geometry, int min, int max);

    // A group box of three rows "X", "Y", "Z": labels LabelN.. and edit boxes
    // EditN.., N = firstNumber, holding their names as placeholder texts.
    static std::array<QLineEdit *, 3> MakePointGroup(QWidget *parent, const char *name,
                                                     const QString &caption, const QRect &geometry,
                                                     int firstNumber, int editWidth);

    // The keyboard focus order, first to last.
    static void SetTabOrder(std::initializer_list<QWidget *> chain);

  private:
    Placement m_placement;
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
