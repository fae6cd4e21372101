// Capture, copy, save and print of the viewer's picture, on a real viewer
// window with the real dialogs.
#include "support/bmp_fields.h"
#include "viewer_fixture.h"

#include "platform/bmp_encoder.h"
#include "platform/qt/printer.h"
#include "scene/scene_settings.h"
#include "viewer/print_geometry.h"
#include "viewer/qt/image_output.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace viewertest;
using vorn::MenuId;

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One object of a PDF file as Qt writes them: "N 0 obj <<...>> stream ...".
struct PdfObject {
    QByteArray dictionary;
    QByteArray stream;
};

// The objects with a stream whose dictionary holds `with` and not `without`.
std::vector<PdfObject> PdfObjects(const QByteArray &pdf, const char *with,
                                  const char *without = nullptr)
{
    std::vector<PdfObject> found;
    for (qsizetype at = pdf.indexOf(" 0 obj"); at >= 0; at = pdf.indexOf(" 0 obj", at + 1)) {
        const qsizetype open = pdf.indexOf("<<", at);
        const qsizetype begin = pdf.indexOf("stream\n", at);
        const qsizetype next = pdf.indexOf(" 0 obj", at + 1);
        if (begin < 0 || (next >= 0 && begin > next))
            continue;
        const QByteArray dictionary = pdf.mid(open, begin - open);
        if (!dictionary.contains(with) || (without != nullptr && dictionary.contains(without)))
            continue;
        const qsizetype end = pdf.indexOf("endstream", begin);
        found.push_back({dictionary, pdf.mid(begin + 7, end - begin - 7)});
    }
    return found;
}

int DictNumber(const QByteArray &dictionary, const char *key)
{
    const QRegularExpression number(QStringLiteral("/%1 (\\d+)").arg(QLatin1String(key)));
    return number.match(QString::fromLatin1(dictionary)).captured(1).toInt();
}

// A zlib stream, through Qt's own zlib: qUncompress wants the expected size
// in four big-endian bytes first, and grows its buffer when it is short.
QByteArray Inflate(const QByteArray &stream)
{
    QByteArray prefixed(4, '\0');
    prefixed[1] = 0x10; // 1 MiB to start with
    return qUncompress(prefixed + stream);
}

// The scale and offset of each "a 0 0 d e f cm" of the one page of a PDF
// file: Qt's device-pixel transform first, then the image's placement.
using Matrix = std::array<double, 4>;
std::vector<Matrix> PageMatrices(const QByteArray &pdf)
{
    const std::vector<PdfObject> contents = PdfObjects(pdf, "/Filter /FlateDecode", "/Subtype");
    if (contents.size() != 1) {
        ADD_FAILURE() << contents.size() << " page contents";
        return {};
    }
    const QString page = QString::fromLatin1(Inflate(contents[0].stream));
    const QRegularExpression cm(R"(([-\d.]+) 0 0 ([-\d.]+) ([-\d.]+) ([-\d.]+) cm)");
    std::vector<Matrix> matrices;
    for (auto it = cm.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        matrices.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                            m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return matrices;
}

// A picture that tells rows, columns and channels apart: the background
// (250, 0, 125) and a lit quad over the top-left quarter.
class ImageOutput : public ViewerTest {
  protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        if (HasFatalFailure())
            return;
        vorn::SceneSettings.BackgroundColor[0] = 250;
        vorn::SceneSettings.BackgroundColor[1] = 0;
        vorn::SceneSettings.BackgroundColor[2] = 125;
        RecordTopLeftQuad();
        form->Invalidate();
        ASSERT_TRUE(WaitForPixel(form->width() - 5, form->height() - 5, {255, 0, 128}));
        ASSERT_TRUE(PumpUntil([] { return !Near(PixelAt(5, 5), {255, 0, 128}, 10); }));
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
    }

    static QString ProposedName(QWidget *dialog)
    {
        auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
        return name != nullptr ? name->text() : QString();
    }

    QStringList FolderEntries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

void ExpectSameImage(const QImage &actual, const QImage &expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) && differing++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                              << " instead of " << expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

// The picture matches expected within tolerance per channel.
void ExpectNearImage(const QImage &actual, const QImage &expected, int tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
            if ((std::abs(qRed(a) - qRed(e)) > tolerance ||
                 std::abs(qGreen(a) - qGreen(e)) > tolerance ||
                 std::abs(qBlue(a) - qBlue(e)) > tolerance) &&
                differing++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex << a
                              << " instead of " << e;
        }
    EXPECT_EQ(differing, 0);
}

QByteArray Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The jobs the queue has seen, finished ones included.
QByteArray QueueJobs()
{
    return Run("lpstat", {"-W", "all", "-o", PrintQueue()});
}

// Their ids: lpstat's lines start with QUEUE-ID.
QStringList QueueJobIds()
{
    QStringList ids;
    const QRegularExpression job(
        QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(PrintQueue())),
        QRegularExpression::MultilineOption);
    for (auto it = job.globalMatch(QString::fromUtf8(QueueJobs())); it.hasNext();)
        ids << it.next().captured(1);
    return ids;
}

