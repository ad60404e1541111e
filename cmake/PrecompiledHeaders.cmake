# Two precompiled headers serve the whole tree: one for code with no GUI, one for code with it.

function(zorvella_precompiled name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    set(source ${PROJECT_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT ${source})
    target_link_libraries(${name} PUBLIC ${ARG_LIBRARIES})
    list(TRANSFORM ARG_HEADERS REPLACE "(.+)" "<\\1>")
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(core_headers
    algorithm array chrono coroutine deque functional map memory optional random ranges set span string
    unordered_map variant vector
    QDateTime QDebug QHash QJsonArray QJsonDocument QJsonObject QLoggingCategory QObject QPointer QString
    QStringList QUrl QVariant)

zorvella_precompiled(pch_core HEADERS ${core_headers} LIBRARIES Qt6::Core)
zorvella_precompiled(pch_gui HEADERS ${core_headers} QColor QImage QMatrix4x4 QQuaternion QQuickItem QVector3D
                     LIBRARIES Qt6::Quick)
