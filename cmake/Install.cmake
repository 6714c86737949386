# What `cmake --install` puts under its prefix: the game and the server, what they read beside themselves, and an icon
# and a launcher for each title. The programs find `share/tavlo` as `../share/tavlo` from their own folder, so the two
# folders keep these names whatever GNUInstallDirs would say.

install(TARGETS tavlo tavlo-server RUNTIME DESTINATION bin)
# The pictures that a server offers under /resources; the game serves itself the same when it plays without one.
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/tavlo DESTINATION share)
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/icons DESTINATION share)

# A title's own name in Arabic, from the table of texts.
function(_tavlo_arabic_name result key)
    file(STRINGS ${PROJECT_SOURCE_DIR}/assets/texts/ar.txt line REGEX "^${key} = " LIMIT_COUNT 1 ENCODING UTF-8)
    string(REGEX REPLACE "^${key} = " "" line "${line}")
    set(${result} "${line}" PARENT_SCOPE)
endfunction()

foreach(title IN ITEMS Zamrok Whist Hearts Dominoes)
    string(TOLOWER ${title} key)
    set(name ${title})
    set(icon tavlo-${key})
    _tavlo_arabic_name(arabic_name ${key})
    if(title STREQUAL "Dominoes")
        set(kind "Tile game")
        set(category BoardGame)
    else()
        set(kind "Card game")
        set(category CardGame)
    endif()
    configure_file(${PROJECT_SOURCE_DIR}/assets/launchers/title.desktop.in
        ${CMAKE_BINARY_DIR}/share/applications/tavlo-${key}.desktop @ONLY)
endforeach()
install(DIRECTORY ${CMAKE_BINARY_DIR}/share/applications DESTINATION share)
