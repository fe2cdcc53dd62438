/*
 * Reads a JSON document from the remote values, with a built-in asset as the fallback. The
 * built-in text is loaded first on each call, because it is both the default of the lookup and the
 * second attempt, so a missing asset throws even when the remote document is good.
 */
#include "framework/remote/custom_json_utility.h"

#include "framework/remote/remote_service.h"
#include "platform/log.h"

namespace ys::CustomJsonUtility {

namespace {

void parse(std::string_view text, std::string source, const std::function<void(const Reader&)>& read) {
    const auto document = Document::parse(text, std::move(source), Strictness::Lenient);
    const Reader root = document.root();
    if (root.isNull()) root.fail("the document is null");
    read(root);
}

} // namespace

void readRemote(std::string_view remoteKey, const TextAsset& defaultJson,
                const std::function<void(const Reader&)>& read) {
    std::string builtIn;
    try {
        builtIn = defaultJson.text();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("[CustomJsonUtility::TryParse] {}", error.what()));
    }

    const std::string remote = remoteKey.empty() ? builtIn : RemoteService::getString(remoteKey, builtIn);
    // Equal texts skip the remote attempt, so a broken built-in document is not parsed twice.
    // After a failed attempt read runs again from the start and has to overwrite what the first
    // run left.
    if (remote != builtIn) {
        try {
            return parse(remote, std::string(remoteKey), read);
        } catch (const std::exception& error) {
            Log::warning("[CustomJsonUtility::TryParse] Remote json parse error, using default json!\nError: {}",
                         error.what());
        }
    }
    parse(builtIn, defaultJson.path(), read);
}

} // namespace ys::CustomJsonUtility
