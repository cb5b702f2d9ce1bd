// The group names take the translation that was installed when the library loaded.
#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/QuarrixCategoryUniIdentities.h"

#include "VelaDevService/TranslatorManager.h"

#include <gtest/gtest.h>

TEST(TranslatedGroupNames, NamesAreTranslatedOnceAtLoadInGroupOrder)
{
    // The untranslated keys in group order. Entry n here corresponds to entry n of the English
    // list in the next test.
    const std::vector<std::wstring> sourceTexts = {L"定位",     L"主体结构",   L"基础",     L"地形与场地", L"施工",
                                                   L"视图注释", L"自定义构件", L"导入对象", L"链接对象"};
    const auto& requested = vela::TranslatorManager::Get()->GetRequestedKeys();
    // Guards the begin() + 9 below, which would run past the end of a shorter list. Further keys
    // may follow; only the first nine are compared, so the group names must be requested before
    // any other text.
    ASSERT_GE(requested.size(), sourceTexts.size());
    EXPECT_EQ(sourceTexts, std::vector<std::wstring>(requested.begin(), requested.begin() + 9));
    const QxGraphicsStyleFilter filter;
    filter.GetAllObjectStyleSettingGroups(false);
    EXPECT_EQ(requested.size(), vela::TranslatorManager::Get()->GetRequestedKeys().size());
}

// Depends on an English table being in place before the library loads. The list and the lookup by
// category must agree: the shear wall belongs to the second group and gives that group's
// translated name.
TEST(TranslatedGroupNames, GroupListAndCategoryGroupsUseLoadTimeTranslation)
{
    const QxGraphicsStyleFilter filter;
    const std::vector<std::wstring> expected = {L"Locating",          L"Main structure",   L"Foundations",
                                                L"Terrain and site",  L"Construction",     L"View annotation",
                                                L"Custom components", L"Imported objects", L"Linked objects"};
    EXPECT_EQ(expected, filter.GetAllObjectStyleSettingGroups(false));
    EXPECT_EQ(L"Main structure",
              filter.GetObjectStyleSettingGroupForCategory(qx::QuarrixCategoryUniIdentities::BICU_SHEAR_WALL, false));
}