// What the CUPS daemon says of the job: its attributes as ipptool lists
// them (job-state, job-state-reasons, the printer's message).
QString JobAttributes(const QString &id)
{
    QProcess process;
    process.start("bash", {qEnvironmentVariable("VORN_PRINT_QUEUE_SCRIPT"), "job",
                           qEnvironmentVariable("VORN_PRINT_QUEUE_DIR"), id});
    process.waitForFinished(PatienceMs());
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The job's state: pending, held, processing, stopped, canceled, aborted
// or completed; empty while the daemon does not answer.
QString JobState(const QString &id)
{
    return QRegularExpression(QStringLiteral("job-state \\(enum\\) = (\\S+)"))
        .match(JobAttributes(id))
        .captured(1);
}

// Waits until the queue's job id is completed, or stopped (or cancelled or
// aborted, which no wait can change); true when it completed. Otherwise
// fails the test with what CUPS says of the job and of the queue.
bool WaitForJob(const QString &id)
{
    static const QStringList ended = {"completed", "stopped", "canceled", "aborted"};
    QString state;
    const bool over = PumpUntil([&] { return ended.contains(state = JobState(id)); });
    if (state == "completed")
        return true;
    ADD_FAILURE() << "job " << id.toStdString() << (over ? " ended " : " is still ")
                  << state.toStdString() << "; CUPS says:\n"
                  << JobAttributes(id).toStdString()
                  << Run("lpstat", {"-l", "-p", PrintQueue()}).toStdString();
    return false;
}

QStringList QueueOutputFiles()
{
    return QDir(qEnvironmentVariable("VORN_PRINT_OUTPUT")).entryList(QDir::Files, QDir::Name);
}

// One image of a PDF file as pdfimages lists it: its pixels, and its
// resolution on the page in pixels per inch, rounded to a whole number.
struct PdfImage {
    int width = 0, height = 0;
    int xPpi = 0, yPpi = 0;
};

// The image spans the printable width, at the window's outer proportions:
// its resolution is what that size gives, within pdfimages' rounding.
void ExpectAcrossThePrintableWidth(const PdfImage &image, const QRect &outer)
{
    const QRectF printable = vorn::platform::Printer().pageLayout().paintRect(QPageLayout::Point);
    const double heightPoints = printable.width() / outer.width() * outer.height();
    EXPECT_NEAR(image.xPpi, image.width * 72.0 / printable.width(), 0.5);
    EXPECT_NEAR(image.yPpi, image.height * 72.0 / heightPoints, 0.5);
}

struct QueuedPdf {
    QString path;
    int pages = 0;
    double pageHeight = 0; // points
    std::vector<PdfImage> images;
    QImage firstImage;
};

// Prints the viewer's picture with the Print dialog on the print queue it
// proposes, waits for CUPS to finish the job and reads the PDF it wrote.
QueuedPdf PrintThroughTheQueue(vorn::TfrmVornOpenGL *form)
{
    QueuedPdf pdf;
    const QStringList before = QueueOutputFiles();
    const QStringList jobsBefore = QueueJobIds();
    {
        ModalScript script({[](QWidget *dialog) {
            auto *printers = dialog->findChild<QComboBox *>("printers");
            ASSERT_NE(printers, nullptr);
            EXPECT_EQ(printers->currentText(), PrintQueue());
            ClickButton(dialog, "Print");
        }});
        form->Action(MenuId::Print1)->trigger();
    }
    // The job the dialog submitted, by its id; then its end.
    QStringList jobs;
    PumpUntil([&] {
        jobs.clear();
        for (const QString &id : QueueJobIds())
            if (!jobsBefore.contains(id))
                jobs << id;
        return !jobs.isEmpty();
    });
    if (jobs.size() != 1) {
        ADD_FAILURE() << "the print started " << jobs.size()
                      << " jobs: " << QueueJobs().toStdString();
        return pdf;
    }
    if (!WaitForJob(jobs[0]))
        return pdf;
    QStringList added;
    for (const QString &file : QueueOutputFiles())
        if (!before.contains(file) && file.endsWith(".pdf"))
            added << file;
    if (added.size() != 1) {
        ADD_FAILURE() << "the completed job " << jobs[0].toStdString() << " wrote "
                      << added.join(' ').toStdString();
        return pdf;
    }
    pdf.path = QDir(qEnvironmentVariable("VORN_PRINT_OUTPUT")).filePath(added[0]);

    const QString info = QString::fromUtf8(Run("pdfinfo", {pdf.path}));
    pdf.pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info).captured(1).toInt();
    pdf.pageHeight = QRegularExpression(R"(Page size:\s+[\d.]+ x ([\d.]+) pts)")
                         .match(info)
                         .captured(1)
                         .toDouble();

    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
    const QStringList lines = QString::fromUtf8(Run("pdfimages", {"-list", pdf.path})).split('\n');
    for (const QString &line : lines.mid(2)) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        if (f.size() < 14)
            continue;
        PdfImage image;
        image.width = f[3].toInt();
        image.height = f[4].toInt();
        image.xPpi = f[12].toInt();
        image.yPpi = f[13].toInt();
        pdf.images.push_back(image);
    }
    QTemporaryDir images;
    Run("pdfimages", {"-png", "-f", "1", "-l", "1", pdf.path, images.filePath("image")});
    pdf.firstImage =
        QImage(images.filePath("image-000.png")).convertToFormat(QImage::Format_RGB888);
    return pdf;
}

