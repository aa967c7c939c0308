# The program's icon is drawn once, as SVG; every bitmap of it is rendered
# from that at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(DURASUM_ICON_SVG ${PROJECT_SOURCE_DIR}/desktop/${DURASUM_APP_ID}.svg)

# Adds the rule that renders the icon at `size` pixels square into `png`.
function(durasum_icon_png size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${DURASUM_ICON_SVG}
    DEPENDS ${DURASUM_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} icon")
endfunction()
