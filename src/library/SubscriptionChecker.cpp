// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/SubscriptionChecker.h"

#include "library/Library.h"

#include <algorithm>

SubscriptionChecker::SubscriptionChecker(Library &library, const ToolContext &tools,
                                         std::chrono::milliseconds timeLimit, QObject *parent)
    : QObject(parent)
    , m_library(library)
    , m_tools(tools)
    , m_timeLimit(timeLimit)
{}

void SubscriptionChecker::checkDue(std::chrono::minutes interval)
{
    const auto now = QDateTime::currentDateTimeUtc();
    for (const auto &subscription : m_library.subscriptions()) {
        if (!subscription.lastCheck.isValid() ||
            subscription.lastCheck.addSecs(std::chrono::seconds(interval).count()) <= now)
            check(subscription.id);
    }
}

void SubscriptionChecker::check(qint64 id)
{
    if (isChecking(id))
        return;
    m_waiting.append(id);
    emit checkingChanged();
    startNext();
}

void SubscriptionChecker::startNext()
{
    while (m_running.size() < atOnce && !m_waiting.isEmpty()) {
        const auto id = m_waiting.takeFirst();
        const auto &subscriptions = m_library.subscriptions();
        const auto found = std::find_if(subscriptions.begin(), subscriptions.end(),
                                        [id](const Subscription &s) { return s.id == id; });
        // Unfollowed while it waited.
        if (found == subscriptions.end())
            continue;
        m_running.insert(id, Check{*found, nullptr, {}, {}});
        m_library.readKnownVideos(id, this, [this, id](const QSet<QString> &known) {
            if (!m_running.contains(id))
                return;
            auto &check = m_running[id];
            check.known = known;
            begin(check);
        });
    }
    emit checkingChanged();
}

void SubscriptionChecker::begin(Check &check)
{
    const auto id = check.subscription.id;
    auto *reader = new PlaylistReader(m_tools, m_timeLimit, {}, this);
    reader->setLowPriority();
    check.reader = reader;
    connect(
        reader, &PlaylistReader::entriesArrived, this, [this, id, reader](const QList<FoundVideo> &entries) {
            // What still arrives after a channel was cut short is older than what was seen.
            if (!m_running.contains(id))
                return;
            auto &reading = m_running[id];
            reading.listed.append(entries);
            // A channel lists its newest first: past the first video seen before, nothing is new. Only
            // the new batch is looked at, so a long list costs once what it holds.
            if (listsNewestFirst(reading.subscription.link) &&
                std::any_of(entries.begin(), entries.end(),
                            [&reading](const FoundVideo &video) { return reading.known.contains(video.id); }))
                reader->cancel();
        });
    connect(reader, &PlaylistReader::busyChanged, this, [this, id](bool busy) {
        if (!busy)
            finish(id);
    });
    reader->read(check.subscription.link);
}

void SubscriptionChecker::finish(qint64 id)
{
    if (!m_running.contains(id))
        return;
    auto check = m_running.take(id);
    check.reader->deleteLater();
    const auto reading =
        readSubscription(check.subscription.link, check.listed, check.known, check.subscription.filters);
    // A list cut short by a failure still gives what it read up to a video already seen.
    if (!check.reader->message().isEmpty() && check.listed.isEmpty()) {
        emit failed(check.subscription, check.reader->message());
    } else {
        emit found(check.subscription, reading.wanted);
        m_library.recordCheck(id, reading.newlyKnown, int(reading.wanted.size()));
    }
    startNext();
}
