// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VideoJob.h"

#include <utility>

namespace {

constexpr std::pair<FileNaming, QStringView> namingTokens[] = {
    {FileNaming::titleAndId, u"title-id"},
    {FileNaming::title, u"title"},
    {FileNaming::channelFolder, u"channel-title"},
    {FileNaming::dateAndTitle, u"date-title"},
};

} // namespace

QString tokenOfNaming(FileNaming naming)
{
    for (const auto &[known, token] : namingTokens) {
        if (known == naming)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<FileNaming> namingOfToken(QStringView token)
{
    for (const auto &[naming, known] : namingTokens) {
        if (known == token)
            return naming;
    }
    return std::nullopt;
}

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

VideoJob VideoJob::create(const QString &url, const QString &title, const QString &quality,
                          const QString &format, const QString &folder, const Tags &tags,
                          const QString &cover, FileNaming naming)
{
    VideoJob job;
    job.url = url;
    job.title = title;
    job.quality = quality;
    job.format = format;
    job.folder = folder;
    job.tags = tags;
    job.cover = cover;
    job.naming = naming;
    return job;
}
