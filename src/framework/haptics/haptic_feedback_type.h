/*
 * Names the kinds of pulse; HapticMethod::feedbacks is indexed by this order, so change both
 * together.
 */
#pragma once

namespace ys {

enum class HapticFeedbackType {
    FeedbackLight,
    FeedbackMedium,
    FeedbackHeavy,
    FeedbackSoft,
    FeedbackRigid,
    FeedbackSuccess,
    FeedbackWarning,
    FeedbackError,
    FeedbackSelection,
};

} // namespace ys
