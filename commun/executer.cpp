#include "commun/executer.h"

#include "engine/ihm.h"
#include "engine/traduire.h"

#include <string>

namespace {

// A failure while the box itself is shown is dropped: nothing may leave the event loop's call.
void montrer(const char* texte) noexcept {
    try {
        ihm().afficherMessage(texte);
    } catch (...) {
    }
}

} // namespace

void executer(const std::function<void()>& code) noexcept {
    try {
        code();
    } catch (const ErreurSignalee&) {
    } catch (const std::exception& e) {
        montrer(e.what());
    } catch (...) {
        try {
            montrer(traduire("Erreur inattendue").c_str());
        } catch (...) {
        }
    }
}
