// The polling drivers of the Qt tests and the control-table checks of the
// editor tests.
#include "support/qt/modal_driver.h"
#include "support/waits.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace dialogtest {
namespace {

// The caption ExpectControls compares with a row's. Any other widget type gives a null string,
// which QString counts as equal to an empty one.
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

ErrorBoxCloser::ErrorBoxCloser()
{
    m_timer.setInterval(vorntest::PollMs);
    // The slot runs inside the box's own modal loop, which keeps the timer ticking while the code
    // that opened the box is blocked.
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || box->objectName() != QLatin1String("VornErrorBox") ||
            !box->isVisible())
            return;
        // Looks for a visible dialog other than the box whose name starts with frm. With several,
        // the last one found wins, but only whether there is one gets recorded.
        QWidget *under = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != box && w->isVisible() && qobject_cast<QDialog *>(w) &&
                w->objectName().startsWith(QLatin1String("frm")))
                under = w;
        }
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        box->textFormat(), under != nullptr});
        // Null when the box has no OK button; reject() then ends it, so the test is not left
        // blocked.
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

namespace {

// reject() ends a dialog's modal loop with a rejected result. Other widgets get close(), which
// their closeEvent may refuse.
void CloseByForce(QWidget *dialog)
{
    if (auto *d = qobject_cast<QDialog *>(dialog))
        d->reject();
    else
        dialog->close();
}

} // namespace

// The timer starts at once, but its ticks come only while an event loop runs, so create the script
// before the call that opens the dialog and blocks.
ModalScript::ModalScript(std::deque<Step> steps) : m_steps(std::move(steps))
{
    m_timer.setInterval(vorntest::PollMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

ModalScript::~ModalScript()
{
    m_timer.stop();
    if (!m_steps.empty())
        ADD_FAILURE() << m_steps.size() << " expected dialog(s) never opened";
}

void ModalScript::Poll()
{
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog == nullptr)
        return;
    // m_current is a QPointer and turns null when its dialog is destroyed, so a new dialog at the
    // same address still counts as new.
    if (dialog == m_current) {
        // With the default patience that is 20000 / 5 = 4000 ticks, and the 4001st closes the
        // dialog. Ticks that a stalled event loop misses are not counted.
        if (++m_ticksOnCurrent > vorntest::PatienceMs() / vorntest::PollMs) {
            ADD_FAILURE() << "dialog still open after its step: "
                          << dialog->objectName().toStdString();
            CloseByForce(dialog);
        }
        return;
    }
    m_current = dialog;
    m_ticksOnCurrent = 0;
    if (m_steps.empty()) {
        ADD_FAILURE() << "unexpected dialog: " << dialog->objectName().toStdString() << " "
                      << dialog->windowTitle().toStdString();
        CloseByForce(dialog);
        return;
    }
    // Taken off the queue before it runs, so done() is already true during the last step; the
    // local keeps the function alive while it works.
    const Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(dialog);
}

// Mnemonic marks are dropped from the button's text, so a button &OK is found as OK; text must be
// given without them.
void ClickButton(QWidget *dialog, const QString &text)
{
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->text().remove(QLatin1Char('&')) == text) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Leaves the loop at once, since the click may have closed the dialog and destroyed
            // its buttons.
            return;
        }
    }
    ADD_FAILURE() << "no button " << text.toStdString() << " in "
                  << dialog->objectName().toStdString();
    CloseByForce(dialog);
}

void Accept(QWidget *dialog)
{
    if (auto *d = qobject_cast<QDialog *>(dialog))
        d->accept();
}

void Reject(QWidget *dialog)
{
    QTest::keyClick(dialog, Qt::Key_Escape);
}

// show must block until its form closes, since the script runs from the driver's timer inside that
// modal loop. The driver is destroyed before ran is checked, so a form that never opened is
// reported twice: as a leftover step and by name.
bool RunModal(void (*show)(), const QString &formName, const std::function<void(QDialog &)> &script)
{
    bool ran = false;
    {
        ModalScript driver({[&](QWidget *widget) {
            auto *form = qobject_cast<QDialog *>(widget);
            if (form == nullptr || form->objectName() != formName) {
                ADD_FAILURE() << "form " << formName.toStdString() << " expected, "
                              << widget->objectName().toStdString() << " came";
                CloseByForce(widget);
                return;
            }
            ran = true;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
            // Child throws when a control is missing. The exception must not travel through Qt's
            // event dispatch, so it becomes a test failure and the form is still closed below.
            try {
                script(*form);
            } catch (const std::exception &failure) {
                ADD_FAILURE() << "script failed: " << failure.what();
            }
            if (form->isVisible())
                form->reject();
        }});
        show();
    }
    EXPECT_TRUE(ran) << "form " << formName.toStdString() << " did not show";
    return ran;
}

