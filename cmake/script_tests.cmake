# Checks of the source tree and of the tools' scripts, which need nothing but bash.
add_test(NAME Layers.EngineAndPlatformIncludeNothingOfTheGame COMMAND bash ${CMAKE_SOURCE_DIR}/tests/layers_test.sh)
add_test(NAME Tidy.FailsHavingCheckedNoFile COMMAND bash ${CMAKE_SOURCE_DIR}/tests/tools/tidy_test.sh)
