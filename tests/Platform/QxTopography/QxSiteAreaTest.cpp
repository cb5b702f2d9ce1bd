// Site areas: area and centre of the outline, defined for degenerate outlines, and the stored fields.
#include "Support/PlatformTest.h"

#include "QxTopography/QxSiteArea.h"
#include "VelaModel/GenericElement.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace
{
using P = vela::Vector3d;

// Runs site areas through three kinds of check. A table of outlines is compared with worked areas
// and centres, including outlines that enclose nothing. A second test feeds numbers that are not
// finite, negative or overflowing and then reads the old values back. The last one uses the
// fixture, which hands a site area to a document, writes that document to JSON, reads it into
// another document and then repeats the read with one field damaged at a time.
TEST(QxSiteAreaTest, AreaAndCentreOfOutlines)
{
    const struct
    {
        const char* name;
        std::vector<P> outline;
        double area;
        // The L shape splits into a 2 by 1 rectangle centred at (1, 0.5) and a unit square centred
        // at (0.5, 1.5), so x = (2 * 1 + 1 * 0.5) / 3 = 5/6, and y is the same. With zero area
        // that weighting would divide by zero, so the expected centre is the mean of the points:
        // (0 + 1 + 3) / 3 = 4/3, not the midpoint 1.5 of the line.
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
        // The area carries no sign: the clockwise rectangle must give 200 as well, not -200.
        EXPECT_DOUBLE_EQ(c.area, siteArea.CalculateArea());
        const P centre = siteArea.CalculateCenter();
        EXPECT_NEAR(c.centre.X(), centre.X(), 1e-12);
        EXPECT_NEAR(c.centre.Y(), centre.Y(), 1e-12);
        EXPECT_NEAR(c.centre.Z(), centre.Z(), 1e-12);
    }
}

TEST(QxSiteAreaTest, WhatCouldNotBeStoredIsRefusedAndChangesNothing)
{
    // Finite itself, but its square, 1e400, is beyond the range of a double, so the outline can be
    // held while its area cannot.
    const double huge = 1e200;
    const P rectangle[] = {P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(0, 10, 0)};
    qx::QxSiteArea siteArea({rectangle[0], rectangle[1], rectangle[2], rectangle[3]});
    siteArea.SetTextPosition(P(10, 5, 0));
    siteArea.SetArea(200.0);

    // The setters report nothing here, so a refusal shows only in the getters still returning 200
    // and (10, 5, 0).
    siteArea.SetArea(HUGE_VAL);
    siteArea.SetArea(std::nan(""));
    siteArea.SetArea(-1.0);
    siteArea.SetTextPosition(P(HUGE_VAL, 5, 0));
    EXPECT_EQ(200.0, siteArea.GetArea());
    EXPECT_EQ(P(10, 5, 0), siteArea.GetTextPosition());
    EXPECT_FALSE(siteArea.Transform(vela::Matrix4d::Translation(P(0, 0, HUGE_VAL))));
    // 20 * 1e308 overflows, while the first point maps to itself. The whole outline is compared
    // afterwards because one bad point must leave the others and the text position unmoved.
    EXPECT_FALSE(siteArea.Transform(vela::Matrix4d({1e308, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1})))
        << "the origin stays within range, the corner (20, 0) overflows";
    EXPECT_EQ((std::vector<P>{rectangle[0], rectangle[1], rectangle[2], rectangle[3]}), siteArea.GetOutline());
    EXPECT_EQ(P(10, 5, 0), siteArea.GetTextPosition());
    // A refusal leaves the object usable: the next finite move is applied, taking (20, 0) to (21,
    // 0).
    EXPECT_TRUE(siteArea.Transform(vela::Matrix4d::Translation(P(1, 0, 0))));
    EXPECT_EQ(P(21, 0, 0), siteArea.GetOutline()[1]);

    // An outline too large to measure keeps the area it had; one that is not finite is not made.
    const qx::QxSiteArea vast({P(0, 0, 0), P(huge, 0, 0), P(huge, huge, 0), P(0, huge, 0)});
    EXPECT_FALSE(std::isfinite(vast.CalculateArea()));
    EXPECT_THROW(qx::QxSiteArea({P(0, 0, 0), P(HUGE_VAL, 0, 0), P(0, 1, 0)}), std::invalid_argument);
}

class QxSiteAreaStorageTest : public qxtest::ProjectDocumentTest
{
protected:
    // The element takes ownership of the site area and the document takes the element. The raw
    // pointer returned is for looking on only and must not be deleted.
    qx::QxSiteArea* AddSiteArea()
    {
        auto* siteArea = new qx::QxSiteArea({P(0, 0, 0), P(20, 0, 0), P(20, 10, 0), P(0, 10, 0)});
        id = document->AddElement(vela::MakeOwner<vela::GenericElement>(
            vela::UniIdentity(), L"办公区", vela::OwnerPtr<vela::ExternalObject>(siteArea)));
        return siteArea;
    }
    // Set by AddSiteArea. The id survives the JSON round trip, so it also finds the element in the
    // restored document.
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
    // The call record belongs to the live object and is not stored: five calls were recorded
    // before saving, none come back.
    EXPECT_TRUE(loaded->GetCallRecord().empty());

    const struct
    {
        const char* field;
        // Wrong types are not converted: the text "200" is no number and 1 is no boolean. The
        // infinite coordinate reaches the reader as a double, because the JSON is passed in memory
        // and not through text, where it would become null.
        nlohmann::json value;
    } damaged[] = {
        {"area", -1.0},        {"area", "200"},          {"showName", 1},
        {"outline", {1, 2}},   {"textPosition", {1, 2}}, {"outline", {{0, 0, HUGE_VAL}}},
        {"showArea", nullptr},
    };
    for (const auto& d : damaged)
    {
        SCOPED_TRACE(std::string(d.field) + " = " + d.value.dump());
        // Each round starts from a fresh copy of the good JSON, so a throw can come only from the
        // one field changed.
        nlohmann::json changed = stored;
        changed["elements"][0]["fields"]["externalObject"]["fields"][d.field] = d.value;
        EXPECT_THROW(restored.FromJson(changed), std::exception);
    }
}
} // namespace
