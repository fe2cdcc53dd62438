#include "engine/content/content.h"

#include <gtest/gtest.h>

namespace ys {
namespace {

/// Tests that run in one process would otherwise find what an earlier one provided in place of a file: the levels of
/// a bare road, say, where the game's own should be.
class WithdrawProvidedContent : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Content::withdrawProvided(); }
};

[[maybe_unused]] const bool listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new WithdrawProvidedContent);
    return true;
}();

} // namespace
} // namespace ys
