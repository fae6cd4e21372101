// Test main for the Qt layers: one QApplication for the whole run.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qunsetenv("QT_WIDGETS_RHI");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorntest"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
