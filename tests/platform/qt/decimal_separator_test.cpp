// The number text without a separator argument follows the default QLocale,
// which programs and tests choose with QLocale::setDefault.
#include "platform/number_text.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::platform;

namespace {

TEST(DecimalSeparator, FollowsTheDefaultLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(DecimalSeparator(), ",");
    EXPECT_EQ(FloatToText(0.25), "0,25");
    EXPECT_EQ(TextToFloat(" 0,25 "), 0.25);
    EXPECT_THROW(TextToFloat("0.25"), ConversionError);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FloatToText(0.25), "0.25");
    EXPECT_THROW(TextToFloat("0,25"), ConversionError);
    QLocale::setDefault(saved);
}

} // namespace
