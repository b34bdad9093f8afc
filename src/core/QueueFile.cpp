// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueFile.h"

#include "core/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

QString defaultQueuePath()
{
    auto base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/Lumatrek/queue.json");
}

namespace {

// The queue file is written and read directly from and to the jobs: going through QJsonObject copies
// every text twice and decodes escaped strings a character at a time, which made saving and loading a
// queue of long logs take a large part of a second.

// The stored words of the states and of the engine's own statuses: French whatever the interface
// language, as every version of the file has written them.
constexpr std::pair<JobState, QStringView> stateTokens[] = {
    {JobState::waiting, u"En attente"}, {JobState::downloading, u"Téléchargement"},
    {JobState::finished, u"Terminé"},   {JobState::failed, u"Erreur"},
    {JobState::cancelled, u"Annulé"},
};

constexpr std::pair<JobStatus::Kind, QStringView> statusTokens[] = {
    {JobStatus::Kind::interrupted, u"Interrompu à la fermeture"},
    {JobStatus::Kind::analysing, u"Analyse du lien…"},
    {JobStatus::Kind::postProcessing, u"Assemblage, tags et pochette…"},
    {JobStatus::Kind::addingCover, u"Ajout de la pochette…"},
    {JobStatus::Kind::saved, u"Vidéo et métadonnées enregistrées"},
    {JobStatus::Kind::savedWithCover, u"Vidéo, tags et pochette enregistrés"},
    {JobStatus::Kind::failedSeeDetails, u"Échec : consulter les détails ou réessayer"},
    {JobStatus::Kind::coverNotStarted, u"Vidéo téléchargée, pochette non ajoutée"},
    {JobStatus::Kind::coverFailed, u"Vidéo conservée ; pochette non ajoutée"},
    {JobStatus::Kind::stopped, u"Téléchargement arrêté"},
    {JobStatus::Kind::removed, u"Retiré de la file"},
    {JobStatus::Kind::stopping, u"Arrêt…"},
    {JobStatus::Kind::sameFileAsAnotherJob, u"Déjà téléchargée par une autre tâche"},
    {JobStatus::Kind::checkingTools, u"Vérification des outils…"},
    {JobStatus::Kind::retryLater, u"Nouvel essai prévu"},
    {JobStatus::Kind::converting, u"Conversion en H.264…"},
    {JobStatus::Kind::savedConverted, u"Vidéo convertie en H.264 + AAC et enregistrée"},
    {JobStatus::Kind::conversionFailed, u"Conversion en H.264 impossible ; vidéo conservée telle quelle"},
    {JobStatus::Kind::savedWithoutSponsorBlock, u"Vidéo enregistrée ; SponsorBlock indisponible"},
    {JobStatus::Kind::subtitlesSaved, u"Sous-titres enregistrés"},
    {JobStatus::Kind::noSubtitles, u"Aucun des sous-titres demandés n’existe pour cette vidéo"},
};

enum class MemberKind {
    text,
    id,
    progress,
    tags,
    state,
    status,
    naming,
    time,
    compatibility,
    bitrate,
    media,
    formatIds,
    optionalText,
    clip,
    chapters,
    subtitles
};

// One member of a stored job. Both writers and both readers go through this table, so that a member
// is added in one place.
struct JobMember
{
    std::string_view key;
    MemberKind kind;
    QString VideoJob::*text = nullptr; // for MemberKind::text and MemberKind::optionalText
    // Every file has it. A member added later is not required: a file from before it was added lacks
    // it, and the job then keeps the member's default from VideoJob.
    bool required = true;
};

// Sorted by key, the order in which QJsonObject keeps members, so that the encoder writes the very
// bytes QJsonDocument writes.
constexpr JobMember jobMembers[] = {
    {"chapters", MemberKind::chapters, nullptr, false},
    {"chosenFormats", MemberKind::formatIds, nullptr, false},
    {"chosenFormatsLabel", MemberKind::optionalText, &VideoJob::chosenFormatsLabel, false},
    {"clip", MemberKind::clip, nullptr, false},
    {"compatibility", MemberKind::compatibility, nullptr, false},
    {"cover", MemberKind::text, &VideoJob::cover},
    {"detail", MemberKind::status},
    {"file", MemberKind::text, &VideoJob::file},
    {"folder", MemberKind::text, &VideoJob::folder},
    {"format", MemberKind::text, &VideoJob::format},
    {"id", MemberKind::id},
    {"log", MemberKind::text, &VideoJob::log},
    {"media", MemberKind::media, nullptr, false},
    {"mp3Bitrate", MemberKind::bitrate, nullptr, false},
    {"naming", MemberKind::naming, nullptr, false},
    {"progress", MemberKind::progress},
    {"quality", MemberKind::text, &VideoJob::quality},
    {"retryAt", MemberKind::time, nullptr, false},
    {"state", MemberKind::state},
    {"subtitles", MemberKind::subtitles, nullptr, false},
    {"tags", MemberKind::tags},
    {"title", MemberKind::text, &VideoJob::title},
    {"url", MemberKind::text, &VideoJob::url},
};
static_assert(std::size(jobMembers) <= 32, "the reader marks the members it has seen in 32 bits");

// Whether a member is written for a job. The members added later are written only when they differ
// from what a job before them did (today's naming, any codec, the best MP3, no retry time, nothing read of
// the file, the whole video with its chapters embedded), so that a queue that does not use them is the very
// file that earlier versions wrote and read.
bool isWritten(const VideoJob &job, const JobMember &member)
{
    switch (member.kind) {
    case MemberKind::time:
        return job.retryAt.isValid();
    case MemberKind::naming:
        return job.naming != FileNaming::titleAndId;
    case MemberKind::compatibility:
        return job.compatibility != Compatibility::bestQuality;
    case MemberKind::bitrate:
        return job.mp3Bitrate != 0;
    case MemberKind::media:
        return !job.media.isEmpty();
    case MemberKind::formatIds:
        return !job.chosenFormats.isEmpty();
    case MemberKind::optionalText:
        return !(job.*member.text).isEmpty();
    case MemberKind::clip:
        return job.clip.has_value();
    case MemberKind::chapters:
        return job.chapters != ChapterHandling::embed;
    case MemberKind::subtitles:
        return !job.subtitles.isEmpty();
    default:
        return true;
    }
}

struct TagMember
{
    std::string_view key;
    QString Tags::*field;
};

constexpr TagMember tagMembers[] = {
    {"album", &Tags::album}, {"artist", &Tags::artist}, {"genre", &Tags::genre}, {"year", &Tags::year}};

char hexDigit(unsigned value)
{
    return "0123456789abcdef"[value & 0xf];
}

// A JSON string as Qt's writer spells it (raw UTF-8, short escapes, \u00XX for other control characters,
// \uXXXX for a lone surrogate), with the solidus escaped as well.
void appendString(QByteArray &out, QStringView text)
{
    out += '"';
    const auto *p = text.utf16();
    const auto *const end = p + text.size();
    while (p < end) {
        // Room for the worst case (six bytes per code unit) of one chunk at a time, so that a long log
        // does not make the buffer six times its size.
        const auto *const chunkEnd = p + std::min<qsizetype>(end - p, 4096);
        const auto start = out.size();
        out.resize(start + 6 * (chunkEnd - p) + 6);
        auto *w = out.data() + start;
        while (p < chunkEnd) {
            const char16_t u = *p++;
            if (u >= 0x20 && u < 0x80 && u != '"' && u != '\\' && u != '/') {
                *w++ = char(u);
            } else if (u < 0x80) {
                *w++ = '\\';
                switch (u) {
                case '"':
                case '\\':
                case '/':
                    *w++ = char(u);
                    break;
                case '\b':
                    *w++ = 'b';
                    break;
                case '\f':
                    *w++ = 'f';
                    break;
                case '\n':
                    *w++ = 'n';
                    break;
                case '\r':
                    *w++ = 'r';
                    break;
                case '\t':
                    *w++ = 't';
                    break;
                default:
                    w = std::copy_n("u00", 3, w);
                    *w++ = hexDigit(u >> 4);
                    *w++ = hexDigit(u);
                }
            } else if (u < 0x800) {
                *w++ = char(0xc0 | (u >> 6));
                *w++ = char(0x80 | (u & 0x3f));
            } else if (!QChar::isSurrogate(u)) {
                *w++ = char(0xe0 | (u >> 12));
                *w++ = char(0x80 | ((u >> 6) & 0x3f));
                *w++ = char(0x80 | (u & 0x3f));
            } else if (QChar::isHighSurrogate(u) && p < end && QChar::isLowSurrogate(*p)) {
                // The pair may end one unit past the chunk; its four bytes fit in the room of two units.
                const char32_t c = QChar::surrogateToUcs4(u, *p++);
                *w++ = char(0xf0 | (c >> 18));
                *w++ = char(0x80 | ((c >> 12) & 0x3f));
                *w++ = char(0x80 | ((c >> 6) & 0x3f));
                *w++ = char(0x80 | (c & 0x3f));
            } else {
                *w++ = '\\';
                *w++ = 'u';
                for (int shift = 12; shift >= 0; shift -= 4)
                    *w++ = hexDigit(u >> shift);
            }
        }
        out.resize(w - out.constData());
    }
    out += '"';
}

} // namespace

