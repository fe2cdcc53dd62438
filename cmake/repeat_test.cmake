# The tests of the engine, the platform and the framework, twice in one process and shuffled, so that state that
# outlives a test shows. They take seconds; the whole binary passes so too, in minutes (docs/architecture.md).
file(GLOB_RECURSE REPEATED_SOURCES CONFIGURE_DEPENDS tests/engine/*.cpp tests/platform/*.cpp tests/framework/*.cpp)
set(REPEATED_SUITES)
foreach(source ${REPEATED_SOURCES})
    file(STRINGS ${source} lines REGEX "^TEST(_F|_P)?\\(")
    foreach(line ${lines})
        string(REGEX REPLACE "^TEST(_F|_P)?\\( *([A-Za-z0-9_]+).*" "\\2" suite "${line}")
        list(APPEND REPEATED_SUITES "${suite}.*" "*/${suite}.*") # the second for instances of parameterised ones
    endforeach()
endforeach()
list(REMOVE_DUPLICATES REPEATED_SUITES)
list(JOIN REPEATED_SUITES ":" filter)
add_test(NAME Repeat.EngineAndFrameworkTestsPassTwiceInOneProcess
         COMMAND yearshot-tests --gtest_repeat=2 --gtest_shuffle --gtest_filter=${filter})
