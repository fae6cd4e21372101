// The faces the library's windows and Windows' own captions ask for, as the
// test prefix resolves them: each must be the font of that name (Wine's own
// from fonts-wine), not a substitute whose metrics the layouts would be
// measured against. System DLLs: gdi32, user32.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring FaceSelected(const wchar_t *face)
{
    LOGFONTW request{};
    request.lfHeight = -11;
    request.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(request.lfFaceName, face, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&request);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ before = SelectObject(dc, font);
    wchar_t selected[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, selected);
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return selected;
}

} // namespace

TEST(FontFaces, EachFaceTheWindowsAskForIsTheFontOfThatName)
{
    for (const wchar_t *face : {L"Marlett", L"MS Sans Serif", L"Tahoma", L"MS Shell Dlg"})
        EXPECT_EQ(FaceSelected(face), face) << "resolved to a substitute";
}
