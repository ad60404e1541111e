# Pictures, sounds, texts and QML templates are read from share/zorvella beside or above the program.
# In a build folder that is a pair of links into the sources, so an edited template needs no rebuild.

set(resources ${PROJECT_BINARY_DIR}/share/zorvella)
file(MAKE_DIRECTORY ${resources})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${resources}/assets SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src ${resources}/qml SYMBOLIC)

install(DIRECTORY assets DESTINATION share/zorvella)
install(DIRECTORY src/ DESTINATION share/zorvella/qml FILES_MATCHING PATTERN "*.qml" PATTERN qmldir)

install(FILES packaging/zorvella.desktop DESTINATION share/applications)
install(FILES assets/art/brand/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME zorvella.png)
