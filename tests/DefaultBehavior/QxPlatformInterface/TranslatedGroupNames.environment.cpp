// The group names take the translation that was installed when the library loaded.
#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"

#include <gtest/gtest.h>

TEST(TranslatedGroupNames, GroupListAndCategoryGroupsUseLoadTimeTranslation)
{
    const QxGraphicsStyleFilter filter;
    const std::vector<std::wstring> expected = {L"Locating",         L"Main structure",    L"Foundations",
                                                L"Terrain and site", L"Construction",      L"View annotation",
                                                L"Custom components", L"Imported objects", L"Linked objects"};
    EXPECT_EQ(expected, filter.GetAllObjectStyleSettingGroups(false));
    EXPECT_EQ(L"Main structure",
              filter.GetObjectStyleSettingGroupForCategory(qx::QuarrixCategoryUniIdentities::BICU_SHEAR_WALL, false));
}
