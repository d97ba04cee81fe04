#pragma once
// The parts of the program that bring large libraries of their own (the
// gallery's embedded browser, printing, drawing metafiles) live in modules
// beside the program, loaded on first use: no start pays for loading them.
#include <QFunctionPointer>
#include <QString>

namespace tilora {

// The function `function` of the module `module` (a file name without its
// suffix), loading the module on the first call; it stays loaded for the rest
// of the run. Throws TiloraError with cannotLoad, its %1 replaced by the
// reason, when the module cannot be found or lacks the function.
QFunctionPointer FindModuleFunction(const QString& module, const char* function, const QString& cannotLoad);

template <typename Function>
Function ModuleFunction(const QString& module, const char* function, const QString& cannotLoad) {
    return reinterpret_cast<Function>(FindModuleFunction(module, function, cannotLoad));
}

}  // namespace tilora
