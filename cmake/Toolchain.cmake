if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "GCC 12 destroys a capturing lambda or an aggregate twice when it is written inside a co_await expression, "
        "which the game's routines do everywhere. Build with Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Options are written as designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# glm vectors start out zeroed (below), which makes a copy of one look costly to the compiler.
add_compile_options(-Wno-range-loop-construct)
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
add_compile_definitions(GLM_FORCE_CTOR_INIT)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Headers that nearly every file reads and that seldom change.
set(BUSLINE_PRECOMPILED
    <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stop_token> <string> <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(BUSLINE_PRECOMPILED_CORE <engine/core/core.h> <engine/core/engine.h> <engine/core/operation.h>)
set(BUSLINE_PRECOMPILED_UI ${BUSLINE_PRECOMPILED_CORE} <engine/ui/ui.h> <engine/render/mesh_renderer.h>)

# Every .cpp under the folders. A new file needs no entry anywhere.
function(busline_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${result} ${found} PARENT_SCOPE)
endfunction()
