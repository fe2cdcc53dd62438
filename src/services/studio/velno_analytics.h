#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class BaseDataAsset;
class VelnoAPI;

/// Keeps a copy of the player's progress, and of chosen log lines, on the studio's web service. Outcomes are only
/// logged, in lines that begin with "[VelnoAnalytics": the log manager must not forward those.
class VelnoAnalytics : public SingletonDontDestroy<VelnoAnalytics> {
public:
    void fields(Fields& f) override;

    /// The publisher's id of this player, under which everything is filed.
    static std::string getUserID();
    static std::string getDeviceID() { return getUserID(); }

    void updateSave();
    // These do nothing while there is no uploader.
    static void setLogList(const std::string& logListJSON);
    static void addLog(const std::string& logJSON);

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }

    Handle<VelnoAPI> _api;
    std::vector<Handle<BaseDataAsset>> _saveData;
};

} // namespace ys