void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    // Typing an empty text would send no key and leave the old one, so Delete removes the
    // selection instead.
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void Paste(QLineEdit *edit, const QString &text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void ExpectTabOrder(QWidget *first, std::initializer_list<const char *> names)
{
    std::vector<QString> chain;
    QWidget *widget = first;
    // The focus chain is a ring, so the walk ends back at first. Widgets without tab focus and
    // disabled ones are skipped; the whole list is compared, so an extra stop fails like a missing
    // one.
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

// A missing control or parent ends the whole check, leaving later rows untested. Controls of the
// form that have no row go unnoticed.
void ExpectControls(QWidget &form, const std::vector<ControlRow> &table)
{
    for (const ControlRow &row : table) {
        SCOPED_TRACE(row.name);
        auto *widget = form.findChild<QWidget *>(QString::fromLatin1(row.name));
        ASSERT_NE(widget, nullptr);
        // The exact class name is compared, so a subclass with its own meta-object fails here.
        EXPECT_STREQ(widget->metaObject()->className(), row.className);
        ASSERT_NE(widget->parentWidget(), nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        if (qobject_cast<QLabel *>(widget) != nullptr) {
            // Labels size themselves to their caption, never below the table;
            // ExpectLabelsClearOfNeighbours checks that the caption fits.
            EXPECT_EQ(widget->geometry().topLeft(), row.geometry.topLeft());
            EXPECT_EQ(widget->height(), row.geometry.height());
            EXPECT_GE(widget->width(), row.geometry.width());
        } else {
            EXPECT_EQ(widget->geometry(), row.geometry);
        }
        if (row.caption != nullptr) {
            EXPECT_EQ(CaptionOf(widget), QString::fromLatin1(row.caption));
        }
    }
}

namespace {

std::string Describe(const QRect &r)
{
    return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// A group box's title and contents rectangles, in the box's coordinates,
// as its style places them.
QRect GroupBoxPart(const QGroupBox &box, QStyle::SubControl part)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    // No check box is named here, so the rectangles are those of a box that is not checkable.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, part, &box);
}

// A label's text where the label draws it, in its parent's coordinates.
QRect LabelText(const QLabel &label)
{
    const QFontMetrics metrics(label.font());
    QSize size = metrics.size(Qt::TextSingleLine, label.text());
    size.setWidth(std::max(size.width(), metrics.boundingRect(label.text()).width()));
    // For a right-aligned, vertically centred label of 100x20 at (8,16) without margins, a 60x14
    // text lies at (40,3) in the label and, shifted by pos(), at (48,19) in the parent.
    return QStyle::alignedRect(label.layoutDirection(),
                               QStyle::visualAlignment(label.layoutDirection(), label.alignment()),
                               size, label.contentsRect())
        .translated(label.pos());
}

} // namespace

void ExpectLabelsClearOfNeighbours(QWidget &form)
{
    // Polishing applies the style's fonts, which the measurements below depend on, even before the
    // form is shown.
    form.ensurePolished();
    for (auto *label : form.findChildren<QLabel *>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QRect text = LabelText(*label);
        EXPECT_TRUE(label->geometry().contains(text))
            << "the text " << Describe(text) << " is cut by the label "
            << Describe(label->geometry());
        for (auto *sibling : label->parentWidget()->findChildren<QWidget *>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (sibling == label)
                continue;
            // Touching edges pass: a text at x 48 of width 60 ends at 107, so a sibling beside it
            // may start at 108 but not at 107.
            EXPECT_FALSE(text.intersects(sibling->geometry()))
                << "the text " << Describe(text) << " meets " << sibling->objectName().toStdString()
                << " " << Describe(sibling->geometry());
        }
    }
    for (auto *box : form.findChildren<QGroupBox *>()) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QRect title = GroupBoxPart(*box, QStyle::SC_GroupBoxLabel);
        const QRect inside = GroupBoxPart(*box, QStyle::SC_GroupBoxContents);
        for (auto *child : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            SCOPED_TRACE(child->objectName().toStdString());
            EXPECT_FALSE(title.intersects(child->geometry()))
                << "the title " << Describe(title) << " meets " << Describe(child->geometry());
            EXPECT_TRUE(inside.contains(child->geometry()))
                << Describe(child->geometry()) << " crosses the frame around " << Describe(inside);
        }
    }
}

void ExpectFixedDialog(QDialog &form, const QString &title, QSize client)
{
    EXPECT_EQ(form.windowTitle(), title);
    EXPECT_EQ(form.size(), client);
    EXPECT_EQ(form.minimumSize(), client);
    EXPECT_EQ(form.maximumSize(), client);
    EXPECT_EQ(form.parentWidget(), nullptr);
    EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
    const Qt::WindowFlags flags = form.windowFlags();
    // Compared under the mask because Qt::Dialog includes the bit of Qt::Window; a plain AND would
    // pass for an ordinary window too.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // pixelSize() is -1 for a font set in points, so the form must set its font in pixels.
    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(form.font().styleHint(), QFont::SansSerif);
}

// Leaves the form closed when it succeeds, so call it last in a script. Defaults are checked
// first, since focusing an auto-default button makes it the default.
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
