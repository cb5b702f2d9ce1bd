// The platform's and the product's load error codes as the host prints them: the number, its name and its text.
#include "LoadErrorNames.h"

#include "HostCommand.h"
#include "QxFileErrorMessage.h"

namespace host
{
namespace
{
// Turns a load error into one line of text by casting it to int and looking the number up in a
// table, so a code without a row is still printed with its number. The platform's codes take only
// their name from here and their text from QxFileErrorMessage; the product's codes take both from
// ProductLoadErrors. The rows hold plain numbers, which the compiler does not check against the
// enumerations, so a changed enumerator needs its row changed too.
struct CodeName
{
    int value;
    const char* name;
};

const CodeName LoadErrorNames[] = {
    {0, "NoError"},
    {1, "PathNotExist"},
    {2, "NotAFile"},
    {3, "FileDamaged"},
    {4, "ModelLoadFailed"},
    {5, "MaterialLoadFailed"},
    {6, "FileInUseOpenedReadOnly"},
    {7, "FileLockedOpenedReadOnly"},
    {8, "DocumentAlreadyOpen"},
    {9, "DocumentOpenAsLink"},
    {10, "ObjectHasBadData"},
    {11, "UnknownObjects"},
};

struct ProductCode
{
    int value;
    const char* name;
    const char* text;
};

const ProductCode ProductLoadErrors[] = {
    {0, "None", "no error"},
    {1, "ModulesNotLoaded", "modules the project needs are not loaded"},
    {2, "ProjectNewerThanApplication", "the project's version is higher than the application's"},
    {3, "ExceptionWhileOpening", "loading or registering the document raised an exception"},
};
} // namespace

std::string DescribeLoadError(vela::DocumentLoadError error)
{
    const int value = static_cast<int>(error);
    // Stays for a number without a row, so 42 would print as "42 unknown" and the library's text.
    std::string name = "unknown";
    for (const CodeName& row : LoadErrorNames)
        if (row.value == value)
            name = row.name;
    return std::to_string(value) + " " + name + " (" + Narrow(qx::QxFileErrorMessage::GetOpenErrorMessage(error)) + ")";
}

std::string DescribeProductLoadError(qx::QxDocumentLoadError error)
{
    const int value = static_cast<int>(error);
    for (const ProductCode& row : ProductLoadErrors)
        if (row.value == value)
            return std::to_string(value) + " " + row.name + " (" + row.text + ")";
    return std::to_string(value) + " unknown (an error this host does not know)";
}
} // namespace host