// One page holding one image: the picture on the screen, within 2 per
// channel, across the printable width.
void ExpectOnePageOfThePicture(const QueuedPdf &pdf, vorn::TfrmVornOpenGL *form)
{
    ASSERT_FALSE(pdf.path.isEmpty());
    EXPECT_EQ(pdf.pages, 1);
    ASSERT_EQ(pdf.images.size(), 1u);
    const PdfImage &image = pdf.images[0];
    EXPECT_EQ(image.width, form->width());
    EXPECT_EQ(image.height, form->height());
    ExpectNearImage(pdf.firstImage, ScreenImage(form->width(), form->height()), 2);
    ExpectAcrossThePrintableWidth(image, form->frameGeometry());
}

// While it lives, the print queue's CUPS daemon is stopped, as when the
// print server goes away; the queue is started afresh (empty) at the end.
// Needs the queue's folder and scripts/print-queue, which the CTest entry
// names.
class PrintServerGone {
  public:
    PrintServerGone()
    {
        QFile pidFile(Folder() + "/cupsd.pid");
        if (!pidFile.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "no cupsd.pid in " << Folder().toStdString();
            return;
        }
        const qint64 pid = pidFile.readAll().trimmed().toLongLong();
        Run("kill", {QString::number(pid)});
        // lpstat -r exits with 0 either way; only its words tell.
        const bool gone = PumpUntil([] { return Run("lpstat", {"-r"}).contains("not running"); });
        EXPECT_TRUE(gone) << "the CUPS daemon still answers";
    }
    ~PrintServerGone()
    {
        Run("bash", {qEnvironmentVariable("VORN_PRINT_QUEUE_SCRIPT"), "start", Folder()});
    }
    PrintServerGone(const PrintServerGone &) = delete;
    PrintServerGone &operator=(const PrintServerGone &) = delete;

