// Graphics style data, style and material elements, their managers and their stored form.
#include "Support/PlatformTest.h"

#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/GraphicsMaterial.h"
#include "VelaModel/GraphicsMaterialManager.h"
#include "VelaModel/GraphicsStyle.h"
#include "VelaModel/GraphicsStyleManager.h"

#include <nlohmann/json.hpp>

namespace
{
using V = vela::BuiltInCategoryUniIdentities;

// Every value differs from its default, so that a value lost on the way shows.
// clang-format off
const vela::GraphicsStyleValues kOdd{
    {1, 2, 3}, 0.25, {4, 5, 6}, 2.5, L"DASHED", {7, 8, 9, 10}, 3.5, L"Grid Line",
    {11, 12, 13}, L"斜线", 2.0, 45.0, {14, 15, 16}, L"ANSI31", 0.5, 90.0,
    vela::LineWidthMode::Millimeter, vela::LineWidthMode::Millimeter, 2.0, 3.0, 4.0, true, true};
// clang-format on

vela::IGraphicsStyleData& ResetToOdd(vela::IGraphicsStyleData& data)
{
    // Reset takes its values by position, and many neighbours share a type, so the compiler would
    // accept two of them swapped. Comparing the result with `kOdd` shows such a swap where the
    // values differ, as with the line widths 2.5 and 3.5.
    const auto& v = kOdd;
    return data.Reset(v.surfaceColor, v.surfaceOpacity, v.projectionLineColor, v.projectionLineWidth,
                      v.projectionLineTypeName, v.cutLineColor, v.cutLineWidth, v.cutLineTypeName,
                      v.projectionHatchColor, v.projectionHatchPatternName, v.projectionHatchScale,
                      v.projectionHatchRotation, v.cutHatchColor, v.cutHatchPatternName, v.cutHatchScale,
                      v.cutHatchRotation, v.projectionLineWidthMode, v.cutLineWidthMode, v.projectionLineTypeScale,
                      v.cutLineTypeScale, v.hatchLineWidth, v.projectionHatchVisible, v.cutHatchVisible);
}

// Both managers are fetched as concrete classes, which lets the tests read their records of create
// calls. The helpers dereference what FindPart answers, so they need a document that has these
// parts.
class GraphicsStyleTest : public qxtest::ProjectDocumentTest
{
protected:
    vela::GraphicsStyleManager& styles() { return *document->FindPart<vela::GraphicsStyleManager>(); }
    vela::GraphicsMaterialManager& materials() { return *document->FindPart<vela::GraphicsMaterialManager>(); }
};

TEST_F(GraphicsStyleTest, ResetSetsEveryValueAndSettersChainOnTheSameObject)
{
    auto data = vela::IGraphicsStyleData::Create();
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(vela::GraphicsStyleValues(), data->GetValues());
    // Comparing addresses shows that Reset returns the object it was called on and not another one
    // with equal values.
    EXPECT_EQ(data.get(), &ResetToOdd(*data));
    EXPECT_EQ(kOdd, data->GetValues());

    // Starts from the odd values and changes just the eight that the chain sets. The comparison at
    // the end therefore also shows that the setters leave the rest, such as the hatch values,
    // untouched.
    vela::GraphicsStyleValues expected = kOdd;
    expected.surfaceColor = vela::Color::Red;
    expected.surfaceOpacity = 0.0;
    expected.projectionLineColor = vela::Color::Green;
    expected.projectionLineWidth = 8.0;
    expected.projectionLineTypeName = L"StraightLine";
    expected.cutLineColor = vela::Color::Blue;
    expected.cutLineWidth = 4.0;
    expected.cutLineTypeName = L"ViewportTitle";
    // Each setter has to return the object it was called on; if one returned another object, the
    // values set after it would be missing from `data`.
    vela::IGraphicsStyleData& chained = data->SetSurfaceColor(vela::Color::Red)
                                            .SetSurfaceOpacity(0.0)
                                            .SetProjectionLineColor(vela::Color::Green)
                                            .SetProjectionLineWidth(8.0)
                                            .SetProjectionLineTypeName(L"StraightLine")
                                            .SetCutLineColor(vela::Color::Blue)
                                            .SetCutLineWidth(4.0)
                                            .SetCutLineTypeName(L"ViewportTitle");
    EXPECT_EQ(data.get(), &chained);
    EXPECT_EQ(expected, data->GetValues());
}

TEST_F(GraphicsStyleTest, CreateFailsOnDemandAndLiveDataAreCounted)
{
    // Style data may already be alive elsewhere, so the counts below are taken relative to this
    // one.
    const int before = vela::GraphicsStyleData::GetLiveCount();
    {
        auto data = vela::IGraphicsStyleData::Create();
        // A copy counts as one more live object and gets its own serial number, so the number
        // identifies an object and not its values.
        vela::GraphicsStyleData copy(dynamic_cast<const vela::GraphicsStyleData&>(*data));
        EXPECT_NE(copy.GetSerialNumber(), vela::GraphicsStyleData::SerialNumberOf(*data));
        EXPECT_EQ(before + 2, vela::GraphicsStyleData::GetLiveCount());
    }
    // The end of the block has destroyed both the created data and the copy.
    EXPECT_EQ(before, vela::GraphicsStyleData::GetLiveCount());
    // The switch is static and outlives this test's document. It has to be reset, or later
    // creations in the same process would fail too.
    vela::GraphicsStyleData::failures.create = true;
    EXPECT_EQ(nullptr, vela::IGraphicsStyleData::Create());
    vela::testcontrol::ResetPlatformState();
    EXPECT_NE(nullptr, vela::IGraphicsStyleData::Create());
}

TEST_F(GraphicsStyleTest, StyleIsAnElementThatCastsToIGraphicsStyleAndCopiesData)
{
    vela::GraphicsStyleData data;
    ResetToOdd(data);
    const vela::ElementId id = styles().CreateGraphicsStyleForCategory(V::BICU_GRID, data);
    // Changes the caller's data after the style was made. The style must still hold `kOdd` below,
    // which shows that it took a copy.
    data.SetSurfaceColor(vela::Color::White);

    vela::IElement* element = document->GetElement(id);
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(V::BICU_GRID, element->GetBasicInformation()->GetCategoryUid());
    vela::IGraphicsStyle* style = vela::quick_cast<vela::IGraphicsStyle>(element);
    ASSERT_NE(nullptr, style);
    EXPECT_EQ(kOdd, style->GetGraphicsStyleData().GetValues());
    // The cast works in both directions, from the style interface back to the element.
    EXPECT_NE(nullptr, vela::quick_cast<vela::IElement>(style));

    EXPECT_TRUE(style->SetGraphicsStyleData(data));
    // The same check for SetGraphicsStyleData: the data were white when passed in and turn black
    // afterwards, and the style has to stay white.
    data.SetSurfaceColor(vela::Color::Black);
    EXPECT_EQ(vela::Color::White, style->GetGraphicsStyleData().GetValues().surfaceColor);

    // Shares the category of the style above but is a plain element, so the failing cast depends
    // on the class and not on the category.
    const vela::ElementId plain = document->AddElement(vela::MakeOwner<vela::Element>(V::BICU_GRID));
    EXPECT_EQ(nullptr, vela::quick_cast<vela::IGraphicsStyle>(document->GetElement(plain)));
}

TEST_F(GraphicsStyleTest, ManagersKeepOneElementPerCategoryAndRecordTheirCalls)
{
    const vela::GraphicsStyleData data;
    EXPECT_EQ(vela::ElementId::InvalidID, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_DOOR));
    const vela::ElementId style = styles().CreateGraphicsStyleForCategory(V::BICU_DOOR, data);
    EXPECT_TRUE(style.IsValid());
    // A second style for the category is refused with the invalid id, and the line below shows
    // that the first one stays registered.
    EXPECT_EQ(vela::ElementId::InvalidID, styles().CreateGraphicsStyleForCategory(V::BICU_DOOR, data));
    EXPECT_EQ(style, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_DOOR));
    // Refused calls are recorded too, so two attempts give two entries although one style was
    // made.
    ASSERT_EQ(2u, styles().GetCreateCalls().size());
    // Entry 1 is the refused call. The serial number is that of the object the caller passed in,
    // which lets a test tell which data reached the manager.
    EXPECT_EQ(data.GetSerialNumber(), styles().GetCreateCalls()[1].dataSerialNumber);

    const vela::ElementId material = materials().CreateGraphicsMaterialForCategory(V::BICU_DOOR);
    EXPECT_TRUE(material.IsValid());
    EXPECT_EQ(vela::ElementId::InvalidID, materials().CreateGraphicsMaterialForCategory(V::BICU_DOOR));
    EXPECT_EQ(material, materials().GetGraphicsMaterialIdByCategoryUid(V::BICU_DOOR));
    EXPECT_EQ(2u, materials().GetCreateCalls().size());
    // One style and one material: the refused calls added no element to the document.
    EXPECT_EQ(2u, document->GetAllElements().size());

    // Setting the invalid id takes the category's entry away, so the lookup answers as it did
    // before any style was made.
    styles().SetGraphicsStyleIdOfCategory(V::BICU_DOOR, vela::ElementId::InvalidID);
    EXPECT_EQ(vela::ElementId::InvalidID, styles().GetGraphicsStyleIdByCategoryUid(V::BICU_DOOR));
    document->failures.noStyleManager = true;
    document->failures.noMaterialManager = true;
    EXPECT_EQ(nullptr, document->GetGraphicsStyleManager());
    EXPECT_EQ(nullptr, document->GetGraphicsMaterialManager());
}

