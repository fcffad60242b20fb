# Installs the build into a scratch prefix and checks that everything a
# desktop needs landed where it looks for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
set(expected
  bin/veltrace bin/veltrace-report
  share/applications/veltrace.desktop
  share/mime/packages/veltrace.xml
  share/icons/hicolor/scalable/apps/veltrace.svg
  share/icons/hicolor/16x16/apps/veltrace.png
  share/icons/hicolor/48x48/apps/veltrace.png
  share/icons/hicolor/256x256/apps/veltrace.png)
foreach(style gm ford)
  foreach(side l r)
    foreach(axis x y z)
      foreach(arm up dn)
        list(APPEND expected bin/${style}${side}${axis}${arm}.bmp)
      endforeach()
    endforeach()
  endforeach()
endforeach()
foreach(f ${expected})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
list(LENGTH expected n)
message(STATUS "${n} installed files in place")
