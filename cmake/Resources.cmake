# The game looks for `resources` beside its executable. The build links the checked-in ones there, so an edit
# shows at the next start, and puts what it generates next to them.
set(BRAKKON_RESOURCES "${PROJECT_BINARY_DIR}/resources")
file(MAKE_DIRECTORY "${BRAKKON_RESOURCES}")
file(GLOB resource_entries CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/resources" "resources/*")
foreach(entry IN LISTS resource_entries)
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources/${entry}" "${BRAKKON_RESOURCES}/${entry}" SYMBOLIC)
endforeach()

add_custom_target(brakkon_resources)
