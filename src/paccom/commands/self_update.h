#pragma once

#include "paccom/commands/kinds.h"

// The embedded screen's self-update. These frames keep their control bits in `scom`, as the whole wire
// byte: compare `scom & 0x3F` with that of a received frame.
namespace kelvio {

// The sub-commands of the frames that the controller sends.
namespace SelfUpdateStep {
enum : int { Chunk, Start, End, Error };
}

// Asks whether the controller holds a newer program than `version`.
struct SC_UPLOAD_APK_ASK : CommandCodes<CommandCode::SelfUpdate, 129, LIEN_COM::CommunicationBoard> {
    static Frame build(const PacValues&, std::string_view version) {
        return frame({version.begin(), version.end()});
    }
};

// Acknowledges a chunk.
struct SC_UPLOAD_APK_GENERAL : BareCommand<CommandCode::SelfUpdate, 192, LIEN_COM::CommunicationBoard> {};
// Accepts an offer.
struct SC_UPLOAD_APK_START : BareCommand<CommandCode::SelfUpdate, 193, LIEN_COM::CommunicationBoard> {};
// Refuses an offer.
struct SC_UPLOAD_APK_END : BareCommand<CommandCode::SelfUpdate, 194, LIEN_COM::CommunicationBoard> {};

}  // namespace kelvio
