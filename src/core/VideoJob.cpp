// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VideoJob.h"

#include <QRegularExpression>
#include <QSet>

namespace {

std::optional<QString> stringMember(const QJsonObject &object, const QString &key)
{
    const auto value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QJsonObject Tags::toJson() const
{
    return {{QStringLiteral("artist"), artist},
            {QStringLiteral("year"), year},
            {QStringLiteral("genre"), genre},
            {QStringLiteral("album"), album}};
}

std::optional<Tags> Tags::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const auto object = value.toObject();
    const auto artist = stringMember(object, QStringLiteral("artist"));
    const auto year = stringMember(object, QStringLiteral("year"));
    const auto genre = stringMember(object, QStringLiteral("genre"));
    const auto album = stringMember(object, QStringLiteral("album"));
    if (!artist || !year || !genre || !album)
        return std::nullopt;
    return Tags{*artist, *year, *genre, *album};
}

VideoJob VideoJob::create(const QString &url, const QString &title, const QString &quality,
                          const QString &format, const QString &folder, const Tags &tags,
                          const QString &cover)
{
    VideoJob job;
    job.url = url;
    job.title = title;
    job.quality = quality;
    job.format = format;
    job.folder = folder;
    job.tags = tags;
    job.cover = cover;
    return job;
}

QJsonObject VideoJob::toJson() const
{
    return {{QStringLiteral("id"), idText(id)},
            {QStringLiteral("url"), url},
            {QStringLiteral("title"), title},
            {QStringLiteral("quality"), quality},
            {QStringLiteral("format"), format},
            {QStringLiteral("folder"), folder},
            {QStringLiteral("tags"), tags.toJson()},
            {QStringLiteral("cover"), cover},
            {QStringLiteral("state"), state},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("file"), file},
            {QStringLiteral("log"), log}};
}

std::optional<VideoJob> VideoJob::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const auto object = value.toObject();

    // Only the canonical 8-4-4-4-12 form, in either case; QUuid alone would also take braces, and "$"
    // alone a line break after the id.
    static const QRegularExpression uuidPattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")));
    const auto id = stringMember(object, QStringLiteral("id"));
    if (!id || !uuidPattern.match(*id).hasMatch())
        return std::nullopt;

    const auto progress = object.value(QStringLiteral("progress"));
    const auto tags = Tags::fromJson(object.value(QStringLiteral("tags")));
    if (!progress.isDouble() || !tags)
        return std::nullopt;

    VideoJob job;
    job.id = QUuid::fromString(*id);
    job.tags = *tags;
    job.progress = progress.toDouble();
    const std::pair<const char *, QString *> texts[] = {
        {"url", &job.url},       {"title", &job.title}, {"quality", &job.quality}, {"format", &job.format},
        {"folder", &job.folder}, {"cover", &job.cover}, {"state", &job.state},     {"detail", &job.detail},
        {"file", &job.file},     {"log", &job.log},
    };
    for (const auto &[key, field] : texts) {
        const auto text = stringMember(object, QLatin1String(key));
        if (!text)
            return std::nullopt;
        *field = *text;
    }
    return job;
}

QJsonArray jobsToJson(const QList<VideoJob> &jobs)
{
    QJsonArray array;
    for (const auto &job : jobs)
        array.append(job.toJson());
    return array;
}

std::optional<QList<VideoJob>> jobsFromJson(const QJsonValue &value)
{
    if (!value.isArray())
        return std::nullopt;
    const auto array = value.toArray();
    QList<VideoJob> jobs;
    jobs.reserve(array.size());
    // The store keys every job and every child process by id: two jobs sharing one would make the
    // scheduler start the same waiting job again and again. Such a list is as unusable as a bad id.
    QSet<QUuid> ids;
    for (const auto &element : array) {
        auto job = VideoJob::fromJson(element);
        if (!job || ids.contains(job->id))
            return std::nullopt;
        ids.insert(job->id);
        jobs.append(std::move(*job));
    }
    return jobs;
}
