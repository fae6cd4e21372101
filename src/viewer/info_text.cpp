// The Image Info text and the driver strings it shows.
#include "viewer/info_text.h"

#include <QOpenGLContext>
#include <QStringList>

#include <GL/gl.h>

namespace vorn {

QString ImageInfoText(int clientWidth, int clientHeight, const DriverStrings &driver)
{
    const auto text = [](const char *s) { return QString::fromUtf8(s != nullptr ? s : ""); };
    const QStringList lines = {
        QStringLiteral("Image Information: "),
        QStringLiteral("Width: ") + QString::number(clientWidth),
        QStringLiteral("Height: ") + QString::number(clientHeight),
        QString(),
        QStringLiteral("OpenGL Engine Specifications:"),
        QStringLiteral("Vendor Name: ") + text(driver.vendor),
        QStringLiteral("Renderer: ") + text(driver.renderer),
        QStringLiteral("Version: ") + text(driver.version),
        QStringLiteral("Extensions: ") + text(driver.extensions),
    };
    return lines.join(QLatin1Char('\n'));
}

DriverStrings CurrentDriverStrings()
{
    if (QOpenGLContext::currentContext() == nullptr)
        return {nullptr, nullptr, nullptr, nullptr};
    const auto get = [](GLenum name) { return reinterpret_cast<const char *>(glGetString(name)); };
    return {get(GL_VENDOR), get(GL_RENDERER), get(GL_VERSION), get(GL_EXTENSIONS)};
}

} // namespace vorn
