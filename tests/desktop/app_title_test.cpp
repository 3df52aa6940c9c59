/*
 * Checks how a title is made from an executable's path: the folder is dropped, the name is cut at
 * its first full stop, and what follows the first character is put in lower case. The first
 * character stays as it is, so "magazin" does not gain a capital. Each case is a row in the table
 * at the end, run by one shared test body.
 */
#include "desktop/app_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* name;
    const char* path;
    const char* title;
};

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, FollowsTheExecutableName)
{
    // Paths and titles are held as UTF-8 bytes, so both are decoded before comparing.
    EXPECT_EQ(desktop::applicationTitleFor(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationTitle,
    ::testing::Values(TitleCase{"InAFolder", "/usr/bin/magazin", "magazin"},
                      TitleCase{"Bare", "magazin", "magazin"},
                      TitleCase{"UpperCaseWithExtension", "/opt/MAGAZIN.EXE", "Magazin"},
                      TitleCase{"SeveralFullStops", "/opt/Shop.Tool.v2", "Shop"},
                      TitleCase{"FullStopInTheFolder", "/a.b/magazin",
                                "magazin"}, // a dot in the folder does not count
                      TitleCase{"FullStopFirst", "/opt/.hidden",
                                ""}, // cut before the first full stop
                      TitleCase{"Cyrillic", "/opt/МАГАЗИН", "Магазин"}, // lower case beyond ASCII
                      TitleCase{"FirstCharacterOutsideTheBasicPlane", "/opt/𝐀BC",
                                "𝐀bc"}, // the first character is a code point
                      TitleCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TitleCase>& p) { return std::string(p.param.name); });

} // namespace