std::optional<JobState> stateOfToken(QStringView token)
{
    for (const auto &[state, text] : stateTokens) {
        if (token == text)
            return state;
    }
    return std::nullopt;
}

QString tokenOfState(JobState state)
{
    for (const auto &[known, text] : stateTokens) {
        if (known == state)
            return text.toString();
    }
    Q_UNREACHABLE();
    return {};
}

JobStatus statusOfToken(QString token)
{
    if (token.isEmpty())
        return {};
    for (const auto &[kind, text] : statusTokens) {
        if (token == text)
            return kind;
    }
    return JobStatus::systemText(std::move(token));
}

QString tokenOfStatus(const JobStatus &status)
{
    for (const auto &[kind, text] : statusTokens) {
        if (kind == status.kind())
            return text.toString();
    }
    return status.text();
}

namespace {

// The canonical 8-4-4-4-12 form, in either case; QUuid alone would also take braces.
bool isIdText(QStringView text)
{
    if (text.size() != 36)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = text.at(i).unicode();
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash ? c != '-' : !hex)
            return false;
    }
    return true;
}

// The text that a member other than the tags and the progress stores.
QString textOf(const VideoJob &job, const JobMember &member)
{
    switch (member.kind) {
    case MemberKind::text:
    case MemberKind::optionalText:
        return job.*member.text;
    case MemberKind::formatIds:
        return job.chosenFormats;
    case MemberKind::id:
        return idText(job.id);
    case MemberKind::state:
        return tokenOfState(job.state);
    case MemberKind::status:
        return tokenOfStatus(job.status);
    case MemberKind::naming:
        return tokenOfNaming(job.naming);
    case MemberKind::time:
        return job.retryAt.toUTC().toString(Qt::ISODateWithMs);
    case MemberKind::compatibility:
        return tokenOfCompatibility(job.compatibility);
    case MemberKind::bitrate:
        return QString::number(job.mp3Bitrate);
    case MemberKind::media:
        return textOfFacts(job.media);
    case MemberKind::clip:
        return textOfClip(*job.clip);
    case MemberKind::chapters:
        return tokenOfChapters(job.chapters);
    case MemberKind::subtitles:
        return textOfSubtitles(job.subtitles);
    case MemberKind::progress:
    case MemberKind::tags:
        break;
    }
    Q_UNREACHABLE();
    return {};
}

