// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VideoJob.h"

#include <QRegularExpression>

#include <QStringList>

#include <utility>

namespace {

constexpr std::pair<FileNaming, QStringView> namingTokens[] = {
    {FileNaming::titleAndId, u"title-id"},
    {FileNaming::title, u"title"},
    {FileNaming::channelFolder, u"channel-title"},
    {FileNaming::dateAndTitle, u"date-title"},
};

constexpr std::pair<Compatibility, QStringView> compatibilityTokens[] = {
    {Compatibility::bestQuality, u"best"},
    {Compatibility::playsEverywhere, u"everywhere"},
    {Compatibility::lighter, u"lighter"},
};

constexpr std::pair<ChapterHandling, QStringView> chapterTokens[] = {
    {ChapterHandling::embed, u"embed"},
    {ChapterHandling::split, u"split"},
    {ChapterHandling::ignore, u"ignore"},
};

} // namespace

QString tokenOfChapters(ChapterHandling chapters)
{
    for (const auto &[known, token] : chapterTokens) {
        if (known == chapters)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<ChapterHandling> chaptersOfToken(QStringView token)
{
    for (const auto &[chapters, known] : chapterTokens) {
        if (known == token)
            return chapters;
    }
    return std::nullopt;
}

QString tokenOfCompatibility(Compatibility compatibility)
{
    for (const auto &[known, token] : compatibilityTokens) {
        if (known == compatibility)
            return token.toString();
    }
    Q_UNREACHABLE();
    return {};
}

std::optional<Compatibility> compatibilityOfToken(QStringView token)
{
    for (const auto &[compatibility, known] : compatibilityTokens) {
        if (known == token)
            return compatibility;
    }
    return std::nullopt;
}

QString textOfFacts(const MediaFacts &facts)
{
    // Joined rather than filled in with arg(): a codec name may itself hold "%1".
    return QStringList{facts.video, facts.audio, QString::number(facts.height), QString::number(facts.size)}
        .join(QLatin1Char('/'));
}

std::optional<MediaFacts> factsOfText(QStringView text)
{
    const auto parts = text.split(QLatin1Char('/'));
    if (parts.size() != 4)
        return std::nullopt;
    MediaFacts facts{parts[0].toString(), parts[1].toString()};
    bool heightRead = false;
    bool sizeRead = false;
    facts.height = parts[2].toInt(&heightRead);
    facts.size = parts[3].toLongLong(&sizeRead);
    if (!heightRead || !sizeRead || facts.height < 0 || facts.size < -1)
        return std::nullopt;
    return facts;
}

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

bool isFormatIdList(const QString &ids)
{
    static const QRegularExpression list(QRegularExpression::anchoredPattern(
        QStringLiteral("[A-Za-z0-9_.-]{1,64}(\\+[A-Za-z0-9_.-]{1,64}){0,3}")));
    return list.match(ids).hasMatch();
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
