// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueFile.h"
#include "engine/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/Style.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Lumatrek"));
    QApplication::setApplicationName(QStringLiteral("Lumatrek"));
    applyLumatrekStyle(app);
    MainWindow window(defaultQueuePath(), defaultToolFolders());
    window.show();
    return QApplication::exec();
}
