// The user's decimal separator on Qt: the default QLocale's, so a program
// (or a test) that calls QLocale::setDefault steers the dialogs' numbers.
#include "platform/number_text.h"

#include <QLocale>

namespace vorn::platform {

std::string DecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

} // namespace vorn::platform
