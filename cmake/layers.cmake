# Each library exports only its own folder's headers. Its include root holds a single link,
# named after the folder, to that folder: "engine/grid.h" resolves only in targets that link
# cw_engine, so a file that includes a layer its target does not link fails to build.
function(cellwright_export_folder target folder)
  set(scope PUBLIC)
  if(ARGC GREATER 2)
    set(scope ${ARGV2})
  endif()
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${root})
endfunction()
