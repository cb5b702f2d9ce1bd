// What "show" prints of a project file: one printer per concern, each registered from its own file.
#pragma once

#include "VelaModel/Document.h"

#include <functional>
#include <ostream>
#include <string>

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

/// The element's name, or "(no name)" for an element without basic information, which a file may hold.
std::string NameOf(const vela::IElement& element);

struct ShowPrinterRegistrar
{
    explicit ShowPrinterRegistrar(ShowPrinter printer) { ShowPrinters::Register(std::move(printer)); }
};
} // namespace host