// Stores a member's text in the job; false when the text is not one the member takes.
bool setText(VideoJob &job, const JobMember &member, QString text)
{
    switch (member.kind) {
    case MemberKind::text:
    case MemberKind::optionalText:
        job.*member.text = std::move(text);
        return true;
    case MemberKind::formatIds:
        // Anything but plain ids would reach yt-dlp's format selection as a selector of its own: the
        // job then takes its quality and codecs again.
        job.chosenFormats = isFormatIdList(text) ? std::move(text) : QString();
        return true;
    case MemberKind::id:
        if (!isIdText(text))
            return false;
        job.id = QUuid::fromString(text);
        return true;
    case MemberKind::state:
        if (const auto state = stateOfToken(text)) {
            job.state = *state;
            return true;
        }
        return false;
    case MemberKind::status:
        job.status = statusOfToken(std::move(text));
        return true;
    case MemberKind::naming:
        // A word of a later version names a pattern unknown here: the job keeps today's pattern rather
        // than the whole queue being set aside.
        job.naming = namingOfToken(text).value_or(FileNaming::titleAndId);
        return true;
    case MemberKind::time: {
        // A time that cannot be read, or that the file's form cannot write back (before year 1 once in
        // UTC), only means the job may start at once.
        const auto time = QDateTime::fromString(text, Qt::ISODateWithMs);
        const auto year = time.toUTC().date().year();
        job.retryAt = time.isValid() && year >= 1 && year <= 9999 ? time : QDateTime();
        return true;
    }
    // A word, bitrate or form of a later version reads as what a job before these members did, rather
    // than the whole queue being set aside.
    case MemberKind::compatibility:
        job.compatibility = compatibilityOfToken(text).value_or(Compatibility::bestQuality);
        return true;
    case MemberKind::bitrate: {
        const auto bitrate = text.toInt();
        job.mp3Bitrate = bitrate > 0 && bitrate <= 320 ? bitrate : 0;
        return true;
    }
    case MemberKind::media:
        // Facts without a codec are no facts: they would not be written back.
        job.media = factsOfText(text).value_or(MediaFacts());
        if (job.media.isEmpty())
            job.media = {};
        return true;
    case MemberKind::clip:
        job.clip = clipOfText(text);
        return true;
    case MemberKind::chapters:
        job.chapters = chaptersOfToken(text).value_or(ChapterHandling::embed);
        return true;
    case MemberKind::subtitles:
        // A form of a later version asks for none rather than setting the queue aside.
        job.subtitles = subtitlesOfText(text).value_or(SubtitleChoice());
        if (job.subtitles.isEmpty())
            job.subtitles = {};
        return true;
    case MemberKind::progress:
    case MemberKind::tags:
        break;
    }
    Q_UNREACHABLE();
    return false;
}

} // namespace

