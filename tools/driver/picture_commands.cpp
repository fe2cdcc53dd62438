/*
 * Answers "stats" with frame times, drawing counts and memory use, and "screenshot" by saving a
 * picture.
 */
#include "driver/commands.h"
#include "driver/scripted_game.h"
#include "platform/device.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace ys {
namespace {

float percentile(const std::vector<float>& sorted, double fraction) {
    return sorted.empty() ? 0 : sorted[std::max(1, toInt(std::ceil(fraction * double(sorted.size())))) - 1];
}

void stats(ScriptedGame& game, const Reader&, Writer reply) {
    // Taking the stats also resets them, so each reply covers the frames since the one before.
    ScriptedGame::Stats measured = game.takeStats();
    std::ranges::sort(measured.frameMs);
    reply["frames"].set(int(measured.frameMs.size()));
    reply["frameMs"]["median"].set(percentile(measured.frameMs, 0.5));
    reply["frameMs"]["p99"].set(percentile(measured.frameMs, 0.99));
    reply["frameMs"]["max"].set(percentile(measured.frameMs, 1));
    reply["drawCalls"].set(measured.drawCalls);
    reply["triangles"].set(measured.triangles);
    reply["rssMb"].set(Device::residentMegabytes());
}

void screenshot(ScriptedGame& game, const Reader& request, Writer) {
    game.screenshot(request["path"].asText());
}

[[maybe_unused]] const bool registered = registerCommand("stats", stats) && registerCommand("screenshot", screenshot);

} // namespace
} // namespace ys
