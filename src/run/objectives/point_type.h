#pragma once

namespace ys {

/// What the run reports to the objectives. KillEnemy carries a count, Year the run's year.
enum class PointType { FinishLine = 0, KillEnemy = 5, KillAll = 6, KillBoss = 7, Year = 10 };

} // namespace ys
