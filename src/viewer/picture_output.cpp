// The capture rule and the file format choice.
#include "viewer/picture_output.h"

#include "platform/failure.h"
#include "platform/png_encoder.h"
#include "vornviewer.h"

namespace vorn {

// Decides whether a capture may go on, and turns a captured picture into the bytes of a file. The
// name alone picks PNG or BMP; the display depth matters only for BMP.
void RequirePicture(FrameOutcome outcome)
{
    switch (outcome) {
    case FrameOutcome::Drawn:
    case FrameOutcome::NoContext:
        return;
    case FrameOutcome::ObjectOpen:
        // Opened before the command or by a handler the frame's dispatch
        // ran: nothing was drawn, read or swapped.
        throw Failure(VORN_INVALID_ARGUMENT,
                      "The picture cannot be taken while an object is being recorded");
    // Leaves the switch for the throw at the end, which also catches a value outside the
    // enumerators.
    case FrameOutcome::Closed:
        break;
    }
    throw Failure(VORN_NOTHING_OPEN, "The viewer was closed before its picture was taken");
}

bool SavesAsPng(const std::string &utf8Name)
{
    static const char Suffix[] = ".png";
    constexpr std::size_t Length = sizeof Suffix - 1;
    // Keeps the index below from wrapping around on a name shorter than the suffix.
    if (utf8Name.size() < Length)
        return false;
    for (std::size_t i = 0; i < Length; ++i) {
        char c = utf8Name[utf8Name.size() - Length + i];
        // Folds ASCII letters only, independent of the locale, so "A.PNG" matches.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != Suffix[i])
            return false;
    }
    return true;
}

platform::Bytes PictureFileBytes(const CapturedPicture &picture, const std::string &utf8Name,
                                 int displayDepth)
{
    if (SavesAsPng(utf8Name)) {
        const platform::Picture rgb = picture.Rgb();
        return platform::EncodePng(rgb.width, rgb.height, rgb.pixels.data(),
                                   static_cast<std::size_t>(rgb.width) * 3);
    }
    const int bitCount = platform::DibBitCountForDepth(displayDepth);
    // The pixel form must match the bit count: indices for 8, colour bytes for the others.
    return platform::EncodeBmp(bitCount == 8 ? picture.Indexed() : picture.Rgb(), bitCount);
}

} // namespace vorn
