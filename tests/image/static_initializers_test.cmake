# The program image runs none of the suite's own code before main: its tables are constant data.
# A static initializer shows in the symbol table as _GLOBAL__sub_I_<its file>; the C++ runtime's
# own, when it is linked statically, come from its .cc files and are left to it.
# Run by CTest: cmake -DNM=... -DIMAGE=... -P this.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} ${IMAGE} RESULT_VARIABLE status OUTPUT_VARIABLE symbols
                ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} ${IMAGE} failed (${status}): ${errors}")
endif()
string(REGEX MATCHALL "_GLOBAL__sub_I_[^\n]*" initializers "${symbols}")
list(FILTER initializers EXCLUDE REGEX "\\.cc$")
if(initializers)
  list(JOIN initializers "\n  " shown)
  message(FATAL_ERROR "static initializers of the suite's own code in ${IMAGE}:\n  ${shown}")
endif()
