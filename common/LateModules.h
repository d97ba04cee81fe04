// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Tilora developers
#pragma once
// The gallery, whose embedded browser brings large libraries of its own
// (31 MB, 30 ms to load), lives in a module beside the program, loaded on
// first use: no start pays for loading it.
#include <QFunctionPointer>
#include <QString>

#include <exception>
#include <new>
#include <utility>

#include "common/TiloraError.h"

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

// No exception crosses a module's edge: every exported function takes the
// arguments of its work and, last, a place for the error's text, and answers
// whether the work ran through. These two helpers are the two sides of that
// edge.

// The calling side: calls the module's function with the arguments and
// throws TiloraError with the text it handed back when it failed (or with
// cannotLoad when the module cannot be loaded, see FindModuleFunction).
template <typename Function, typename... Args>
void CallModule(const QString& module, const char* function, const QString& cannotLoad, Args&&... args) {
    QString error;
    if (!ModuleFunction<Function>(module, function, cannotLoad)(std::forward<Args>(args)..., &error))
        throw TiloraError(error);
}

// The module's side: runs the work and answers true, or hands back the text
// of any error escaping it (outOfMemory when memory ran out) and answers false.
template <typename Work>
bool HandBackErrors(Work&& work, QString* error, const QString& outOfMemory) noexcept {
    try {
        work();
        return true;
    } catch (const TiloraError& e) {
        *error = e.Text();
    } catch (const std::bad_alloc&) {
        *error = outOfMemory;
    } catch (const std::exception& e) {
        *error = QString::fromUtf8(e.what());
    }
    return false;
}

}  // namespace tilora
