#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"
#include "platform/http.h"

#include <functional>

namespace ys {

/// The envelope of every reply.
template <class T>
struct VelnoAPIResponseDTO {
    int errorCode = 0; // 0 is success
    std::string message;
    std::optional<T> data;

    void fields(Fields& f) { f("errorCode", errorCode)("message", message)("data", data); }
};

/// The client of the studio's web service. Each request is a routine of its own that ends in one callback; nothing is
/// queued or tried again. Without the setting "studioApiRoot" the uploads do nothing. Error texts show the address
/// without the root's user name and password.
class VelnoAPI : public Component {
public:
    using TextCallback = std::function<void(const std::string&)>;
    template <class T>
    using DataCallback = std::function<void(const T&)>;

    static constexpr std::string_view SAVE_GAME_URL = "user/saveData";
    static constexpr std::string_view SAVE_LOG_LIST_URL = "user/saveLogs";
    static constexpr std::string_view SAVE_LOG_URL = "user/addLog";

    bool hasHost() const { return !BASE_ULR.empty(); }

    void updateUserSaveGame(const std::string& userID, const std::string& deviceID, const std::string& saveData,
                            TextCallback onSuccess, TextCallback onError);
    void updateUserLogs(const std::string& userID, const std::string& deviceID, const std::string& logData,
                        TextCallback onSuccess, TextCallback onError);
    void addLog(const std::string& userID, const std::string& deviceID, const std::string& logData,
                const std::string& logType, TextCallback onSuccess, TextCallback onError);

    template <class T>
    void postKTAPIResponse(const std::string& uri, const HttpFields& body, const std::string& token,
                           TextCallback onError, DataCallback<T> onSuccess) {
        start(postRequest(uri, body, token, onError,
                          [=](const std::string& reply) { parseKTAPIResponse<T>(uri, reply, onError, onSuccess); }));
    }
    template <class T>
    void getKTAPIResponse(const std::string& uri, TextCallback onError, DataCallback<T> onSuccess) {
        start(getRequest(uri, onError,
                         [=](const std::string& reply) { parseKTAPIResponse<T>(uri, reply, onError, onSuccess); }));
    }
    template <class T>
    static void parseKTAPIResponse(const std::string& uri, const std::string& response, const TextCallback& onError,
                                   const DataCallback<T>& onSuccess) {
        VelnoAPIResponseDTO<T> envelope;
        std::string error;
        try {
            readJson(response, envelope);
            if (envelope.errorCode != 0)
                error = "Returned with error: " + Http::masked(uri) + "\n + " + envelope.message +
                        ", errorCode: " + std::to_string(envelope.errorCode);
            else if (!envelope.data)
                error = "Null data returned: " + Http::masked(uri);
        } catch (const ContentError&) {
            error = "Unreadable reply: " + Http::masked(uri);
        }
        if (error.empty() && onSuccess) onSuccess(*envelope.data);
        if (!error.empty() && onError) onError(error);
    }

    static Routine postRequest(std::string uri, HttpFields body, std::string token, TextCallback onError,
                               TextCallback onSuccess);
    static Routine getRequest(std::string uri, TextCallback onError, TextCallback onSuccess);

private:
    void onAwake() override;
    void upload(std::string_view path, const HttpFields& form, TextCallback onSuccess, TextCallback onError);

    bool USE_LOCAL_API = false;
    std::string BASE_ULR; // ends in a slash
};

} // namespace ys
