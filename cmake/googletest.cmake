set(ORVEK_GTEST_DIR /usr/src/googletest/googletest CACHE PATH "Where GoogleTest's sources are")

add_library(gtest STATIC ${ORVEK_GTEST_DIR}/src/gtest-all.cc ${ORVEK_GTEST_DIR}/src/gtest_main.cc)
target_include_directories(gtest SYSTEM PUBLIC ${ORVEK_GTEST_DIR}/include PRIVATE ${ORVEK_GTEST_DIR})
include(GoogleTest)
