# Draws each assets/sprites/NAME.svg into sprites/NAME.png of the build folder, with the shared style put in after the
# file's first line.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(SPRITE_FOLDER ${CMAKE_SOURCE_DIR}/assets/sprites)
file(GLOB_RECURSE SPRITE_SOURCES CONFIGURE_DEPENDS RELATIVE ${SPRITE_FOLDER} ${SPRITE_FOLDER}/*.svg)

foreach(source ${SPRITE_SOURCES})
    string(REGEX REPLACE "svg$" "png" picture ${CMAKE_BINARY_DIR}/sprites/${source})
    add_custom_command(
        OUTPUT ${picture}
        COMMAND sed "1r style.xml" ${source} | ${RSVG_CONVERT} --output ${picture}
        DEPENDS ${SPRITE_FOLDER}/${source} ${SPRITE_FOLDER}/style.xml
        WORKING_DIRECTORY ${SPRITE_FOLDER}
        COMMENT "Drawing ${source}"
        VERBATIM)
    cmake_path(GET picture PARENT_PATH folder)
    file(MAKE_DIRECTORY ${folder})
    list(APPEND SPRITE_PICTURES ${picture})
endforeach()

add_custom_target(sprites DEPENDS ${SPRITE_PICTURES})
add_dependencies(assets sprites)
