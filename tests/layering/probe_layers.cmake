# Compiles one real source file of a layer with one more include, the way the build compiles it, and checks that
# the include is found exactly when the layer may use the folder it comes from.
#   cmake -DCOMPILE_COMMANDS=build/compile_commands.json -P probe_layers.cmake

cmake_minimum_required(VERSION 3.25)
set(headers
    engine engine/core/log.h
    kits kits/vehicle/car_controller.h
    game game/shell/localization.h
    art art/tools/mesh_builder.h
    scenes scenes/widgets/theme.h
    server server/game_server.h
    app app/game.h)

# Which folders each layer may include. Everything else must not be found.
set(allowed_engine engine)
set(allowed_kits engine kits)
set(allowed_game engine kits game)
set(allowed_art engine art)
set(allowed_scenes engine kits game art scenes)
set(allowed_server server)
set(layers engine kits game art scenes server)

file(READ ${COMPILE_COMMANDS} commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# The first file that the build compiles into LAYER, and the command that compiles it.
function(sample_of layer out_file out_command out_directory)
    foreach(i RANGE ${last})
        string(JSON file GET "${commands}" ${i} file)
        if(file MATCHES "/src/${layer}/[^/]+(/[^/]+)*\\.cpp$" AND NOT file MATCHES "_main\\.cpp$")
            string(JSON command GET "${commands}" ${i} command)
            string(JSON directory GET "${commands}" ${i} directory)
            set(${out_file} ${file} PARENT_SCOPE)
            set(${out_command} "${command}" PARENT_SCOPE)
            set(${out_directory} ${directory} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "The build compiles no file of ${layer}")
endfunction()

set(failures 0)
foreach(layer IN LISTS layers)
    sample_of(${layer} file command directory)
    separate_arguments(arguments UNIX_COMMAND "${command}")
    # Check only: write no object and no dependency file of the real build.
    set(probe)
    set(skip_next FALSE)
    foreach(argument IN LISTS arguments)
        if(skip_next)
            set(skip_next FALSE)
        elseif(argument MATCHES "^-(o|MF|MT|MQ)$")
            set(skip_next TRUE)
        elseif(NOT argument MATCHES "^-(c|MD|MMD)$")
            list(APPEND probe "${argument}")
        endif()
    endforeach()

    set(pairs ${headers})
    while(pairs)
        list(POP_FRONT pairs folder header)
        execute_process(COMMAND ${probe} -fsyntax-only -include ${header}
                        WORKING_DIRECTORY ${directory} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
        if(folder IN_LIST allowed_${layer})
            set(expected 0)  # Found and compiled.
        else()
            set(expected 1)  # Not found.
        endif()
        if(result EQUAL 0)
            set(refused 0)
        elseif(output MATCHES "'${header}' file not found")
            set(refused 1)
        else()
            message(SEND_ERROR "${file} with ${header} failed for another reason:\n${output}")
            math(EXPR failures "${failures} + 1")
            continue()
        endif()
        if(NOT refused EQUAL expected)
            if(expected)
                message(SEND_ERROR "${layer} can include ${header}: ${file} compiled with it")
            else()
                message(SEND_ERROR "${layer} cannot include ${header}:\n${output}")
            endif()
            math(EXPR failures "${failures} + 1")
        else()
            if(refused)
                message(STATUS "${layer} cannot include ${header}")
            else()
                message(STATUS "${layer} can include ${header}")
            endif()
        endif()
    endwhile()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures} includes across the layers came out wrong")
endif()
