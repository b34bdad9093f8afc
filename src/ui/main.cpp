// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    MainWindow window;
    window.show();
    return QApplication::exec();
}
