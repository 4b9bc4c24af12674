# Lays out <build>/assets: SVG art as PNG at its declared size, the fonts, and everything else as it stands.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(outputs)
function(add_asset source output)
    get_filename_component(folder ${output} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${output} DEPENDS ${source} COMMAND ${ARGN} VERBATIM)
    set(outputs ${outputs} ${output} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/*)
foreach(asset ${assets})
    set(source ${PROJECT_SOURCE_DIR}/${asset})
    string(REGEX REPLACE "\\.svg$" ".png" output ${PROJECT_BINARY_DIR}/${asset})
    if(asset MATCHES "\\.svg$")
        add_asset(${source} ${output} ${RSVG_CONVERT} -o ${output} ${source})
    else()
        add_asset(${source} ${output} ${CMAKE_COMMAND} -E copy ${source} ${output})
    endif()
endforeach()

foreach(font NanumBarunGothic NanumBarunGothicBold)
    find_file(FONT_${font} ${font}.ttf PATHS /usr/share/fonts/truetype/nanum REQUIRED)
    set(output ${PROJECT_BINARY_DIR}/assets/fonts/${font}.ttf)
    add_asset(${FONT_${font}} ${output} ${CMAKE_COMMAND} -E copy ${FONT_${font}} ${output})
endforeach()

add_custom_target(assets ALL DEPENDS ${outputs})
