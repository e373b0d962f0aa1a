# kelvio_precompiled(<name> [LINK <library>...] HEADERS <header>...)
# One precompiled header, built once and shared by every target that names it.
function(kelvio_precompiled name)
    cmake_parse_arguments(arg "" "" "LINK;HEADERS" ${ARGN})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/precompiled_${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(precompiled_${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_link_libraries(precompiled_${name} PRIVATE ${arg_LINK})
    target_precompile_headers(precompiled_${name} PRIVATE ${arg_HEADERS})
endfunction()

# kelvio_room(<folder> [MOC] [PRECOMPILED <name>] [USES <target>...] [EXCEPT <regex>])
# Makes the static library kelvio_<folder> of every source below src/<folder>.
function(kelvio_room folder)
    cmake_parse_arguments(arg "MOC" "PRECOMPILED;EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
         ${folder}/*.cpp ${folder}/*.h)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(kelvio_${folder} STATIC ${sources})
    target_include_directories(kelvio_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kelvio_${folder} PUBLIC ${arg_USES})
    set_target_properties(kelvio_${folder} PROPERTIES AUTOMOC ${arg_MOC})
    if(arg_PRECOMPILED)
        target_precompile_headers(kelvio_${folder} REUSE_FROM precompiled_${arg_PRECOMPILED})
    endif()
endfunction()

# kelvio_embed_files(<target> <prefix> <folder> <file>...): readable as ":/<prefix>/<file>".
function(kelvio_embed_files target prefix folder)
    list(TRANSFORM ARGN PREPEND ${folder}/)
    qt_add_resources(${target} ${prefix} PREFIX /${prefix} BASE ${folder} FILES ${ARGN}
                     OPTIONS --no-compress --format-version 1)
endfunction()

set(KELVIO_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <functional> <map> <memory> <optional> <ranges>
    <span> <string> <string_view> <variant> <vector>)
set(KELVIO_CORE_HEADERS ${KELVIO_STANDARD_HEADERS}
    <QByteArray> <QDateTime> <QDebug> <QDir> <QHash> <QObject> <QPointer> <QString> <QStringList>)
set(KELVIO_WIDGET_HEADERS ${KELVIO_CORE_HEADERS}
    <QApplication> <QBoxLayout> <QKeyEvent> <QMouseEvent> <QPainter> <QPainterPath> <QWidget>)

kelvio_precompiled(standard HEADERS ${KELVIO_STANDARD_HEADERS})
kelvio_precompiled(core LINK Qt6::Core HEADERS ${KELVIO_CORE_HEADERS})
kelvio_precompiled(widgets LINK Qt6::Widgets HEADERS ${KELVIO_WIDGET_HEADERS})

# kelvio_loadable_library(<target> <folder> <name> <source>...)
# A library that the program loads as it runs: <folder>/data/<name>.so, under that name on Windows too.
function(kelvio_loadable_library target folder name)
    add_library(${target} MODULE ${ARGN})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${name} SUFFIX .so
                          LIBRARY_OUTPUT_DIRECTORY ${folder}/data)
endfunction()

# kelvio_program_library(<target> <folder> <source>...): the library that the engine loads, data/app.so.
function(kelvio_program_library target folder)
    kelvio_loadable_library(${target} ${folder} app ${ARGN})
    target_link_libraries(${target} PRIVATE Qt6::Widgets)
endfunction()
