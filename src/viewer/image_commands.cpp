// The viewer form's image commands: Image Info, Copy, Save, Print and
// VornSaveFrame, over one capture of a frame drawn as a paint draws it.
#include "viewer/viewer_form.h"

#include "scene/scene_settings.h"
#include "viewer/info_text.h"
#include "viewer/picture_output.h"

namespace vorn {
namespace {

// Bitmaps first and the default, then PNG images.
const std::vector<SaveFilter> &SaveFilters()
{
    static const std::vector<SaveFilter> filters = {{"Bitmaps (*.bmp)", "bmp"},
                                                    {"PNG images (*.png)", "png"}};
    return filters;
}

} // namespace

std::unique_ptr<CapturedPicture> ViewerFormCore::CaptureFrame()
{
    SceneSettings.ViewerWindowHandle = this;
    if (closing())
        RequirePicture(FrameOutcome::Closed);
    OwnContext context(*this);
    if (!context.current())
        return ViewerSurface::CaptureClientArea(m_window, false);
    const bool drawn = DrawFrame();
    // The frame's dispatch may have delivered a close (a window manager's,
    // another program's), held back until the command's end: the window is
    // on its way out, and what it shows is no picture of an open viewer.
    if (closing() || m_destroyPending)
        RequirePicture(FrameOutcome::Closed);
    if (!drawn)
        RequirePicture(FrameOutcome::ObjectOpen);
    return ViewerSurface::CaptureClientArea(m_window, true);
}

void ViewerFormCore::SavePictureFile(const CapturedPicture &picture, const std::string &utf8Name)
{
    ViewerSurface::WritePictureFile(
        utf8Name, PictureFileBytes(picture, utf8Name, ViewerSurface::DisplayDepth(m_window)));
}

void ViewerFormCore::ImageInfo1Click()
{
    const DriverStrings driver = MakeContextCurrent() ? CurrentDriverStrings() : DriverStrings{};
    const SurfaceSize client = ViewerSurface::LogicalClientSize(m_window);
    ViewerSurface::ShowText(m_window, ImageInfoText(client.width, client.height, driver));
}

void ViewerFormCore::Copy1Click()
{
    HandlerScope scope(*this);
    const std::unique_ptr<CapturedPicture> picture = CaptureFrame();
    ViewerSurface::CopyToClipboard(m_window, *picture);
}

void ViewerFormCore::Save1Click()
{
    HandlerScope scope(*this);
    const std::unique_ptr<CapturedPicture> picture = CaptureFrame();
    std::string name = SaveDialog1FileName;
    if (!ViewerSurface::AskSaveName(m_window, SaveFilters(), name))
        return;
    SaveDialog1FileName = name;
    SavePictureFile(*picture, name);
}

void ViewerFormCore::Print1Click()
{
    HandlerScope scope(*this);
    const std::unique_ptr<CapturedPicture> picture = CaptureFrame();
    ViewerSurface::PrintPicture(m_window, *picture);
}

void ViewerFormCore::SaveFrameTo(const std::string &utf8Path)
{
    // The capture's frame dispatches messages: a close arriving there waits
    // until the file is written, or the capture has refused.
    HandlerScope scope(*this, false);
    SavePictureFile(*CaptureFrame(), utf8Path);
}

} // namespace vorn
