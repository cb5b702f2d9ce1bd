// The survey point of a project, stored as an element of the survey-point category.
#include "QxModelBase/ISurveyPoint.h"

#include "QxModelBase/ModelCalls.h"
#include "VelaModelInterface/BuiltInCategoryUniIdentities.h"
#include "VelaModel/ElementWith.h"
#include "VelaModel/JsonStorage.h"

namespace qx
{
namespace
{
// Stores a single position as an element of the survey-point category. Create builds one from a
// point and adds it to the document; on loading, the registered factory makes one and LoadFields
// reads the position back from the field that SaveFields wrote.
class SurveyPoint : public vela::ElementWith<ISurveyPoint>
{
public:
    // The default argument lets the registered factory build a point without arguments; it lies at
    // zero until LoadFields runs.
    explicit SurveyPoint(const vela::Vector3d& position = vela::Vector3d::Zero)
        : ElementWith(vela::BuiltInCategoryUniIdentities::BICU_SURVEY_POINT), position(position)
    {
    }

    vela::Vector3d GetPosition() const override { return position; }

    std::string GetKind() const override { return "qx::SurveyPoint"; }
    void SaveFields(nlohmann::json& out) const override { out["position"] = vela::storage::Vector(position); }
    void LoadFields(const nlohmann::json& in) override
    {
        position = vela::storage::Vector(vela::storage::Field(in, "position"));
    }

private:
    vela::Vector3d position;
};

// The same string as GetKind returns, not that of ClassType, which names the interface.
const vela::ElementKindRegistrar kind("qx::SurveyPoint", [] { return vela::MakeOwner<SurveyPoint>(); });
} // namespace

ISurveyPoint::~ISurveyPoint() = default;

const std::string& ISurveyPoint::ClassType()
{
    static const std::string name("qx::ISurveyPoint");
    return name;
}

ISurveyPoint* ISurveyPoint::Create(vela::IDocument* document, const vela::Vector3d& point)
{
    // Checked first, so a requested failure creates no element.
    if (ModelCalls::failures.Count(ModelCall::SurveyPoint))
        return nullptr;
    return vela::AddElementTo(document, vela::MakeOwner<SurveyPoint>(point));
}
} // namespace qx
