# Compiles the rows of the two server-key editions into the library.

set(GAMECFG_SERVER_KEY_DIR "" CACHE PATH "The folder with en.tsv and ar.tsv; empty for the rows in the repository")

# Adds to `target` the two editions whose rows stand in `row_dir`.
#
# Delivered texts come with any timestamp, so the step does not depend on the row files. Every build compares them with
# the copies that it saw last, and the step depends on those copies, which are written only when the content differs.
function(gamecfg_compile_server_keys target row_dir)
  set(compiler ${PROJECT_SOURCE_DIR}/cmake/server_keys.py)
  set(row_files "")
  set(copies "")
  set(comparisons "")
  foreach(edition en ar)
    set(rows ${row_dir}/${edition}.tsv)
    set(name ${target}_rows_${edition})
    set(last_seen ${PROJECT_BINARY_DIR}/generated/${name}.tsv)
    set(source ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
    get_source_file_property(rows_are_generated ${rows} GENERATED)
    if(NOT rows_are_generated AND NOT EXISTS ${rows})
      message(FATAL_ERROR "${rows} is missing. GAMECFG_SERVER_KEY_DIR has to name a folder with en.tsv and ar.tsv.")
    endif()
    list(APPEND row_files ${rows})
    list(APPEND copies ${last_seen})
    list(APPEND comparisons COMMAND ${CMAKE_COMMAND} -E copy_if_different ${rows} ${last_seen})
    add_custom_command(
      OUTPUT ${source}
      COMMAND Python3::Interpreter ${compiler} ${edition} ${rows} ${source}
      DEPENDS ${compiler} ${last_seen}
      COMMENT "Compiling the server-key rows in ${rows}"
      VERBATIM)
    target_sources(${target} PRIVATE ${source})
  endforeach()
  add_custom_target(${target}_rows ${comparisons}
    DEPENDS ${row_files}
    BYPRODUCTS ${copies}
    COMMENT "Looking for changed server-key rows"
    VERBATIM)
  add_dependencies(${target} ${target}_rows)
endfunction()

if(GAMECFG_SERVER_KEY_DIR)
  get_filename_component(row_dir ${GAMECFG_SERVER_KEY_DIR} ABSOLUTE BASE_DIR ${CMAKE_SOURCE_DIR})
else()
  set(row_dir ${PROJECT_SOURCE_DIR}/ini/startup/server_keys)
endif()
gamecfg_compile_server_keys(gamecfg ${row_dir})

# Two made-up editions of the game's real size, generated when a target asks for them. A program that links these
# objects gets them in place of the library's own editions, since a linker takes from an archive only what it still
# lacks. That spares a second build of the library.
if(GAMECFG_BUILD_TESTS OR GAMECFG_BUILD_BENCH)
  set(generator ${PROJECT_SOURCE_DIR}/tests/startup/full_size_rows.py)
  set(full_size_dir ${PROJECT_BINARY_DIR}/full_size)
  add_custom_command(
    OUTPUT ${full_size_dir}/en.tsv ${full_size_dir}/ar.tsv ${full_size_dir}/calls.txt ${full_size_dir}/answers.txt
    COMMAND Python3::Interpreter -B ${generator} ${full_size_dir}
    DEPENDS ${generator} cmake/server_keys.py
    COMMENT "Generating full-size server-key rows"
    VERBATIM)
  add_library(gamecfg_full_size OBJECT EXCLUDE_FROM_ALL)
  gamecfg_compile_server_keys(gamecfg_full_size ${full_size_dir})
  target_include_directories(gamecfg_full_size PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_features(gamecfg_full_size PUBLIC cxx_std_20)
  target_compile_definitions(gamecfg_full_size INTERFACE GAMECFG_FULL_SIZE_DIR="${full_size_dir}")
endif()
