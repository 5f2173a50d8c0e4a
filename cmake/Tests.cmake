enable_testing()
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# The headless game and the scripted services, shared by the tests and the tools.
brakkon_sources(support_sources tests/support)
add_library(brakkon_support STATIC ${support_sources})
target_include_directories(brakkon_support PUBLIC tests)
target_link_libraries(brakkon_support PUBLIC brakkon_game brakkon_desktop)
target_precompile_headers(brakkon_support REUSE_FROM brakkon_desktop)
add_dependencies(brakkon_support brakkon_resources)

brakkon_sources(test_sources tests)
list(REMOVE_ITEM test_sources ${support_sources})
add_executable(brakkon_tests ${test_sources})
target_link_libraries(brakkon_tests PRIVATE brakkon_support GTest::gmock_main PkgConfig::HTTPLIB)
target_precompile_headers(brakkon_tests PRIVATE ${BRAKKON_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
target_compile_options(brakkon_tests PRIVATE -O0)
# Some tests run the game itself.
add_dependencies(brakkon_tests brakkon)
# Tests find their fixtures beside the executable, as the game does its resources.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/tests/fixtures" "${PROJECT_BINARY_DIR}/fixtures" SYMBOLIC)
include(GoogleTest)
gtest_discover_tests(brakkon_tests NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)

foreach(tool playtest benchmarks)
  brakkon_sources(tool_sources tools/${tool})
  add_executable(${tool} ${tool_sources})
  target_include_directories(${tool} PRIVATE tools)
  target_link_libraries(${tool} PRIVATE brakkon_support)
  target_precompile_headers(${tool} REUSE_FROM brakkon_desktop)
endforeach()
target_link_libraries(benchmarks PRIVATE benchmark::benchmark PkgConfig::HTTPLIB)

# The benchmarks' yardstick. It loads none of the game's other libraries.
pkg_check_modules(BARE_WINDOW REQUIRED IMPORTED_TARGET sdl2 glesv2)
add_executable(bare_window tools/bare_window/main.cpp)
target_include_directories(bare_window PRIVATE tools)
target_link_libraries(bare_window PRIVATE PkgConfig::BARE_WINDOW)
add_dependencies(benchmarks bare_window)

add_test(NAME Playtest.TheSameSeedGivesTheSameCampaign
         COMMAND bash -c [[first=$("$0" campaign --stages 3) && second=$("$0" campaign --stages 3) &&
                           echo "$first" && [ "$first" = "$second" ] ]] $<TARGET_FILE:playtest>)
add_test(NAME Playtest.MonkeyFromAFirstLaunch COMMAND playtest monkey --seed 1 --minutes 20)
add_test(NAME Playtest.MonkeyWithEverythingUnlocked COMMAND playtest monkey --seed 2 --minutes 20 --record rich)
add_test(NAME Playtest.MonkeyOnAndroid COMMAND playtest monkey --seed 3 --minutes 20 --record rich --platform android)
if(NOT BRAKKON_SANITIZE)
  add_test(NAME Playtest.Gallery COMMAND playtest gallery --out gallery --size 640x360)
endif()