    static QString Folder() { return qEnvironmentVariable("VORN_PRINT_QUEUE_DIR"); }
};

} // namespace

TEST_F(ImageOutput, SaveWritesTheClientAreaAsDisplayedInA24BitBmpWithPaddedRows)
{
    ResizeClient(641, 480);
    const QString path = folder.filePath("picture.bmp");
    {
        ModalScript script({[&](QWidget *dialog) {
            auto *save = qobject_cast<QFileDialog *>(dialog);
            ASSERT_NE(save, nullptr);
            EXPECT_EQ(ProposedName(dialog), "*.bmp");
            EXPECT_EQ(save->nameFilters(), QStringList({"Bitmaps (*.bmp)", "PNG images (*.png)"}));
            EXPECT_EQ(save->selectedNameFilter(), "Bitmaps (*.bmp)");
            EXPECT_EQ(save->defaultSuffix(), "bmp");
            // The process's current folder, which this test set.
            EXPECT_EQ(save->directoryUrl().toLocalFile(), QDir(folder.path()).canonicalPath());
            SaveAs(path)(dialog);
        }});
        form->Action(MenuId::Save1)->trigger();
    }
    const QImage screen = ScreenImage(641, 480);
    const QByteArray bmp = ReadAll(path);
    const int row = 1924; // 641 x 3 bytes and one byte of padding
    ASSERT_EQ(bmp.size(), 54 + row * 480);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(bmp, 2), static_cast<uint32_t>(bmp.size()));
    EXPECT_EQ(U32(bmp, 10), 54u);
    EXPECT_EQ(U32(bmp, 14), 40u);
    EXPECT_EQ(U32(bmp, 18), 641u);
    EXPECT_EQ(U32(bmp, 22), 480u);
    EXPECT_EQ(U16(bmp, 26), 1u);
    EXPECT_EQ(U16(bmp, 28), 24u); // the display's depth under Xvfb
    EXPECT_EQ(U32(bmp, 30), 0u);
    EXPECT_EQ(U32(bmp, 34), static_cast<uint32_t>(row * 480));

    QImage saved(641, 480, QImage::Format_RGB888);
    for (int y = 0; y < 480; ++y) {
        const char *line = bmp.constData() + 54 + (479 - y) * row;
        for (int x = 0; x < 641; ++x) {
            const auto *p = reinterpret_cast<const uchar *>(line + 3 * x);
            saved.setPixel(x, y, qRgb(p[2], p[1], p[0]));
        }
        EXPECT_EQ(line[row - 1], '\0') << "padding of row " << y;
    }
    ExpectSameImage(saved, screen);
    EXPECT_EQ(FolderEntries(), QStringList({"picture.bmp"}));
}

