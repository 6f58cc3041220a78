# zemlo_library(name [FOLDER folder] USES targets...): every source of a folder, except the
# *_main.cpp files, as one static library.
function(zemlo_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# zemlo_executable(NAME main_file library): an installed command. They all stand in one folder,
# because a program finds the next one beside itself.
function(zemlo_executable name main_file library)
  add_executable(${name} ${main_file})
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  set_property(GLOBAL APPEND PROPERTY ZEMLO_EXECUTABLES ${name})
  install(TARGETS ${name} DESTINATION bin)
endfunction()

# zemlo_data_folder(folder): puts a folder at share/zemlo/, in the build tree as when installed.
# The build tree gets copies, which follow the sources, so that nothing done to it reaches them.
# Each copy is an output of the build, so a build makes again one that is missing or older than
# its source, and does nothing when none is. The commands find the folder beside them.
function(zemlo_data_folder folder)
  set(copy ${PROJECT_BINARY_DIR}/share/zemlo/${folder})
  if(IS_SYMLINK ${copy})
    file(REMOVE ${copy})  # the link of an older build tree, not what it points to
  endif()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/${folder}
       ${PROJECT_SOURCE_DIR}/${folder}/*)
  set(copies "")
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${copy}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${folder}/${file} ${copy}/${file}
      DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/${file}
      COMMENT "Copying ${folder}/${file}" VERBATIM)
    list(APPEND copies ${copy}/${file})
  endforeach()
  add_custom_target(copy_${folder} ALL DEPENDS ${copies})
  get_property(executables GLOBAL PROPERTY ZEMLO_EXECUTABLES)
  foreach(executable IN LISTS executables)
    add_dependencies(${executable} copy_${folder})
  endforeach()
  install(DIRECTORY ${folder} DESTINATION share/zemlo)
endfunction()

# Adds every folder below this one that has a CMakeLists.txt.
function(zemlo_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
