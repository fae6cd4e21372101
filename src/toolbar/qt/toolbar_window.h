// The report utilities toolbar TfrmAttrToolbar3: a sizeable tool window of
// ten blank buttons that reflow into rows as it is resized and snap it to
// whole buttons. Also the three toolbar entry points the exports call.
#pragma once

#include "platform/qt/application.h"
#include "toolbar/toolbar.h"
#include "toolbar/toolbar_buttons.h"
#include "toolbar/toolbar_layout.h"

#include <QMargins>
#include <QPoint>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QCloseEvent;
class QEventLoop;
class QMoveEvent;
class QPushButton;
class QResizeEvent;

namespace vorn {

// What the window system said with a size change that runs the toolbar's
// layout: which dimensions it reported as they were before.
struct KeptDimensions {
    bool width = false;
    bool height = false;
};

class TfrmAttrToolbar3 : public QWidget {
    Q_OBJECT

  public:
    static constexpr int DesignWidth = 328;
    static constexpr int DesignHeight = 60;
    static constexpr int ButtonSize = ToolbarButtonSize;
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

    // Shows it modeless, centred on the primary screen; returns at once.
    void ShowModeless();
    // Shows it application-modal at the screen's top-left corner and
    // returns once it has closed; the caller destroys it.
    void ShowModal();

    // The layout, run on every size change: snaps the outer width to whole
    // buttons, reflows the rows and fits the outer height. Its own size
    // changes run it again, nested, before it goes on.
    void FormResize(KeptDimensions kept = {});

    // True while one of its event handlers runs.
    bool InHandler() const { return m_handlerDepth > 0; }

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
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    std::array<QPushButton *, ToolbarButtonCount> Buttons() const;
    void FormCreate();
    void FormClose();
    void BitBtn1Click(QPushButton *sender);
    void ShowWindow();
    // Every event handler runs through here: the error box, and the count
    // that keeps the toolbar alive while one of its handlers runs.
    void RunHandler(const std::function<void()> &handler);

    QMargins FrameMargins() const;
    QRect OuterGeometry() const;
    void FitFrame();
    void FitFrameSoon();
    void KeepPlacement();
    void SetOuterWidth(int width);
    void SetOuterHeight(int height);

    platform::LibraryWindowToken m_windowToken;
    SizeRequest m_widthRequest;
    SizeRequest m_heightRequest;
    mutable QMargins m_frame; // the last frame margins that made sense
    QMargins m_laidOutMargins;
    // Where the frame's corner was put when shown, until something else
    // moves it; and the frame it was last put there with.
    std::optional<QPoint> m_placement;
    QMargins m_placedFrame;
    bool m_fitFrameQueued = false;
    QEventLoop *m_modalLoop = nullptr;
    int m_handlerDepth = 0;
};

// The modeless toolbar VornToolbarOne opened last; null when there is none
// or it has been closed. Cleared when that toolbar closes or is destroyed.
extern TfrmAttrToolbar3 *ToolbarOneForm;

} // namespace vorn
