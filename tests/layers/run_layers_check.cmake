cmake_minimum_required(VERSION 3.25)
# Configures the fixture once per case and compares the outcome: whether the
# configure passed, and the fault it names.
set(cases
    # name | links | extra layers | expected fault ("" when it must pass)
    "downward|left>bottom,right>bottom,top>left,top>right,top>bottom||"
    "upward|bottom>top||bottom links top, which is not below it"
    "sideways|left>right||left links right, which is not below it"
    "up through an unlisted library|left>helper,helper>top||left links top (through helper), which is not below it"
    "down through an unlisted library|top>helper,helper>bottom||"
    "to itself|bottom>bottom||"
    "a listed library missing|left>bottom|gone|gone is listed but no such library exists")

set(failures)
foreach(entry IN LISTS cases)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 links)
    list(GET fields 2 extra)
    list(GET fields 3 expected)
    string(MAKE_C_IDENTIFIER "${name}" dir)
    file(REMOVE_RECURSE ${WORK_DIR}/${dir})
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${FIXTURE_DIR} -B ${WORK_DIR}/${dir}
                -DKORVEX_LAYERS_MODULE=${KORVEX_LAYERS_MODULE}
                -DFIXTURE_LINKS=${links} -DFIXTURE_EXTRA_LAYERS=${extra}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(REGEX REPLACE "\n *" " " errors "${errors}")
    if(expected STREQUAL "")
        if(NOT result EQUAL 0)
            list(APPEND failures "${name}: the configure failed: ${errors}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${name}: the configure passed")
    else()
        string(FIND "${errors}" "${expected}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: expected \"${expected}\" in: ${errors}")
        endif()
    endif()
endforeach()
if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()
