// Uses the installed library as an application does: its load-time registrations are done, and it answers.
#include "QxFileErrorMessage.h"
#include "QxGraphicsStyleFilter.h"

#include <iostream>

int main()
{
    // The group names are registered while the library loads, before main runs.
    const auto groups = QxGraphicsStyleFilter().GetAllObjectStyleSettingGroups(false);
    if (groups.empty())
    {
        std::cerr << "consumer: the library registered no object-style groups\n";
        return 1;
    }
    if (qx::QxFileErrorMessage::GetOpenErrorMessage(vela::DocumentLoadError::FileDamaged) != L"文件破损")
    {
        std::cerr << "consumer: the load error text of a damaged file is wrong\n";
        return 1;
    }
    std::cout << "consumer: " << groups.size() << " object-style groups; the damaged-file text is right\n";
    return 0;
}
