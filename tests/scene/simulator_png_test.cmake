# Runs the simulator with PNG frames chosen and checks that exactly those pictures are written,
# each showing its frame: the title on white, then play with its grid.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(COMMAND ${SIMULATOR} --png ${OUTPUT_DIR} --png-frames 1,3 ${SCRIPT}
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${errors}")
endif()
file(GLOB written RELATIVE ${OUTPUT_DIR} ${OUTPUT_DIR}/*)
list(SORT written)
if(NOT written STREQUAL "frame-0001.png;frame-0003.png")
  message(FATAL_ERROR "wrote '${written}', expected frame-0001.png and frame-0003.png")
endif()
# The vertical grid line at x = 170 darkens column 169; the title frame has no grid.
foreach(frame_and_color "frame-0001.png;255,255,255" "frame-0003.png;0,0,0")
  list(GET frame_and_color 0 frame)
  list(GET frame_and_color 1 expected)
  execute_process(COMMAND ${CONVERT} ${OUTPUT_DIR}/${frame}
                          -format "%[fx:int(255*p{169,240}.r)],%[fx:int(255*p{169,240}.g)],%[fx:int(255*p{169,240}.b)]"
                          info:
                  OUTPUT_VARIABLE color RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT color STREQUAL expected)
    message(FATAL_ERROR "${frame}: pixel (169, 240) is '${color}', expected ${expected}")
  endif()
endforeach()
