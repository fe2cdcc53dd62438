/*
 * Returns the source and build folders, fixed by compile-time macros.
 */
#include "platform/project_paths.h"

namespace ys {

std::string projectFolder() {
    return SOURCE_DIR;
}
std::string buildFolder() {
    return BUILD_DIR;
}

} // namespace ys
