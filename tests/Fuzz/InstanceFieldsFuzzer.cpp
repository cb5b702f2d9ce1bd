// Feeds arbitrary bytes, read as JSON, to an instance's stored fields: reading never crashes, and what it accepts
// is written back so that reading it again gives the same.
#include "QxStructure/QxDoorOrWindowTypeListBehavior.h"
#include "VelaModel/Instance.h"
#include "VelaModel/JsonStorage.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <typeinfo>

namespace
{
// The behaviour's kind is registered by its module; naming one of its classes keeps the module linked.
const auto* const keepStructureModule = &typeid(qx::QxDoorOrWindowTypeListBehavior);
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    (void)keepStructureModule;
    const nlohmann::json stored = nlohmann::json::parse(data, data + size, nullptr, false);
    if (stored.is_discarded())
        return 0;
    vela::Instance instance;
    try
    {
        vela::storage::CheckDepth(stored); // as deep as a file may hold it, no deeper
        instance.LoadFields(stored);
    }
    catch (const std::exception&)
    {
        return 0;
    }
    nlohmann::json written = nlohmann::json::object();
    instance.SaveFields(written);
    vela::Instance again;
    again.LoadFields(written);
    nlohmann::json rewritten = nlohmann::json::object();
    again.SaveFields(rewritten);
    if (written != rewritten)
        __builtin_trap();
    return 0;
}
