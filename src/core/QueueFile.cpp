// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QueueFile.h"

#include "core/Files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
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

void appendMember(QByteArray &out, const char *key, QStringView value)
{
    out += key;
    appendString(out, value);
}

} // namespace

QByteArray encodeQueue(const QList<VideoJob> &jobs)
{
    qsizetype estimate = 2;
    for (const auto &job : jobs)
        estimate += 400 + job.title.size() + job.url.size() + job.folder.size() + job.file.size() +
                    job.detail.size() + job.log.size() + job.log.size() / 4;
    QByteArray out;
    out.reserve(estimate);
    out += '[';
    for (const auto &job : jobs) {
        if (out.size() > 1)
            out += ',';
        // Members in the order that QJsonObject keeps them (sorted by key), so that the bytes are the ones
        // that QJsonDocument writes for VideoJob::toJson.
        appendMember(out, "{\"cover\":", job.cover);
        appendMember(out, ",\"detail\":", job.detail);
        appendMember(out, ",\"file\":", job.file);
        appendMember(out, ",\"folder\":", job.folder);
        appendMember(out, ",\"format\":", job.format);
        appendMember(out, ",\"id\":", idText(job.id));
        appendMember(out, ",\"log\":", job.log);
        out += ",\"progress\":";
        out += qIsFinite(job.progress) ? QByteArray::number(job.progress, 'g', QLocale::FloatingPointShortest)
                                       : QByteArray("null");
        appendMember(out, ",\"quality\":", job.quality);
        appendMember(out, ",\"state\":", job.state);
        appendMember(out, ",\"tags\":{\"album\":", job.tags.album);
        appendMember(out, ",\"artist\":", job.tags.artist);
        appendMember(out, ",\"genre\":", job.tags.genre);
        appendMember(out, ",\"year\":", job.tags.year);
        appendMember(out, "},\"title\":", job.title);
        appendMember(out, ",\"url\":", job.url);
        out += '}';
    }
    out += ']';
    return out;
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

    // Reads the members of an object; `member` reads the value of one known key (its index in `keys`)
    // and returns false for anything it cannot take. Every key must come exactly once.
    template<typename Member> bool readObject(std::initializer_list<std::string_view> keys, Member member)
    {
        if (!take('{'))
            return false;
        unsigned seen = 0;
        skipSpace();
        if (take('}'))
            return keys.size() == 0;
        do {
            skipSpace();
            std::string_view key;
            if (!readKey(key))
                return false;
            const auto found = std::find(keys.begin(), keys.end(), key);
            const auto bit = 1u << (found - keys.begin());
            if (found == keys.end() || (seen & bit) || !member(int(found - keys.begin())))
                return false;
            seen |= bit;
            skipSpace();
        } while (take(','));
        return take('}') && seen == (1u << keys.size()) - 1;
    }

    bool readJob(VideoJob &job)
    {
        QString *const texts[] = {&job.cover, &job.detail, &job.file, &job.folder,  &job.format,
                                  nullptr,    &job.log,    nullptr,   &job.quality, &job.state,
                                  nullptr,    &job.title,  &job.url};
        return readObject({"cover", "detail", "file", "folder", "format", "id", "log", "progress", "quality",
                           "state", "tags", "title", "url"},
                          [&](int index) {
                              switch (index) {
                              case 5:
                                  return readId(job.id);
                              case 6:
                                  // A log left out is checked as strictly but never stored: the
                                  // logs are most of a long queue's bytes.
                                  return m_logs == QueueLogs::kept ? readString(job.log) : skipString();
                              case 7:
                                  return readNumber(job.progress);
                              case 10:
                                  return readObject({"album", "artist", "genre", "year"}, [&](int tag) {
                                      QString *const fields[] = {&job.tags.album, &job.tags.artist,
                                                                 &job.tags.genre, &job.tags.year};
                                      return readString(*fields[tag]);
                                  });
                              default:
                                  return readString(*texts[index]);
                              }
                          });
    }

    bool readId(QUuid &id)
    {
        QString text;
        if (!readString(text) || text.size() != 36)
            return false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto c = text.at(i).unicode();
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
            if (dash ? c != '-' : !hex)
                return false;
        }
        id = QUuid::fromString(text);
        return true;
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
            job.detail = JobDetail::interrupted;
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

constexpr qsizetype keptUnreadableCopies = 5;

// Moves an unreadable queue file to "<name>.unreadable-<YYYYMMDD-HHMMSS>" beside it and keeps only the
// newest copies. Returns the copy's path, or an empty text when it could not be moved.
QString keepUnreadable(const QString &path)
{
    const QFileInfo info(path);
    const auto prefix = info.fileName() + QStringLiteral(".unreadable-");
    const auto stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    auto copy = info.dir().filePath(prefix + stamp);
    for (int n = 2; QFileInfo::exists(copy); ++n)
        copy = info.dir().filePath(prefix + stamp + QLatin1Char('-') + QString::number(n));
    if (!replaceFile(path, copy).isEmpty())
        return {};
    // The names sort by the time each copy was made, newest first.
    const auto copies = info.dir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden,
                                                 QDir::Name | QDir::Reversed);
    for (qsizetype i = keptUnreadableCopies; i < copies.size(); ++i)
        QFile::remove(copies.at(i).filePath());
    return copy;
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
        return {{}, exists ? keepUnreadable(path) : QString(), nullptr};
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
