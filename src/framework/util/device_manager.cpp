/*
 * Logs what is known of the device at start-up, then lowers the target frame rate to 30 if the
 * device is on a list. The three lists come from content through fields(), and initialize() passes
 * the model and name on to the matching step. That step only reads the lists, and its one lasting
 * effect is on the engine's target frame rate.
 */
#include "framework/util/device_manager.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "engine/core/format.h"
#include "platform/device.h"
#include "platform/log.h"

namespace ys {

REGISTER(DeviceManager);

void DeviceManager::fields(Fields& f) {
    f("_halfTextureQualityDeviceList", _halfTextureQualityDeviceList);
    f("_quarterTextureQualityDeviceList", _quarterTextureQualityDeviceList);
    f("_eighthTextureQualityDeviceList", _eighthTextureQualityDeviceList);
}

void DeviceManager::initialize() {
    debugDeviceInfo();
    setPerformanceAdaptation(Device::model(), Device::name());
}

// The arguments are numbered from zero, so {5} is the closing "n/a" and fills every line that has
// no value to report.
void DeviceManager::debugDeviceInfo() const {
    // The game also runs without a graphics device, so that is never asked.
    Log::info("*******************\n"
              "*** Device Info ***\n"
              "Device Model: {0}\n"
              "Device Name: {1}\n"
              "Device Unique Identifier: {5}\n"
              "*** Graphics Info ***\n"
              "Graphics Device Name: {5}\n"
              "Graphics Device Type: OpenGLES3\n"
              "Graphics Memory Size: {5}\n"
              "Graphics Shader Level: {5}\n"
              "Max Texture Size Model: {5}\n"
              "*** Processor Info ***\n"
              "Processor Frequency: {5}\n"
              "Processor Count: {2}\n"
              "Processor Type: {3}\n"
              "System Memory Size Model: {4}\n"
              "*******************",
              Device::model(), Device::name(), Device::processorCount(), Device::processorType(),
              Device::systemMemoryMegabytes(), "n/a");
}

// All three lists lead to the same 30 FPS, so which of them matches makes no difference.
void DeviceManager::setPerformanceAdaptation(std::string_view deviceModel, std::string_view deviceName) const {
    const std::string model = toLower(deviceModel), name = toLower(deviceName);
    for (const auto* list :
         {&_halfTextureQualityDeviceList, &_quarterTextureQualityDeviceList, &_eighthTextureQualityDeviceList})
        for (const std::string& entry : *list) {
            // Both sides are lowered first, so an entry "Ab1" matches the model "xAB12". An empty
            // entry is found in any text and would match every device.
            if (model.find(toLower(entry)) == model.npos && name.find(toLower(entry)) == name.npos) continue;
            Engine::current().targetFrameRate = 30;
            // Returning here leaves both loops, so the rate is set and logged once however many
            // entries match.
            return Log::info("[DeviceManager::setPerformanceAdaptation] 30 FPS Set. Device Model: {}", model);
        }
}

} // namespace ys