QByteArray encodeQueue(const QList<VideoJob> &jobs)
{
    qsizetype estimate = 2;
    for (const auto &job : jobs)
        estimate += 400 + job.title.size() + job.url.size() + job.folder.size() + job.file.size() +
                    job.status.text().size() + job.log.size() + job.log.size() / 4;
    QByteArray out;
    out.reserve(estimate);
    out += '[';
    for (const auto &job : jobs) {
        if (out.size() > 1)
            out += ',';
        char separator = '{';
        for (const auto &member : jobMembers) {
            if (!isWritten(job, member))
                continue;
            out += separator;
            separator = ',';
            out += '"';
            out += QByteArrayView(member.key.data(), qsizetype(member.key.size()));
            out += "\":";
            if (member.kind == MemberKind::progress) {
                out += qIsFinite(job.progress)
                           ? QByteArray::number(job.progress, 'g', QLocale::FloatingPointShortest)
                           : QByteArray("null");
            } else if (member.kind == MemberKind::tags) {
                char tagSeparator = '{';
                for (const auto &tag : tagMembers) {
                    out += tagSeparator;
                    tagSeparator = ',';
                    out += '"';
                    out += QByteArrayView(tag.key.data(), qsizetype(tag.key.size()));
                    out += "\":";
                    appendString(out, job.tags.*tag.field);
                }
                out += '}';
            } else if (member.kind == MemberKind::text) {
                appendString(out, job.*member.text);
            } else {
                appendString(out, textOf(job, member));
            }
        }
        out += '}';
    }
    out += ']';
    return out;
}

QJsonArray jobsToJson(const QList<VideoJob> &jobs)
{
    QJsonArray array;
    for (const auto &job : jobs) {
        QJsonObject object;
        for (const auto &member : jobMembers) {
            if (!isWritten(job, member))
                continue;
            const auto key = QString::fromLatin1(member.key.data(), qsizetype(member.key.size()));
            if (member.kind == MemberKind::progress) {
                object.insert(key, job.progress);
            } else if (member.kind == MemberKind::tags) {
                QJsonObject tags;
                for (const auto &tag : tagMembers)
                    tags.insert(QString::fromLatin1(tag.key.data(), qsizetype(tag.key.size())),
                                job.tags.*tag.field);
                object.insert(key, tags);
            } else {
                object.insert(key, textOf(job, member));
            }
        }
        array.append(object);
    }
    return array;
}

