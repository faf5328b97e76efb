# SPDX-License-Identifier: GPL-3.0-or-later
# The usual hardening of a Linux desktop program, for everything built here:
# position independent executables, stack protector and stack clash checks,
# fortified libc calls, control flow protection on x86, and relocations made
# read-only once the loader has bound every symbol at start.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

# POSITION_INDEPENDENT_CODE links executables with -pie too (policy CMP0083).
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(zephyr_hardening_flags -fstack-protector-strong -fstack-clash-protection)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  list(APPEND zephyr_hardening_flags -fcf-protection)
endif()
foreach(flag IN LISTS zephyr_hardening_flags)
  string(MAKE_C_IDENTIFIER "ZEPHYR_HAS${flag}" flag_variable)
  check_cxx_compiler_flag(${flag} ${flag_variable})
  if(NOT ${flag_variable})
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not take ${flag}, which the build's hardening needs")
  endif()
  add_compile_options(${flag})
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Fortified libc calls need the optimiser (glibc warns and does nothing at -O0),
# so only the optimised configurations get them. A sanitized build leaves them
# out: AddressSanitizer checks those calls itself, and the fortified wrappers
# hide them from it. Level 3 also checks sizes known only at run time; it needs
# __builtin_dynamic_object_size, otherwise glibc would quietly fall back to 2.
if(NOT ZEPHYR_SANITIZE)
  check_cxx_source_compiles("
    int main(int argc, char**) { char buffer[8]; return int(__builtin_dynamic_object_size(buffer + argc, 0)); }"
    ZEPHYR_HAS_DYNAMIC_OBJECT_SIZE)
  if(ZEPHYR_HAS_DYNAMIC_OBJECT_SIZE)
    set(ZEPHYR_FORTIFY_LEVEL 3)
  else()
    set(ZEPHYR_FORTIFY_LEVEL 2)
  endif()
  # A compiler that defines its own level would clash with ours.
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=${ZEPHYR_FORTIFY_LEVEL}>")
endif()
