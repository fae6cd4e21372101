// VornSaveFrame through the C interface on real Mesa: the file it writes,
// BMP or PNG, and each error it reports, with the target left as it was.
#include "host_support.h"
#include "x11_windows.h"

#include <QImage>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace hosttest;
namespace fs = std::filesystem;

namespace {

std::vector<char> ReadAll(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<char> &b, std::size_t at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

class SaveFrame : public ::testing::Test {
  protected:
    void SetUp() override
    {
        TakeErrors();
        folder = fs::temp_directory_path() / ("vorn-save-frame-" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        CloseViewerQuietly();
        TakeErrors();
        fs::remove_all(folder);
    }
    // A viewer showing a blue background with a red sphere in the middle.
    void OpenScene()
    {
        OpenViewerAndWait();
        SetBackground(0, 0, 255);
        StartObject(1);
        DrawMaterial(500, 0, 0);
        DrawSphere(0, 0, 0, 0, 0, 0, 1, 800, 32, 16, VORN_GLU_OUTSIDE, VORN_GLU_FILL);
        EndObject();
    }
    int LastError()
    {
        const std::vector<Error> errors = TakeErrors();
        return errors.empty() ? VORN_NO_ERROR : errors.back().code;
    }
    fs::path folder;
};

} // namespace

TEST_F(SaveFrame, WritesTheCurrentSceneAsABitmapOfTheDisplaysDepth)
{
    OpenScene();
    const fs::path file = folder / "frame.bmp";
    VornSaveFrame(file.c_str());
    ASSERT_EQ(LastError(), VORN_NO_ERROR);

    const std::vector<char> bmp = ReadAll(file);
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    const int width = int(U32(bmp, 18)), height = int(U32(bmp, 22));
    const Geometry window = WindowGeometry("VORN OpenGL Viewer");
    EXPECT_EQ(width, window.width);
    EXPECT_EQ(height, window.height);
    EXPECT_EQ(U32(bmp, 28) & 0xFFFF, 24u); // a 24-bit display
    EXPECT_EQ(bmp.size(), 54u + std::size_t((width * 3 + 3) / 4 * 4) * height);

    // The frame just rendered, not the one on screen before: the sphere in
    // the middle, the new background in the corner.
    const QImage image(QString::fromStdString(file.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(qRed(image.pixel(width / 2, height / 2)), 100);
    EXPECT_LT(qBlue(image.pixel(width / 2, height / 2)), 50);
}

TEST_F(SaveFrame, APngNameInAnyCaseGivesALosslessPngOfTheSamePixels)
{
    OpenScene();
    const fs::path bmp = folder / "frame.bmp", png = folder / "frame.PNG";
    VornSaveFrame(bmp.c_str());
    VornSaveFrame(png.c_str());
    ASSERT_EQ(LastError(), VORN_NO_ERROR);
    const std::vector<char> bytes = ReadAll(png);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(std::string(bytes.data() + 1, 3), "PNG");
    const QImage fromBmp =
        QImage(QString::fromStdString(bmp.string())).convertToFormat(QImage::Format_RGB32);
    const QImage fromPng =
        QImage(QString::fromStdString(png.string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(fromPng.isNull());
    EXPECT_EQ(fromPng, fromBmp);
}

TEST_F(SaveFrame, ReportsEachErrorAndLeavesTheTargetAsItWas)
{
    const fs::path file = folder / "kept.bmp";
    std::ofstream(file) << "old";
    VornSaveFrame(file.c_str());
    EXPECT_EQ(LastError(), VORN_NOTHING_OPEN);

    OpenScene();
    VornSaveFrame(nullptr);
    EXPECT_EQ(LastError(), VORN_INVALID_ARGUMENT);
    VornSaveFrame("");
    EXPECT_EQ(LastError(), VORN_INVALID_ARGUMENT);

    StartObject(2);
    VornSaveFrame(file.c_str());
    EXPECT_EQ(LastError(), VORN_INVALID_ARGUMENT);
    EndObject();

    // A folder that cannot exist (its parent is a file), and a target that
    // is a folder: the system's reason, and nothing replaced.
    const std::string underFile = (file / "frame.bmp").string();
    VornSaveFrame(underFile.c_str());
    std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_FILE_ERROR);
    EXPECT_NE(errors[0].description.find(underFile), std::string::npos) << errors[0].description;
    const fs::path folderTarget = folder / "folder.bmp";
    fs::create_directory(folderTarget);
    VornSaveFrame(folderTarget.c_str());
    EXPECT_EQ(LastError(), VORN_FILE_ERROR);
    EXPECT_TRUE(fs::is_directory(folderTarget));

    const std::vector<char> kept = ReadAll(file);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "old");
    for (const auto &entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path() == file || entry.path() == folderTarget) << entry.path();
}

TEST_F(SaveFrame, APathThatIsNotUtf8IsRefusedAndNothingIsWritten)
{
    OpenScene();
    const std::string file = (folder / "frame\xFF\xFE\x80.bmp").string();
    VornSaveFrame(file.c_str());
    const std::vector<Error> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, VORN_INVALID_ARGUMENT);
    EXPECT_TRUE(fs::is_empty(folder));
}

// The window manager's close of the newest viewer is already waiting when
// the host saves without pumping: a save's own frame dispatch delivers it,
// and the destruction it queues runs in the dispatch of a later save (or
// of the older viewer's paint inside it), under that save. Each save either
// writes the frame of a viewer still alive, or, once it has gone, touches
// nothing of it and reports that no viewer is open. The older one stays.
TEST_F(SaveFrame, AUserCloseDeliveredByTheFramesDispatchEndsTheSavesWithNothingOpen)
{
    OpenViewerAndWait();
    for (int round = 0; round < 5; ++round) {
        OpenViewerAndWait();
        const unsigned long newest = CurrentViewerWindow();
        ASSERT_NE(newest, 0u);
        ResizeWindowTo(newest, 500, 400);
        ResizeWindowTo(newest, 600, 450);
        SendUserCloseTo(newest);
        // Time for Qt's reader to take the events off its connection; no
        // pumping, so they wait for the frame's dispatch.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        bool gone = false;
        for (int save = 0; save < 20 && !gone; ++save) {
            RefreshView();
            const fs::path file = folder / ("frame" + std::to_string(save) + ".bmp");
            VornSaveFrame(file.c_str());
            const std::vector<Error> errors = TakeErrors();
            gone = !errors.empty();
            if (gone) {
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_EQ(errors[0].code, VORN_NOTHING_OPEN) << errors[0].description;
            }
            EXPECT_EQ(fs::exists(file), !gone) << "round " << round << ", save " << save;
        }
        EXPECT_TRUE(gone) << "round " << round << ": the closed viewer outlived 20 saves";
        EXPECT_EQ(GetObjectUsed(5), 0) << "no viewer is current";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    EXPECT_EQ(SendUserClose("VORN OpenGL Viewer"), 1) << "the first viewer is still open";
    ASSERT_TRUE(PumpUntil([] { return WindowGeometry("VORN OpenGL Viewer").width == -1; }));
}
