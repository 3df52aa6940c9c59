#pragma once

// The window opened on the catalog screen with a registered customer, and
// the filter settings reached with real clicks.
#include "support/qt_print.h"
#include "support/window/window_fixture.h"

#include <array>
#include <string>

inline std::string describeFilters(int hardDisk, int ram, int price)
{
    return "hard disk " + std::to_string(hardDisk) + ", RAM " + std::to_string(ram) + ", price "
           + std::to_string(price);
}

class CatalogScreenTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(registerCustomer());
        click(ui.customer.catalogButton);
        ASSERT_EQ(visibleScreen(), QStringLiteral("catalog"));
    }

    std::array<controls::ChoiceGroup*, 3> filters() const
    {
        return {ui.catalog.hardDisk, ui.catalog.ram, ui.catalog.priceRange};
    }

    // Puts the three filter groups on the given items (-1: no choice) with
    // real clicks. A group cannot be returned to no choice by the user, so a
    // combination with a -1 starts from "Изчисти".
    void setFilters(int hardDisk, int ram, int price)
    {
        const int wanted[] = {hardDisk, ram, price};
        if (hardDisk < 0 || ram < 0 || price < 0)
            click(ui.catalog.clearButton);
        for (size_t g = 0; g < 3; ++g) {
            if (wanted[g] >= 0)
                choose(filters()[g], wanted[g]);
        }
        for (size_t g = 0; g < 3; ++g)
            ASSERT_EQ(filters()[g]->itemIndex(), wanted[g])
                << filters()[g]->objectName().toStdString();
    }
};
