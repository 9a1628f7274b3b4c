# Each library of the layers is included by its folder's name, as in
# #include "calc/plan_sheet.h", from an include root of its own that holds
# only a link named after the folder. What links the library finds its
# headers; an include of a library it does not link (a layer above it, or
# one beside it) fails to build instead of slipping in through the
# repository's root.
function(export_own_headers target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# A room of ui/ is included by its own name, as "ui/main_window/form1.h",
# from an include root of its own that holds only a link to the room's
# folder: a room sees the headers of the rooms it links and no others, and
# every include says which room it reaches into.
function(export_room_headers target)
  get_filename_component(room ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root}/ui)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/ui/${room} SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
