# The toolchain for static 64-bit Arm programs that qemu can run. Only targets that need nothing but header-only
# libraries can be built with it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CXX_FLAGS_INIT -DFMT_HEADER_ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
