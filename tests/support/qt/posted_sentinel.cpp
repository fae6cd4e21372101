// The posted sentinel of the waits on Qt: a queued call to the application
// object, behind every event posted before it.
#include "support/waits.h"

#include <QCoreApplication>

#include <memory>

bool vorntest::PumpThroughPosted()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application == nullptr)
        return true; // nothing can be posted without an application
    const auto handled = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        application, [handled] { *handled = true; }, Qt::QueuedConnection);
    return PumpUntil([&] { return *handled; });
}