TEST_F(ImageOutput, CancelWritesNothingAndTheNextSaveProposesTheLastName)
{
    const QString path = folder.filePath("old.bmp");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file of the same name");
    }
    {
        ModalScript script({[](QWidget *dialog) { Reject(dialog); }});
        form->Action(MenuId::Save1)->trigger();
    }
    EXPECT_EQ(FolderEntries(), QStringList({"old.bmp"}));
    EXPECT_EQ(ReadAll(path), QByteArray("an older file of the same name"));

    // Replaced without a question: the dialog confirms at once.
    {
        ModalScript script({[&](QWidget *dialog) {
            EXPECT_EQ(ProposedName(dialog), "*.bmp");
            SaveAs(path)(dialog);
        }});
        form->Action(MenuId::Save1)->trigger();
    }
    const QByteArray saved = ReadAll(path);
    EXPECT_EQ(saved.left(2), QByteArray("BM"));
    EXPECT_EQ(saved.size(), 54 + vorn::platform::DibRowSize(24, form->width()) * form->height());
    EXPECT_EQ(FolderEntries(), QStringList({"old.bmp"}));

    {
        ModalScript script({[&](QWidget *dialog) {
            EXPECT_EQ(ProposedName(dialog), "old.bmp");
            EXPECT_EQ(qobject_cast<QFileDialog *>(dialog)->selectedFiles(), QStringList({path}));
            Reject(dialog);
        }});
        form->Action(MenuId::Save1)->trigger();
    }
    EXPECT_EQ(ReadAll(path), saved);
}

TEST_F(ImageOutput, ANameGetsTheChosenFiltersExtensionAndItsFormatAndIsProposedNext)
{
    struct Case {
        const char *filter, *typed, *written;
        bool png;
    } cases[] = {
        {"Bitmaps (*.bmp)", "plain", "plain.bmp", false},
        {"PNG images (*.png)", "shot", "shot.png", true},
        {"Bitmaps (*.bmp)", "picture.PNG", "picture.PNG", true}, // the name's own extension
        {"PNG images (*.png)", "old.bmp", "old.bmp", false},
    };
    const QImage screen = ScreenImage(form->width(), form->height());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        {
            ModalScript script({[&](QWidget *dialog) {
                auto *save = qobject_cast<QFileDialog *>(dialog);
                ASSERT_NE(save, nullptr);
                // Chosen as a user does, with the keys of the file type box.
                auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
                ASSERT_NE(types, nullptr);
                QTest::keyClick(types, Qt::Key_Home);
                for (int i = 0; i < types->count() && types->currentText() != c.filter; ++i)
                    QTest::keyClick(types, Qt::Key_Down);
                ASSERT_EQ(save->selectedNameFilter(), c.filter);
                SaveAs(QString::fromLatin1(c.typed))(dialog);
            }});
            form->Action(MenuId::Save1)->trigger();
        }
        const QByteArray bytes = ReadAll(folder.filePath(c.written));
        if (c.png) {
            EXPECT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
            // Lossless: exactly the pixels on the screen.
            ExpectSameImage(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB888),
                            screen);
        } else {
            EXPECT_EQ(bytes.left(2), QByteArray("BM"));
        }
        {
            ModalScript script({[&](QWidget *dialog) {
                EXPECT_EQ(ProposedName(dialog), c.written);
                Reject(dialog);
            }});
            form->Action(MenuId::Save1)->trigger();
        }
    }
    EXPECT_EQ(FolderEntries(), QStringList({"old.bmp", "picture.PNG", "plain.bmp", "shot.png"}));
}

