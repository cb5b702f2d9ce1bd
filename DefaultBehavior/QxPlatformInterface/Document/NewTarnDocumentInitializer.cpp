// The set-up of a new project document: building, levels, views, survey point and hatch patterns.
#include "Document/NewTarnDocumentInitializer.h"

#include "QxDebugWarning.h"
#include "QxModelBase/IBuilding.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/ILevelType.h"
#include "QxModelBase/ISurveyPoint.h"
#include "QxModelBase/ITarn3DView.h"
#include "QxModelBase/ITarnPlanView.h"
#include "QxModelBase/NameManagers.h"
#include "QxModelBase/TarnModelViewUtil.h"
#include "QxTranslate.h"
#include "VelaDevService/FileSystem.h"
#include "VelaModelInterface/IDocument.h"
#include "VelaModelInterface/IElement.h"
#include "VelaModelInterface/IFillPattern.h"
#include "VelaModelInterface/IUserTransaction.h"

#include <array>
#include <optional>

namespace qx
{
namespace
{
// Fills a new project document in one user transaction, driven by two constant tables: the hatch
// patterns to take from the pattern file and the levels to create. InitializeDocument makes the
// building and the level type first, because the levels need both element ids, and then the
// levels, their plan views and the 3D view if no name prefix is set. A checked step that fails
// warns and returns false before the commit. LoadHatchPatterns opens no transaction of its own and
// is used by InitializeDocument as well as being callable alone.
constexpr const char* InitializeDocumentFunction = "qx::NewTarnProjectDocumentInitializer::InitializeDocument";
constexpr const char* LoadHatchPatternsFunction = "qx::NewTarnProjectDocumentInitializer::LoadHatchPatterns";

struct HatchPatternRow
{
    const wchar_t* name;
    double scale;
    std::optional<double> angle; ///< none: left as read
    bool patternFlag;
};

// Acts as a filter as well as a list of settings: a pattern in the file whose name is not here is
// never loaded. AR-RROOF is the one row that overrides the angle, with -45.
const HatchPatternRow DefaultHatchPatterns[] = {
    {L"ANSI31", 0.25, std::nullopt, true}, {L"AR-RROOF", 0.25, -45.0, true},     {L"AR-SAND", 0.25, std::nullopt, true},
    {L"CROSS", 0.25, std::nullopt, true},  {L"SOLID", 0.25, std::nullopt, true},
};

// Exact, case-sensitive match; null tells LoadHatchPatterns to skip the pattern. The result points
// into the constant table, so it stays valid.
const HatchPatternRow* FindHatchPattern(const std::wstring& name)
{
    for (const HatchPatternRow& row : DefaultHatchPatterns)
        if (name == row.name)
            return &row;
    return nullptr;
}

// One level to create and, through viewRange, the plan view that goes with it. The order of the
// rows matters, since the 3D view is placed on the first one.
struct LevelRow
{
    const wchar_t* name;
    double height;
    const wchar_t* failure;
    std::optional<std::array<double, 4>> viewRange; ///< top, cut plane, bottom, depth; none: the plan's defaults
};

// The site plan sees the whole terrain, far above and below its level.
const LevelRow Levels[] = {
    {L"楼层 1", 0.0, L"楼层创建失败", std::nullopt},
    {L"楼层 2", 3000.0, L"楼层创建失败", std::nullopt},
    {L"场地", -1500.0, L"场地标高创建失败", std::array<double, 4>{100000.0, 100000.0, -100000.0, -100000.0}},
};

// Returns false in every case, so that a caller can warn and leave in one statement. The warning
// carries InitializeDocument's name even when a helper raises it; the source line tells the places
// apart.
bool Fail(const detail::SourceLine& where, const wchar_t* message)
{
    detail::ShowDebugWarn(where, InitializeDocumentFunction, message);
    return false;
}

/// The id of the element that holds the new object; nothing, after the warning, when either is missing.
std::optional<vela::ElementId> OwnerElementId(const detail::SourceLine& where, IModelObject* created,
                                              const wchar_t* creationFailure, const wchar_t* ownerFailure)
{
    // A null object also gives a null owner, so both failures meet in the branch below, where the
    // message is chosen by which of the two was missing.
    const vela::IElement* owner = created ? created->GetOwnerElement() : nullptr;
    if (!owner)
    {
        Fail(where, created ? ownerFailure : creationFailure);
        return std::nullopt;
    }
    return owner->GetElementId();
}

/// The two storeys and the site level, each with its plan view, then the 3D view on the first storey.
bool CreateLevelsAndViews(vela::IDocument* document, const vela::ElementId& levelTypeId,
                          const vela::ElementId& buildingId)
{
    ILevel* levels[std::size(Levels)] = {};
    for (std::size_t i = 0; i < std::size(Levels); ++i)
    {
        const double z = Levels[i].height;
        // Each level is drawn as a line along X at y = 0, at its own height: the second row runs
        // from (-20000, 0, 3000) to (20000, 0, 3000).
        levels[i] = ILevel::Create(document, levelTypeId, detail::Translate(Levels[i].name),
                                   vela::Vector3d(-20000.0, 0.0, z), vela::Vector3d(20000.0, 0.0, z),
                                   vela::Vector3d::UnitY, buildingId, vela::ElementCreationOptions::Normal);
        // Levels made by earlier rounds are not removed here; the caller returns without
        // committing, and that rolls them back.
        if (!levels[i])
            return Fail(QX_HERE, Levels[i].failure);
    }
    for (std::size_t i = 0; i < std::size(Levels); ++i)
    {
        TarnPlanViewInput input;
        input.document = document;
        // Read back from the level rather than from the table, so the plan view bears the name the
        // level really has, translation included.
        input.name = levels[i]->GetName();
        input.level = levels[i];
        // Only the site row has a range: top and cut plane at 100000, bottom and depth at -100000.
        // The storeys leave the four fields as TarnPlanViewInput sets them.
        if (const auto& range = Levels[i].viewRange)
        {
            input.viewRangeTop = (*range)[0];
            input.viewRangeCutPlane = (*range)[1];
            input.viewRangeBottom = (*range)[2];
            input.viewRangeDepth = (*range)[3];
        }
        if (!ITarnPlanView::Create(input))
            return Fail(QX_HERE, L"pPlanView为空");
    }
    Tarn3DViewInput input;
    input.document = document;
    input.name = detail::Translate(L"三维");
    // The first table row, so putting another level first in the table would move the 3D view to
    // it.
    input.level = levels[0];
    if (!ITarn3DView::Create(input))
        return Fail(QX_HERE, L"p3DView为空");
    return true;
}
} // namespace

// Leaves the prefix empty, which selects the full set-up with levels and their views.
NewTarnProjectDocumentInitializer::NewTarnProjectDocumentInitializer() = default;

// An empty string passed here has the same effect as the default constructor, since only emptiness
// of the prefix is tested.
NewTarnProjectDocumentInitializer::NewTarnProjectDocumentInitializer(const std::wstring& levelTypeNamePrefix)
    : levelTypeNamePrefix(levelTypeNamePrefix)
{
}

NewTarnProjectDocumentInitializer::NewTarnProjectDocumentInitializer(const NewTarnProjectDocumentInitializer& other)
    : vela::IDocumentInitializer(other), levelTypeNamePrefix(other.levelTypeNamePrefix)
{
}

NewTarnProjectDocumentInitializer&
NewTarnProjectDocumentInitializer::operator=(const NewTarnProjectDocumentInitializer& other)
{
    // Runs on self-assignment too; the check below guards only the string copy.
    vela::WeakReferenceable::operator=(other);
    if (this != &other)
        levelTypeNamePrefix = other.levelTypeNamePrefix;
    return *this;
}

NewTarnProjectDocumentInitializer::~NewTarnProjectDocumentInitializer() = default;

bool NewTarnProjectDocumentInitializer::InitializeDocument(vela::IDocument* document)
{
    if (!document)
        return Fail(QX_HERE, L"pDocument为空。");
    // Destroyed uncommitted on every early return, which rolls the document back.
    const vela::OwnerPtr<vela::IUserTransaction> transaction =
        vela::IUserTransaction::Create(document, detail::Translate(L"初始化项目文档相关数据"), true);
    if (!transaction)
        return Fail(QX_HERE, L"opUt为空。");

    LoadHatchPatterns(document);
    LevelNameManager::Create(document);
    GridNameManager::Create(document);

    const auto buildingId =
        OwnerElementId(QX_HERE, IBuilding::Create(document, L"单体A"), L"IBuilding创建失败", L"pElement为空");
    if (!buildingId)
        return false;

    // Prefix and suffix are joined before translation, so the translation table is asked for the
    // whole name: a prefix "A" looks up "A标高", not its two parts.
    const std::wstring levelTypeName =
        levelTypeNamePrefix.empty() ? detail::Translate(L"标准标高") : detail::Translate(levelTypeNamePrefix + L"标高");
    const auto levelTypeId = OwnerElementId(QX_HERE, ILevelType::Create(document, levelTypeName), L"标准标高创建失败",
                                            L"pLevelTypeElement为空");
    if (!levelTypeId)
        return false;

    // With a prefix the && stops before the call, so no levels or level views are made and the
    // set-up goes on with the survey point.
    if (levelTypeNamePrefix.empty() && !CreateLevelsAndViews(document, *levelTypeId, *buildingId))
        return false;

    if (!ISurveyPoint::Create(document, vela::Vector3d::Zero))
        return Fail(QX_HERE, L"测量点创建失败");
    // The elevation views are made with or without a prefix, and their outcome does not affect the
    // return value.
    TarnModelViewUtil::CreateEastElevationView(document);
    TarnModelViewUtil::CreateWestElevationView(document);
    TarnModelViewUtil::CreateSouthElevationView(document);
    TarnModelViewUtil::CreateNorthElevationView(document);
    // Patterns that the first call created are found by name this time, so they get newly read
    // data instead of a duplicate.
    LoadHatchPatterns(document);

    transaction->Commit();
    // Cleared after the commit, so that the set-up itself does not leave the new document marked
    // as changed.
    document->SetModified(false);
    return true;
}

void NewTarnProjectDocumentInitializer::LoadHatchPatterns(vela::IDocument* document)
{
    if (!document)
    {
        QX_DEBUG_WARN(LoadHatchPatternsFunction, L"pDocument为空。");
        return;
    }
    // The file name is appended as it is, so the folder path has to end with a separator.
    const std::wstring path = vela::FileSystem::GetSdkDirPath() + L"acadiso.pat";
    std::vector<vela::OwnerPtr<vela::IFillPatternData>> patterns = vela::IFillPatternData::Create(path);
    // A non-const reference, because each pattern that is kept is moved out of the vector into the
    // document; the others are destroyed with the vector.
    for (auto& entry : patterns)
    {
        if (!entry)
        {
            QX_DEBUG_WARN(LoadHatchPatternsFunction, L"iter为空。");
            continue;
        }
        const std::wstring name = entry->GetName();
        const HatchPatternRow* row = FindHatchPattern(name);
        if (!row)
            continue;
        // The settings go onto the data before it is handed over, since entry no longer owns
        // anything after the move below.
        entry->SetScale(row->scale);
        if (row->angle)
            entry->SetAngle(*row->angle);
        entry->SetPatternFlag(row->patternFlag);
        // A pattern already in the document stays the same object and only has its data replaced;
        // a new one is created only when the name is not found.
        if (vela::IFillPattern* existing = vela::IFillPattern::GetFillPatternByName(document, name))
            existing->SetFillPatternData(std::move(entry));
        else
            vela::IFillPattern::Create(document, std::move(entry));
    }
}
} // namespace qx
