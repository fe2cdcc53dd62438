#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// Reports the device, and halves the frame rate on the devices that it lists.
class DeviceManager : public Behaviour {
public:
    void fields(Fields& f) override;

    void initialize();
    void debugDeviceInfo() const;
    /// An entry matches when the model or the name contains it, in any case.
    void setPerformanceAdaptation(std::string_view deviceModel, std::string_view deviceName) const;

private:
    std::vector<std::string> _halfTextureQualityDeviceList;
    std::vector<std::string> _quarterTextureQualityDeviceList;
    std::vector<std::string> _eighthTextureQualityDeviceList;
};

} // namespace ys
