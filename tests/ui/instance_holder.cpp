// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of tst_appshell: a running Lumatrek as far as a second start can see, holding the lock
// <path> and answering on its socket. Says "HELD" once in charge and "RAISED" for each request to come
// to the front, followed by the links it brought (as one JSON array); ended by the test.
#include "ui/SingleInstance.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (instance.claim() != SingleInstance::Claim::claimed)
        return 1;
    instance.listen();
    QObject::connect(&instance, &SingleInstance::raiseRequested, [](const QStringList &links) {
        const auto said = "RAISED " +
                          QJsonDocument(QJsonArray::fromStringList(links)).toJson(QJsonDocument::Compact) +
                          '\n';
        std::fputs(said.constData(), stdout);
        std::fflush(stdout);
    });
    std::fputs("HELD\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
