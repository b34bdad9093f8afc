// SPDX-License-Identifier: GPL-3.0-or-later
// Helper of tst_queuecrash: saves queue versions <first>, <first>+1, … to <path> the way the store
// does, without end, and says "SAVED" once the first one is in place. Only ever ended by SIGKILL.
// With "once" after the version, it saves that version alone and prints the failure, if any.
#include "QueueVersions.h"
#include "core/QueueFile.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3 && !(argc == 4 && QByteArray(argv[3]) == "once"))
        return 2;
    const auto path = QString::fromLocal8Bit(argv[1]);
    if (argc == 4) {
        const auto error = writeQueueFile(path, encodeQueue(queueVersion(QByteArray(argv[2]).toUInt())));
        std::fputs(error.toLocal8Bit().constData(), stdout);
        return error.isEmpty() ? 0 : 1;
    }
    for (auto version = QByteArray(argv[2]).toUInt();; ++version) {
        if (!writeQueueFile(path, encodeQueue(queueVersion(version))).isEmpty())
            return 1;
        if (version == QByteArray(argv[2]).toUInt()) {
            std::fputs("SAVED\n", stdout);
            std::fflush(stdout);
        }
    }
}
