// The test models of the two loaders' input, which the fuzz targets hold the
// loaders to, checked against every case of the input table.
#include "input_table.h"
#include "level_order_model.h"
#include "number_list_model.h"
#include "tree_shape.h"

#include <gtest/gtest.h>

namespace {

std::string case_name(const ::testing::TestParamInfo<InputCase> &p) { return p.param.name; }

class NumberListModel : public ::testing::TestWithParam<InputCase> {};

TEST_P(NumberListModel, ReadsTheTablesValues)
{
    const NumberListReading reading = read_number_list(GetParam().input);
    EXPECT_EQ(reading.code, GetParam().code);
    EXPECT_EQ(entries(reading.values), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, NumberListModel,
                         ::testing::ValuesIn(read_input_table(INPUT_TABLE, InputKind::list)), case_name);

class LevelOrderModel : public ::testing::TestWithParam<InputCase> {};

TEST_P(LevelOrderModel, BuildsTheTablesTree)
{
    const LevelOrderReading reading = read_level_order(GetParam().input);
    EXPECT_EQ(reading.code, GetParam().code);
    EXPECT_EQ(level_order_line(reading.root()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelOrderModel,
                         ::testing::ValuesIn(read_input_table(INPUT_TABLE, InputKind::level)), case_name);

} // namespace
