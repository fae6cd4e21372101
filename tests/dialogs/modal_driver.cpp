// The polling drivers and control-table checks of the editor tests.
#include "modal_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace dialogtest {
namespace {

// Polls this many times before giving up on a form that never becomes the
// active modal widget; it only bounds a broken run.
constexpr int PollLimit = 4000;
// With PollLimit polls of 5 ms each, a form that never appears is given up after about 20 seconds.
constexpr int PollMilliseconds = 5;

// Returns the caption through the accessor of the widget's class. Any other class gives an empty
// string, so a table row that names a caption for such a widget fails.
QString CaptionOf(QWidget *widget)
{
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        return box->title();
    return QString();
}

} // namespace

// The timer fires inside the event loop the error box runs while it is open, so the box can be
// closed although the call that opened it has not returned. The handler keeps a pointer to this
// object, which must therefore outlive the boxes it is to close.
ErrorBoxCloser::ErrorBoxCloser()
{
    m_timer.setInterval(PollMilliseconds);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Only a visible box with this object name is handled. Any other modal widget, such as the
        // editor itself, is left open for the script.
        if (box == nullptr || box->objectName() != QLatin1String("VornErrorBox") ||
            !box->isVisible())
            return;
        // Records whether an editor form was still visible beneath the box. If several match, the
        // last one wins, which makes no difference since only its presence is kept.
        QWidget *under = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != box && w->isVisible() && qobject_cast<QDialog *>(w) &&
                w->objectName().startsWith(QLatin1String("frm")))
                under = w;
        }
        // Everything is copied before the click, because the box may be gone once it has been
        // closed.
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        box->textFormat(), under != nullptr});
        // A box without an OK button is rejected instead, so that the caller waiting on it still
        // gets control back.
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        if (ok != nullptr)
            ok->click();
        else
            box->reject();
    });
    m_timer.start();
}

std::vector<QString> ErrorBoxCloser::Texts() const
{
    std::vector<QString> texts;
    for (const SeenErrorBox &box : seen)
        texts.push_back(box.text);
    return texts;
}

// show() blocks until the form closes, so the script cannot simply follow it. A timer started
// beforehand looks for the form from inside the modal loop and runs the script there. The handler
// uses this function's locals by reference, which holds because the timer is a local too and ends
// with them. Returns whether the form appeared, not whether the script's checks passed.
bool RunModal(void (*show)(), const QString &formName, const std::function<void(QDialog &)> &script)
{
    bool ran = false;
    int polls = 0;
    QTimer poll;
    poll.setInterval(PollMilliseconds);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *form = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (form == nullptr || form->objectName() != formName || !form->isVisible()) {
            // On giving up, whatever is modal instead is closed. Otherwise show() would never
            // return and the test would hang instead of failing.
            if (++polls > PollLimit) {
                poll.stop();
                ADD_FAILURE() << "form " << formName.toStdString() << " never became modal";
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
            }
            return;
        }
        // Stopped before the script runs, since the script's own waits process events and a
        // further tick would start it a second time.
        poll.stop();
        ran = true;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        // An exception must not pass through Qt's event delivery, so it is turned into a test
        // failure here.
        try {
            script(*form);
        } catch (const std::exception &failure) {
            ADD_FAILURE() << "script failed: " << failure.what();
        }
        // A script may leave the form open, for instance after a fatal check that returns early.
        // Rejecting it lets show() return.
        if (form->isVisible())
            form->reject();
    });
    poll.start();
    show();
    // If show() came back without opening anything, the timer is still running and ran is still
    // false.
    poll.stop();
    EXPECT_TRUE(ran) << "form " << formName.toStdString() << " did not show";
    return ran;
}

// Selecting everything first makes the input replace the old text. Each key is a change of its
// own, so the form reacts to every intermediate text: typing 150 delivers 1, 15 and 150. An empty
// text has no keys to send and is made with Delete.
void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Replaces the text in a single change, so the form never sees a partial one. Overwrites the
// clipboard.
void Paste(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The focus chain is a ring that also holds labels, group boxes and the form. The walk collects
// only enabled widgets that take Tab focus and stops when it is back at the start. Testing at the
// end of the loop lets the first widget be counted.
void ExpectTabOrder(QWidget *first, std::initializer_list<const char *> names)
{
    std::vector<QString> chain;
    QWidget *widget = first;
    do {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            chain.push_back(widget->objectName());
        widget = widget->nextInFocusChain();
    } while (widget != first && widget != nullptr);
    std::vector<QString> expected;
    for (const char *name : names)
        expected.push_back(QString::fromLatin1(name));
    EXPECT_EQ(chain, expected);
}

// Describes a bar as it is built: it must still stand at its minimum, so this has to be called
// before the form is filled. A page step of 1 makes a click in the trough move no further than an
// arrow.
void ExpectScrollBar(QScrollBar *bar, Qt::Orientation orientation, int min, int max)
{
    SCOPED_TRACE(bar->objectName().toStdString());
    EXPECT_EQ(bar->orientation(), orientation);
    EXPECT_EQ(bar->minimum(), min);
    EXPECT_EQ(bar->maximum(), max);
    EXPECT_EQ(bar->value(), min);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 1);
    EXPECT_TRUE(bar->focusPolicy() & Qt::TabFocus);
}

// A missing widget ends the whole check, so later rows are not looked at. Other mismatches are
// reported row by row with the control's name.
void ExpectControls(QWidget &form, const std::vector<ControlRow> &table)
{
    for (const ControlRow &row : table) {
        SCOPED_TRACE(row.name);
        auto *widget = form.findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(widget, nullptr);
        // Compares the exact class name, so a subclass with its own meta-object does not pass for
        // its base.
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        ASSERT_NE(widget->parentWidget(), nullptr);
        // The parent is checked because the geometry that follows is relative to it.
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // Labels size themselves to their caption, never below the table.
            QRect expected = row.geometry;
            // A caption's width depends on the font. A label listed as 20 wide whose text needs 24
            // is expected at 24; one that needs 18 stays at 20.
            expected.setWidth(std::max(expected.width(), label->sizeHint().width()));
            EXPECT_EQ(widget->geometry(), expected);
        } else {
            EXPECT_EQ(widget->geometry(), row.geometry);
        }
        // A null caption means that the row makes no statement about the text.
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(widget), QString::fromLatin1(row.caption));
        }
    }
}

void ExpectFixedDialog(QDialog &form, const QString &title, QSize client)
{
    EXPECT_EQ(form.windowTitle(), title);
    EXPECT_EQ(form.size(), client);
    // Equal minimum and maximum sizes are what keep the user from resizing the form.
    EXPECT_EQ(form.minimumSize(), client);
    EXPECT_EQ(form.maximumSize(), client);
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = form.windowFlags();
    // The window type shares its bits with the hint flags, so it is masked out before it is
    // compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The size is given in pixels because the control table is in pixels too. A size in points
    // would grow with the screen's resolution and no longer fit.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.font().styleHint(), QFont::SansSerif);
}

// In a QDialog, Enter in a text box presses the default button, so first no button may be the
// default. Then Enter in the box must leave the form open, and Enter on the focused OK must close
// it. The form is hidden afterwards.
void ExpectEnterPressesOnlyTheFocusedButton(QDialog &form, QLineEdit *edit)
{
    for (auto *button : form.findChildren<QPushButton *>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}

} // namespace dialogtest
