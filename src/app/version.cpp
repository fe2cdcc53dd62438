/*
 * Gives callers the version text that the build supplies as VERSION.
 */
#include "app/version.h"

namespace ys {

std::string_view applicationVersion() {
    return VERSION;
}

} // namespace ys
