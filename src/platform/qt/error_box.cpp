// The default error box for failures inside event handlers.
#include "platform/qt/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <exception>

namespace vorn::platform {

void ShowErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    message + QLatin1Char('.'), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("VornErrorBox"));
    // The message quotes what the user typed; it is never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void RunEventHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &failure) {
        ShowErrorBox(QString::fromUtf8(failure.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Unknown failure"));
    }
}

} // namespace vorn::platform
