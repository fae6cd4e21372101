// Drives the modal dialogs and forms of the Qt tests from inside their own
// modal loops: polling timers that find the active modal widget and act on
// it, so no test waits on a window it cannot close.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

class QDialog;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace dialogtest {

struct SeenErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format;
    bool ownerVisible; // the window active under the box was still shown
};

// While it lives, every error box that opens is recorded and closed with
// its OK button.
class ErrorBoxCloser {
  public:
    ErrorBoxCloser();
    std::vector<SeenErrorBox> seen;
    std::vector<QString> Texts() const;

  private:
    QTimer m_timer;
};

// Acts on the modal dialogs that open next, one step per dialog, in order,
// looking every few milliseconds (support/waits.h's PollMs). A dialog still
// open the tests' patience after its step is closed and fails the test; a
// dialog without a step is closed and fails the test; a step left over at
// the end fails it too.
class ModalScript {
  public:
    using Step = std::function<void(QWidget *dialog)>;
    explicit ModalScript(std::deque<Step> steps);
    ~ModalScript();
    ModalScript(const ModalScript &) = delete;
    ModalScript &operator=(const ModalScript &) = delete;
    bool done() const { return m_steps.empty(); }

  private:
    void Poll();
    std::deque<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_ticksOnCurrent = 0;
};

// Helpers for the steps.
void ClickButton(QWidget *dialog, const QString &text);
void Accept(QWidget *dialog);
void Reject(QWidget *dialog);

// Calls show (one of the Show* functions) and runs script on the form named
// formName, the one modal dialog it opens, through a ModalScript of one
// step. A form the script leaves open is rejected afterwards, and one that
// never shows is reported, so the call always returns. Returns whether the
// script ran.
bool RunModal(void (*show)(), const QString &formName,
              const std::function<void(QDialog &)> &script);

// The child of form with this object name and type; fails the test if none.
template <class T> T *Child(QWidget &form, const char *name)
{
    T *child = form.findChild<T *>(QString::fromLatin1(name));
    if (child == nullptr)
        throw std::runtime_error(std::string("no control ") + name);
    return child;
}

// Replaces the text by typing it, key by key.
void Type(QLineEdit *edit, const QString &text);
// Replaces the text in one step, as a paste does (through the clipboard).
void Paste(QLineEdit *edit, const QString &text);

// Tab visits exactly these controls, in this order, starting at first.
void ExpectTabOrder(QWidget *first, std::initializer_list<const char *> names);

// A scroll bar of this orientation and range, standing at its minimum, with
// steps of 1 for arrows and trough clicks.
void ExpectScrollBar(QScrollBar *bar, Qt::Orientation orientation, int min, int max);

// One row of a form's control table.
struct ControlRow {
    const char *name;
    const char *className; // QPushButton, QLineEdit, ...
    const char *parent;    // object name of the parent widget
    QRect geometry;        // relative to the parent; a label may be wider
    const char *caption;   // button or label text, group box title; nullptr: none
};

// Checks every row against the form's controls.
void ExpectControls(QWidget &form, const std::vector<ControlRow> &table);

// Every label's text, measured with QFontMetrics in the label's own font
// where its alignment puts it, lies inside the label and meets no sibling;
// each group box's title meets none of its controls, and they all lie
// inside the box's frame (its contents rectangle in the box's own style).
void ExpectLabelsClearOfNeighbours(QWidget &form);

// Checks the form's common settings: title, fixed client size, the small
// sans font, a dialog border with no minimize or maximize box, modality.
void ExpectFixedDialog(QDialog &form, const QString &title, QSize client);

// On the shown form: no button is the default, Enter in edit leaves the
// form open, and Enter on the focused OK button presses it (closing the form).
void ExpectEnterPressesOnlyTheFocusedButton(QDialog &form, QLineEdit *edit);

} // namespace dialogtest
