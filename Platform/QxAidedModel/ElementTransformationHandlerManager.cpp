// The element-transformation handlers, asked in registration order which of them moves an element.
#include "QxAidedModel/ElementTransformationHandlerManager.h"

#include "VelaDevService/EnvironmentSetting.h"
#include "VelaDevService/StringUtil.h"
#include "VelaFoundation/LoadSequence.h"
#include "VelaFoundation/LoadTimeEntries.h"
#include "VelaFoundation/TestControl.h"
#include "VelaModelInterface/IElement.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace qx
{
namespace
{
// Only hands over the callback while the program loads. The manager is not touched until a reset
// is asked for.
const vela::testcontrol::ResetRegistrar reset([] { ElementTransformationHandlerManager::GetInstance()->Reset(); });
} // namespace

ElementTransformationHandlerManager* ElementTransformationHandlerManager::GetInstance()
{
    // Built on the first call, so a module that registers a handler during its static
    // initialisation finds the manager ready, whatever the order of the files.
    static ElementTransformationHandlerManager manager;
    return &manager;
}

ElementTransformationHandlerManager::ElementTransformationHandlerManager()
{
    // Read once, when the first caller obtains the instance and so ahead of any registration.
    // Later changes to the environment have no effect.
    failures.refuseRegister = vela::EnvironmentSetting::IsOn("QX_REFUSE_TRANSFORMATION_HANDLERS");
}

std::wstring ElementTransformationHandlerManager::GetTypeName(const ElementTransformationHandler& handler)
{
    // __cxa_demangle returns a buffer from malloc, so it is held with std::free as its deleter.
    // When demangling fails the status is not zero, and the raw name from typeid is used instead.
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(handler).name(), nullptr, nullptr, &status),
                                                std::free);
    return vela::StringUtil::FromUtf8(status == 0 && name ? name.get() : typeid(handler).name());
}
bool ElementTransformationHandlerManager::Register(vela::OwnerPtr<ElementTransformationHandler> handler)
{
    if (!handler)
        return false;
    // The refusal is noted in the load sequence under the handler's class name, and the handler is
    // destroyed with the parameter.
    if (failures.refuseRegister)
    {
        vela::LoadSequence::Note(L"transformation handler refused " + GetTypeName(*handler));
        return false;
    }
    // The name must be taken before the move on the next line, which leaves the owner empty.
    vela::LoadSequence::Note(L"transformation handler " + GetTypeName(*handler));
    handlers.push_back(std::move(handler));
    return true;
}

bool ElementTransformationHandlerManager::TranslateElement(vela::IElement* element,
                                                           const ElementTransformationContext& context)
{
    // The first match settles the matter: if its Translate gives false, the later handlers are not
    // tried. Registration order therefore acts as priority, and a handler with a broad Match hides
    // those registered after it.
    for (const auto& handler : handlers)
        if (handler->Match(element))
            return handler->Translate(element, context);
    return false;
}

void ElementTransformationHandlerManager::RecordBaseTranslate(const vela::IElement* element)
{
    // A null element still adds an entry, so the length of the list equals the number of calls.
    baseTranslateCalls.push_back(element ? element->GetElementId() : vela::ElementId::InvalidID);
}

void ElementTransformationHandlerManager::Reset()
{
    // The count is kept between resets, as it tells the handlers from loading, which stay, from
    // those added later.
    vela::DropEntriesAddedAfterLoad(handlers, loadedCount);
    baseTranslateCalls.clear();
    // Also clears a refusal that came from the environment variable, since only the constructor
    // reads it; registrations after a reset are accepted until the flag is set again.
    failures = Failures();
}
} // namespace qx
