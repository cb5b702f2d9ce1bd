// The exported constants, read from the loaded library, and the parameter-groups filter interface.
#include "IQxParameterGroupsFilter.h"
#include "QxConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace
{
TEST(QxConstants, ValuesComeFromTheLibrary)
{
    EXPECT_EQ(4000, qx::QxConstants::INSTANCE_SIZE_NEED_TIPS);
    EXPECT_EQ(100, qx::QxConstants::PROGRESSBAR_MAX_VALUE);
    EXPECT_EQ(0, qx::QxConstants::PROGRESSBAR_MIN_VALUE);
    EXPECT_EQ(15, qx::QxConstants::RKD_PAGE_ITEM_COUNT);
    // Checked at compile time: decltype of the plain member name yields its declared type, const
    // included, so losing the const or changing to float stops the build.
    static_assert(std::is_same_v<const double, decltype(qx::QxConstants::TINY_INSTANCE_LENGTH)>);
    EXPECT_DOUBLE_EQ(30.0, qx::QxConstants::TINY_INSTANCE_LENGTH);
    qx::QxConstants a, b;
    // Comparing addresses shows that assignment returns the left-hand object itself and not a
    // copy.
    EXPECT_EQ(&a, &(a = b));
    EXPECT_EQ(&a, &(a = std::move(b)));
}

// A filter of another module, built on the exported interface.
class CountingGroupsFilter : public qx::IQxParameterGroupsFilter
{
public:
    explicit CountingGroupsFilter(int visibleGroup, int* destroyed) : visibleGroup(visibleGroup), destroyed(destroyed)
    {
    }
    CountingGroupsFilter(const CountingGroupsFilter&) = default;
    CountingGroupsFilter& operator=(const CountingGroupsFilter&) = default;
    // Copying and assigning carry the pointer along, so all filters made from one another add to
    // one counter, which must outlive them.
    ~CountingGroupsFilter() override { ++*destroyed; }

    bool IsParameterGroupVisible(int group) const override { return group == visibleGroup; }
    std::vector<int> GetParameterGroupsOrder() const override { return {visibleGroup}; }
    bool IsParameterVisible(const std::wstring& name) const override { return !name.empty(); }
    std::wstring GetParameterGroupDisplayName(int group) const override { return std::to_wstring(group); }

private:
    int visibleGroup;
    int* destroyed;
};

TEST(IQxParameterGroupsFilter, DerivedFilterCopiesAssignsAndDestroysThroughPlatformBase)
{
    // Declared outside the inner block so that it still exists when the filters in that block are
    // destroyed.
    int destroyed = 0;
    {
        CountingGroupsFilter first(3, &destroyed);
        CountingGroupsFilter copy(first); // NOLINT(performance-unnecessary-copy-initialization): its destruction counts
        CountingGroupsFilter assigned(7, &destroyed);
        assigned = first;
        qx::IQxParameterGroupsFilter& base = assigned;
        EXPECT_EQ(&base, &(base = copy));

        // Deletion goes through the platform base, so the count of 1 below shows that the derived
        // destructor is reached from there.
        std::unique_ptr<vela::IParameterGroupsFilter> owned(new CountingGroupsFilter(first));
        owned.reset();
        EXPECT_EQ(1, destroyed);
    }
    // One for the owned filter plus three for first, copy and assigned at the end of the block;
    // the assignments destroy no filter.
    EXPECT_EQ(4, destroyed);
    static_assert(std::is_abstract_v<qx::IQxParameterGroupsFilter>);
}
} // namespace