// A pattern in the name field is the dialog's filter, never a file name:
// Enter on the proposed "*.bmp" writes nothing and leaves the dialog open.
TEST_F(ImageOutput, APatternInTheNameFieldFiltersTheListAndWritesNothing)
{
    QDir(folder.path()).mkdir("sub");
    struct Case {
        const char *typed, *filter, *folder;
    } cases[] = {
        {"", "Bitmaps (*.bmp)", ""}, // Enter on the proposed "*.bmp"
        {"*.png", "PNG images (*.png)", ""}, {"*.BMP", "Bitmaps (*.bmp)", ""},
        {"shot?.*", "shot?.*", ""},          {"sub/*.png", "PNG images (*.png)", "sub"},
    };
    bool reached = false;
    {
        ModalScript script({[&](QWidget *dialog) {
            auto *save = qobject_cast<QFileDialog *>(dialog);
            ASSERT_NE(save, nullptr);
            auto *name = dialog->findChild<QLineEdit *>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            dialog->activateWindow();
            name->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(PumpUntil([name] { return name->hasFocus(); }));
            for (const Case &c : cases) {
                SCOPED_TRACE(c.typed);
                if (*c.typed != '\0') {
                    name->selectAll();
                    QTest::keyClicks(name, QString::fromLatin1(c.typed));
                }
                const QString pattern = name->text().section(QLatin1Char('/'), -1);
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
                const QString directory = QDir(folder.filePath(c.folder)).canonicalPath();
                PumpUntil([&] {
                    return save->selectedNameFilter() == c.filter && name->text() == pattern &&
                           save->directory().canonicalPath() == directory;
                });
                ASSERT_TRUE(PumpThroughPosted());
                ASSERT_TRUE(dialog->isVisible());
                EXPECT_EQ(save->selectedNameFilter(), c.filter);
                EXPECT_EQ(name->text(), pattern);
                EXPECT_EQ(save->directory().canonicalPath(), directory);
                EXPECT_TRUE(FolderEntries() == QStringList({"sub"}));
            }
            // The last filter of ours still gives a bare name its extension.
            name->selectAll();
            QTest::keyClicks(name, "after");
            QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
            reached = true;
        }});
        form->Action(MenuId::Save1)->trigger();
    }
    EXPECT_TRUE(reached);
    EXPECT_EQ(QDir(folder.filePath("sub")).entryList(QDir::Files), QStringList({"after.png"}));
    EXPECT_EQ(FolderEntries(), QStringList({"sub"}));
}

TEST_F(ImageOutput, AFileThatCannotBeCreatedShowsTheErrorBoxAndLeavesNoFile)
{
    const QString paths[] = {
        folder.filePath("no such folder/picture.bmp"),
        QStringLiteral("/proc/vorn-picture.bmp"), // not even root creates files here
    };
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        {
            ModalScript script({SaveAs(path), [&](QWidget *box) {
                                    EXPECT_EQ(box->objectName(), "VornErrorBox");
                                    error = MessageText(box);
                                    ClickButton(box, "OK");
                                }});
            form->Action(MenuId::Save1)->trigger();
        }
        EXPECT_TRUE(error.startsWith("Cannot create file \"" + path + "\"")) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(FolderEntries().isEmpty());
}

// Each print test runs twice: without any print queue, where the dialog's
// one printer is a PDF file, and with the queue of scripts/print-queue,
// where the job goes through CUPS and its PDF is read back with poppler.
using Printing = ImageOutput;

TEST_F(Printing, OnePageHoldsOneImageOfTheClientSizeAcrossThePrintableWidth)
{
    ExpectPrintersOnOffer();
    if (!PrintQueue().isEmpty()) {
        ExpectOnePageOfThePicture(PrintThroughTheQueue(form), form);
        return;
    }
    QPrinter &printer = vorn::platform::Printer();
    const QString path = folder.filePath("picture.pdf");
    printer.setOutputFileName(path);
    {
        ModalScript script({[](QWidget *dialog) { ClickButton(dialog, "Print"); }});
        form->Action(MenuId::Print1)->trigger();
    }
    const QImage screen = ScreenImage(form->width(), form->height());
    const QByteArray pdf = ReadAll(path);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);

    // One image, losslessly compressed, holding exactly the screen's pixels.
    const std::vector<PdfObject> images = PdfObjects(pdf, "/Subtype /Image");
    ASSERT_EQ(images.size(), 1u);
    const PdfObject &image = images[0];
    EXPECT_EQ(DictNumber(image.dictionary, "Width"), form->width());
    EXPECT_EQ(DictNumber(image.dictionary, "Height"), form->height());
    EXPECT_TRUE(image.dictionary.contains("/FlateDecode"));
    const QByteArray rgb = Inflate(image.stream);
    ASSERT_EQ(rgb.size(), form->width() * form->height() * 3);
    QImage printed(reinterpret_cast<const uchar *>(rgb.constData()), form->width(), form->height(),
                   form->width() * 3, QImage::Format_RGB888);
    ExpectSameImage(printed, screen);

    // The page's content: device pixels to points at the printable area's
    // corner, then the picture from (0, 0), P wide and H high.
    const std::vector<Matrix> matrices = PageMatrices(pdf);
    ASSERT_EQ(matrices.size(), 3u);
    const double pointsPerPixel = 72.0 / printer.resolution();
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Point);
    EXPECT_NEAR(matrices[0][0], pointsPerPixel, 1e-6);
    // The corner lies on a whole device pixel.
    EXPECT_NEAR(matrices[0][2], printable.left(), pointsPerPixel);
    EXPECT_NEAR(matrices[0][3], paper.height() - printable.top(), pointsPerPixel);
    const QRect outer = form->frameGeometry();
    const int p = printer.width();
    const int h = vorn::PrintDestination(p, outer.width(), outer.height()).height;
    EXPECT_NEAR(matrices[1][0] * form->width(), p, 0.01);
    EXPECT_NEAR(matrices[1][1] * form->height(), h, 0.01);
    EXPECT_EQ(matrices[1][2], 0.0);
    EXPECT_EQ(matrices[1][3], 0.0);
    EXPECT_NEAR(p * pointsPerPixel, printable.width(), pointsPerPixel);
}