namespace {

std::optional<VideoJob> jobFromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const auto object = value.toObject();
    VideoJob job;
    for (const auto &member : jobMembers) {
        const auto found = object.value(QLatin1StringView(member.key.data(), qsizetype(member.key.size())));
        if (found.isUndefined() && !member.required)
            continue;
        if (member.kind == MemberKind::progress) {
            if (!found.isDouble())
                return std::nullopt;
            job.progress = found.toDouble();
        } else if (member.kind == MemberKind::tags) {
            if (!found.isObject())
                return std::nullopt;
            const auto tags = found.toObject();
            for (const auto &tag : tagMembers) {
                const auto field = tags.value(QLatin1StringView(tag.key.data(), qsizetype(tag.key.size())));
                if (!field.isString())
                    return std::nullopt;
                job.tags.*tag.field = field.toString();
            }
        } else if (!found.isString() || !setText(job, member, found.toString())) {
            return std::nullopt;
        }
    }
    return job;
}

} // namespace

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
        auto job = jobFromJson(element);
        if (!job || ids.contains(job->id))
            return std::nullopt;
        ids.insert(job->id);
        jobs.append(std::move(*job));
    }
    return jobs;
}

namespace {

// Reads the documents that the queue file normally holds: an array of job objects with exactly the
// known members, strings, and plain numbers. Anything else (unknown or repeated members, lone
// surrogates, invalid text, odd numbers, repeated ids) makes it give up, and the general decoder
// decides, so that both always agree.
class QueueReader
{
public:
    QueueReader(const QByteArray &bytes, QueueLogs logs)
        : m_p(bytes.constData())
        , m_end(bytes.constData() + bytes.size())
        , m_logs(logs)
    {}

