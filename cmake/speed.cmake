# Each of the two takes a few percent off listing a large base; scripts/bench shows it.
include(CheckCXXCompilerFlag)
include(CheckIPOSupported)

check_ipo_supported(RESULT CMAKE_INTERPROCEDURAL_OPTIMIZATION_RELEASE)

# On x86, GCC copies anything that it knows to be short with a string instruction, which takes
# longer to start than memcpy takes to copy a name.
check_cxx_compiler_flag(-mstringop-strategy=libcall ORVEK_HAS_STRINGOP_STRATEGY)
if(ORVEK_HAS_STRINGOP_STRATEGY)
  add_compile_options(-mstringop-strategy=libcall)
endif()
