// The report utilities toolbar TfrmAttrToolbar3 on Qt: the window of the
// shared toolbar form, ten blank push buttons in a sizeable tool window.
// Implements the toolbar surface with Qt calls, and keeps the frame a
// window manager puts round it: its margins, and the place it was shown at
// while the frame is built.
#pragma once

#include "platform/qt/application.h"
#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_form.h"
#include "toolbar/toolbar_surface.h"

#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <array>
#include <optional>

class QCloseEvent;
class QEventLoop;
class QMoveEvent;
class QPushButton;
class QResizeEvent;

namespace vorn {

class TfrmAttrToolbar3 : public QWidget, public ToolbarFormCore {
    Q_OBJECT

  public:
    // The dynamic property that holds a button's tag.
    static constexpr const char *TagProperty = "Tag";

    // A thin-caption tool window with the system menu (and its close box)
    // and a minimize box, no maximize box; no owner. Whether a window
    // manager draws the minimize box on a utility window is its choice.
    static constexpr Qt::WindowFlags WindowFlags =
        Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

    TfrmAttrToolbar3();
    ~TfrmAttrToolbar3() override;

    // The bit buttons, in component order.
    QPushButton *BitBtn1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn7 = nullptr;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn9 = nullptr;
    QPushButton *BitBtn10 = nullptr;

  protected:
    // Every event through the library windows' one catch.
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    friend struct ToolbarSurface;

    std::array<QPushButton *, ToolbarButtonCount> Buttons() const;
    void ShowWindow();

    QMargins FrameMargins() const;
    QRect OuterGeometry() const;
    void FitFrame();
    void FitFrameSoon();
    void KeepPlacement();

    platform::LibraryWindowToken m_windowToken;
    mutable QMargins m_frame; // the last frame margins that made sense
    // The margins the layout last measured the window with.
    mutable QMargins m_laidOutMargins;
    // Where the frame's corner was put when shown, until something else
    // moves it; and the frame it was last put there with.
    std::optional<QPoint> m_placement;
    QMargins m_placedFrame;
    bool m_fitFrameQueued = false;
    QEventLoop *m_modalLoop = nullptr;
};

} // namespace vorn
