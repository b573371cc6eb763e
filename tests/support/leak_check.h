// A fixture that fails a test whose code leaves a block allocated or frees
// one twice: the blocks outstanding (fault.h) when the test ends, after
// release(), must be those of its start. No allocation is made to fail at
// either end.
#pragma once

#include "fault.h"

#include <gtest/gtest.h>

#include <cstdint>

class LeakChecked : public ::testing::Test {
protected:
    void SetUp() override
    {
        fault_fail_at(0);
        live_before = fault_outstanding();
    }
    void TearDown() override
    {
        fault_fail_at(0);
        release();
        EXPECT_EQ(fault_outstanding(), live_before) << "blocks leaked or freed twice";
    }
    // Releases what the test left in the fixture's structures.
    virtual void release() {}

    int64_t live_before = 0;
};
