// SPDX-License-Identifier: GPL-3.0-or-later
// The body of an answer to the manifest request, judged as the update check judges it. Only a release
// whose page lies beside the feed, whose version is newer and whose notes fit may ever be offered.
#include "FuzzSupport.h"

#include "services/LumatrekServices.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    using Kind = LumatrekServices::UpdateOutcome::Kind;
    static const QUrl feeds[] = {QUrl(QStringLiteral("https://127.0.0.1:8443/manifest.json")),
                                 QUrl(QStringLiteral("https://updates.lumatrek.app/feed.json")),
                                 QUrl(QStringLiteral("https://[::1]:443/m"))};
    const auto &feed = feeds[data[0] % 3];
    const bool downloading = data[0] & 0x80;
    LumatrekServices::FinishedRequest request;
    request.status = 200;
    request.body = bytesOf(data + 1, size - 1);

    const auto outcome = LumatrekServices::evaluate(request, feed, downloading);
    if (outcome.kind == Kind::offer) {
        FUZZ_CHECK(!downloading);
        FUZZ_CHECK(LumatrekServices::secure(outcome.downloadPage));
        FUZZ_CHECK(outcome.downloadPage.host() == feed.host());
        FUZZ_CHECK(outcome.downloadPage.port(443) == feed.port(443));
        FUZZ_CHECK(LumatrekServices::userCharacters(outcome.notes) <= LumatrekServices::notesLimit);
        const auto announced = LumatrekServices::versionParts(outcome.version);
        FUZZ_CHECK(announced.has_value());
        FUZZ_CHECK(LumatrekServices::isNewer(*LumatrekServices::versionParts(LumatrekServices::version()),
                                             *announced));
    }
    // The same body over a failed transfer, or with any other status, is never more than a failure.
    for (const int status : {0, 203, 301}) {
        request.status = status;
        FUZZ_CHECK(LumatrekServices::evaluate(request, feed, downloading).kind == Kind::failed);
    }
    request.status = 200;
    request.transportError = true;
    FUZZ_CHECK(LumatrekServices::evaluate(request, feed, downloading).kind == Kind::failed);
    return 0;
}
