# Which library may link which. The client's libraries from the bottom up,
# one line per layer: a library links only libraries on lower lines, and
# libraries on one line are siblings that link none of each other. The top
# line is the composition, the only library that reaches every room.
# Libraries not listed (Qt, the stand-ins, the tests) are not checked, but a
# link through one of ours that is not listed (a plugin, an interface
# library) counts as a link to what it links.
set(KORVEX_LAYERS
    "korvex_util korvex_assets korvex_i18n"
    "korvex_async"
    "korvex_async_qml"
    "korvex_platform"
    "korvex_engine"
    "korvex_account"
    "korvex_account_state korvex_tunnel korvex_speedtest"
    "korvex_account_binding korvex_speedtest_screen korvex_locations korvex_policy korvex_lock korvex_update korvex_support korvex_desktop"
    "korvex_shell"
    "korvex_model_registry"
    # The QML modules, in the order they import each other: the base module
    # (the models as singletons, the theme, the icons), the shared widgets,
    # the QR screens several rooms open, one module per room, the window.
    "korvex_qml"
    "korvex_qml_widgets"
    "korvex_qml_qr"
    "korvex_qml_signin korvex_qml_connect korvex_qml_routes korvex_qml_settings korvex_qml_account korvex_qml_speedtest korvex_qml_lock korvex_qml_support"
    "korvex_qml_app"
    "korvex_app")

# What `target` links directly: its own link libraries and those it passes
# on, without generator-expression wrappers and directory markers.
function(_korvex_direct_links target out)
    set(links)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(values ${target} ${property})
        if(NOT values)
            continue()
        endif()
        foreach(value IN LISTS values)
            if(value MATCHES "^\\$<LINK_ONLY:([^$<>]+)>$")
                set(value ${CMAKE_MATCH_1})
            endif()
            if(value MATCHES "^[$]<" OR value MATCHES "^::@")
                continue()
            endif()
            list(APPEND links ${value})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES links)
    set(${out} ${links} PARENT_SCOPE)
endfunction()

# The listed libraries `target` reaches, directly or through unlisted
# targets of this project; each as "<listed>" or "<listed> (through <via>)".
function(_korvex_reached_layers target out)
    set(found)
    set(queue ${target})
    set(seen ${target})
    while(queue)
        list(POP_FRONT queue current)
        _korvex_direct_links(${current} links)
        foreach(link IN LISTS links)
            if(NOT TARGET ${link} OR link IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${link})
            if(DEFINED _korvex_layer_of_${link})
                if(current STREQUAL target)
                    list(APPEND found "${link}")
                else()
                    list(APPEND found "${link} (through ${current})")
                endif()
                continue()
            endif()
            get_target_property(imported ${link} IMPORTED)
            if(NOT imported)
                list(APPEND queue ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# korvex_check_layers(<layer>...): each layer a space-separated list of
# library names, bottom first. Stops the configure on every link that goes
# up or sideways, and on a listed library that does not exist.
function(korvex_check_layers)
    set(level 0)
    set(listed)
    foreach(layer IN LISTS ARGN)
        string(REPLACE " " ";" names "${layer}")
        foreach(name IN LISTS names)
            set(_korvex_layer_of_${name} ${level})
            list(APPEND listed ${name})
        endforeach()
        math(EXPR level "${level} + 1")
    endforeach()

    set(faults)
    foreach(name IN LISTS listed)
        if(NOT TARGET ${name})
            list(APPEND faults "${name} is listed but no such library exists")
            continue()
        endif()
        _korvex_reached_layers(${name} reached)
        foreach(entry IN LISTS reached)
            string(REGEX REPLACE " .*" "" link "${entry}")
            if(NOT _korvex_layer_of_${link} LESS _korvex_layer_of_${name})
                list(APPEND faults "${name} links ${entry}, which is not below it")
            endif()
        endforeach()
    endforeach()
    if(faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "Libraries must link only the rooms below them "
                            "(cmake/KorvexLayers.cmake):\n  ${text}")
    endif()
endfunction()
