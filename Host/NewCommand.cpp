// "new PATH": creates a project document as the application does, saves it and prints what it holds.
#include "HostCommand.h"
#include "ProjectFiles.h"

#include "Document/NewTarnDocumentInitializer.h"
#include "QxAidedModel/QxOpenDocumentManager.h"
#include "QxGraphicsStyleFilter.h"
#include "QxModelBase/IBuilding.h"
#include "QxModelBase/ILevel.h"
#include "QxModelBase/ISurveyPoint.h"
#include "QxModelBase/ITarnModelView.h"
#include "VelaDevService/FileInfo.h"
#include "VelaDevService/FileSystem.h"
#include "VelaDevService/Guid.h"
#include "VelaModel/DocumentManager.h"
#include "VelaModel/ElementWith.h"
#include "VelaModel/PatFileReader.h"
#include "VelaModelInterface/IFillPattern.h"
#include "VelaModelInterface/IGraphicsMaterialManager.h"
#include "VelaModelInterface/IGraphicsStyleManager.h"

#include <fstream>

namespace
{
using host::Narrow;

// Registers the "new" command, which builds a project document in memory, saves it and prints what
// it holds. The order matters: the document is created, filled by the initializer, given its
// category styles and only then saved, so the summary describes a document already written. A
// failed set-up or save ends the run with status 1 before the summary, while missing hatch
// patterns or uninitialised styles are only reported. This operator lets the summary print a
// survey point's position as "(x, y, z)".
std::ostream& operator<<(std::ostream& out, const vela::Vector3d& point)
{
    return out << '(' << point.X() << ", " << point.Y() << ", " << point.Z() << ')';
}

void PrintSummary(vela::Document& document, bool stylesInitialised, std::ostream& out)
{
    for (const qx::IBuilding* building : vela::ElementsOf<qx::IBuilding>(&document))
        out << "building: " << Narrow(building->GetName()) << '\n';
    out << "levels:\n";
    for (const qx::ILevel* level : vela::ElementsOf<qx::ILevel>(&document))
        out << "  " << Narrow(level->GetName()) << " at " << level->GetElevation() << '\n';
    out << "views:\n";
    for (const qx::ITarnModelView* view : vela::ElementsOf<qx::ITarnModelView>(&document))
        out << "  " << Narrow(view->GetName()) << " (" << Narrow(view->GetViewInput().viewType) << ")\n";
    for (const qx::ISurveyPoint* point : vela::ElementsOf<qx::ISurveyPoint>(&document))
        out << "survey point: " << point->GetPosition() << '\n';
    // A pattern without data is left out, so the heading can stand with nothing below it.
    out << "hatch patterns:\n";
    for (const vela::IFillPattern* pattern : vela::ElementsOf<vela::IFillPattern>(&document))
        if (const vela::IFillPatternData* data = pattern->GetFillPatternData())
            out << "  " << Narrow(pattern->GetName()) << " scale " << data->GetScale() << " angle " << data->GetAngle()
                << '\n';

    // The managers may be missing; a document without them has no styles or materials.
    const vela::IGraphicsStyleManager* styles = document.GetGraphicsStyleManager();
    const vela::IGraphicsMaterialManager* materials = document.GetGraphicsMaterialManager();
    int styled = 0;
    int withMaterial = 0;
    if (const vela::CategoryLibrary* library = document.GetCategoryLibrary())
        for (const vela::ICategory* category : library->GetAllCategories())
        {
            // A null entry is passed over before its uid is read.
            if (!category)
                continue;
            // Each result adds 0 or 1; with a missing manager the && stops early, adds 0 and never
            // dereferences the pointer.
            styled += styles && styles->GetGraphicsStyleIdByCategoryUid(category->GetUid()).IsValid();
            withMaterial += materials && materials->GetGraphicsMaterialIdByCategoryUid(category->GetUid()).IsValid();
        }
    out << "category styles initialised: " << (stylesInitialised ? "yes" : "no") << '\n'
        << "categories with a style: " << styled << ", with a material: " << withMaterial << '\n';
}

// The library quietly sets up no patterns when the SDK's pattern file is missing, unreadable or refused as too
// large (the reader's rule); the user of the host is told.
void TellWhyThereAreNoPatterns(std::ostream& err)
{
    // The file name is appended directly to the folder, so the folder's path has to end with its
    // separator.
    const vela::FileInfo info(vela::FileSystem::GetSdkDirPath() + L"acadiso.pat");
    const std::string path = Narrow(info.path);
    // Both tests are needed: on some platforms a folder can be opened as a stream, and a regular
    // file can still refuse to open. Only the first reason that applies is told, and a file of
    // exactly MaxFileSize bytes is not reported as too large.
    if (!info.isFile || !std::ifstream(path))
        err << "qxhost new: no hatch patterns: cannot read the pattern file '" << path
            << "' (VELA_SDK_DIR sets the SDK folder)\n";
    else if (info.size > vela::PatFileReader::MaxFileSize)
        err << "qxhost new: no hatch patterns: the pattern file '" << path << "' is larger than "
            << vela::PatFileReader::MaxFileSize << " bytes\n";
}

const host::HostCommandRegistrar registrar({
    "new",
    "PATH",
    "creates a new project file as the application does and prints what it holds",
    [](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
    {
        // The command line has already checked that there is exactly one argument, so arguments[0]
        // exists, but it lets an empty one through.
        if (arguments[0].empty())
        {
            err << "qxhost new: the path of the project file is empty\n";
            return 2;
        }
        const std::wstring path = host::Widen(arguments[0]);
        TellWhyThereAreNoPatterns(err);
        auto document = vela::DocumentManager::GetInstance()->CreateDocument(vela::DocumentKind::Project);
        qx::NewTarnProjectDocumentInitializer initializer;
        if (!initializer.InitializeDocument(document.get()))
        {
            err << "qxhost: the new project document could not be set up\n";
            return 1;
        }
        // A false result does not stop the command; it is kept for the summary's line about
        // category styles.
        const bool stylesInitialised =
            QxGraphicsStyleFilter().InitializeGraphicsStyleAndGraphicsMaterialOfBuiltInCategoriesForProject(
                document.get());
        const std::wstring version = qx::QxOpenDocumentManager::GetInstance()->GetAppVersion();
        std::wstring why;
        // A newly created GUID becomes the project's identifier and goes into the version file
        // with the application's version. On failure the text in why is passed on to the user.
        if (!host::SaveProject(*document, path, version, vela::GuidUtils::ToString(vela::GuidUtils::Create()), why))
        {
            err << "qxhost: cannot write the project file '" << arguments[0] << "' or its data folder: " << Narrow(why)
                << '\n';
            return 1;
        }
        out << "new project: " << arguments[0] << " (application version " << Narrow(version) << ")\n";
        PrintSummary(*document, stylesInitialised, out);
        return 0;
    },
});
} // namespace
