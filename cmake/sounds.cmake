# The target `sounds`: every score and recipe under content/ becomes sounds/NAME.ogg in the build folder.

find_file(EMBERS_SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(EMBERS_SOUNDS_DIR ${PROJECT_BINARY_DIR}/sounds)

block()
    set(tools ${PROJECT_SOURCE_DIR}/tools/sound)
    set(made)
    file(MAKE_DIRECTORY ${EMBERS_SOUNDS_DIR})

    file(GLOB scores CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/music/*.abc)
    foreach(score IN LISTS scores)
        cmake_path(GET score STEM name)
        set(output ${EMBERS_SOUNDS_DIR}/${name}.ogg)
        add_custom_command(OUTPUT ${output}
            COMMAND ${tools}/render-score ${score} ${EMBERS_SOUND_FONT} ${output}
            DEPENDS ${score} ${tools}/render-score ${tools}/common.sh
            COMMENT "Rendering the score ${name}" VERBATIM)
        list(APPEND made ${output})
    endforeach()

    file(GLOB books CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/sounds/*.recipes)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${books})
    foreach(book IN LISTS books)
        cmake_path(GET book STEM name)
        file(STRINGS ${book} outputs REGEX "^[a-z0-9_]+:")
        list(TRANSFORM outputs REPLACE "^([a-z0-9_]+):.*" "${EMBERS_SOUNDS_DIR}/\\1.ogg")
        add_custom_command(OUTPUT ${outputs}
            COMMAND ${tools}/render-recipes ${book} ${EMBERS_SOUNDS_DIR}
            DEPENDS ${book} ${tools}/render-recipes ${tools}/common.sh
            COMMENT "Rendering the ${name} sounds" VERBATIM)
        list(APPEND made ${outputs})
    endforeach()

    # The game knows a sound by its file, so one that has left the content must leave the build too.
    file(GLOB stale ${EMBERS_SOUNDS_DIR}/*.ogg)
    list(REMOVE_ITEM stale ${made})
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(sounds ALL DEPENDS ${made})
endblock()

set_source_files_properties(src/engine/audio/sound.cpp PROPERTIES
    COMPILE_DEFINITIONS EMBERS_SOUNDS_DIR="${EMBERS_SOUNDS_DIR}" SKIP_PRECOMPILE_HEADERS ON)