TEST_F(Printing, ATallWindowPrintsOnOnePageAtItsFullHeightAndIsCutOffBelow)
{
    // 100 x 800 gives a picture far taller than the page, and taller than
    // 65535 device pixels: the height is neither wrapped nor spread over
    // further pages.
    ResizeClient(100, 800);
    ExpectPrintersOnOffer();
    if (!PrintQueue().isEmpty()) {
        const QueuedPdf pdf = PrintThroughTheQueue(form);
        ExpectOnePageOfThePicture(pdf, form);
        ASSERT_EQ(pdf.images.size(), 1u);
        // Taller than the page, which cuts it off.
        EXPECT_GT(pdf.images[0].height * 72.0 / pdf.images[0].yPpi, pdf.pageHeight);
        return;
    }
    QPrinter &printer = vorn::platform::Printer();
    const QString path = folder.filePath("tall.pdf");
    printer.setOutputFileName(path);
    {
        ModalScript script({[](QWidget *dialog) { ClickButton(dialog, "Print"); }});
        form->Action(MenuId::Print1)->trigger();
    }
    const QByteArray pdf = ReadAll(path);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
    const QRect outer = form->frameGeometry();
    const int p = printer.width();
    const int h = vorn::PrintDestination(p, outer.width(), outer.height()).height;
    ASSERT_GT(h, 65535);
    ASSERT_GT(h, printer.height());
    const std::vector<Matrix> matrices = PageMatrices(pdf);
    ASSERT_EQ(matrices.size(), 3u);
    EXPECT_NEAR(matrices[1][0] * form->width(), p, 0.01);
    EXPECT_NEAR(matrices[1][1] * form->height(), h, 0.01);
}

