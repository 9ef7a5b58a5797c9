# The desktop front end's libraries, for target longhaul.
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
# The test and benchmark targets, made in other directories, link these too.
foreach(t SDL2::SDL2 OpenGL::GL)
  get_target_property(aliased ${t} ALIASED_TARGET)
  if(aliased)
    set_target_properties(${aliased} PROPERTIES IMPORTED_GLOBAL TRUE)
  else()
    set_target_properties(${t} PROPERTIES IMPORTED_GLOBAL TRUE)
  endif()
endforeach()
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET GLOBAL imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET GLOBAL stb)
target_link_libraries(longhaul PRIVATE SDL2::SDL2 OpenGL::GL PkgConfig::IMGUI PkgConfig::STB ${CMAKE_DL_LIBS})

# The screenshot test runs the built game; it learns where the game is here,
# once the test targets exist.
function(lh_desktop_wire_tests)
  if(TARGET app_tests)
    target_compile_definitions(app_tests PRIVATE LH_DESKTOP_EXE="$<TARGET_FILE:longhaul>")
    target_link_libraries(app_tests PRIVATE PkgConfig::STB)
    # The test lays the demo scene out itself to know where its controls are.
    target_sources(app_tests PRIVATE ${CMAKE_SOURCE_DIR}/src/app/desktop/DemoScene.cpp
                                     ${CMAKE_SOURCE_DIR}/src/app/desktop/DesktopAds.cpp
                                     ${CMAKE_SOURCE_DIR}/src/app/desktop/DesktopLinks.cpp
                                     ${CMAKE_SOURCE_DIR}/src/app/desktop/DesktopWindow.cpp)
    target_link_libraries(app_tests PRIVATE SDL2::SDL2 PkgConfig::IMGUI)
    add_dependencies(app_tests longhaul)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lh_desktop_wire_tests)

# The render benchmark draws with the desktop renderer when it is built.
function(lh_desktop_wire_bench)
  if(TARGET longhaul_bench)
    file(GLOB LH_GL_SOURCES ${CMAKE_SOURCE_DIR}/src/app/desktop/Gl*.cpp)
    target_sources(longhaul_bench PRIVATE ${LH_GL_SOURCES}
                                          ${CMAKE_SOURCE_DIR}/src/app/desktop/DemoScene.cpp)
    target_link_libraries(longhaul_bench PRIVATE SDL2::SDL2 OpenGL::GL)
    target_compile_definitions(longhaul_bench PRIVATE LH_BENCH_HAS_GL=1)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lh_desktop_wire_bench)