TEST_F(GraphicsStyleTest, DocumentRoundTripsItsStylesAndMaterials)
{
    vela::GraphicsStyleData data;
    ResetToOdd(data);
    styles().CreateGraphicsStyleForCategory(V::BICU_GRID, data);
    const vela::ElementId material = materials().CreateGraphicsMaterialForCategory(V::BICU_DOOR);
    // Sets all four parts of the colour, so that the fourth has to survive storing as well.
    vela::quick_cast<vela::GraphicsMaterial>(document->GetElement(material))->SetColor({1, 2, 3, 4});
    const nlohmann::json stored = document->ToJson();

    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(stored);
    EXPECT_EQ(stored, restored.ToJson());
    // The id comes from the restored manager and not from the original document, so the stored
    // link from category to element is tested along with the element itself.
    const auto* style = vela::quick_cast<vela::GraphicsStyle>(
        restored.GetElement(restored.GetGraphicsStyleManager()->GetGraphicsStyleIdByCategoryUid(V::BICU_GRID)));
    ASSERT_NE(nullptr, style);
    EXPECT_EQ(kOdd, style->GetValues());
    const auto* restoredMaterial = vela::quick_cast<vela::GraphicsMaterial>(
        restored.GetElement(restored.GetGraphicsMaterialManager()->GetGraphicsMaterialIdByCategoryUid(V::BICU_DOOR)));
    ASSERT_NE(nullptr, restoredMaterial);
    EXPECT_EQ(vela::Color(1, 2, 3, 4), restoredMaterial->GetColor());
}
} // namespace
