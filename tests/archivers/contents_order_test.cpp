// The order of contents list lines by a column: natural names, sizes and
// ratios as numbers, dates as dates, in the formats the listings print.
#include <gtest/gtest.h>

#include "archivers/contents_order.h"

namespace {

using archivers::ContentsColumn;
using archivers::compareNaturally;
using archivers::contentsOrder;

struct NamePair {
    const char *before;
    const char *after;
};

TEST(ContentsOrder, NamesCompareNaturally) {
    const NamePair cases[] = {
        {"file2.txt", "file10.txt"},          // numbers by value
        {"file 9", "file 10"},                // after a blank too
        {"v1.9.2", "v1.10.0"},                // every run of digits
        {"a007", "a8"},                       // leading zeros do not count ...
        {"file01", "file1"},                  // ... unless all else is equal
        {"apple", "Banana"},                  // case aside
        {"File1.txt", "file2.txt"},
        {"README", "readme"},                 // equal but for case: by bytes, always the same way
        {"my notes.txt", "my-notes.txt"},     // a blank before other marks
        {"docs/", "docs/a.txt"},              // a folder before what it holds ...
        {"docs/zz.txt", "docs-old/"},         // ... and what it holds right under it
        {"docs/zz.txt", "docs.txt"},
        {"", "a"},
        {"x99999999999999999999998", "x99999999999999999999999"}, // runs beyond 64 bits
    };
    for (const NamePair &c : cases) {
        EXPECT_LT(compareNaturally(c.before, c.after), 0) << c.before << " | " << c.after;
        EXPECT_GT(compareNaturally(c.after, c.before), 0) << c.after << " | " << c.before;
    }
    EXPECT_EQ(compareNaturally("same 10", "same 10"), 0);
}

struct DateCase {
    const char *text;
    std::optional<std::uint32_t> value;
};

TEST(ContentsOrder, DatesInTheFormatsTheListingsPrint) {
    const DateCase cases[] = {
        {"2026-12-15", 20261215}, // unzip on Debian, the Unix LHa programs
        {"12-31-99", 19991231},   // PKZIP, LH: month first, two-digit year
        {"01-02-05", 20050102},
        {"01-02-80", 19800102},   // ZIP dates start in 1980
        {"03/04/2001", 20010304},
        {"15.04.2024", 20240415}, // dotted: day first
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"13-01-99", std::nullopt}, // no month 13
        {"2026-12", std::nullopt},
        {"2026-12-15 10:00", std::nullopt},
    };
    for (const DateCase &c : cases)
        EXPECT_EQ(archivers::dateValue(c.text), c.value) << c.text;
}

TEST(ContentsOrder, SizesAndRatiosAsNumbers) {
    EXPECT_EQ(archivers::sizeValue("50007630"), 50007630u);
    EXPECT_EQ(archivers::sizeValue("50,007,630"), 50007630u);
    EXPECT_EQ(archivers::sizeValue(""), std::nullopt);
    EXPECT_EQ(archivers::sizeValue("99999999999999999999999"), UINT64_MAX);
    EXPECT_EQ(archivers::ratioValue("54%"), 540);
    EXPECT_EQ(archivers::ratioValue("100.0%"), 1000);
    EXPECT_EQ(archivers::ratioValue("0.6%"), 6);
    EXPECT_EQ(archivers::ratioValue("-3%"), -30);
    EXPECT_EQ(archivers::ratioValue("%"), std::nullopt);
    EXPECT_EQ(archivers::ratioValue("n/a"), std::nullopt);
}

// Lines as the listing parsers write them, in the archive's order.
const std::vector<std::string> kLines = {
    "file10.txt*2021-03-01*120*400*70%",       // 0
    "file2.txt*2019-05-01*9*9*0%",             // 1
    "File1.txt*2024-01-01*1000*50007630*99%",  // 2
    "my notes.txt*2020-07-15*9*12*25%",        // 3
    "alpha/*2023-06-01*0*0*0%",                // 4
    "alpha/b c.txt*2018-01-01*25*30*16.7%",    // 5
    "odd line without fields",                 // 6: no values at all
    "Zeta.txt*2022-02-02*120*120*-3%",         // 7
};

struct OrderCase {
    const char *name;
    ContentsColumn column;
    bool descending;
    std::vector<int> order;
};

class ContentsOrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ContentsOrderTable, SortsByTheColumn) {
    const OrderCase &c = GetParam();
    EXPECT_EQ(contentsOrder(kLines, c.column, c.descending), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ContentsOrderTable,
    ::testing::Values(
        OrderCase{"NameUp", ContentsColumn::Name, false, {4, 5, 2, 1, 0, 3, 6, 7}},
        OrderCase{"NameDown", ContentsColumn::Name, true, {7, 6, 3, 0, 1, 2, 5, 4}},
        // Equal values keep the archive's order both ways; no value first.
        OrderCase{"SizeUp", ContentsColumn::Size, false, {6, 4, 1, 3, 5, 0, 7, 2}},
        OrderCase{"SizeDown", ContentsColumn::Size, true, {2, 0, 7, 5, 1, 3, 4, 6}},
        OrderCase{"OrigSizeUp", ContentsColumn::OrigSize, false, {6, 4, 1, 3, 5, 7, 0, 2}},
        OrderCase{"DateUp", ContentsColumn::Date, false, {6, 5, 1, 3, 0, 7, 4, 2}},
        OrderCase{"DateDown", ContentsColumn::Date, true, {2, 4, 7, 0, 3, 1, 5, 6}},
        OrderCase{"RatioUp", ContentsColumn::Ratio, false, {6, 7, 1, 4, 5, 3, 0, 2}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContentsOrder, MonthFirstDatesSortAcrossTheCentury) {
    const std::vector<std::string> lines = {
        "a*01-02-05*1*1*0%", "b*12-31-99*1*1*0%", "c*06-30-05*1*1*0%", "d*01-01-81*1*1*0%",
    };
    EXPECT_EQ(contentsOrder(lines, ContentsColumn::Date, false), (std::vector<int>{3, 1, 0, 2}));
}

} // namespace