    std::optional<QList<VideoJob>> read()
    {
        QList<VideoJob> jobs;
        QSet<QUuid> ids;
        skipSpace();
        if (!take('['))
            return std::nullopt;
        skipSpace();
        if (!take(']')) {
            do {
                skipSpace();
                VideoJob job;
                if (!readJob(job) || ids.contains(job.id))
                    return std::nullopt;
                ids.insert(job.id);
                jobs.append(std::move(job));
                skipSpace();
            } while (take(','));
            if (!take(']'))
                return std::nullopt;
        }
        skipSpace();
        if (m_p != m_end)
            return std::nullopt;
        return jobs;
    }

private:
    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool take(char c)
    {
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // A member name without escapes, then the colon.
    bool readKey(std::string_view &key)
    {
        if (!take('"'))
            return false;
        const auto *start = m_p;
        while (m_p < m_end && *m_p != '"' && *m_p != '\\')
            ++m_p;
        if (!take('"'))
            return false;
        key = std::string_view(start, m_p - 1 - start);
        skipSpace();
        if (!take(':'))
            return false;
        skipSpace();
        return true;
    }

    // Reads the members of an object; `member` reads the value of the member at an index of `keys`
    // and returns false for anything it cannot take. No member may come twice, and every required one
    // (a bit of `required`) must come. A member it does not know makes it give up: the general decoder
    // then reads the file and ignores it.
    template<typename Keys, typename Member>
    bool readObject(const Keys &keys, quint32 required, Member member)
    {
        if (!take('{'))
            return false;
        quint32 seen = 0;
        skipSpace();
        if (take('}'))
            return required == 0;
        do {
            skipSpace();
            std::string_view key;
            if (!readKey(key))
                return false;
            const auto found = std::find_if(std::begin(keys), std::end(keys),
                                            [&](const auto &known) { return known.key == key; });
            if (found == std::end(keys))
                return false;
            const auto index = int(found - std::begin(keys));
            const auto bit = 1u << index;
            if ((seen & bit) || !member(index))
                return false;
            seen |= bit;
            skipSpace();
        } while (take(','));
        return take('}') && (seen & required) == required;
    }

    static constexpr quint32 requiredJobMembers = [] {
        quint32 bits = 0;
        for (std::size_t i = 0; i < std::size(jobMembers); ++i)
            bits |= jobMembers[i].required ? 1u << i : 0;
        return bits;
    }();

    bool readJob(VideoJob &job)
    {
        return readObject(jobMembers, requiredJobMembers, [&](int index) {
            const auto &member = jobMembers[index];
            switch (member.kind) {
            case MemberKind::progress:
                return readNumber(job.progress);
            case MemberKind::tags:
                return readObject(tagMembers, (1u << std::size(tagMembers)) - 1,
                                  [&](int tag) { return readString(job.tags.*tagMembers[tag].field); });
            case MemberKind::text:
                // A log left out is checked as strictly but never stored: the logs are most of a long
                // queue's bytes.
                if (member.text == &VideoJob::log && m_logs == QueueLogs::left)
                    return skipString();
                return readString(job.*member.text);
            case MemberKind::id:
            case MemberKind::state:
            case MemberKind::status:
            case MemberKind::naming:
            case MemberKind::time:
            case MemberKind::compatibility:
            case MemberKind::bitrate:
            case MemberKind::media:
            case MemberKind::formatIds:
            case MemberKind::optionalText:
            case MemberKind::clip:
            case MemberKind::chapters:
            case MemberKind::subtitles:
                break;
            }
            QString text;
            return readString(text) && setText(job, member, std::move(text));
        });
    }

    // A JSON number in its strict form. An integer reads as Qt reads it (through a 64-bit integer, so -0
    // is 0); out-of-range values are left to the general decoder.
    bool readNumber(double &value)
    {
        const auto *start = m_p;
        bool integer = true;
        const auto digits = [&] {
            const auto *from = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            return m_p - from;
        };
        take('-');
        const auto *first = m_p;
        const auto whole = digits();
        if (whole == 0 || (whole > 1 && *first == '0'))
            return false;
        if (take('.')) {
            integer = false;
            if (digits() == 0)
                return false;
        }
        if (take('e') || take('E')) {
            integer = false;
            if (!take('+'))
                take('-');
            if (digits() == 0)
                return false;
        }
        if (integer) {
            qint64 n = 0;
            const auto [end, error] = std::from_chars(start, m_p, n);
            value = double(n);
            return error == std::errc() && end == m_p;
        }
        const auto [end, error] = std::from_chars(start, m_p, value);
        return error == std::errc() && end == m_p && qIsFinite(value);
    }

    bool readString(QString &text)
    {
        if (!take('"'))
            return false;
        // A UTF-16 string never has more code units than its UTF-8 form has bytes.
        const auto *close = m_p;
        while (close < m_end && *close != '"')
            close += *close == '\\' && close + 1 < m_end ? 2 : 1;
        if (close >= m_end)
            return false;
        text.resize(close - m_p);
        auto *w = reinterpret_cast<char16_t *>(text.data());
        const auto *const begin = w;
        while (m_p < close) {
            const auto c = uchar(*m_p);
            if (c >= 0x20 && c < 0x80 && c != '\\') {
                *w++ = c;
                ++m_p;
            } else if (c == '\\') {
                if (!readEscape(w))
                    return false;
            } else if (c < 0x20) {
                return false;
            } else if (!readSequence(w, close)) {
                return false;
            }
        }
        ++m_p;
        text.resize(w - begin);
        return true;
    }

    // Checks a string exactly as readString does without keeping it: the logs are most of a long
    // queue's bytes, and left out they need only be found valid.
    bool skipString()
    {
        if (!take('"'))
            return false;
        char16_t sink[2];
        while (m_p < m_end) {
            while (m_p < m_end && plainCharacter[uchar(*m_p)])
                ++m_p;
            if (m_p == m_end)
                return false;
            const auto c = uchar(*m_p);
            auto *w = sink;
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c == '\\') {
                if (!readEscape(w))
                    return false;
            } else if (c < 0x20 || !readSequence(w, m_end)) {
                return false;
            }
        }
        return false;
    }

    // Printable ASCII other than the quote and the backslash: a byte that stands for itself.
    static constexpr auto plainCharacter = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
        return plain;
    }();