TEST_F(Printing, ACancelledPrintStartsNoJob)
{
    ExpectPrintersOnOffer();
    if (!PrintQueue().isEmpty()) {
        const QByteArray jobsBefore = QueueJobs();
        const QStringList filesBefore = QueueOutputFiles();
        {
            ModalScript script({[](QWidget *dialog) { Reject(dialog); }});
            form->Action(MenuId::Print1)->trigger();
        }
        EXPECT_EQ(QueueJobs(), jobsBefore);
        EXPECT_EQ(QueueOutputFiles(), filesBefore);
        EXPECT_EQ(vorn::platform::Printer().printerState(), QPrinter::Idle);
        return;
    }
    QPrinter &printer = vorn::platform::Printer();
    const QString path = folder.filePath("cancelled.pdf");
    printer.setOutputFileName(path);
    {
        ModalScript script({[](QWidget *dialog) { Reject(dialog); }});
        form->Action(MenuId::Print1)->trigger();
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(printer.printerState(), QPrinter::Idle);
}

TEST_F(Printing, APrintServerThatGoesAwayDuringTheDialogShowsTheErrorBox)
{
    if (PrintQueue().isEmpty())
        GTEST_SKIP() << "needs the print queue of scripts/print-queue";
    const QStringList filesBefore = QueueOutputFiles();
    QString error;
    bool noPdf = false;
    {
        std::unique_ptr<PrintServerGone> gone;
        {
            ModalScript script({[&](QWidget *dialog) {
                                    gone = std::make_unique<PrintServerGone>();
                                    ClickButton(dialog, "Print");
                                },
                                [&](QWidget *box) {
                                    EXPECT_EQ(box->objectName(), "VornErrorBox");
                                    error = MessageText(box);
                                    ClickButton(box, "OK");
                                }});
            form->Action(MenuId::Print1)->trigger();
            EXPECT_TRUE(script.done());
        }
        // The job is lost at once: nothing is queued to write it later.
        noPdf = QueueOutputFiles() == filesBefore;
    }
    EXPECT_TRUE(noPdf);
    EXPECT_TRUE(
        error.startsWith("The print job did not reach the printer \"" + PrintQueue() + "\". "))
        << error.toStdString();
    EXPECT_TRUE(form->isVisible());
    // The queue, back, takes the next job.
    ExpectOnePageOfThePicture(PrintThroughTheQueue(form), form);
}

TEST_F(ImageOutput, CopyOffersTheClientAreaToThisAndOtherPrograms)
{
    form->Action(MenuId::Copy1)->trigger();
    const QImage screen = ScreenImage(form->width(), form->height());
    const QImage copied = QGuiApplication::clipboard()->image();
    ExpectSameImage(copied.convertToFormat(QImage::Format_RGB888), screen);

    const auto xclip = [](const QStringList &arguments) {
        QProcess process;
        process.start("xclip", arguments);
        // The clipboard is served from this process's event loop.
        if (!PumpUntil([&] { return process.state() == QProcess::NotRunning; })) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "xclip did not finish";
        }
        return process.readAllStandardOutput();
    };
    const QByteArray targets = xclip({"-selection", "clipboard", "-t", "TARGETS", "-o"});
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
    EXPECT_TRUE(targets.contains("image/bmp")) << targets.toStdString();
    const QImage pasted =
        QImage::fromData(xclip({"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG");
    ExpectSameImage(pasted.convertToFormat(QImage::Format_RGB888), screen);
}

// The print routine alone, onto an image the size of its destination.
TEST(PrintBitmapStretched, DrawsThePictureUndistortedThroughEitherBitmapPath)
{
    QImage picture(641, 3, QImage::Format_RGB888);
    QRandomGenerator random(641);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, random.generate() | 0xFF000000u);
    // In palette mode only the colours of the viewer's 3-3-2 table survive.
    QImage paletteColours(picture.size(), QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int i = (x * 7 + y * 31) % 256;
            paletteColours.setPixel(
                x, y, qRgb((i & 7) * 255 / 7, ((i >> 3) & 7) * 255 / 7, ((i >> 6) & 3) * 255 / 3));
        }
    for (const auto &[source, palette] : {std::pair{picture, false}, {paletteColours, true}}) {
        SCOPED_TRACE(palette);
        QImage page(641 * 2, 3 * 2 + 4, QImage::Format_RGB888);
        page.fill(Qt::white);
        QPainter painter(&page);
        vorn::PrintBitmapStretched(painter, 0, 0, 641 * 2, 3 * 2, source, palette);
        painter.end();
        QImage expected = source.scaled(641 * 2, 3 * 2); // each pixel a 2 x 2 block
        ExpectSameImage(page.copy(0, 0, 641 * 2, 3 * 2),
                        expected.convertToFormat(QImage::Format_RGB888));
        EXPECT_EQ(page.pixel(0, 6), qRgb(255, 255, 255)); // nothing below the destination
    }
}
