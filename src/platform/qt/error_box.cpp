// The error box of failures inside event handlers, on Qt.
#include "platform/qt/error_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include <string>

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

void ShowErrorBox(const std::string &message)
{
    ShowErrorBox(QString::fromStdString(message));
}

} // namespace vorn::platform
