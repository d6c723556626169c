# Configures the project with BUILD_TESTING=OFF in a scratch folder and fails when a test-only
# package (Qt Test, ZXing, Google Benchmark) was looked up anyway.
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DBUILD_TESTING=OFF
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "configuring without tests failed:\n${output}")
endif()
file(STRINGS "${WORK_DIR}/CMakeCache.txt" cache)
foreach(line IN LISTS cache)
  if(line MATCHES "^(ZXing_DIR|benchmark_DIR|Qt6Test_DIR):")
    message(FATAL_ERROR "a test-only package was looked up without tests: ${line}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
