// The documented table of formats (docs/formats.md) is the registry's: this
// test writes the table from the back-ends and finds it, line for line, there.
#include <gtest/gtest.h>

#include <algorithm>

#include "archivers/registry.h"
#include "support/test_support.h"

namespace archivers_tests {
namespace {

std::string yesNo(bool can) { return can ? "yes" : "-"; }

// Walks the operations in the order of kOperations and names each program once, so the setting and
// package shown are those of the first operation that uses it.
std::string programsOf(const archivers::Backend &b) {
    std::vector<std::string> seen;
    std::string text;
    for (const archivers::OperationRow &row : archivers::kOperations) {
        const archivers::ProgramSetting &p = b.operation(row.runs).program;
        // An operation with no fallback program adds nothing to the cell. A program already in
        // seen is passed over, so one that serves five operations still appears once.
        if (p.fallback.empty() || std::find(seen.begin(), seen.end(), p.fallback) != seen.end())
            continue;
        seen.emplace_back(p.fallback);
        if (!text.empty())
            text += ", ";
        // Appended, not "`" + ...: GCC 12 warns falsely (-Wrestrict) on that in release builds.
        text.append("`").append(p.fallback).append("`");
        if (p.key.empty())
            continue;
        text.append(" (`").append(p.key).append("`");
        if (!p.package.empty())
            text.append(", ").append(p.package);
        text.append(")");
    }
    return text;
}

std::string formatTable() {
    // Both lines stay open here: the loop gives each operation one heading and one rule cell,
    // which keeps their column counts equal.
    std::string table = "| format | names | back-end: programs (setting, Debian package) |";
    std::string rule = "|---|---|---|";
    for (const archivers::OperationRow &row : archivers::kOperations) {
        table.append(" ").append(row.name).append(" |");
        rule += "---|";
    }
    table += "\n" + rule + "\n";
    for (const archivers::Backend *b : archivers::allBackends()) {
        std::string names;
        // The comma goes before every name but the first, so extensions a and b give a, b with no
        // comma left over at the end.
        for (std::string_view ext : b->format->extensions)
            names += (names.empty() ? "`" : ", `") + std::string(ext) + "`";
        table += "| " + std::string(b->format->name) + " | " + names + " | " + std::string(b->name) + ": " +
                 programsOf(*b) + " |";
        for (const archivers::OperationRow &row : archivers::kOperations)
            table += " " + yesNo(b->can.*row.can) + " |";
        table += "\n";
    }
    return table;
}

TEST(FormatTable, TheFormatsPageHoldsTheRegistrysTable) {
    const std::string page = testing_support::readFile(std::string(PELZOR_SOURCE_DIR) + "/docs/formats.md");
    const std::string table = formatTable();
    // The table is sought as one piece, so a changed blank, a reordered row or a line put between
    // two rows fails the test. Text before and after the table is free.
    EXPECT_NE(page.find(table), std::string::npos) << "docs/formats.md should hold this table:\n" << table;
}

} // namespace
} // namespace archivers_tests
