// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/CommandLine.h"
#include "engine/Connection.h"
#include "engine/ToolStatus.h"

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What every child that runs yt-dlp, ffmpeg or ffprobe is started with: the folders its programs are
// found in, its environment, the last check of the tools, and the options every yt-dlp call takes from
// the user's settings. One object, shared by reference with all that starts such a child, so that an
// option every call needs is added here and in the command lines, nowhere else.
class ToolContext : public QObject
{
    Q_OBJECT

public:
    explicit ToolContext(QStringList folders = defaultToolFolders(), QObject *parent = nullptr);

    const QStringList &folders() const { return m_folders; }
    // Full path of the program `name` in the folders, if there is one.
    std::optional<QString> program(const QString &name) const { return executable(name, m_folders); }
    // Read when a child starts, so that it inherits what the application's own environment is then; the
    // proxy chosen, if any, is in it.
    QProcessEnvironment environment() const;

    // The last check of the tools; its JavaScript runtime reaches the calls it applies to.
    const ToolStatus &status() const { return m_status; }
    void setStatus(const ToolStatus &status);
    // A check of the tools has begun; setStatus() ends it.
    void setChecking();
    bool checking() const { return m_checking; }
    // Whether a call of the yt-dlp at `program` would be started with the options meant for it: no
    // check is under way, or the last one that answered already saw this very file.
    bool knows(const QString &program) const;
    // Runs `then` once knows(program) holds: at once, or when a check answers (never after `context` is
    // gone). A start that would come before the first check's answer would miss the runtime option.
    void whenKnown(const QString &program, const QObject *context, std::function<void()> then) const;
    // The browser whose cookies yt-dlp is handed, "" for none.
    const QString &cookiesBrowser() const { return m_cookiesBrowser; }
    void setCookiesBrowser(const QString &browser);

    // The options of the context for a call of the yt-dlp at `program`: the runtime that the last check
    // found for that very file, and the cookies.
    QStringList ytdlpOptions(const QString &program) const;
    // The user's proxy, speed limit and fragments at once.
    const Connection &connection() const { return m_connection; }
    void setConnection(const Connection &connection) { m_connection = connection; }
    // What downloads do with SponsorBlock's segments; off until the owner of the preferences says.
    const SponsorBlock &sponsorBlock() const { return m_sponsorBlock; }
    void setSponsorBlock(const SponsorBlock &sponsorBlock) { m_sponsorBlock = sponsorBlock; }
    // The address yt-dlp asks for the segments: the build's, or a test's own server.
    const QString &sponsorBlockService() const { return m_sponsorBlockService; }
    void setSponsorBlockService(const QString &service) { m_sponsorBlockService = service; }

signals:
    void statusChanged(const ToolStatus &status);

private:
    const QStringList m_folders;
    ToolStatus m_status;
    bool m_checking = false;
    QString m_cookiesBrowser;
    Connection m_connection;
    SponsorBlock m_sponsorBlock{SponsorBlock::Mode::off, {}};
    QString m_sponsorBlockService;
};
