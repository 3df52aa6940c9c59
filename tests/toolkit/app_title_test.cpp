#include "toolkit/app_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* path;
    const char* title;
};

class ApplicationTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitle, FollowsTheExecutableName)
{
    EXPECT_EQ(toolkit::applicationTitleFor(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApplicationTitle,
    ::testing::Values(TitleCase{"/usr/bin/magazin", "magazin"},
                      TitleCase{"magazin", "magazin"},
                      TitleCase{"/opt/MAGAZIN.EXE", "Magazin"},
                      TitleCase{"/opt/Shop.Tool.v2", "Shop"},
                      TitleCase{"/a.b/magazin", "magazin"},   // a dot in the folder does not count
                      TitleCase{"/opt/.hidden", ""},          // cut before the first full stop
                      TitleCase{"/opt/МАГАЗИН", "Магазин"},   // lower case beyond ASCII
                      TitleCase{"/opt/𝐀BC", "𝐀bc"},           // the first character is a code point
                      TitleCase{"", ""}));

} // namespace