    bool readEscape(char16_t *&w)
    {
        ++m_p;
        if (m_p == m_end)
            return false;
        const char c = *m_p++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            *w++ = char16_t(c);
            return true;
        case 'b':
            *w++ = u'\b';
            return true;
        case 'f':
            *w++ = u'\f';
            return true;
        case 'n':
            *w++ = u'\n';
            return true;
        case 'r':
            *w++ = u'\r';
            return true;
        case 't':
            *w++ = u'\t';
            return true;
        case 'u': {
            char16_t high;
            if (!readHex(high))
                return false;
            if (!QChar::isSurrogate(high)) {
                *w++ = high;
                return true;
            }
            char16_t low;
            if (!QChar::isHighSurrogate(high) || !take('\\') || !take('u') || !readHex(low) ||
                !QChar::isLowSurrogate(low))
                return false;
            *w++ = high;
            *w++ = low;
            return true;
        }
        default:
            return false;
        }
    }

    bool readHex(char16_t &unit)
    {
        if (m_end - m_p < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_p++;
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            unit = char16_t(unit * 16 + digit);
        }
        return true;
    }

    // One multi-byte UTF-8 sequence: shortest form, no surrogate, at most U+10FFFF.
    bool readSequence(char16_t *&w, const char *close)
    {
        const auto lead = uchar(*m_p);
        const int length = lead >= 0xc2 && lead <= 0xdf   ? 2
                           : lead >= 0xe0 && lead <= 0xef ? 3
                           : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                          : 0;
        if (length == 0 || close - m_p < length)
            return false;
        char32_t c = lead & (0xff >> (length + 1));
        for (int i = 1; i < length; ++i) {
            const auto next = uchar(m_p[i]);
            if ((next & 0xc0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3f);
        }
        static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10ffff || QChar::isSurrogate(c))
            return false;
        m_p += length;
        if (QChar::requiresSurrogates(c)) {
            *w++ = QChar::highSurrogate(c);
            *w++ = QChar::lowSurrogate(c);
        } else {
            *w++ = char16_t(c);
        }
        return true;
    }

    const char *m_p;
    const char *const m_end;
    const QueueLogs m_logs;
};

} // namespace

std::optional<QList<VideoJob>> decodeQueue(const QByteArray &bytes, QueueLogs logs)
{
    if (auto jobs = QueueReader(bytes, logs).read())
        return jobs;
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    auto jobs = jobsFromJson(document.array());
    if (jobs && logs == QueueLogs::left) {
        for (auto &job : *jobs)
            job.log.clear();
    }
    return jobs;
}

void normaliseLoadedJobs(QList<VideoJob> &jobs)
{
    for (auto &job : jobs) {
        if (job.isRunning()) {
            job.state = JobState::waiting;
            job.status = JobDetail::interrupted;
        }
    }
}

namespace {

// The queue file's bytes, or nothing when it cannot be opened; `exists` tells a missing file apart.
// Decoded straight from the page cache: copying a long queue into a fresh buffer first costs a page
// fault per page. A file that cannot be mapped (or an empty one) is read as usual. The mapping lives
// as long as the bytes do, even once the file is replaced or removed.
std::shared_ptr<const QByteArray> readBytes(const QString &path, bool &exists)
{
    auto file = std::make_shared<QFile>(path);
    exists = file->exists();
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    const auto size = file->size();
    auto *mapped = size > 0 ? file->map(0, size) : nullptr;
    if (!mapped)
        return std::make_shared<const QByteArray>(file->readAll());
    return std::shared_ptr<const QByteArray>(
        new QByteArray(QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size)),
        [file](const QByteArray *data) { delete data; });
}

} // namespace

QList<VideoJob> readQueueFile(const QString &path, QueueLogs logs)
{
    bool exists = false;
    const auto bytes = readBytes(path, exists);
    auto jobs = bytes ? decodeQueue(*bytes, logs) : std::nullopt;
    if (!jobs)
        return {};
    normaliseLoadedJobs(*jobs);
    return *jobs;
}

LoadedQueue loadQueueFile(const QString &path, QueueLogs logs)
{
    bool exists = false;
    const auto bytes = readBytes(path, exists);
    auto jobs = bytes ? decodeQueue(*bytes, logs) : std::nullopt;
    if (!jobs)
        return {{}, exists ? keepUnreadableCopy(path) : QString(), nullptr};
    normaliseLoadedJobs(*jobs);
    return {*jobs, {}, bytes};
}

QueueLoad::QueueLoad(QString path)
    : m_path(std::move(path))
    , m_result(
          std::async(std::launch::async, [file = m_path] { return loadQueueFile(file, QueueLogs::left); }))
{}

LoadedQueue QueueLoad::take()
{
    return m_result.get();
}

QString writeQueueFile(const QString &path, const QByteArray &encoded)
{
    const auto folderError = createFolder(QFileInfo(path).absolutePath());
    if (!folderError.isEmpty())
        return folderError;
    return writeFileAtomically(path, encoded);
}
