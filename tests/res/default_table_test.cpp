// default_table_test.cpp -- a program without a table of its own links the platform's empty one.
#include "res/resources.h"

#include <gtest/gtest.h>

TEST(ResDefaultTable, IsEmptyAndFindsNothing) {
    EXPECT_EQ(qv_resource_count, 0u);
    const unsigned char* data = nullptr;
    size_t size = 0;
    EXPECT_FALSE(res::Find(MAKEINTRESOURCEA(2), MAKEINTRESOURCEA(103), &data, &size));
    EXPECT_FALSE(res::Find("WAVE", MAKEINTRESOURCEA(101), &data, &size));
    EXPECT_EQ(data, nullptr);
}
