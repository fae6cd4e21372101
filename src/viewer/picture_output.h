// The viewer's picture on its way to a file, the clipboard or paper, written
// once for both front ends: each front end captures its client area (what
// the window displays), and this decides whether a capture may be taken at
// all and which bytes a Save writes.
#pragma once

#include "platform/bmp_encoder.h"

#include <string>

namespace vorn {

// A captured client area, in the two forms a file may need.
class CapturedPicture {
  public:
    virtual ~CapturedPicture() = default;
    // The pixels, top row first, as red, green and blue bytes.
    virtual platform::Picture Rgb() const = 0;
    // The pixels as a palette display holds them: one byte an index into a
    // colour table of 256 entries.
    virtual platform::Picture Indexed() const = 0;
};

// What the frame drawn for a capture came to.
enum class FrameOutcome {
    Drawn,      // a fresh frame of the scene is shown
    NoContext,  // the viewer has no context: the window's white is the picture
    ObjectOpen, // a display list is open: a frame would have gone into it
    Closed,     // the viewer is closing, or a close arrived during the frame
};

// The rule of every capture (Copy, Save, Print, VornSaveFrame): returns for
// an outcome that leaves a picture to take; throws Failure otherwise,
// VORN_INVALID_ARGUMENT while an object is being recorded (the window still
// shows an older frame, not the scene) and VORN_NOTHING_OPEN once the viewer
// is closing (nothing of it may be touched any more).
void RequirePicture(FrameOutcome outcome);

// True when a file of this name (UTF-8) is written as PNG: the name ends in
// ".png" in any case.
bool SavesAsPng(const std::string &utf8Name);

// The whole file Save writes for utf8Name: a lossless PNG for a name that
// SavesAsPng, otherwise a BMP file in the bit count of a display of
// displayDepth bits (8 with the picture's colour table, then 16, 24, 32).
platform::Bytes PictureFileBytes(const CapturedPicture &picture, const std::string &utf8Name,
                                 int displayDepth);

} // namespace vorn
