#pragma once

namespace ys {

/// How a button offers to be paid.
enum class VideoStatus {
    SoftCurrency,
    Ads,
    NoAvailableAds, ///< a video would be offered, but none is loaded
    SkipIt,         ///< tickets
};

} // namespace ys
