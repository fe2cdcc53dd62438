/*
 * Lists the keys by which cameras are registered and switched.
 */
#pragma once

namespace ys {

enum class CameraType { Main, Runner, EndGame, AgainstEnemy, MetaMain, MetaSettlementSelection, MetaBattle };

} // namespace ys
