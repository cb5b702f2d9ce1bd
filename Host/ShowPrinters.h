// What "show" prints of a project file: one printer per concern, each registered from its own file.
#pragma once

#include "VelaModel/Document.h"

#include <functional>
#include <ostream>

namespace host
{
struct ShowPrinter
{
    int order; ///< printers run by ascending order
    std::function<void(vela::Document& document, std::ostream& out)> print;
};

class ShowPrinters
{
public:
    static void Register(ShowPrinter printer);
    /// By order.
    static const std::vector<ShowPrinter>& All();
};

struct ShowPrinterRegistrar
{
    explicit ShowPrinterRegistrar(ShowPrinter printer) { ShowPrinters::Register(std::move(printer)); }
};
} // namespace host
