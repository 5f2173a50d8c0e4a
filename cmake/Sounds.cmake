# The sounds are synthesised during the build. The baker is made of the synthesiser and the recipes alone, so that
# nothing else bakes them again, and it is always optimised and unchecked, so that baking takes a second or two.
brakkon_sources(baker_sources src/platform/audio/synth src/scenes/sounds/recipes tools/sound_baker)
add_executable(sound_baker ${baker_sources} src/platform/audio/wave_file.cpp)
target_include_directories(sound_baker PRIVATE src)
target_compile_options(sound_baker PRIVATE -O2 -fno-sanitize=all)
target_link_options(sound_baker PRIVATE -fno-sanitize=all)
target_link_libraries(sound_baker PRIVATE Threads::Threads)

add_custom_command(OUTPUT sounds.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${BRAKKON_RESOURCES}/sounds"
  COMMAND sound_baker "${BRAKKON_RESOURCES}/sounds"
  COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
  DEPENDS sound_baker
  COMMENT "Baking the sounds"
  VERBATIM)
add_custom_target(brakkon_sounds DEPENDS sounds.stamp)
add_dependencies(brakkon_resources brakkon_sounds)
