// Site areas: area and centre of the outline, defined for degenerate outlines, and the stored fields.
#include "Support/PlatformTest.h"

#include "QxTopography/QxSiteArea.h"
#include "VelaModel/GenericElement.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace
{
using P = vela::Vector3d;

TEST(QxSiteAreaTest, AreaAndCentreOfOutlines)
{
    const struct
    {
        const char* name;
        std::vector<P> outline;
        double area;
        P centre;
    } cases[] = {
        {"rectangle 20 by 10", {P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(0, 10, 0)}, 200.0, P(10, 5, 0)},
        {"the same clockwise, raised", {P(0, 0, 3), P(0, 10, 3), P(20, 10, 3), P(20, 0, 3)}, 200.0, P(10, 5, 3)},
        {"L shape",
         {P(0, 0, 0), P(2, 0, 0), P(2, 1, 0), P(1, 1, 0), P(1, 2, 0), P(0, 2, 0)},
         3.0,
         P(5.0 / 6.0, 5.0 / 6.0, 0)},
        {"no points", {}, 0.0, P(0, 0, 0)},
        {"one point", {P(4, 2, 1)}, 0.0, P(4, 2, 1)},
        {"two points", {P(0, 0, 0), P(4, 2, 0)}, 0.0, P(2, 1, 0)},
        {"three points on a line", {P(0, 0, 0), P(1, 1, 0), P(3, 3, 0)}, 0.0, P(4.0 / 3.0, 4.0 / 3.0, 0)},
        {"one point three times", {P(1, 1, 0), P(1, 1, 0), P(1, 1, 0)}, 0.0, P(1, 1, 0)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const qx::QxSiteArea siteArea(c.outline);
        EXPECT_DOUBLE_EQ(c.area, siteArea.CalculateArea());
        const P centre = siteArea.CalculateCenter();
        EXPECT_NEAR(c.centre.X(), centre.X(), 1e-12);
        EXPECT_NEAR(c.centre.Y(), centre.Y(), 1e-12);
        EXPECT_NEAR(c.centre.Z(), centre.Z(), 1e-12);
    }
}

class QxSiteAreaStorageTest : public qxtest::ProjectDocumentTest
{
protected:
    qx::QxSiteArea* AddSiteArea()
    {
        auto* siteArea = new qx::QxSiteArea({P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(0, 10, 0)});
        id = document->AddElement(vela::MakeOwner<vela::GenericElement>(
            vela::UniIdentity(), L"办公区", vela::OwnerPtr<vela::ExternalObject>(siteArea)));
        return siteArea;
    }
    vela::ElementId id;
};

TEST_F(QxSiteAreaStorageTest, FieldsAreStoredAndStrictlyRead)
{
    qx::QxSiteArea* siteArea = AddSiteArea();
    siteArea->Refresh();
    siteArea->SetTextPosition(P(10, 5, 0));
    siteArea->SetArea(200.0);
    siteArea->SetShowName(true);
    siteArea->SetShowArea(false);
    EXPECT_EQ((std::vector<std::string>{"Refresh", "SetTextPosition", "SetArea", "SetShowName", "SetShowArea"}),
              siteArea->GetCallRecord());

    const nlohmann::json stored = document->ToJson();
    vela::Document restored(vela::DocumentKind::Project);
    restored.FromJson(stored);
    auto* generic = vela::quick_cast<vela::IGenericElement>(restored.GetElement(id));
    const auto* loaded = vela::quick_cast<qx::QxSiteArea>(generic->GetExternalObject());
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(siteArea->GetOutline(), loaded->GetOutline());
    EXPECT_EQ(P(10, 5, 0), loaded->GetTextPosition());
    EXPECT_EQ(200.0, loaded->GetArea());
    EXPECT_TRUE(loaded->GetShowName());
    EXPECT_FALSE(loaded->GetShowArea());
    EXPECT_TRUE(loaded->GetCallRecord().empty());

    const struct
    {
        const char* field;
        nlohmann::json value;
    } damaged[] = {
        {"area", -1.0},        {"area", "200"},          {"showName", 1},
        {"outline", {1, 2}},   {"textPosition", {1, 2}}, {"outline", {{0, 0, HUGE_VAL}}},
        {"showArea", nullptr},
    };
    for (const auto& d : damaged)
    {
        SCOPED_TRACE(std::string(d.field) + " = " + d.value.dump());
        nlohmann::json changed = stored;
        changed["elements"][0]["fields"]["externalObject"]["fields"][d.field] = d.value;
        EXPECT_THROW(restored.FromJson(changed), std::exception);
    }
}
} // namespace
