// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/JobRun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

// The downloader: its merged output is cut into lines at the line feed byte only, so that a character
// whose bytes arrive in two reads is decoded whole and a carriage return stays part of its line.
class DownloadRun : public ChildRun
{
    Q_OBJECT

public:
    // `folder` is the job's destination folder.
    DownloadRun(const QString &program, const QStringList &arguments, const QString &folder,
                const QProcessEnvironment &environment, StopDelays delays);

    void start() override;
    // The files named by its "CLIP_DEST:" lines that were not in the folder when it started, with the
    // formats fetched apart to be merged into them ("<name>.f137.mp4"); partial ".part" files are left
    // for a retry to resume.
    QStringList createdFiles() const override;

private:
    void received(const QByteArray &bytes) override;
    void emitLine(QByteArrayView bytes);
    void conclude(const ChildProcess::Exit &exit) override;

    QString m_folder;
    QByteArray m_partial;
    // Names in the folder when the run started, and the paths its output said it was writing: together
    // they tell which files the run itself made.
    QSet<QString> m_existing;
    QSet<QString> m_named;
};
