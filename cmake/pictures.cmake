set(KELVIO_PICTURE_TOOL "" CACHE FILEPATH "embed_pictures of a native build; needed when cross-compiling")

if(KELVIO_PICTURE_TOOL)
    set(picture_tool ${KELVIO_PICTURE_TOOL})
elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "Set KELVIO_PICTURE_TOOL to the embed_pictures program of a native build.")
else()
    find_package(Qt6 REQUIRED COMPONENTS Svg)
    add_executable(embed_pictures ${PROJECT_SOURCE_DIR}/tools/embed_pictures.cpp)
    target_link_libraries(embed_pictures PRIVATE Qt6::Svg)
    set(picture_tool embed_pictures)
endif()

# kelvio_embed_pictures(<target>): compiles every picture below assets/svg into the target.
function(kelvio_embed_pictures target)
    set(folder ${PROJECT_SOURCE_DIR}/assets/svg)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_pictures.cpp)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.svg ${folder}/families.txt)
    # Rewritten only when the set of files changes, so that a removal reruns the tool too.
    file(CONFIGURE OUTPUT ${source}.inputs CONTENT "${files}")
    add_custom_command(OUTPUT ${source}
                       COMMAND ${picture_tool} ${folder} ${source}
                       DEPENDS ${picture_tool} ${files} ${source}.inputs
                       COMMENT "Embedding the pictures" VERBATIM)
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
