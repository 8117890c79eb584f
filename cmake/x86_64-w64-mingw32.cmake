# The same Windows build for x86_64: the kernel of the test machines cannot run 32-bit Linux
# programs, so 32-bit Wine cannot run there and the end-to-end tests run this build under 64-bit
# Wine. The shipped executable is the i686 build.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
