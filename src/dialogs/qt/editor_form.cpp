// The shared form set-up of the editors: border, font, modality, placement
// and the pixel-placed controls.
#include "dialogs/qt/editor_form.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QThread>

#include <algorithm>

namespace vorn {
namespace {

template <class Widget> Widget *Placed(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

bool EditorFormsCanShow()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app != nullptr && QThread::currentThread() == app->thread();
}

EditorForm::EditorForm(const char *objectName, const QString &caption, QSize clientSize,
                       Placement placement)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_placement(placement)
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(clientSize);
    // The controls are laid out in pixels for an 11-pixel sans.
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    setFont(font);
}

void EditorForm::ShowModal()
{
    QRect area;
    if (m_placement == Placement::ScreenCentre) {
        if (QScreen *primary = QGuiApplication::primaryScreen())
            area = primary->geometry();
    } else {
        for (QScreen *screen : QGuiApplication::screens())
            area = area.united(screen->geometry());
    }
    if (!area.isEmpty()) {
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2,
             area.y() + (area.height() - outer.height()) / 2);
    }
    exec();
}

void EditorForm::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton *EditorForm::MakeButton(QWidget *parent, const char *name, const QString &caption,
                                    const QRect &geometry)
{
    auto *button = Placed(new QPushButton(caption, parent), name, geometry);
    // Qt would make an auto-default button the default when the form shows
    // or the button is focused, and Enter in an edit box would press it.
    // keyPressEvent gives Enter to the focused button instead.
    button->setAutoDefault(false);
    return button;
}

QLineEdit *EditorForm::MakeEdit(QWidget *parent, const char *name, const QRect &geometry,
                                const QString &text)
{
    return Placed(new QLineEdit(text, parent), name, geometry);
}

QLabel *EditorForm::MakeLabel(QWidget *parent, const char *name, const QString &caption,
                              const QRect &geometry)
{
    auto *label = new QLabel(caption, parent);
    // Sized to their text like the toolkit's self-sizing labels: never
    // narrower than the layout asks, but wide enough for the caption in the
    // font at hand.
    const int width = std::max(geometry.width(), label->sizeHint().width());
    return Placed(label, name, QRect(geometry.topLeft(), QSize(width, geometry.height())));
}

QGroupBox *EditorForm::MakeGroupBox(QWidget *parent, const char *name, const QString &caption,
                                    const QRect &geometry)
{
    return Placed(new QGroupBox(caption, parent), name, geometry);
}

QScrollBar *EditorForm::MakeScrollBar(QWidget *parent, const char *name,
                                      Qt::Orientation orientation, const QRect &geometry, int min,
                                      int max)
{
    auto *bar = Placed(new QScrollBar(orientation, parent), name, geometry);
    bar->setRange(min, max);
    bar->setSingleStep(1);
    // Qt's page step is both the trough-click step and the thumb's share of
    // the trough; 1 gives the smallest thumb, as a page size of 0 would.
    bar->setPageStep(1);
    bar->setValue(min);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Left and Up move towards the minimum on both orientations.
    if (orientation == Qt::Horizontal)
        bar->setInvertedControls(false);
    return bar;
}

std::array<QLineEdit *, 3> EditorForm::MakePointGroup(QWidget *parent, const char *name,
                                                      const QString &caption, const QRect &geometry,
                                                      int firstNumber, int editWidth)
{
    QGroupBox *box = MakeGroupBox(parent, name, caption, geometry);
    const char *const axes[] = {"X", "Y", "Z"};
    std::array<QLineEdit *, 3> edits{};
    for (int row = 0; row < 3; ++row) {
        const int top = 16 + 24 * row;
        const QByteArray number = QByteArray::number(firstNumber + row);
        MakeLabel(box, ("Label" + number).constData(), QString::fromLatin1(axes[row]),
                  QRect(8, top, 7, 13));
        const QByteArray editName = "Edit" + number;
        edits[row] = MakeEdit(box, editName.constData(), QRect(32, top, editWidth, 21),
                              QString::fromLatin1(editName));
    }
    return edits;
}

void EditorForm::SetTabOrder(std::initializer_list<QWidget *> chain)
{
    QWidget *previous = nullptr;
    for (QWidget *widget : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace vorn
