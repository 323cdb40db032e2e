// A Debian package of Pelzor relates to the archivers' packages as the
// back-ends name them: every package any program names is in exactly one
// of Depends, Recommends and Suggests, under the strongest need named.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "archivers/registry.h"

namespace archivers_tests {
namespace {

using archivers::PackageNeed;

TEST(PackageRelations, EveryNamedPackageOnceUnderItsStrongestNeed) {
    std::map<std::string_view, PackageNeed> named;
    for (const archivers::Backend *b : archivers::allBackends())
        for (const archivers::ProgramSetting &p : {b->list.program, b->add.program, b->remove.program, b->extract.program,
                                                   b->test.program, b->makeExe.program, b->encryption.program, b->stub}) {
            if (p.package.empty())
                continue;
            const auto [at, fresh] = named.emplace(p.package, p.need);
            if (!fresh)
                at->second = std::min(at->second, p.need);
        }
    ASSERT_FALSE(named.empty());

    const archivers::DebianPackages packages = archivers::debianPackages();
    std::map<std::string_view, PackageNeed> listed;
    for (const auto &[need, list] : {std::pair{PackageNeed::Depends, &packages.depends},
                                     std::pair{PackageNeed::Recommends, &packages.recommends},
                                     std::pair{PackageNeed::Suggests, &packages.suggests}})
        for (std::string_view package : *list)
            EXPECT_TRUE(listed.emplace(package, need).second) << package << " is listed twice";
    EXPECT_EQ(listed, named);
    // ZIP, the file managers' "Add to ZIP archive...", cannot be missing.
    EXPECT_EQ(listed["zip"], PackageNeed::Depends);
    EXPECT_EQ(listed["unzip"], PackageNeed::Depends);
}

} // namespace
} // namespace archivers_tests
